// Saving, adding and abandoning employees on the Employee screen.
#include "Employee.h"

#include "Commands.h"
#include "DbState.h"
#include "EmployeeLogic.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "RecordControls.h"
#include "RecordWrites.h"
#include "SalespersonVehicles.h"
#include "Transaction.h"
#include "WindowFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

void Employee::NewRecord()
{
    NewEmployee();
}

int Employee::AskSave()
{
    // Gives the MsgAnswer value that NewEmployee compares against MsgAnswer::Cancel.
    return AskSaveEmployee();
}

bool Employee::UpdateEmployee()
{
    // Every early exit below returns false. AskSaveEmployee's save callback passes that on as a
    // save that did not happen.
    return GuardedWrite(QStringLiteral("Employee.UpdateEmployee"), false, [&] {
        // Before the salesperson's vehicles are written for this employee's edits.
        if (!StoredAsRead())
            return false;
        // A blank name is replaced before saving, because AskSaveEmployee's discard test treats a
        // stored empty Name as a new employee that was never saved.
        if (IsEmptyString(txt[1]->text()))
            SetBoxText(txt[1], tr("(Unnamed employee)"));
        // Vehicles that could not be converted stop the save: the employee is not stored
        // as a salesperson whose vehicles are not at average cost.
        if (!FixVehicleRecords())
            return false;
        // The checked write begins only after FixVehicleRecords has finished its own vehicle
        // transaction. A null write ends the save with the employee unchanged.
        const std::unique_ptr<CheckedWrite> write = BeginCheckedWrite();
        if (!write)
            return false;
        // The entries are read after FixVehicleRecords, which may have unticked the salesperson
        // box, so the stored flag follows the user's answer there.
        WriteEmployee(*EmployeeSet, ReadEntries());
        // Commit is reached only when WriteEmployee returns normally.
        write->Commit();
        // The main window's label and the Vehicle screen's caption show the name as saved.
        ShowCurrentEmployeeName();
        // The changed mark is cleared only after the commit, so a failed save leaves the screen
        // marked as changed.
        bDirty = false;
        ConfigureForm();
        // What the Vehicle screen enables depends on the stored salesperson flag.
        if (RecordScreen *vehicleScreen = OpenScreen(QStringLiteral("Vehicle")))
            vehicleScreen->Reconfigure();
        return true;
    });
}

// Collects the raw texts and check states without converting them. Box 9 holds the planning pay
// periods and boxes 5 to 8 hold the amounts.
EmployeeEntries Employee::ReadEntries() const
{
    EmployeeEntries entries;
    entries.fileNumber = txt[0]->text();
    entries.name = txt[1]->text();
    entries.payPeriods = txt[2]->text();
    entries.department = txt[3]->text();
    entries.prov = comProv->currentText();
    entries.salesperson = chkSalesperson->isChecked();
    entries.useOptionalCalc = chkUseOptionalCalc->isChecked();
    entries.multipleVehicle = chkMultipleVehicle->isChecked();
    entries.payPeriodsToDateCur = txt[4]->text();
    entries.payPeriodsToDatePlan = txt[9]->text();
    entries.tbIncludedCur = txt[5]->text();
    entries.tbIncludedQCur = txt[6]->text();
    entries.tbIncludedPlan = txt[7]->text();
    entries.tbIncludedQPlan = txt[8]->text();
    return entries;
}

