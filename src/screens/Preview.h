#pragma once

#include "PreviewZoom.h"
#include "PrintItems.h"

#include <QPointer>
#include <QRect>
#include <QScrollArea>

class QToolBar;

// The report preview: a child of the main window's client area that fills it, follows
// its size, and shows one page at a time, the whole page at first (zoom: the toolbar's
// "Fit Page", "Fit Width" and "100 %", Ctrl+wheel, Ctrl++ and Ctrl+-, Ctrl+0; PageUp
// and PageDown scroll). The preview toolbar "tbPreview" shows on the main window's top
// bar in place of the employee count. When it opens, the main window grows to show a
// whole page at the screen's height and the report screen steps aside; closing gives
// both back as they were. Esc stops the run, like the toolbar's "Close". Closing
// stores its position ("PreviewLeft", "PreviewTop", "PreviewWidth", "PreviewHeight" in
// twips), gives the main window back its state and hides the toolbar.
class Preview : public QScrollArea {
    Q_OBJECT
  public:
    // The open preview, or nullptr.
    static Preview *Instance();
    // The open preview, opened first when there is none (on the main window when there
    // is one). Failures: "Preview.Form_Load".
    static Preview *Open();
    // Closes the open preview, if any.
    static void CloseOpen();

    // Page set-up: clears the page, sizes it to the paper and moves it to the top-left.
    void SetupPage(const PaperSetup &paper);
    // The page on screen, as drawn so far.
    const PrintedPage &page() const { return m_page; }
    void add(const PrintedText &text);
    void add(const PrintedLine &line);
    void clearPage();

    // The zoom of the page; `scale` is read in Mode::Scale (1 is the real size).
    void SetZoomMode(PreviewZoom::Mode mode, double scale = 1);
    const PreviewZoom &zoom() const { return m_zoom; }
    // Pixels per inch of the page on screen.
    double PixelsPerInch() const;
    // The screen's pixels per inch: the page's real size.
    double ActualPixelsPerInch() const;

    // Gives the main window back the size and place it had before the preview grew it
    // (also when the program ends during a preview, so the stored size is the user's).
    void RestoreMainWindow();

    // The page's widget.
    QWidget *pageWidget() const { return widget(); }
    // The toolbar's buttons by key: "Next", "Close", "Print", "PrintPage", "FitPage",
    // "FitWidth", "ActualSize".
    static QToolBar *Toolbar();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit Preview(QWidget *parent);
    void Form_Load();
    void Form_Unload();
    void ShowToolbar(bool show);
    // Sizes the page for the zoom and the window's inside.
    void ApplyZoom();
    void ZoomBy(bool in);
    void ShowZoomChecked();
    // Grows the main window so that a whole page of this paper shows.
    void GrowMainWindow(const PaperSetup &paper);

    PrintedPage m_page;
    PreviewZoom m_zoom;
    Qt::WindowStates m_mainState;
    // The main window's size and place when the preview opened; empty when it was
    // maximised, minimised or full screen.
    QRect m_mainGeometry;
    bool m_unloaded = false;
};
