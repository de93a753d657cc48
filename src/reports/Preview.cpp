/*
 * Runs the report preview as one scroll area that shows the page recorded so far. Open creates it
 * at most once and records it in a QPointer, which Instance reads. Form_Load then notes the main
 * window's state and shows the preview toolbar. SetupPage sizes the sheet to the paper, and add
 * and clearPage change the recorded page and repaint it. The toolbar buttons and Esc reach a
 * running report only through the PrintRun flags. Closing runs Form_Unload, which saves the
 * geometry, restores the main window, hides the toolbar and forgets the preview.
 */
#include "Preview.h"

#include "ErrorHandling.h"
#include "PreviewPage.h"
#include "PrintRun.h"
#include "ProgramState.h"
#include "Settings.h"
#include "WindowPosition.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace {

constexpr double TwipsPerInch = 1440;
// The QPointer turns null once the preview is deleted through deleteLater in closeEvent, so
// Instance never returns a dead window.
QPointer<Preview> OpenPreview;

QMainWindow *MainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // The main window is the top-level QMainWindow named "MainScrn"; without one, callers work
        // with nullptr.
        if (auto *main = qobject_cast<QMainWindow *>(top); main && top->objectName() == QLatin1String("MainScrn"))
            return main;
    }
    return nullptr;
}

// The toolbar's buttons by key and tooltip; what they do is set when the preview opens.
void FillToolbar(QToolBar *bar)
{
    // A toolbar that already has actions is left as it is, so showing the preview again adds no
    // duplicate buttons or connections.
    if (!bar || !bar->actions().isEmpty())
        return;
    const std::pair<const char *, const char *> buttons[] = {{"Next", "Next page"},
                                                             {"Close", "Stop report preview"},
                                                             {"Print", "Print report"},
                                                             {"PrintPage", "Print page"}};
    for (const auto &[key, tip] : buttons) {
        QAction *button = bar->addAction(QLatin1String(key));
        button->setObjectName(QLatin1String(key));
        button->setToolTip(QLatin1String(tip));
    }
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Every failure in the toolbar's handler is ignored.
    QObject::connect(bar->findChild<QAction *>(QStringLiteral("Next")), &QAction::triggered, bar, [] {
        IgnoringFailures([] {
            // Clearing pauseState releases a report that waits at the end of a page. The page is
            // then emptied for the next one.
            PrintRun().pauseState.clear();
            if (Preview *preview = Preview::Instance())
                preview->clearPage();
        });
    });
    QObject::connect(bar->findChild<QAction *>(QStringLiteral("Close")), &QAction::triggered, bar,
                     [] { IgnoringFailures([] { StopPreviewRun(); }); });
    QObject::connect(bar->findChild<QAction *>(QStringLiteral("Print")), &QAction::triggered, bar, [] {
        IgnoringFailures([] {
            // A run that set no printFromPreview makes "Print" do nothing.
            if (PrintRun().printFromPreview)
                PrintRun().printFromPreview();
        });
    });
}

} // namespace

Preview::Preview(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QStringLiteral("Preview Report"));
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Dark);
    // The scrolled widget is a PreviewPage, which paints this preview's page.
    setWidget(new PreviewPage(this));
    setFocusPolicy(Qt::StrongFocus);
    // Key preview: the preview sees every key before the page does.
    widget()->installEventFilter(this);
}

Preview *Preview::Instance()
{
    return OpenPreview.data();
}

QToolBar *Preview::Toolbar()
{
    QMainWindow *main = MainWindow();
    return main ? main->findChild<QToolBar *>(QStringLiteral("tbPreview")) : nullptr;
}

Preview *Preview::Open()
{
    // A second Open returns the existing preview without running Form_Load again.
    if (OpenPreview)
        return OpenPreview;
    QMainWindow *main = MainWindow();
    // Without a main window the preview has no parent and becomes a top-level window.
    auto *preview = new Preview(main ? main->centralWidget() : nullptr);
    // OpenPreview is set before Form_Load, so Instance already finds the preview while it loads.
    OpenPreview = preview;
    GuardedVoid(QStringLiteral("Preview.Form_Load"), [preview] { preview->Form_Load(); });
    return preview;
}