bool Employee::FixVehicleRecords()
{
    return GuardedWrite(QStringLiteral("Employee.FixVehicleRecords"), false, [&] {
        const Value stored = EmployeeSet->field(QStringLiteral("Salesperson"));
        // A null stored flag counts as a salesperson, so such records never lead to a vehicle
        // conversion.
        const bool wasSalesperson = stored.isNull() || CB2Chk(stored) == Qt::Checked;
        // Vehicles are touched only when a stored non-salesperson is now ticked as a salesperson
        // and at least one vehicle exists. Every other case returns true at once.
        if (wasSalesperson || !chkSalesperson->isChecked() || !VehicleSet || VehicleSet->RecordCount() == 0)
            return true;
        // The current vehicle's bookmark is taken before the vehicle set is examined, and it is
        // restored once the list is shown again.
        const Bookmark current = VehicleSet->GetBookmark();
        if (AnyVehicleInEitherYear(*VehicleSet)) {
            // A refusal unticks the salesperson box, so the save that follows stores a
            // non-salesperson and this method still returns true.
            if (ConfirmNo(tr("You are changing this employee to a salesperson. Vehicle costs and other "
                             "vehicle information must be updated.  Click Yes to make the changes, No to "
                             "leave this employee as a non-salesperson."),
                          tr("Update Vehicle Information for Salesperson?"))) {
                // With no current company record, the average cost is a default-constructed
                // Currency.
                const Currency averageCost =
                    HasCurrentRecord(CompanySet) ? CCurX(CompanySet->field(QStringLiteral("AveCostCurr"))) : Currency();
                // All the vehicles or none: a failure partway leaves every one as stored.
                Transaction transaction(AppDb());
                ConvertToAverageCost(*VehicleSet, averageCost);
                transaction.Commit();
            } else {
                MsgBox(tr("Employee NOT changed to salesperson."));
                chkSalesperson->setChecked(false);
            }
        }
        // The list, the position and the form are refreshed whenever vehicles exist, even when
        // none was in either year.
        ShowVehicleList();
        VehicleSet->SetBookmark(current);
        HighlightCurrentVehicle();
        RefreshVehicleForm();
        return true;
    });
}

void Employee::NewEmployee()
{
    GuardedVoid(QStringLiteral("Employee.NewEmployee"), [&] {
        // Vehicle edits are asked about before employee edits. Because of short-circuiting, a
        // Cancel on the vehicle prompt skips the employee prompt, and Cancel on either abandons
        // the add.
        if (AskSaveVehicle() == MsgAnswer::Cancel || AskSaveEmployee() == MsgAnswer::Cancel)
            return;
        // The new record is then shown with the name box focused and its text selected, ready for
        // typing.
        AddingRecord(*this, EmployeeSet, [] { AddEmployee(); });
        ShowRecord();
        show();
        txt[1]->setFocus();
        SelectedText(txt[1]);
    });
}

void Employee::AddEmployee()
{
    // Reads the company's current record, so CompanySet must be positioned on one before an
    // employee is added.
    const auto company = [](const QString &field) { return CompanySet->field(field); };
    EmployeeSet->AddNew();
    EmployeeSet->setField(QStringLiteral("CompanyNumber"), company(QStringLiteral("CompanyNumber")));
    EmployeeSet->setField(QStringLiteral("Prov"), CStrX(company(QStringLiteral("Prov"))));
    EmployeeSet->setField(QStringLiteral("PayPeriods"), CIntX(company(QStringLiteral("PayPeriods"))));
    EmployeeSet->setField(QStringLiteral("PayPeriodsToDateCur"), CIntX(company(QStringLiteral("PayPeriodsToDateCur"))));
    EmployeeSet->setField(QStringLiteral("PayPeriodsToDatePlan"),
                          CIntX(company(QStringLiteral("PayPeriodsToDatePlan"))));
    // The new employee is a salesperson exactly when the company's Dealership flag reads as
    // checked. Optional calculation starts on and multiple vehicles off.
    EmployeeSet->setField(QStringLiteral("Salesperson"), CB2Chk(company(QStringLiteral("Dealership"))) == Qt::Checked);
    EmployeeSet->setField(QStringLiteral("UseOptionalCalc"), true);
    EmployeeSet->setField(QStringLiteral("MultipleVehicle"), false);
    // The record is stored with no Name, which is what AskSaveEmployee's discard test recognises
    // as an unsaved new employee.
    EmployeeSet->Update();
    // Moves onto the record just added, so the ShowRecord call in NewEmployee displays it.
    EmployeeSet->SetBookmark(EmployeeSet->LastModified());
}

int Employee::AskSaveEmployee()
{
    // Saving runs EditsOK first and calls UpdateEmployee only when the edits pass.
    return AskSaveRecord(
        {QStringLiteral("TlvW.AskSaveEmployee"), QStringLiteral("Employee"), NothingAsked,
         [] { return HasCurrentRecord(EmployeeSet); }, [this] { return EditsOK() && UpdateEmployee(); },
         // A new employee that was never saved is discarded with its vehicles.
         [] { return HasCurrentRecord(EmployeeSet) && IsEmptyString(EmployeeSet->field(QStringLiteral("Name"))); },
         Commands().EmployeeDelete});
}
