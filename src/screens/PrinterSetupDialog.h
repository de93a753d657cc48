#pragma once

#include <QPrintDialog>

class QWidget;

// The platform's print dialog as "Printer Setup..." shows it, titled "Print": it
// chooses the printer only. The reports print every page of what they make, so the
// dialog offers no page range (the system's dialog would offer one even when told not
// to, when the print server can pick pages).
class PrinterSetupDialog : public QPrintDialog {
    Q_OBJECT
  public:
    PrinterSetupDialog(QPrinter *printer, QWidget *parent);
    void setVisible(bool visible) override;
};

// Shows the dialog. The printer chosen (or the PDF file, which the dialog offers
// beside the printers) becomes the program's printer. Cancel changes nothing and says
// nothing.
void ShowPrinterSetup(QWidget *parent);
