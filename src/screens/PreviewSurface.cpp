#include "PreviewSurface.h"

#include "Preview.h"
#include "PrintRun.h"

#include <QEventLoop>

void PreviewSurface::setPaper(const PaperSetup &paper)
{
    Preview::Open()->SetupPage(paper);
}

void PreviewSurface::clear()
{
    if (Preview *preview = Preview::Instance())
        preview->clearPage();
}

void PreviewSurface::newPage()
{
    PrintRun().pauseState = QStringLiteral("Paused");
    // The page stays on screen while the user reads it; the toolbar, Esc, the report
    // screen and its timer are handled in this loop and release it through the state.
    QEventLoop wait;
    while (PrintRun().paused())
        wait.processEvents(QEventLoop::WaitForMoreEvents);
}

bool PreviewSurface::endDoc()
{
    PrintRun().pauseState.clear();
    return true;
}

void PreviewSurface::drawText(const PrintedText &text)
{
    if (Preview *preview = Preview::Instance())
        preview->add(text);
}

void PreviewSurface::drawLine(const PrintedLine &line)
{
    if (Preview *preview = Preview::Instance())
        preview->add(line);
}
