/*
 * Supplies the default print target: a high-resolution portrait printer named for the document,
 * kept only when the operator accepts the print dialog; setInstance can install another target.
 */
#include "platform/print_target.h"

#include "core/system/seam.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
class SystemPrintTarget : public PrintTarget
{
public:
    std::unique_ptr<QPrinter> choosePrinter(const QString &documentName) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(documentName);
        printer->setPageOrientation(QPageLayout::Portrait);
        QPrintDialog dialog(printer.get(), nullptr);
        // When the dialog is cancelled, the printer is freed with its unique pointer.
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer;
    }
};
} // namespace

PrintTarget &PrintTarget::instance()
{
    static SystemPrintTarget system;
    return Seam<PrintTarget>::get(system);
}

void PrintTarget::setInstance(PrintTarget *target)
{
    Seam<PrintTarget>::install(target);
}
