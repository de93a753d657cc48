#include "PagePrint.h"

#include "Prompts.h"
#include "PrinterSurface.h"
#include "PrinterTarget.h"

void PrintPreviewPage(const PrintedPage &page)
{
    if (page.texts.isEmpty() && page.lines.isEmpty())
        return;
    PrinterTarget target = OpenPrinterTarget();
    if (!target.surface)
        return;
    target.surface->drawPage(page);
    if (!target.surface->endDoc())
        MsgBox(QStringLiteral("Nothing was printed: the printer did not accept the page."), MsgButtons::OK,
               MsgIcon::Exclamation);
    else if (!target.pdfPath.isEmpty())
        MsgBox(QStringLiteral("Page saved in ") + target.pdfPath + QLatin1Char('.'));
    else
        MsgBox(QStringLiteral("Page sent to printer."));
}
