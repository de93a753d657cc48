#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

// The program's frame window: menus, the top bar (main toolbar, current employee and
// employee count) and the area where the report preview opens. Closing it stores its
// position and the current company and ends the program at once.
class MainScrn : public QMainWindow {
    Q_OBJECT
public:
    MainScrn();

    // What closing does: stores the position (unless minimised) and the current
    // company, then ends the program through the prompt service.
    void Unload();
    // Position and current company only, without ending.
    void SaveOnUnload();

    // The menu entry with this object name ("mnuCompanyDelete"), for the commands and tests.
    QAction *action(const QString &name) const;

    QToolBar *tbMain = nullptr;
    QLabel *lblEmployee = nullptr;
    QLabel *lblNumEmployees = nullptr;
    QToolBar *tbPreview = nullptr;
    // Set while a report preview is open: the close box is then refused.
    bool previewOpen = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus();
    void BuildTopBar();
    QAction *AddEntry(QMenu *menu, const QString &name, const QString &caption);
};
