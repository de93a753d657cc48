/*
 * Runs the Company screen: loading the current company into its boxes, enabling the dealership
 * fields, checking and saving edits, and moving between companies. A save first checks that the
 * record on file is unchanged, then cascades the edits to employees and vehicles, and only then
 * writes the company inside a checked write. New and Navigate ask the vehicle, employee and
 * company screens to save, in that order, and any Cancel stops them. The Employee screen is told
 * to reconfigure after a company save and to follow a salesperson clear.
 */
#include "Company.h"

#include "AmountText.h"
#include "Commands.h"
#include "CompanyLogic.h"
#include "CompanyRoutines.h"
#include "DbState.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "RecordControls.h"
#include "RecordWrites.h"
#include "WindowFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Only Cancel stops the caller. Yes and No both let it go on.
bool Cancelled(int answer)
{
    return answer == MsgAnswer::Cancel;
}

} // namespace

void Company::ShowRecord()
{
    // ConfigureForm reads the dealership box that LoadFields sets, so it must run after it.
    // FormatData then reformats the loaded amounts.
    LoadFields();
    ConfigureForm();
    FormatData();
}

bool Company::LoadFields()
{
    return Guarded(QStringLiteral("Company.LoadFields"), false, [&] {
        // Without a current company, nothing is loaded and false is returned.
        if (!HasCurrentRecord(CompanySet))
            return false;
        Recordset &company = *CompanySet;
        bLoading = true;
        // txtFields 0 to 5 hold these fields in this order. The province goes to comProv, Postal
        // goes to box 6, and the numbers go to boxes 7 to 11.
        const char *texts[] = {"FileNumber", "Name1", "Name2", "Address1", "Address2", "City"};
        for (int i = 0; i < 6; ++i)
            SetBoxText(txtFields[i], CStrX(company.field(QLatin1String(texts[i]))));
        comProv->setEditText(CStrX(company.field(QStringLiteral("Prov"))));
        SetBoxText(txtFields[6], CStrX(company.field(QStringLiteral("Postal"))));
        chkDealership->setCheckState(CB2Chk(company.field(QStringLiteral("Dealership"))));
        const char *numbers[] = {"PayPeriods", "AveCostCurr", "AveCostPlan", "PayPeriodsToDateCur",
                                 "PayPeriodsToDatePlan"};
        for (int i = 0; i < 5; ++i)
            SetBoxText(txtFields[7 + i], CStrX(company.field(QLatin1String(numbers[i]))));
        bLoading = false;
        // Dirty is cleared after loading, so the loaded texts do not count as edits. The
        // placeholder name set below is the exception.
        bDirty = false;
        KeepReadRecord();
        // A company without a name counts as changed, so that leaving it asks.
        if (IsEmptyString(txtFields[1]->text()))
            SetBoxText(txtFields[1], UnnamedCompany());
        ShowCurrentCompanyName(txtFields[1]->text());
        // Opens the employees of the company just loaded.
        OpenEmployeeRecordset();
        return true;
    });
}

void Company::ConfigureForm()
{
    GuardedVoid(QStringLiteral("Company.ConfigureForm"), [&] {
        // The two average cost boxes, 8 and 9, and their labels apply only to a dealership.
        const bool dealer = chkDealership->isChecked();
        for (QWidget *w : {static_cast<QWidget *>(txtFields[8]), static_cast<QWidget *>(txtFields[9]),
                           static_cast<QWidget *>(lblAveCostCur), static_cast<QWidget *>(lblAveCostPlan)})
            w->setEnabled(dealer);
        lblAveCostCur->setText(tr("Average cost (%1)").arg(CurrentYear));
        lblAveCostPlan->setText(tr("Average cost (%1)").arg(PlanningYear));
        lblPayPeriodsCur->setText(tr("Pay periods to date (%1)").arg(CurrentYear));
        lblPayPeriodsPlan->setText(tr("Pay periods to date (%1)").arg(PlanningYear));
    });
}

