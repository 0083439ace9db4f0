#pragma once

#include "platform/print_target.h"

#include <QMarginsF>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// The print dialog of the tests: installed while it lives, it "confirms" with
// a printer that writes a PDF file (or cancels, when told to) and counts how
// often it was asked. The page is US Letter with margins of its own, so that
// a test sees whether drawing starts at the printable area or at the paper's
// edge.
class PdfPrintTarget : public PrintTarget
{
    QTemporaryDir m_dir; // first: outputPath lies in it

public:
    PdfPrintTarget() { PrintTarget::setInstance(this); }
    ~PdfPrintTarget() override { PrintTarget::setInstance(nullptr); }

    std::unique_ptr<QPrinter> choosePrinter(const QString &documentName) override
    {
        ++dialogs;
        documentNames.append(documentName);
        if (cancel)
            return nullptr;
        std::unique_ptr<QPrinter> printer =
            makePrinter ? makePrinter() : std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputPath);
        printer->setDocName(documentName);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        printer->setPageOrientation(QPageLayout::Portrait);
        printer->setPageMargins(margins, QPageLayout::Point);
        return printer;
    }

    // Where the PDF goes; a file that cannot be written makes a job that cannot start.
    QString outputPath = m_dir.filePath(QStringLiteral("printed.pdf"));
    QMarginsF margins{18, 27, 18, 27};
    bool cancel = false;
    int dialogs = 0;
    QStringList documentNames; // the name of each job asked for, in order
    // Makes the printer, when a test needs one of its own (one that fails, say).
    std::function<std::unique_ptr<QPrinter>()> makePrinter;
};
