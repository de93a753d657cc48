/*
 * Runs the report preview as a scroll area laid over the main window's central widget, with at
 * most one open at a time. Open creates it, and Form_Load notes the main window's state, swaps the
 * employee count for the preview toolbar and tells the print run. SetupPage sizes page and window
 * for the paper, and add and clearPage build the page. Zoom changes go through PreviewZoom, then
 * ApplyZoom resizes the page widget and ShowZoomChecked updates the toolbar checks. Closing runs
 * Form_Unload once, which stores the position, restores the main window and hands control back.
 */
#include "Preview.h"

#include "ErrorHandling.h"
#include "PreviewPage.h"
#include "PreviewToolbar.h"
#include "PrintRun.h"
#include "ProgramState.h"
#include "Settings.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QWheelEvent>

namespace {

// Turns the paper's inches into the twips that TwipsToPixels takes.
constexpr double TwipsPerInch = 1440;
// Form_Unload clears this before the deferred deletion, so Instance already returns nullptr while
// the closed preview still exists.
QPointer<Preview> OpenPreview;

// Finds the main window among the top-level widgets by its object name "MainScrn"; every caller
// copes with nullptr.
QMainWindow *MainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<QMainWindow *>(top); main && top->objectName() == QLatin1String("MainScrn"))
            return main;
    }
    return nullptr;
}

// Tells the print run whether the preview is showing, but only when it has set a previewShown
// hook.
void StepAside(bool previewShown)
{
    if (PrintRun().previewShown)
        PrintRun().previewShown(previewShown);
}

} // namespace

Preview::Preview(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(tr("Preview Report"));
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(new PreviewPage(this));
    setFocusPolicy(Qt::StrongFocus);
    // Key preview: the preview sees every key before the page does.
    widget()->installEventFilter(this);
    // The preview fills the main window's area and follows its size at once.
    if (parent)
        parent->installEventFilter(this);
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
    if (OpenPreview)
        return OpenPreview;
    QMainWindow *main = MainWindow();
    auto *preview = new Preview(main ? main->centralWidget() : nullptr);
    OpenPreview = preview;
    // OpenPreview is set first, so Instance already returns this preview while Form_Load runs.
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
    // Only a window in the normal state has its geometry saved; for a maximised one m_mainGeometry
    // stays empty and RestoreMainWindow leaves it alone.
    m_mainState = main ? main->windowState() : Qt::WindowNoState;
    // Before the toolbar shows: it may widen the window.
    if (main && m_mainState == Qt::WindowNoState)
        m_mainGeometry = main->geometry();
    ShowToolbar(true);
    StepAside(true);
    if (main) {
        main->raise();
        main->activateWindow();
    }
}

void Preview::ShowToolbar(bool show)
{
    QMainWindow *main = MainWindow();
    if (!main)
        return;
    QToolBar *bar = Toolbar();
    FillPreviewToolbar(bar);
    // The employee count and the toolbar trade places: one is visible exactly when the other is
    // not.
    if (auto *count = main->findChild<QLabel *>(QStringLiteral("lblNumEmployees")))
        count->setVisible(!show);
    if (bar)
        bar->setVisible(show);
    ShowZoomChecked();
}

void Preview::SetupPage(const PaperSetup &paper)
{
    clearPage();
    m_page.paper = paper;
    setWindowState(Qt::WindowNoState);
    // As a child, the preview covers the whole client area and grows the main window. Without a
    // parent it takes the paper size plus 24 pixels each way: 8.5 inches is 12,240 twips, which is
    // 816 pixels at 96 pixels per inch, giving 840.
    if (QWidget *area = parentWidget()) {
        setGeometry(area->rect());
        GrowMainWindow(paper);
    } else {
        resize(TwipsToPixels(paper.widthInches() * TwipsPerInch, this) + 24,
               TwipsToPixels(paper.heightInches() * TwipsPerInch, this) + 24);
    }
    ApplyZoom();
    ensureVisible(0, 0);
    show();
    raise();
    setFocus();
}

void Preview::GrowMainWindow(const PaperSetup &paper)
{
    QMainWindow *main = MainWindow();
    if (!main || !main->isVisible() || main->windowState() != Qt::WindowNoState || !main->screen())
        return;
    const QRect frame = main->frameGeometry();
    const QSize border = frame.size() - main->size();
    // border is the frame around the main window. chrome adds everything between the frame and the
    // client area, plus this scroll area's own frame on both sides, so that FrameForWholePage can
    // work out a frame whose inside fits a page.
    const QSize chrome = frame.size() - parentWidget()->size() + QSize(2 * frameWidth(), 2 * frameWidth());
    const QRect wanted = FrameForWholePage(frame, chrome, main->screen()->availableGeometry(), paper);
    if (wanted == frame)
        return;
    main->move(wanted.topLeft());
    // resize takes the size without the frame, hence the border is taken off.
    main->resize(wanted.size() - border);
}

