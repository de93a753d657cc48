#pragma once

#include <QString>
#include <functional>
#include <memory>

class PrinterSurface;

// Where a printer run goes: the printer chosen in Printer Setup or, when the PDF file
// was chosen there or the system has no printer at all, a PDF file whose place the
// user picks (the folder is remembered under "Settings", "PdfFolder").
struct PrinterTarget {
    std::unique_ptr<PrinterSurface> surface;
    // The PDF file written, empty on a printer.
    QString pdfPath;
};

// The target of a printer run; an empty surface when the user cancelled the file
// choice.
PrinterTarget OpenPrinterTarget();
// True when runs go to a PDF file.
bool PrintsToPdf();
// The text of the report screen's printer box: the device name, a blank and its port in
// parentheses.
QString CurrentPrinterText();

// Asks where to write the PDF file, starting in `folder` with a proposed file name;
// empty when cancelled. Tests replace the file dialog.
using PdfPathAsker = std::function<QString(const QString &proposedPath)>;
void SetPdfPathAsker(PdfPathAsker asker);
