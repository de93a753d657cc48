#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// What the main window, the pickers and the other screens need of a record screen
// (Company, Employee, Vehicle), whichever of them is open. Each screen is a
// top-level window whose object name is its screen name.
class RecordScreen : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Unsaved changes on the screen.
    bool bDirty = false;

    // Shows the current record: LoadFields, ConfigureForm, FormatData.
    virtual void ShowRecord() = 0;
    // NewCompany, NewEmployee or NewVehicle.
    virtual void NewRecord() = 0;
    // AskSaveCompany, AskSaveEmployee or AskSaveVehicle on this screen.
    virtual int AskSave() = 0;
    // ConfigureForm without reloading: what the screen enables and computes follows the
    // records as now stored (saving a company reconfigures the Employee screen; saving an
    // employee, the Vehicle screen). The screen's unsaved edits stay.
    virtual void Reconfigure() {}
};

// The answer of an ask-to-save routine when it asked nothing (no screen, or no changes);
// otherwise it answers MsgAnswer::Yes, No or Cancel.
constexpr int NothingAsked = 0;

// The open screen of that name ("Company", "Employee", "Vehicle"), or nullptr.
RecordScreen *OpenScreen(const QString &name);
// Brings the screen forward: an existing one (even hidden or minimised) is shown,
// restored and focused; otherwise it is created and shown, modeless.
RecordScreen *BringScreenForward(const QString &name);

// The ask-to-save routines as the rest of the program calls them: they ask only when
// the screen is open.
int AskSaveCompany();
int AskSaveEmployee();
int AskSaveVehicle();
