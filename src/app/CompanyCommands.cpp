/*
 * Carries out the Company menu commands, each run inside GuardedVoid under its menu handler's
 * name. Edit first offers to save vehicle and employee edits, then opens the Company screen, or
 * starts a new record there when no company exists. Delete confirms, removes the company's
 * vehicles and employees by SQL, and deletes and repositions the current company. It then
 * refreshes the shown name, the employee set and the Company screen, in that order.
 */
#include "RecordCommands.h"

#include "Commands.h"
#include "CompanyRoutines.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "RecordScreen.h"
#include "SelectCompany.h"

#include <QCoreApplication>

namespace {

bool NoCompany()
{
    return !CompanySet || CompanySet->RecordCount() == 0;
}

qsizetype EmployeeCount()
{
    return EmployeeSet ? EmployeeSet->RecordCount() : 0;
}

// Asks before a company goes; false when the user answers No.
bool ConfirmCompanyDelete(const QString &name)
{
    const qsizetype employees = EmployeeCount();
    if (employees > 0) {
        // Neither question is skipped for an abandoned new company: it already has employees.
        if (!ConfirmNo(
                QCoreApplication::translate("Screens", "OK to delete the company %1 and all its employee records?")
                    .arg(name)))
            return false;
        // The second question comes only when more than one employee would go: with 3 employees
        // both are asked, with 1 only the first.
        if (employees > 1 &&
            !ConfirmNo(QCoreApplication::translate("Screens",
                                                   " %1 employee records will be permanently deleted. Are you sure?")
                           .arg(employees),
                       QCoreApplication::translate("Screens", "Delete Current Company?")))
            return false;
        return true;
    }
    // When the company has no employees, bSilentDelete skips the question.
    return bSilentDelete || ConfirmNo(QCoreApplication::translate("Screens", "OK to delete company %1?").arg(name));
}

} // namespace

void CompanyNew()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuCompanyNew_Click"), [] {
        if (RecordScreen *screen = BringScreenForward(QStringLiteral("Company")))
            screen->NewRecord();
    });
}

void CompanyEdit()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuCompanyEdit_Click"), [] {
        // Cancel on either save question stops the edit; the vehicle question is asked first.
        if (AskSaveVehicle() == MsgAnswer::Cancel || AskSaveEmployee() == MsgAnswer::Cancel)
            return;
        RecordScreen *screen = BringScreenForward(QStringLiteral("Company"));
        if (!screen)
            return;
        // The screen's own unsaved edits are kept, because ShowRecord runs only when the screen is
        // not dirty.
        if (NoCompany())
            screen->NewRecord();
        else if (!screen->bDirty)
            screen->ShowRecord();
    });
}

void CompanySelect(QWidget *parent)
{
    GuardedVoid(QStringLiteral("MainScrn.mnuCompanySelect_Click"), [parent] { SelectCompany::Pick(parent); });
}

void CompanyDelete()
{
    GuardedVoid(QStringLiteral("MainScrn.mnuCompanyDelete_Click"), [] {
        if (NoCompany()) {
            MsgBox(QCoreApplication::translate("Screens", "There are no companies on file."));
            return;
        }
        Recordset &companies = *CompanySet;
        const QString number = QString::number(CLngX(companies.field(QStringLiteral("CompanyNumber"))));
        if (!ConfirmCompanyDelete(CStrX(companies.field(QStringLiteral("Name1")))))
            return;
        // Vehicles are deleted before employees, and only when the employee set has rows.
        if (EmployeeCount() > 0) {
            AppDb().Execute(QStringLiteral("DELETE * FROM VEHICLE WHERE CompanyNumber =") + number);
            AppDb().Execute(QStringLiteral("DELETE * FROM EMPLOYEE WHERE CompanyNumber =") + number);
        }
        companies.Delete();
        // After Delete, MoveNext lands on the next company; past the end, MoveLast steps back to
        // the last company left, and an empty set stays at EOF.
        companies.MoveNext();
        if (companies.IsEOF() && companies.RecordCount() > 0)
            companies.MoveLast();
        ShowCurrentCompanyName();
        OpenEmployeeRecordset();
        if (RecordScreen *screen = OpenScreen(QStringLiteral("Company"))) {
            // With no company left, the edits belonged to the company that is gone.
            if (NoCompany())
                screen->HideWithoutRecord();
            else
                screen->ShowRecord();
        }
    });
}
