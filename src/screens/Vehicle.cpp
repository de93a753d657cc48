// The Vehicle screen's record routines: loading, showing, checking, saving, adding,
// the save question and navigation.
#include "Vehicle.h"

#include "AmountText.h"
#include "Commands.h"
#include "DaysAvailable.h"
#include "DbState.h"
#include "Employee.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "ProgramState.h"
#include "RecordWrites.h"
#include "SalesTax.h"
#include "VehicleLogic.h"
#include "WindowFunctions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

// Looked up through the translation system on each call, so it follows the loaded language.
QString Unnamed()
{
    return QCoreApplication::translate("Screens", "(Unnamed vehicle)");
}

// The vehicle's fields shown in text boxes 7 to 12 (current year) and 13 to 18
// (planning year), in box order.
const char *const YearFieldsCur[] = {"DaysAvailableCur", "TotalKmCur",     "PersonalKmCur",
                                     "SBCReimbCur",      "OpCostReimbCur", "ActualCostCur"};
// Matched to YearFieldsCur row for row, since CopyVehicleToControls indexes both with the same
// row. Each must follow box order from DaysCur and DaysPlan.
const char *const YearFieldsPlan[] = {"DaysAvailablePlan", "TotalKmPlan",     "PersonalKmPlan",
                                      "SBCReimbPlan",      "OpCostReimbPlan", "ActualCostPlan"};

Value VehicleField(const char *name)
{
    // Reads the record VehicleSet's cursor is on. VehicleSet is not checked for null here, so
    // callers must have a recordset.
    return VehicleSet->field(QLatin1String(name));
}

} // namespace

void Vehicle::ShowRecord()
{
    // With no recordset or no records, the form keeps its layout and formatting untouched.
    if (!LoadFields())
        return;
    ConfigureForm();
    FormatData();
}

bool Vehicle::LoadFields()
{
    return Guarded(QStringLiteral("Vehicle.LoadFields"), false, [this] {
        // Cleared before the early return, so an empty set also counts as unchanged.
        bDirty = false;
        if (!VehicleSet || VehicleSet->RecordCount() == 0)
            return false;
        {
            // bLoading is true only for the copy; the rollback restores the previous value at the
            // closing brace.
            QScopedValueRollback<bool> loading(bLoading, true);
            CopyVehicleToControls();
        }
        KeepReadRecord();
        bNeedDateCalc = false;
        // Not while loading: a vehicle without a description counts as changed.
        if (IsEmptyString(txt(VehicleBox::Description)->text()))
            SetBox(VehicleBox::Description, Unnamed());
        return true;
    });
}

void Vehicle::CopyVehicleToControls()
{
    using namespace VehicleBox;
    SetBox(Description, CStrX(VehicleField("Description")));
    SetBox(SerialNumber, CStrX(VehicleField("SerialNumber")));
    SetBox(DateAvailable, FormatDate4(VehicleField("DateAvailable")));
    SetBox(DateReturned, FormatDate4(VehicleField("DateReturned")));
    // CB2Chk turns the stored Leased value into a check state.
    m_form->chkLeased->setCheckState(CB2Chk(VehicleField("Leased")));
    SetBox(Cost, CStrX(VehicleField("Cost")));
    SetBox(PST, CStrX(VehicleField("PST")));
    SetBox(GST, CStrX(VehicleField("GST")));
    for (int row = 0; row < 6; ++row) {
        SetBox(DaysCur + row, CStrX(VehicleField(YearFieldsCur[row])));
        SetBox(DaysPlan + row, CStrX(VehicleField(YearFieldsPlan[row])));
    }
    const QString costType = CStrX(VehicleField("CostType"));
    // Both cost-type buttons are cleared first. One is set again only for a leased vehicle whose
    // type is M (first button) or P (second), ignoring case. An unleased vehicle or type "C" shows
    // neither.
    m_form->ClearCostType();
    if (m_form->chkLeased->isChecked()) {
        if (costType.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0)
            m_form->optCostType[0]->setChecked(true);
        else if (costType.compare(QStringLiteral("P"), Qt::CaseInsensitive) == 0)
            m_form->optCostType[1]->setChecked(true);
    }
}

void Vehicle::FormatData()
{
    GuardedVoid(QStringLiteral("Vehicle.FormatData"), [this] {
        using namespace VehicleBox;
        // bFormatting holds for the rewrites below and goes back to its previous value when the
        // lambda ends.
        QScopedValueRollback<bool> formatting(bFormatting, true);
        // Dates go through DateShown, amounts through FormatAmount and kilometre counts through
        // FormatLong. The two day-count boxes keep their loaded text.
        for (int box : {DateAvailable, DateReturned})
            SetBox(box, DateShown(box));
        for (int box : {Cost, PST, GST, SBCReimbCur, OpCostReimbCur, ActualCostCur, SBCReimbPlan, OpCostReimbPlan,
                        ActualCostPlan})
            SetBox(box, FormatAmount(txt(box)->text()));
        for (int box : {TotalKmCur, PersonalKmCur, TotalKmPlan, PersonalKmPlan})
            SetBox(box, FormatLong(txt(box)->text()));
    });
}

