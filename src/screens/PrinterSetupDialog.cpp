#include "PrinterSetupDialog.h"

#include "PrinterChoice.h"

#include <QGroupBox>
#include <QPrinter>

PrinterSetupDialog::PrinterSetupDialog(QPrinter *printer, QWidget *parent) : QPrintDialog(printer, parent)
{
    setWindowTitle(tr("Print"));
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
    setOption(QAbstractPrintDialog::PrintToFile, true);
}

void PrinterSetupDialog::setVisible(bool visible)
{
    // Showing the dialog brings its page-range group back, so it is hidden afterwards.
    QPrintDialog::setVisible(visible);
    if (visible)
        if (auto *range = findChild<QGroupBox *>(QStringLiteral("gbPrintRange")))
            range->hide();
}

void ShowPrinterSetup(QWidget *parent)
{
    QPrinter printer;
    if (ChosenPrinterName() == PdfPrinterChoice())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else if (!ChosenPrinterName().isEmpty())
        printer.setPrinterName(ChosenPrinterName());
    PrinterSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetChosenPrinterName(printer.outputFormat() == QPrinter::PdfFormat ? PdfPrinterChoice() : printer.printerName());
}
