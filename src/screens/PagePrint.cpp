/*
 * Prints one preview page through the printer target that report runs use, and tells the user in a
 * message box what became of it.
 */
#include "PagePrint.h"

#include <QCoreApplication>

#include "PrinterSurface.h"
#include "PrinterTarget.h"
#include "Prompts.h"

void PrintPreviewPage(const PrintedPage &page)
{
    if (page.texts.isEmpty() && page.lines.isEmpty())
        return;
    PrinterTarget target = OpenPrinterTarget();
    // A target that opened no surface, as after a cancelled file choice, ends here with no
    // message.
    if (!target.surface)
        return;
    target.surface->drawPage(page);
    // endDoc's result picks the failure message; after success, a non-empty pdfPath means the page
    // went to a file rather than the printer.
    if (!target.surface->endDoc())
        MsgBox(QCoreApplication::translate("PagePrint", "Nothing was printed: the printer did not accept the page."),
               MsgButtons::OK, MsgIcon::Exclamation);
    else if (!target.pdfPath.isEmpty())
        MsgBox(QCoreApplication::translate("PagePrint", "Page saved in %1.").arg(target.pdfPath));
    else
        MsgBox(QCoreApplication::translate("PagePrint", "Page sent to printer."));
}
