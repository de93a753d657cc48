/*
 * Holds the employee picker's steps. Form_Load asks the Vehicle and Employee save questions and
 * fills the list. SelectNow moves EmployeeSet to the highlighted employee, reopens the vehicle
 * recordset and refreshes the Employee screen. Pick runs them modally. Unlike the company picker,
 * a failed selection leaves the dialog open for another choice.
 */
#include "SelectEmployee.h"

#include "DbState.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "PickerLists.h"
#include "RecordScreen.h"

#include <QListWidget>

SelectEmployee::SelectEmployee(QWidget *parent) : Picker(tr("Select Employee"), QStringLiteral("comEmployee"), parent)
{
    setObjectName(QStringLiteral("SelectEmployee"));
}

bool SelectEmployee::Form_Load()
{
    return Guarded(QStringLiteral("SelectEmployee.Form_Load"), false, [&] {
        // The Company screen is not asked, since choosing an employee does not change the company.
        if (AskSaveVehicle() == MsgAnswer::Cancel || AskSaveEmployee() == MsgAnswer::Cancel)
            return false;
        CentreOnScreen();
        LoadEmployees(list);
        return true;
    });
}

void SelectEmployee::cmdSelect_Click()
{
    // Closing depends on SelectNow's result. Any failure, including one caught by Guarded, gives
    // false and the picker stays open.
    if (SelectNow())
        close();
}

bool SelectEmployee::SelectNow()
{
    return Guarded(QStringLiteral("SelectEmployee.SelectNow"), false, [&] {
        qint32 number = 0;
        if (!HighlightedNumber(number) || !EmployeeSet)
            return false;
        EmployeeSet->FindFirst(QStringLiteral("EmployeeNumber=") + QString::number(number));
        if (EmployeeSet->NoMatch()) {
            MsgBox(tr("Cannot locate selected employee. Exit Tolvane and try again."), MsgButtons::OK,
                   MsgIcon::Exclamation, tr("Error"));
            return false;
        }
        ShowCurrentEmployeeName();
        // Hidden only after the employee is found, so the picker is still there behind the error
        // message for a second try.
        hide();
        OpenVehicleRecordset();
        if (RecordScreen *employee = OpenScreen(QStringLiteral("Employee")))
            employee->ShowRecord();
        return true;
    });
}

void SelectEmployee::Pick(QWidget *parent)
{
    auto *picker = new SelectEmployee(parent);
    // With Form_Load refused, the dialog is never shown and is only scheduled for deletion.
    if (!picker->Form_Load()) {
        picker->deleteLater();
        return;
    }
    picker->exec();
}
