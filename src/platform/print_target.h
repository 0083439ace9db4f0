#pragma once

#include <memory>

class QPrinter;
class QString;

// Where a print job goes. Production asks the operator with the system print
// dialog (modal, attached to no window, the page portrait); tests install a
// target that writes a PDF file. The job carries its document's name (the
// print queue's job name, the file name the dialog offers). Drawing on the
// printer puts the origin at the top-left corner of its printable area.
class PrintTarget
{
public:
    virtual ~PrintTarget() = default;

    // The printer the operator chose for the document of that name, or
    // nullptr when the dialog was cancelled.
    virtual std::unique_ptr<QPrinter> choosePrinter(const QString &documentName) = 0;

    static PrintTarget &instance();
    // Installs a target (tests); nullptr goes back to the print dialog.
    static void setInstance(PrintTarget *target);
};
