#pragma once

#include <QString>

// A batch of bingo cards, four to a sheet.
class CardBatch
{
public:
    // Prints Module1::BatchSize sheets on the printer the operator chooses,
    // numbering the cards on from Module1::CardNumber, which moves on by four
    // for every sheet drawn. A cancelled dialog changes nothing; a batch size
    // below 1 begins no job, so no blank page comes out. A failed job is told
    // to the operator.
    static void print();

    // The job's name: the numbers of the batch's first and last cards.
    static QString documentName();
};