bool Vehicle::EditsOK()
{
    return Guarded(QStringLiteral("Vehicle.EditsOK"), false, [this] {
        // A save finishes the box being typed in first, as leaving it would: a date just
        // typed gives its day counts, a kilometre count or amount out of range stops here.
        if (!LeaveFocusedBox())
            return false;
        // Only the first problem found is reported. Its box gets the corrected text, when there is
        // one, and the focus.
        const std::optional<VehicleEntryProblem> problem = FirstEntryProblem(BoxTexts());
        if (!problem)
            return true;
        MsgBox(problem->text, MsgButtons::OK, MsgIcon::Exclamation, problem->title);
        if (problem->correctedText)
            SetBox(problem->focusBox, *problem->correctedText);
        txt(problem->focusBox)->setFocus();
        return false;
    });
}

void Vehicle::SaveVehicle()
{
    // When a check fails nothing is written, and the user is left on the box with the problem.
    if (EditsOK())
        UpdateVehicle();
}

bool Vehicle::UpdateVehicle()
{
    return GuardedWrite(QStringLiteral("Vehicle.UpdateVehicle"), false, [this] {
        using namespace VehicleBox;
        // As in LoadFields, a blank description is saved as the unnamed text, never as an empty
        // one.
        if (IsEmptyString(txt(Description)->text()))
            SetBox(Description, Unnamed());
        const std::unique_ptr<CheckedWrite> write = BeginCheckedWrite();
        // When no checked write can be started, nothing is written and false comes back.
        if (!write)
            return false;
        // WriteVehicle returns the saved vehicle's number, which is used below to find it again
        // after the recordset may have been reopened.
        const std::int32_t number = WriteVehicle(*VehicleSet, *EmployeeSet, ReadEntries());
        write->Commit();
        bDirty = false;

        Employee *employee = EmployeeScreen();
        // When the Employee screen is open, it is told about its own CurrentVehicleNumber change,
        // then the vehicle recordset is reopened. The cursor is put back on the saved vehicle and
        // the employee form reconfigured.
        if (employee)
            employee->FollowOwnWrite({QStringLiteral("CurrentVehicleNumber")});
        if (employee)
            OpenVehicleRecordset();
        // Runs whether or not the set was reopened, so the cursor ends on the vehicle just
        // written.
        VehicleSet->FindFirst(QStringLiteral("VehicleNumber=") + QString::number(number));
        if (employee)
            employee->ConfigureForm();
        return true;
    });
}

VehicleEntries Vehicle::ReadEntries() const
{
    using namespace VehicleBox;
    const auto text = [this](int box) { return txt(box)->text(); };
    // Reads six consecutive boxes from firstBox, in the same order as YearFieldsCur and
    // YearFieldsPlan.
    const auto year = [&text](int firstBox) {
        return VehicleYearEntries{text(firstBox),     text(firstBox + 1), text(firstBox + 2),
                                  text(firstBox + 3), text(firstBox + 4), text(firstBox + 5)};
    };
    VehicleEntries entries;
    entries.description = text(Description);
    entries.serialNumber = text(SerialNumber);
    entries.dateAvailable = text(DateAvailable);
    entries.dateReturned = text(DateReturned);
    entries.leased = m_form->chkLeased->isChecked();
    // Only the first cost-type button is read, so false covers both the second button and no
    // choice.
    entries.monthlyPayment = m_form->optCostType[0]->isChecked();
    entries.cost = text(Cost);
    entries.pst = text(PST);
    entries.gst = text(GST);
    entries.cur = year(DaysCur);
    entries.plan = year(DaysPlan);
    return entries;
}

void Vehicle::NewVehicle()
{
    GuardedVoid(QStringLiteral("Vehicle.NewVehicle"), [this] {
        // Pending edits on the current vehicle are settled first; Cancel adds nothing.
        if (AskSaveVehicle() == MsgAnswer::Cancel)
            return;
        // The record is added with defaults, then loaded and written through the normal save path.
        // It is placed in the vehicle list before the form is configured and formatted.
        AddingRecord(*this, VehicleSet, [this] { AddVehicle(); });
        LoadFields();
        UpdateVehicle();
        MoveInVehicleList();
        ConfigureForm();
        FormatData();
        // Discarding an abandoned vehicle, the employee's only one, hid the screen.
        show();
        txt(VehicleBox::Description)->setFocus();
        // The description is selected, so typing replaces the unnamed placeholder.
        SelectedText(txt(VehicleBox::Description));
    });
}

