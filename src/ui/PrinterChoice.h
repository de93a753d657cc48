#pragma once

#include <QString>

// The program's printer: the one the user chose under File, "Printer Setup...". The
// reports print on it; an empty name means the system's default printer. The choice
// is held for the running program and kept in the settings store (section
// "Settings", key "PrinterName"), so that it survives a restart.
QString ChosenPrinterName();
// Holds the name and writes it to the store.
void SetChosenPrinterName(const QString &name);
// The choice that sends reports to a PDF file instead of a printer.
QString PdfPrinterChoice();
// Start-up: the choice of the last run, from the store.
void LoadChosenPrinter();
