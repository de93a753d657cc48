/*
 * Holds the company picker's steps. Form_Load settles pending edits and fills the list. SelectNow
 * moves CompanySet to the highlighted company and refreshes what depends on it. Pick runs the two
 * around a modal exec.
 */
#include "SelectCompany.h"

#include "CompanyRoutines.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "PickerLists.h"
#include "RecordScreen.h"

#include <QListWidget>

SelectCompany::SelectCompany(QWidget *parent) : Picker(tr("Select Company"), QStringLiteral("comCompany"), parent)
{
    setObjectName(QStringLiteral("SelectCompany"));
}

bool SelectCompany::Form_Load()
{
    return Guarded(QStringLiteral("SelectCompany.Form_Load"), false, [&] {
        // AskSaveRecordScreens stops at the first Cancel, and the picker is then never shown.
        if (!AskSaveRecordScreens())
            return false;
        CentreOnScreen();
        LoadCompanies(list);
        // No company is numbered 0: without a current one, the first is highlighted.
        HighlightNumber(HasCurrentRecord(CompanySet) ? CLngX(CompanySet->field(QStringLiteral("CompanyNumber"))) : 0);
        return true;
    });
}

void SelectCompany::cmdSelect_Click()
{
    // Hidden before the selection runs, so it is out of sight while the employee recordset reopens
    // and the Company screen redraws. Close follows whether or not a company was found.
    hide();
    SelectNow();
    close();
}

void SelectCompany::SelectNow()
{
    GuardedVoid(QStringLiteral("SelectCompany.SelectNow"), [&] {
        qint32 number = 0;
        if (!HighlightedNumber(number) || !CompanySet)
            return;
        CompanySet->FindFirst(QStringLiteral("CompanyNumber=") + QString::number(number));
        if (CompanySet->NoMatch()) {
            MsgBox(tr("Cannot locate selected company. Exit Tolvane and try again."), MsgButtons::OK,
                   MsgIcon::Exclamation, tr("Error"));
            return;
        }
        ShowCurrentCompanyName();
        // Reopened only once the company has been found, so the employee records follow the new
        // company.
        OpenEmployeeRecordset();
        if (RecordScreen *company = OpenScreen(QStringLiteral("Company")))
            company->ShowRecord();
    });
}

void SelectCompany::Pick(QWidget *parent)
{
    auto *picker = new SelectCompany(parent);
    // After a cancelled save question exec never runs, so deleteLater disposes of the unused
    // dialog.
    if (!picker->Form_Load()) {
        picker->deleteLater();
        return;
    }
    picker->exec();
}
