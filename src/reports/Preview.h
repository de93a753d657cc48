#pragma once

#include "PrintItems.h"

#include <QPointer>
#include <QScrollArea>

class QToolBar;

// The report preview: a child of the main window's client area that shows one page at
// a time at the paper's size and scale, with the preview toolbar "tbPreview" shown on
// the main window's top bar in place of the employee count. Esc stops the run, like the
// toolbar's "Close". Closing stores its position ("PreviewLeft", "PreviewTop",
// "PreviewWidth", "PreviewHeight" in twips), gives the main window back its state and
// hides the toolbar.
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

    // The page's widget (drawn at the paper's size).
    QWidget *pageWidget() const { return widget(); }
    // The toolbar's buttons by key: "Next", "Close", "Print", "PrintPage".
    static QToolBar *Toolbar();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit Preview(QWidget *parent);
    void Form_Load();
    void Form_Unload();
    void ShowToolbar(bool show);

    PrintedPage m_page;
    Qt::WindowStates m_mainState;
    bool m_unloaded = false;
};
