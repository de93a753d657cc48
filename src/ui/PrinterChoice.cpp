/*
 * Keeps the chosen printer name in a function-local static made on first use. LoadChosenPrinter
 * fills it from the settings store, and SetChosenPrinterName updates both the static and the
 * store.
 */
#include "PrinterChoice.h"

#include "ProgramState.h"
#include "Settings.h"

namespace {

const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("PrinterName");

QString &Held()
{
    static QString name;
    return name;
}

} // namespace

QString ChosenPrinterName()
{
    return Held();
}

void SetChosenPrinterName(const QString &name)
{
    Held() = name;
    SaveSetting(ApplicationTitle, Section, Key, name);
}

QString PdfPrinterChoice()
{
    return QStringLiteral("PDF file");
}

void LoadChosenPrinter()
{
    Held() = GetSetting(ApplicationTitle, Section, Key);
}
