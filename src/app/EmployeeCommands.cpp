/*
 * Carries out the Employee menu commands, each run inside GuardedVoid under its menu handler's
 * name. New and Edit refuse with a message while no company exists. Edit also offers to save
 * vehicle edits, then opens the Employee screen, or starts a new record there when there are no
 * employees. Delete checks for a company and an employee and confirms unless bSilentDelete is set.
 * It then removes the employee's vehicles by SQL, deletes and repositions the employee, and
 * refreshes the shown name, the vehicle set and the screen.
 */
#include "RecordCommands.h"

#include "Commands.h"
#include "DbState.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "RecordScreen.h"
#include "SelectEmployee.h"

#include <QCoreApplication>

namespace {

bool NoCompany()
{
    return !CompanySet || CompanySet->RecordCount() == 0;
}

bool NoEmployee()
{
    return !EmployeeSet || EmployeeSet->RecordCount() == 0;
}

// The message of the Employee New and Edit commands when there is no company; true
// when it was shown.
bool RefusedWithoutCompany()
{
    if (!NoCompany())
        return false;
    MsgBox(QCoreApplication::translate("Screens", "You must create a company before you can work with employees."));
    return true;
}

} // namespace

void EmployeeNew()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuEmployeeNew_Click"), [] {
        if (RefusedWithoutCompany())
            return;
        if (RecordScreen *screen = BringScreenForward(QStringLiteral("Employee")))
            screen->NewRecord();
    });
}

void EmployeeEdit()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuEmployeeEdit_Click"), [] {
        // RefusedWithoutCompany is evaluated first, so without a company the save question is
        // never asked.
        if (RefusedWithoutCompany() || AskSaveVehicle() == MsgAnswer::Cancel)
            return;
        RecordScreen *screen = BringScreenForward(QStringLiteral("Employee"));
        if (!screen)
            return;
        if (NoEmployee())
            screen->NewRecord();
        else if (!screen->bDirty)
            screen->ShowRecord();
    });
}

void EmployeeSelect(QWidget *parent)
{
    GuardedVoid(QStringLiteral("MainScrn.mnuEmployeeSelect_Click"), [parent] { SelectEmployee::Pick(parent); });
}

void EmployeeDelete()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuEmployeeDelete_Click"), [] {
        if (NoCompany()) {
            MsgBox(QCoreApplication::translate("Screens", "There are no employees on file."));
            return;
        }
        if (NoEmployee()) {
            MsgBox(QCoreApplication::translate("Screens", "There are no employees on file for the current company."));
            return;
        }
        // This only chooses the wording of the question; the vehicle DELETE runs either way.
        const bool hasVehicles = VehicleSet && VehicleSet->RecordCount() > 0;
        if (!bSilentDelete &&
            !ConfirmNo(hasVehicles ? QCoreApplication::translate(
                                         "Screens", "OK to delete the current employee and associated vehicles?")
                                   : QCoreApplication::translate("Screens", "OK to delete the current employee?")))
            return;
        Recordset &employees = *EmployeeSet;
        // Employee numbers are unique across companies, so this takes exactly this employee's vehicles.
        AppDb().Execute(QStringLiteral("DELETE * FROM VEHICLE WHERE EmployeeNumber =") +
                        QString::number(CLngX(employees.field(QStringLiteral("EmployeeNumber")))));
        employees.Delete();
        // After Delete, MoveNext reaches the next employee; past the end, MoveLast returns to the
        // last one, and an empty set stays at EOF.
        employees.MoveNext();
        if (employees.IsEOF() && employees.RecordCount() > 0)
            employees.MoveLast();
        ShowCurrentEmployeeName();
        OpenVehicleRecordset();
        if (RecordScreen *screen = OpenScreen(QStringLiteral("Employee"))) {
            // With no employee left, the screen is hidden and does not show a record.
            if (NoEmployee())
                screen->HideWithoutRecord();
            else
                screen->ShowRecord();
        }
    });
}
