// Showing the current employee, moving through the employees, and the vehicle list.
#include "Employee.h"

#include "AmountText.h"
#include "DbHooks.h"
#include "DbState.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "Provinces.h"
#include "RecordControls.h"
#include "VehicleListText.h"
#include "WindowFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

Employee::~Employee()
{
    disconnect(m_focusWatch);
    DisconnectFieldEvents();
}

// Each new screen installs both hooks again. Neither hook captures the screen: each looks up the
// open one when it is called, so a hook that runs while the screen is closed does nothing.
void Employee::InstallHooks()
{
    dbHooks().refreshEmployeeForm = [] {
        Employee *screen = EmployeeScreen();
        if (!screen)
            return;
        // With an employee current, the whole record is shown again; without one,
        // HideWithoutRecord takes over instead of leaving old fields on view.
        if (HasCurrentRecord(EmployeeSet))
            screen->ShowRecord();
        else
            screen->HideWithoutRecord();
    };
    dbHooks().showVehicleList = [] {
        if (Employee *screen = EmployeeScreen())
            screen->ShowVehicleList();
    };
}

Employee *EmployeeScreen()
{
    // qobject_cast gives nullptr both when no window answers to the name and when the window found
    // is not an Employee, so callers need test only for null.
    return qobject_cast<Employee *>(FindWindow(QStringLiteral("Employee")));
}

void MoveInVehicleList()
{
    if (Employee *screen = EmployeeScreen())
        screen->HighlightCurrentVehicle();
}

// The order matters: LoadFields opens the employee's vehicle recordset that ConfigureForm's
// figures read, and FormatData reformats the numbers LoadFields put in. With no current employee,
// ShowTB returns without touching the figures.
void Employee::ShowRecord()
{
    LoadFields();
    ConfigureForm();
    FormatData();
}

// Only the figures are recomputed, in mode 0; nothing is reloaded, so what is typed in the boxes
// stays.
void Employee::Reconfigure()
{
    ConfigureForm();
}

bool Employee::LoadFields()
{
    return Guarded(QStringLiteral("Employee.LoadFields"), false, [&] {
        // Reset before the record check, so a company without employees still leaves the screen
        // counted as unchanged.
        bDirty = false;
        if (!HasCurrentRecord(EmployeeSet))
            return false;
        // bLoading stays set until the lambda returns, on every path, so the textChanged and
        // toggled signals fired by the writes below are not taken as edits.
        QScopedValueRollback<bool> loading(bLoading, true);
        const auto text = [](const QString &field) { return CStrX(EmployeeSet->field(field)); };
        const auto check = [](const QString &field) { return CB2Chk(EmployeeSet->field(field)); };
        SetBoxText(txt[0], text(QStringLiteral("FileNumber")));
        SetBoxText(txt[1], text(QStringLiteral("Name")));
        SetBoxText(txt[2], text(QStringLiteral("PayPeriods")));
        SetBoxText(txt[3], text(QStringLiteral("Department")));
        comProv->setCurrentText(text(QStringLiteral("Prov")));
        chkSalesperson->setCheckState(check(QStringLiteral("Salesperson")));
        chkUseOptionalCalc->setCheckState(check(QStringLiteral("UseOptionalCalc")));
        chkMultipleVehicle->setCheckState(check(QStringLiteral("MultipleVehicle")));
        SetBoxText(txt[4], text(QStringLiteral("PayPeriodsToDateCur")));
        SetBoxText(txt[9], text(QStringLiteral("PayPeriodsToDatePlan")));
        SetBoxText(txt[5], text(QStringLiteral("TBIncludedCur")));
        SetBoxText(txt[6], text(QStringLiteral("TBIncludedQCur")));
        SetBoxText(txt[7], text(QStringLiteral("TBIncludedPlan")));
        SetBoxText(txt[8], text(QStringLiteral("TBIncludedQPlan")));
        KeepReadRecord();
        // The placeholder goes in while loading is still set, so showing it does not mark the
        // screen changed.
        if (IsEmptyString(txt[1]->text()))
            SetBoxText(txt[1], tr("(Unnamed employee)"));
        ShowCurrentEmployeeName();
        OpenVehicleRecordset();
        return true;
    });
}

void Employee::ConfigureForm(int mode)
{
    GuardedVoid(QStringLiteral("Employee.ConfigureForm"), [&] {
        QScopedValueRollback<bool> configuring(m_configuring, true);
        // Without a current company record, or with its Dealership field not checked, the
        // Salesperson box is disabled and cleared.
        const bool dealership =
            HasCurrentRecord(CompanySet) && CB2Chk(CompanySet->field(QStringLiteral("Dealership"))) == Qt::Checked;
        chkSalesperson->setEnabled(dealership);
        if (!dealership)
            chkSalesperson->setChecked(false);
        ShowTB(mode);
    });
}