void Company::FormatData()
{
    GuardedVoid(QStringLiteral("Company.FormatData"), [&] {
        // Reformatting the amounts is not an edit, so the dirty flag is put back as it was.
        const bool wasDirty = bDirty;
        for (const int i : {8, 9})
            SetBoxText(txtFields[i], FormatAmount(txtFields[i]->text()));
        bDirty = wasDirty;
    });
}

bool Company::EditsOK()
{
    return Guarded(QStringLiteral("Company.EditsOK"), false, [&] {
        // A save finishes the box being typed in first, as leaving it would.
        return LeaveFocusedBox() && IsProv(comProv->currentText());
    });
}

void Company::SaveCompany()
{
    // SaveCompany's result is ignored. A failed check leaves the edits unsaved and on screen.
    if (EditsOK())
        UpdateCompany();
}

bool Company::UpdateCompany()
{
    return GuardedWrite(QStringLiteral("Company.UpdateCompany"), false, [&] {
        // Before the cascades write the employees and vehicles for this company's edits.
        if (!StoredAsRead())
            return false;
        // A blank name is saved as the placeholder name.
        if (IsEmptyString(txtFields[1]->text()))
            SetBoxText(txtFields[1], UnnamedCompany());
        // A cascade that could not be written stops the save: the company is not written
        // with a dealership flag or average cost its employees and vehicles do not follow.
        if (!FixEmployeeRecords() || !FixVehicleRecords())
            return false;
        CompanyEntries entries;
        entries.fileNumber = txtFields[0]->text();
        entries.name1 = txtFields[1]->text();
        entries.name2 = txtFields[2]->text();
        entries.address1 = txtFields[3]->text();
        entries.address2 = txtFields[4]->text();
        entries.city = txtFields[5]->text();
        entries.prov = comProv->currentText();
        entries.postal = txtFields[6]->text();
        entries.payPeriods = txtFields[7]->text();
        entries.dealership = chkDealership->isChecked();
        entries.aveCostCurr = txtFields[8]->text();
        entries.aveCostPlan = txtFields[9]->text();
        entries.payPeriodsToDateCur = txtFields[10]->text();
        entries.payPeriodsToDatePlan = txtFields[11]->text();
        // Without a write, nothing is written and false is returned. Commit follows the company
        // write.
        const std::unique_ptr<CheckedWrite> write = BeginCheckedWrite();
        if (!write)
            return false;
        WriteCompany(*CompanySet, entries);
        write->Commit();
        bDirty = false;
        // The Employee screen's salesperson box and figures follow the company.
        if (RecordScreen *employee = OpenScreen(QStringLiteral("Employee")))
            employee->Reconfigure();
        return true;
    });
}

bool Company::FixEmployeeRecords()
{
    return GuardedWrite(QStringLiteral("Company.FixEmployeeRecords"), false, [&] {
        // Only a company stored as a dealership whose box is now unchecked needs its salespeople
        // cleared.
        if (!StoredTrue(CompanySet->field(QStringLiteral("Dealership"))) || chkDealership->isChecked())
            return true;
        // No employees, or none of them a salesperson, means there is nothing to clear.
        if (!EmployeeSet || EmployeeSet->RecordCount() == 0 || !AnySalesperson(*EmployeeSet))
            return true;
        // When ConfirmNo returns true, the salespeople are cleared. Otherwise the box is
        // re-checked, and the save goes on with the company kept a dealership.
        if (ConfirmNo(tr("Because this company is no longer an auto dealership or leasing business, "
                         "employees must be changed to non-salespeople.  Click Yes to accept this "
                         "change, No to leave this company as a dealership/leasing business."),
                      tr("Fire All Salespeople?"))) {
            ClearSalespersons(AppDb(), *EmployeeSet);
            if (RecordScreen *employee = OpenScreen(QStringLiteral("Employee")))
                employee->FollowOwnWrite({QStringLiteral("Salesperson")});
        } else {
            MsgBox(tr("Company will remain a dealership/leasing business."));
            chkDealership->setChecked(true);
        }
        return true;
    });
}

