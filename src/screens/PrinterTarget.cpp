#include "PrinterTarget.h"

#include <QCoreApplication>

#include "PrinterChoice.h"
#include "PrinterSurface.h"
#include "ProgramState.h"
#include "Settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString Section = QStringLiteral("Settings");
const QString FolderKey = QStringLiteral("PdfFolder");

PdfPathAsker &Asker()
{
    static PdfPathAsker asker;
    return asker;
}

QString AskWithDialog(const QString &proposed)
{
    return QFileDialog::getSaveFileName(nullptr, QCoreApplication::translate("PrinterTarget", "Save Reports as PDF"),
                                        proposed, QCoreApplication::translate("PrinterTarget", "PDF files (*.pdf)"));
}

} // namespace

void SetPdfPathAsker(PdfPathAsker asker)
{
    Asker() = std::move(asker);
}

bool PrintsToPdf()
{
    return ChosenPrinterName() == PdfPrinterChoice() || QPrinterInfo::availablePrinterNames().isEmpty();
}

QString CurrentPrinterText()
{
    if (PrintsToPdf())
        return PdfPrinterChoice() + QStringLiteral(" (FILE:)");
    const QPrinterInfo info =
        ChosenPrinterName().isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(ChosenPrinterName());
    const QString port = info.location().isEmpty() ? info.printerName() : info.location();
    return info.printerName() + QStringLiteral(" (") + port + QLatin1Char(')');
}

PrinterTarget OpenPrinterTarget()
{
    PrinterTarget target;
    if (!PrintsToPdf()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!ChosenPrinterName().isEmpty())
            printer->setPrinterName(ChosenPrinterName());
        target.surface = PrinterSurface::ForDevice(std::move(printer));
        return target;
    }
    QString folder = GetSetting(ApplicationTitle, Section, FolderKey);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(QCoreApplication::translate("PrinterTarget", "Tolvane reports.pdf"));
    QString path = Asker() ? Asker()(proposed) : AskWithDialog(proposed);
    if (path.isEmpty())
        return target;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    SaveSetting(ApplicationTitle, Section, FolderKey, QFileInfo(path).absolutePath());
    target.pdfPath = QFileInfo(path).absoluteFilePath();
    target.surface = PrinterSurface::ForPdf(target.pdfPath);
    return target;
}