void Employee::FormatData()
{
    GuardedVoid(QStringLiteral("Employee.FormatData"), [&] {
        // Boxes 4 and 9 hold whole counts and boxes 5 to 8 hold amounts. bFormatting keeps the
        // rewrites from counting as edits, and bDirty is put back to what it was before.
        const bool dirty = bDirty;
        {
            QScopedValueRollback<bool> formatting(bFormatting, true);
            for (const int i : {4, 9})
                SetBoxText(txt[i], FormatLong(txt[i]->text()));
            for (const int i : {5, 6, 7, 8})
                SetBoxText(txt[i], FormatAmount(txt[i]->text()));
        }
        bDirty = dirty;
    });
}

bool Employee::EditsOK()
{
    return Guarded(QStringLiteral("Employee.EditsOK"), false, [&] {
        // A save finishes the box being typed in first, as leaving it would; the province
        // box's own check is the one below.
        if (const qsizetype box = txt.indexOf(qobject_cast<QLineEdit *>(focusWidget())); box >= 0) {
            if (!txt_Validate(int(box)))
                return false;
            txt_LostFocus(int(box));
        }
        // A province that is not in the list sends the focus to the province box, and Save then
        // does not write.
        if (IsProv(comProv->currentText()))
            return true;
        comProv->setFocus();
        return false;
    });
}

void Employee::Save()
{
    if (EditsOK())
        UpdateEmployee();
}

bool Employee::AskSaveBeforeMove()
{
    // The vehicle question comes first; a Cancel there skips the employee question, and any Cancel
    // keeps the current employee.
    return AskSaveVehicle() != MsgAnswer::Cancel && AskSaveEmployee() != MsgAnswer::Cancel;
}

void Employee::Navigate(Move move)
{
    // Indexed by int(move), so the names must stay in Move's order: First, Previous, Next, Last.
    static const char *const names[] = {"Employee.MoveFirst", "Employee.MovePrevious", "Employee.MoveNext",
                                        "Employee.MoveLast"};
    GuardedVoid(QLatin1String(names[int(move)]), [&] {
        if (!HasCurrentRecord(EmployeeSet))
            return;
        const qsizetype position = EmployeeSet->AbsolutePosition();
        const bool atStart = position == 0;
        // With 5 employees, position 4 is the end because 5 == 4 + 1. Next and Last then return
        // before any question is asked, as First and Previous do at position 0.
        const bool atEnd = EmployeeSet->RecordCount() == position + 1;
        if (((move == Move::First || move == Move::Previous) && atStart) ||
            ((move == Move::Next || move == Move::Last) && atEnd))
            return;
        // Kept before the questions so the check below can tell whether answering removed the
        // employee that was shown.
        const Bookmark shown = EmployeeSet->GetBookmark();
        if (!AskSaveBeforeMove())
            return;
        // Counted again after the questions, since discarding a new employee may leave none to
        // move to.
        const qsizetype count = EmployeeSet->RecordCount();
        if (count == 0)
            return;
        // Answering No on a new employee deletes it and steps to the one after it.
        const bool discarded = !HasCurrentRecord(EmployeeSet) || EmployeeSet->GetBookmark() != shown;
        MoveAfterQuestions(*EmployeeSet, move, position, discarded);
        ShowRecord();
    });
}

void Employee::ShowVehicleList()
{
    GuardedVoid(QStringLiteral("Employee.ShowVehicleList"), [&] {
        // Clearing and filling the list changes its current row; m_listing keeps those changes
        // from being taken as clicks.
        QScopedValueRollback<bool> listing(m_listing, true);
        lstVehicles->clear();
        if (VehicleSet && VehicleSet->RecordCount() > 0) {
            // The walk leaves VehicleSet past its last record; SelectEmployeesCurrentVehicle makes
            // one current again before the highlight is set.
            for (VehicleSet->MoveFirst(); !VehicleSet->IsEOF(); VehicleSet->MoveNext()) {
                auto *line = new QListWidgetItem(VehicleListLine(VehicleSet->field(QStringLiteral("Description")),
                                                                 VehicleSet->field(QStringLiteral("DateAvailable")),
                                                                 VehicleSet->field(QStringLiteral("DateReturned"))));
                // The vehicle number travels with the line, so a click finds its vehicle by number
                // rather than by row.
                line->setData(Qt::UserRole, CLngX(VehicleSet->field(QStringLiteral("VehicleNumber"))));
                lstVehicles->addItem(line);
            }
            SelectEmployeesCurrentVehicle();
        }
        HighlightCurrentVehicle();
        QFont heading = lstVehicles->font();
        heading.setBold(true);
        lblVehicles->setFont(heading);
        lblVehicles->setText(VehicleListHeading());
    });
}

void Employee::HighlightCurrentVehicle()
{
    QScopedValueRollback<bool> listing(m_listing, true);
    // Row and record position agree because the list is filled in recordset order. A position
    // beyond the list, such as 3 when the list holds 3 lines, clears the highlight instead of
    // picking the wrong line.
    if (!HasCurrentRecord(VehicleSet) || VehicleSet->AbsolutePosition() >= lstVehicles->count()) {
        lstVehicles->setCurrentRow(-1);
        lstVehicles->clearSelection();
        return;
    }
    lstVehicles->setCurrentRow(int(VehicleSet->AbsolutePosition()));
}