void Vehicle::AddVehicle()
{
    const bool salesperson = Salesperson();
    VehicleSet->AddNew();
    VehicleSet->setField(QStringLiteral("CompanyNumber"), CompanySet->field(QStringLiteral("CompanyNumber")));
    VehicleSet->setField(QStringLiteral("EmployeeNumber"), EmployeeSet->field(QStringLiteral("EmployeeNumber")));
    VehicleSet->setField(QStringLiteral("CostType"), QStringLiteral("C"));
    // A new vehicle starts available from 1 January of CurrentYear, with no return date and 365
    // days in each year.
    VehicleSet->setField(QStringLiteral("DateAvailable"), QDate(CurrentYear, 1, 1));
    VehicleSet->setField(QStringLiteral("DateReturned"), NoDate());
    VehicleSet->setField(QStringLiteral("DaysAvailableCur"), std::int16_t(365));
    VehicleSet->setField(QStringLiteral("DaysAvailablePlan"), std::int16_t(365));
    // A salesperson's new vehicle starts in the average-cost form, at the company's AveCostCurr.
    if (salesperson) {
        VehicleSet->setField(QStringLiteral("Description"), QStringLiteral("Vehicle at average cost"));
        VehicleSet->setField(QStringLiteral("Cost"), CCurX(CompanySet->field(QStringLiteral("AveCostCurr"))));
    }
    VehicleSet->Update();
    // LastModified puts the cursor on the added record, so the LoadFields that follows reads it.
    VehicleSet->SetBookmark(VehicleSet->LastModified());
}

int Vehicle::AskSaveVehicle()
{
    // Saving here means the entry checks and then the write. A blank stored description is passed
    // as the test for this record, together with the vehicle delete command.
    return AskSaveRecord({QStringLiteral("TlvW.AskSaveVehicle"), QStringLiteral("Vehicle"), MsgAnswer::Cancel,
                          [] { return HasCurrentRecord(VehicleSet); }, [this] { return EditsOK() && UpdateVehicle(); },
                          [this] { return IsEmptyString(VehicleField("Description")); }, Commands().VehiclesDelete});
}

bool Vehicle::AtEnd(Move move) const
{
    // No recordset or no records counts as being at both ends, so every move does nothing.
    if (!VehicleSet || VehicleSet->RecordCount() == 0)
        return true;
    const qsizetype position = VehicleSet->AbsolutePosition();
    if (move == Move::First || move == Move::Previous)
        return position == 0;
    // AbsolutePosition counts from 0. With 5 records, position 4 is the last, and Next and Last
    // stop there.
    return VehicleSet->RecordCount() == position + 1;
}

void Vehicle::Navigate(Move move)
{
    // Indexed by int(move), so this order must match the values of the Move enumerators.
    static const QString names[] = {QStringLiteral("Vehicle.MoveFirst"), QStringLiteral("Vehicle.MovePrevious"),
                                    QStringLiteral("Vehicle.MoveNext"), QStringLiteral("Vehicle.MoveLast")};
    GuardedVoid(names[int(move)], [this, move] {
        // Checked before asking, so no save question appears for a move that cannot happen.
        if (AtEnd(move))
            return;
        if (AskSaveVehicle() == MsgAnswer::Cancel)
            return;
        // The answer No may have deleted the vehicle and moved the cursor.
        if (AtEnd(move))
            return;
        switch (move) {
        case Move::First: VehicleSet->MoveFirst(); break;
        case Move::Previous: VehicleSet->MovePrevious(); break;
        case Move::Next: VehicleSet->MoveNext(); break;
        case Move::Last: VehicleSet->MoveLast(); break;
        }
        MoveInVehicleList();
        ShowRecord();
    });
}

void Vehicle::CalcTax()
{
    GuardedVoid(QStringLiteral("Vehicle.cmdCalcTax_Click"), [this] {
        using namespace VehicleBox;
        // The boxes as they show once left: a box still being typed in may hold "$1,234".
        const SalesTaxAmounts taxes = SalesTaxOnCost(CCurX(AmountShown(txt(Cost)->text())), EmployeeProv());
        const QString gst = FormatDollars(taxes.gst);
        const QString pst = FormatDollars(taxes.pst);
        // Taxes typed by hand are replaced only when the user says so.
        const QString typedGst = AmountShown(txt(GST)->text());
        const QString typedPst = AmountShown(txt(PST)->text());
        // A typed tax counts only when it is nonzero and differs from the new figure. A zero or an
        // equal amount is overwritten without asking.
        const bool replacesTyped = (CCurX(typedGst) != Currency() && CCurX(typedGst) != CCurX(gst)) ||
                                   (CCurX(typedPst) != Currency() && CCurX(typedPst) != CCurX(pst));
        // If the user declines, both tax boxes stay as typed.
        if (replacesTyped &&
            !ConfirmNo(ReplaceTaxesQuestion(m_form->lblGST->text(), typedGst, typedPst, gst, pst), tr("Calc Tax")))
            return;
        SetBox(GST, gst);
        SetBox(PST, pst);
        // The replaced taxes count as an unsaved change for the next save question.
        bDirty = true;
    });
}

bool Vehicle::Salesperson() const
{
    // False with no current employee, so a vehicle added then gets no average-cost defaults.
    return HasCurrentRecord(EmployeeSet) && CB2Chk(EmployeeSet->field(QStringLiteral("Salesperson"))) == Qt::Checked;
}

QString Vehicle::EmployeeProv() const
{
    return HasCurrentRecord(EmployeeSet) ? CStrX(EmployeeSet->field(QStringLiteral("Prov"))) : QString();
}
