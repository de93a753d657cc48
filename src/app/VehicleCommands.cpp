/*
 * The Vehicles menu's New, Edit and Delete commands, each run inside GuardedVoid under its menu
 * handler's name. New and Edit refuse to work until a company and an employee exist, then bring
 * the Vehicle screen forward. Delete removes the current vehicle from VehicleSet, reopens the set
 * and reconfigures the Employee screen.
 */
#include "RecordCommands.h"

#include "Commands.h"
#include "DbState.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "RecordScreen.h"

#include <QCoreApplication>

namespace {

// A null set counts as empty, so the record count is only read from a set that exists.
bool Empty(const ProgramRecordset &set)
{
    return !set || set->RecordCount() == 0;
}

// The message of the Vehicles New and Edit commands when there is no company or no
// employee; true when it was shown.
bool RefusedWithoutEmployee()
{
    if (!Empty(CompanySet) && !Empty(EmployeeSet))
        return false;
    MsgBox(QCoreApplication::translate("Screens", "You must create an employee before you can work with vehicles."));
    return true;
}

} // namespace

void VehiclesNew()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuVehiclesNew_Click"), [] {
        if (RefusedWithoutEmployee())
            return;
        if (RecordScreen *screen = BringScreenForward(QStringLiteral("Vehicle")))
            screen->NewRecord();
    });
}

void VehiclesEdit()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuVehiclesEdit_Click"), [] {
        if (RefusedWithoutEmployee())
            return;
        RecordScreen *screen = BringScreenForward(QStringLiteral("Vehicle"));
        if (!screen)
            return;
        // With no vehicle on file, Edit starts a new one; a screen with unsaved changes (bDirty)
        // is left as it is rather than reloaded from the record.
        if (Empty(VehicleSet))
            screen->NewRecord();
        else if (!screen->bDirty)
            screen->ShowRecord();
    });
}

void VehiclesDelete()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuVehiclesDelete_Click"), [] {
        if (Empty(CompanySet)) {
            MsgBox(QCoreApplication::translate("Screens", "There are no vehicles on file."));
            return;
        }
        if (Empty(VehicleSet)) {
            MsgBox(QCoreApplication::translate("Screens", "There are no vehicles on file for the current employee."));
            return;
        }
        // bSilentDelete skips the question; otherwise the deletion goes ahead only when ConfirmNo
        // returns true.
        if (!bSilentDelete && !ConfirmNo(QCoreApplication::translate("Screens", "OK to delete the current vehicle?")))
            return;
        VehicleSet->Delete();
        // The fresh set chooses the new current vehicle and refreshes both screens.
        OpenVehicleRecordset();
        if (RecordScreen *employee = OpenScreen(QStringLiteral("Employee")))
            employee->Reconfigure();
    });
}
