/*
 * Builds the preview toolbar's buttons and connects each one to the shared run state or to the
 * open preview. Next clears the pause state, which ends the wait loop at a page end, and then
 * clears the page. Close stops the preview run. Print calls the hook that the report screen sets
 * when a run starts. The remaining buttons look up the open preview at each click and do nothing
 * when there is none. The three zoom buttons form a group in which at most one is checked, and
 * every handler runs inside IgnoringFailures.
 */
#include "PreviewToolbar.h"

#include <QCoreApplication>

#include "ErrorHandling.h"
#include "PagePrint.h"
#include "Preview.h"
#include "PrintRun.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

namespace {

// Adds a text button with the key as its object name and the tooltip, and returns it so the caller
// can connect it.
QAction *AddButton(QToolBar *bar, const QString &key, const QString &caption, const QString &tip)
{
    QAction *button = bar->addAction(caption);
    button->setObjectName(key);
    button->setToolTip(tip);
    return button;
}

// Runs a button's action on the open preview, ignoring every failure.
template <typename Body>
void OnPreview(QAction *button, Body body)
{
    // The lambda holds its own copy of body and lives only as long as the button, because the
    // button is the connection's context.
    QObject::connect(button, &QAction::triggered, button, [body] {
        IgnoringFailures([&] {
            if (Preview *preview = Preview::Instance())
                body(*preview);
        });
    });
}

} // namespace

void FillPreviewToolbar(QToolBar *bar)
{
    // A null bar does nothing, and a bar that already has actions is left as it is, so a second
    // call adds no duplicate buttons.
    if (!bar || !bar->actions().isEmpty())
        return;
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *next = AddButton(bar, QStringLiteral("Next"), QCoreApplication::translate("Preview", "Next"),
                              QCoreApplication::translate("Preview", "Next page"));
    QAction *close = AddButton(bar, QStringLiteral("Close"), QCoreApplication::translate("Preview", "Close"),
                               QCoreApplication::translate("Preview", "Stop report preview"));
    QAction *print = AddButton(bar, QStringLiteral("Print"), QCoreApplication::translate("Preview", "Print"),
                               QCoreApplication::translate("Preview", "Print report"));
    QAction *page = AddButton(bar, QStringLiteral("PrintPage"), QCoreApplication::translate("Preview", "Print Page"),
                              QCoreApplication::translate("Preview", "Print page"));
    bar->addSeparator();
    QAction *fitPage =
        AddButton(bar, QStringLiteral("FitPage"), QCoreApplication::translate("Preview", "Fit Page"),
                  QCoreApplication::translate("Preview", "Show the whole page (Ctrl+wheel, Ctrl++ and Ctrl+- zoom)"));
    QAction *fitWidth = AddButton(bar, QStringLiteral("FitWidth"), QCoreApplication::translate("Preview", "Fit Width"),
                                  QCoreApplication::translate("Preview", "Show the page as wide as the window"));
    QAction *actual = AddButton(bar, QStringLiteral("ActualSize"), QCoreApplication::translate("Preview", "100 %"),
                                QCoreApplication::translate("Preview", "Show the page at its real size (Ctrl+0)"));
    // The zoom in use is the one checked; a zoom by steps checks none.
    auto *zooms = new QActionGroup(bar);
    // ExclusiveOptional allows all three to be unchecked at once, which is the state after a zoom
    // by steps; a plain exclusive group keeps one checked once any has been.
    zooms->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *zoom : {fitPage, fitWidth, actual}) {
        zoom->setCheckable(true);
        zooms->addAction(zoom);
    }

    QObject::connect(next, &QAction::triggered, bar, [] {
        IgnoringFailures([] {
            // The pause state is cleared before the page, so the page-end wait returns and the run
            // can draw the next page on the emptied sheet.
            PrintRun().pauseState.clear();
            if (Preview *preview = Preview::Instance())
                preview->clearPage();
        });
    });
    QObject::connect(close, &QAction::triggered, bar, [] { IgnoringFailures([] { StopPreviewRun(); }); });
    QObject::connect(print, &QAction::triggered, bar, [] {
        IgnoringFailures([] {
            // The hook is called only when it has been set; the report screen sets it each time it
            // starts a run.
            if (PrintRun().printFromPreview)
                PrintRun().printFromPreview();
        });
    });
    OnPreview(page, [](Preview &preview) { PrintPreviewPage(preview.page()); });
    OnPreview(fitPage, [](Preview &preview) { preview.SetZoomMode(PreviewZoom::Mode::FitPage); });
    OnPreview(fitWidth, [](Preview &preview) { preview.SetZoomMode(PreviewZoom::Mode::FitWidth); });
    // Scale 1 times the screen's pixels per inch shows the page at its real size.
    OnPreview(actual, [](Preview &preview) { preview.SetZoomMode(PreviewZoom::Mode::Scale, 1); });
}
