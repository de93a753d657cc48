/*
 * Opens the print dialog set to the program's chosen printer, or to PDF output when the PDF choice
 * is stored, and on Accept stores what the dialog chose.
 */
#include "PrinterSetupDialog.h"

#include "PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>

void ShowPrinterSetup(QWidget *parent)
{
    QPrinter printer;
    if (ChosenPrinterName() == PdfPrinterChoice())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else if (!ChosenPrinterName().isEmpty())
        printer.setPrinterName(ChosenPrinterName());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // PDF output is stored as the PDF choice rather than as a printer name.
    SetChosenPrinterName(printer.outputFormat() == QPrinter::PdfFormat ? PdfPrinterChoice() : printer.printerName());
}