void Preview::RestoreMainWindow()
{
    QMainWindow *main = MainWindow();
    if (main && !m_mainGeometry.isEmpty() && main->windowState() == Qt::WindowNoState)
        main->setGeometry(m_mainGeometry);
    // Cleared after each use, so a second call leaves the window alone.
    m_mainGeometry = QRect();
}

double Preview::ActualPixelsPerInch() const
{
    // Converts 100 inches and divides by 100.0, so any rounding in the conversion is spread over
    // 100 inches: 144,000 twips at 9,600 pixels gives 96.0.
    return TwipsToPixels(100 * TwipsPerInch, this) / 100.0;
}

double Preview::PixelsPerInch() const
{
    // The scroll bar's width goes along so that the fit modes can leave room for a bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return m_zoom.PixelsPerInch(m_page.paper, maximumViewportSize(), scrollBar, ActualPixelsPerInch());
}

void Preview::ApplyZoom()
{
    const double ppi = PixelsPerInch();
    // For example, 8.5 by 11 inches at 96 pixels per inch gives an 816 by 1056 page widget.
    widget()->resize(qRound(m_page.paper.widthInches() * ppi), qRound(m_page.paper.heightInches() * ppi));
}

void Preview::SetZoomMode(PreviewZoom::Mode mode, double scale)
{
    m_zoom.mode = mode;
    m_zoom.scale = scale;
    ApplyZoom();
    ShowZoomChecked();
}

void Preview::ZoomBy(bool in)
{
    const double current = PixelsPerInch();
    if (in)
        m_zoom.ZoomIn(current, ActualPixelsPerInch());
    else
        m_zoom.ZoomOut(current, ActualPixelsPerInch());
    ApplyZoom();
    ShowZoomChecked();
}

void Preview::ShowZoomChecked()
{
    QToolBar *bar = Toolbar();
    if (!bar)
        return;
    const auto check = [bar](const char *key, bool on) {
        // Toolbar actions are found by object name; one that is missing is skipped.
        if (auto *button = bar->findChild<QAction *>(QLatin1String(key)))
            button->setChecked(on);
    };
    check("FitPage", m_zoom.mode == PreviewZoom::Mode::FitPage);
    check("FitWidth", m_zoom.mode == PreviewZoom::Mode::FitWidth);
    // "ActualSize" is checked only in Scale mode at exactly 1; any other scale leaves all three
    // unchecked.
    check("ActualSize", m_zoom.mode == PreviewZoom::Mode::Scale && m_zoom.scale == 1);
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
    // Keys reaching the page go to the preview's handler first; returning whether it accepted them
    // keeps handled keys from the page.
    if (watched == widget() && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return event->isAccepted();
    }
    // Following the client area's resizes keeps the preview covering it, and resizeEvent then
    // applies the zoom again.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QScrollArea::eventFilter(watched, event);
}

void Preview::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    ApplyZoom();
}

void Preview::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One zoom step per wheel event, up zooming in; a purely horizontal scroll is still
        // accepted but changes nothing.
        if (event->angleDelta().y() != 0)
            ZoomBy(event->angleDelta().y() > 0);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void Preview::keyPressEvent(QKeyEvent *event)
{
    GuardedVoid(QStringLiteral("Preview.Form_KeyPress"), [this, event] {
        const bool control = event->modifiers() & Qt::ControlModifier;
        if (event->key() == Qt::Key_Escape) {
            StopPreviewRun();
        } else if (control && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)) {
            ZoomBy(true);
        } else if (control && event->key() == Qt::Key_Minus) {
            ZoomBy(false);
        } else if (control && event->key() == Qt::Key_0) {
            SetZoomMode(PreviewZoom::Mode::Scale, 1);
        } else {
            // Keys the preview does not handle are ignored, so the scroll area's own handling
            // (PageUp, PageDown, arrows) still gets them.
            event->ignore();
            return;
        }
        event->accept();
    });
    if (!event->isAccepted())
        QScrollArea::keyPressEvent(event);
}

void Preview::Form_Unload()
{
    // m_unloaded makes the unload run only once, even when close events repeat.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The position is stored in twips, for example 640 pixels at 15 twips per pixel as 9600. A
    // minimised preview stores nothing.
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
    // The main window goes back to the normal state only if it was normal when the preview opened.
    if (main && m_mainState == Qt::WindowNoState)
        main->setWindowState(Qt::WindowNoState);
    // The toolbar goes first, and the top bar's layout learns it at once: while the
    // toolbar shows, the window may not be as narrow as it was.
    ShowToolbar(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    RestoreMainWindow();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // From here Instance returns nullptr, before deleteLater has run.
    OpenPreview = nullptr;
    StepAside(false);
}

void Preview::closeEvent(QCloseEvent *event)
{
    GuardedVoid(QStringLiteral("Preview.Form_Unload"), [this] { Form_Unload(); });
    event->accept();
    // Deletion waits for the event loop, so the rest of this handler still runs on a live object.
    deleteLater();
    hide();
}
