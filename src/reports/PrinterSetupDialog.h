#pragma once

class QWidget;

// The print set-up dialog, titled "Print", without page-range choices. The printer
// chosen (or the PDF file, which the dialog offers beside the printers) becomes the
// program's printer. Cancel changes nothing and says nothing.
void ShowPrinterSetup(QWidget *parent);
