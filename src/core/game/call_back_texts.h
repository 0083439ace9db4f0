#pragma once

#include <QString>

// What a call back says for each number of its list. The list ascends; the
// first number and every number whose letter differs from the one before it
// come with the letter's phrase ("Under the Bee. 3"), the others alone ("15").
namespace CallBackTexts {

// The header spoken when a call back starts: of the called numbers or of the
// uncalled ones.
QString header(bool called);

// The announcement of number (1 to 75); previous is the number announced
// before it in the same call back, 0 for the first.
QString announcement(int previous, int number);

} // namespace CallBackTexts