void Preview::CloseOpen()
{
    if (OpenPreview)
        OpenPreview->close();
}

void Preview::Form_Load()
{
    QMainWindow *main = MainWindow();
    // The state is kept so that Form_Unload only returns a main window to normal if it was normal
    // here.
    m_mainState = main ? main->windowState() : Qt::WindowNoState;
    ShowToolbar(true);
}

void Preview::ShowToolbar(bool show)
{
    QMainWindow *main = MainWindow();
    if (!main)
        return;
    QToolBar *bar = Toolbar();
    FillToolbar(bar);
    // The employee count and the toolbar are shown in turn: hiding one shows the other.
    if (auto *count = main->findChild<QLabel *>(QStringLiteral("lblNumEmployees")))
        count->setVisible(!show);
    if (bar)
        bar->setVisible(show);
}

void Preview::SetupPage(const PaperSetup &paper)
{
    // The page is cleared before the paper changes, so the last page's items never appear on the
    // new sheet.
    clearPage();
    m_page.paper = paper;
    setWindowState(Qt::WindowNoState);
    // The sheet is the paper's size at the screen's scale; the preview fills the client
    // area and scrolls over it.
    QWidget *area = parentWidget();
    // With a parent, the preview fills it. Without one, the window is the sheet plus 24 pixels,
    // for example 8.5 × 1440 = 12240 twips across for portrait paper.
    if (area)
        setGeometry(0, 0, area->width(), area->height());
    else
        resize(TwipsToPixels(paper.widthInches() * TwipsPerInch, this) + 24,
               TwipsToPixels(paper.heightInches() * TwipsPerInch, this) + 24);
    widget()->resize(TwipsToPixels(paper.widthInches() * TwipsPerInch, this),
                     TwipsToPixels(paper.heightInches() * TwipsPerInch, this));
    // Each new page starts scrolled to its top-left corner.
    ensureVisible(0, 0);
    show();
    raise();
    setFocus();
}

void Preview::add(const PrintedText &text)
{
    m_page.texts.append(text);
    widget()->update();
}

void Preview::add(const PrintedLine &line)
{
    m_page.lines.append(line);
    widget()->update();
}

void Preview::clearPage()
{
    m_page.texts.clear();
    m_page.lines.clear();
    widget()->update();
}

bool Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        // A key the preview leaves unaccepted goes on to the page widget.
        return event->isAccepted();
    }
    return QScrollArea::eventFilter(watched, event);
}

void Preview::keyPressEvent(QKeyEvent *event)
{
    GuardedVoid(QStringLiteral("Preview.Form_KeyPress"), [event] {
        // Only Esc is handled here; any other key goes to the scroll area's own handling, such as
        // scrolling.
        if (event->key() == Qt::Key_Escape) {
            StopPreviewRun();
            event->accept();
            return;
        }
        event->ignore();
    });
    if (!event->isAccepted())
        QScrollArea::keyPressEvent(event);
}

void Preview::Form_Unload()
{
    // The flag makes a second unload do nothing.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // A minimized window's geometry is not saved, so the last normal position is kept. Pixels are
    // stored as rounded twips.
    if (!isMinimized()) {
        const QRect at = geometry();
        const auto save = [this](const char *key, int pixels) {
            SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QLatin1String(key),
                        QString::number(qRound(PixelsToTwips(pixels, this))));
        };
        save("PreviewLeft", at.left());
        save("PreviewTop", at.top());
        save("PreviewWidth", at.width());
        save("PreviewHeight", at.height());
    }
    QMainWindow *main = MainWindow();
    if (main && m_mainState == Qt::WindowNoState)
        main->setWindowState(Qt::WindowNoState);
    ShowToolbar(false);
    // Once OpenPreview is cleared, the next Open creates a new preview.
    OpenPreview = nullptr;
}

void Preview::closeEvent(QCloseEvent *event)
{
    // The close goes ahead even when Form_Unload fails: the event is accepted and the window is
    // hidden and deleted later.
    GuardedVoid(QStringLiteral("Preview.Form_Unload"), [this] { Form_Unload(); });
    event->accept();
    deleteLater();
    hide();
}
