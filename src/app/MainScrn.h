#pragma once

#include "Language.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

// The program's frame window: menus, the top bar (main toolbar, current employee and
// employee count) and the area where the report preview opens. Closing it asks the open
// record screens' save questions, then stores its position and the current company and
// ends the program at once.
class MainScrn : public QMainWindow {
    Q_OBJECT
  public:
    MainScrn();
    ~MainScrn() override;

    // What closing does: the save questions of the open Vehicle, Employee and Company
    // screens, in that order; Cancel on any of them (or a save that fails) keeps the
    // program running and gives false. Otherwise stores the position (unless minimised)
    // and the current company, then ends the program through the prompt service.
    bool Unload();
    // Position and current company only, without ending.
    void SaveOnUnload();

    // "&Printer Setup...": the print dialog; the printer chosen becomes the program's
    // printer. Cancel changes nothing; every failure is ignored.
    void mnuFilePrinterSetup_Click();
    // "&Bring Forward Previous Year Data": the bring-forward screen.
    void mnuFileRollForward_Click();
    // "&Database Repair": closes the Vehicle, Employee and Company screens through their
    // own closing (with its save questions), then opens the repair screen; a screen
    // still open (Cancel) stops it with a message.
    void mnuFileRepair_Click();
    bool RefusedOnServer(const QString &command);
    // "&Import DOS Tolvane data": the notice, then the Import screen.
    void mnuFileImport_Click();
    // "&Language" > English / Français: remembers the choice for the next starts and
    // shows windows opened from now on in it; the open ones keep their texts until the
    // program is restarted, which a message says. Choosing the current one does nothing.
    static void mnuFileLanguage_Click(Language language);
    // "&Contents" and "&Search For Help On...": the help document.
    void mnuHelpContents_Click();
    void mnuHelpSearch_Click();
    // "&About ": the About box, modal over this window.
    void mnuHelpAbout_Click();

    // Widens the window when the current employee's name does not fit its label.
    void FitEmployeeName();

    // The menu entry with this object name ("mnuCompanyDelete"), for the commands and tests.
    QAction *action(const QString &name) const;

    QToolBar *tbMain = nullptr;
    QLabel *lblEmployee = nullptr;
    QLabel *lblNumEmployees = nullptr;
    // The preview's toolbar; the preview fills it and shows it while it is open (the
    // close box is refused meanwhile).
    QToolBar *tbPreview = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void BuildMenus();
    void BuildTopBar();
    void BuildLanguageMenu(QMenu *file);
    // Connects the menu entries and the top bar to the commands, and fills in the
    // commands the record screens call and the database routines' window hooks.
    void WireCommands();
    void WireHooks();
    // Opens the help document; false (after its message) when there is none to show.
    bool OpenHelp(const QString &unavailable);
    QAction *AddEntry(QMenu *menu, const QString &name, const QString &caption);
};
