#include "PrinterSetupDialog.h"

#include <QGroupBox>

PrinterSetupDialog::PrinterSetupDialog(QPrinter *printer, QWidget *parent) : QPrintDialog(printer, parent)
{
    setWindowTitle(QStringLiteral("Print"));
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
}

void PrinterSetupDialog::setVisible(bool visible)
{
    // Showing the dialog brings its page-range group back, so it is hidden afterwards.
    QPrintDialog::setVisible(visible);
    if (visible)
        if (auto *range = findChild<QGroupBox *>(QStringLiteral("gbPrintRange")))
            range->hide();
}