bool Company::FixVehicleRecords()
{
    return GuardedWrite(QStringLiteral("Company.FixVehicleRecords"), false, [&] {
        if (!EmployeeSet || EmployeeSet->RecordCount() == 0)
            return true;
        // Only a change in the current-year average cost, box 8, is passed on to the vehicles.
        if (!AverageCostChanged(CompanySet->field(QStringLiteral("AveCostCurr")), txtFields[8]->text()))
            return true;
        // Uses the stored company number with the cost as typed.
        SetSalespersonVehicleCost(AppDb(), *EmployeeSet, CLngX(CompanySet->field(QStringLiteral("CompanyNumber"))),
                                  CCurX(txtFields[8]->text()));
        RefreshVehicleForm();
        return true;
    });
}

void Company::NewCompany()
{
    GuardedVoid(QStringLiteral("Company.NewCompany"), [&] {
        // Each question may save or discard its record, and a Cancel leaves everything as it is.
        if (Cancelled(::AskSaveVehicle()) || Cancelled(::AskSaveEmployee()) || Cancelled(AskSaveCompany()))
            return;
        // AddCompany runs as the record being added to CompanySet.
        AddingRecord(*this, CompanySet, [] { AddCompany(*CompanySet); });
        ShowRecord();
        // Discarding an abandoned company may have hidden the screen.
        if (!isVisible())
            show();
        txtFields[0]->setFocus();
        // The file number box is focused and its text selected, ready to be typed over.
        SelectedText(txtFields[0]);
    });
}

int Company::AskSaveCompany()
{
    // The arguments are the error name, the screen, NothingAsked, whether there is a record, how
    // to save it, when to discard it instead, and the delete command.
    return AskSaveRecord(
        {QStringLiteral("TlvW.AskSaveCompany"), QStringLiteral("Company"), NothingAsked,
         [] { return HasCurrentRecord(CompanySet); }, [this] { return EditsOK() && UpdateCompany(); },
         // A company that was never saved is discarded rather than left on file unnamed.
         [] { return HasCurrentRecord(CompanySet) && IsEmptyString(CompanySet->field(QStringLiteral("Name1"))); },
         Commands().CompanyDelete});
}

void Company::Navigate(Move move)
{
    // Indexed by int(move), so this order must match First, Previous, Next, Last.
    static const char *names[] = {"Company.MoveFirst", "Company.MovePrevious", "Company.MoveNext", "Company.MoveLast"};
    GuardedVoid(QLatin1String(names[int(move)]), [&] {
        if (!HasCurrentRecord(CompanySet))
            return;
        const bool backward = move == Move::First || move == Move::Previous;
        const qsizetype position = CompanySet->AbsolutePosition();
        // There is nothing to do at either end. For example, position 0 going backward, or
        // position 4 of five going forward.
        if (backward ? position == 0 : CompanySet->RecordCount() == position + 1)
            return;
        // The bookmark is taken before the questions, so a discard of the shown company can be
        // detected.
        const Bookmark shown = CompanySet->GetBookmark();
        if (Cancelled(::AskSaveVehicle()) || Cancelled(::AskSaveEmployee()) || Cancelled(AskSaveCompany()))
            return;
        Recordset &companies = *CompanySet;
        // Answering No may have discarded the company shown, and with it the last one.
        if (companies.RecordCount() == 0)
            return;
        const bool discarded = !HasCurrentRecord(CompanySet) || companies.GetBookmark() != shown;
        // When MoveAfterQuestions returns true, the screen beeps. The record is shown either way.
        if (MoveAfterQuestions(companies, move, position, discarded))
            prompts().beep();
        ShowRecord();
    });
}

void Company::Closed()
{
    // Called as the screen closes, and calls ShowCurrentCompanyName with no name given.
    ShowCurrentCompanyName();
}
