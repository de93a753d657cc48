// The Vehicle screen's window: its controls, their states and their events.
#include "Vehicle.h"

#include "AmountText.h"
#include "DaysAvailable.h"
#include "DbHooks.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "ProgramState.h"
#include "WindowFunctions.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Default rectangle, in twips, handed to RestoreScreenPosition together with the minimum height
// and width below.
const TwipsRect VehicleDefaults{0, 0, 6500, 6900};
constexpr double VehicleMinHeight = 1000;
constexpr double VehicleMinWidth = 1000;

// The two ranges rely on the VehicleBox numbering keeping SBCReimb, OpCostReimb and ActualCost
// consecutive in each year (boxes 10 to 12 and 16 to 18).
bool IsAmountBox(int box)
{
    using namespace VehicleBox;
    return box == Cost || box == PST || box == GST || (box >= SBCReimbCur && box <= ActualCostCur) ||
           (box >= SBCReimbPlan && box <= ActualCostPlan);
}

bool IsKilometreBox(int box)
{
    using namespace VehicleBox;
    return box == TotalKmCur || box == PersonalKmCur || box == TotalKmPlan || box == PersonalKmPlan;
}

// qobject_cast gives null when OpenScreen gives nothing or a screen that is not a Vehicle, so each
// caller tests the result.
Vehicle *OpenVehicleScreen()
{
    return qobject_cast<Vehicle *>(OpenScreen(QStringLiteral("Vehicle")));
}

// What the database routines ask of this screen, whenever it is open.
void RegisterVehicleHooks()
{
    // The hooks capture nothing and look the screen up on every call, so a hook called while no
    // Vehicle screen is open does nothing.
    dbHooks().refreshVehicleForm = [] {
        Vehicle *screen = OpenVehicleScreen();
        if (!screen)
            return;
        // With no vehicle set, or an empty one, there is no record to show, so the screen is
        // hidden instead.
        if (!VehicleSet || VehicleSet->RecordCount() == 0)
            screen->HideWithoutRecord();
        else
            screen->ShowRecord();
    };
    dbHooks().onVehicleCaption = [](const QString &caption) {
        if (Vehicle *screen = OpenVehicleScreen())
            screen->setWindowTitle(caption);
    };
}

} // namespace

Vehicle::Vehicle() : RecordScreen(QStringLiteral("Vehicle"))
{
    // With no current employee record the title ends after the dash with no name.
    const QString name = HasCurrentRecord(EmployeeSet) ? CStrX(EmployeeSet->field(QStringLiteral("Name"))) : QString();
    setWindowTitle(tr("Vehicle Information - %1").arg(name));

    BuildToolBar({tr("New (Ctrl+N)"), tr("Save (Ctrl+S)"), tr("Print report (Ctrl+P)"),
                  tr("Company edit window (Alt+C)"), tr("Employee edit window (Alt+E)"),
                  tr("Delete this vehicle (Ctrl+D)"), tr("First vehicle (Ctrl+F)"), tr("Previous vehicle (Ctrl+<)"),
                  tr("Next vehicle (Ctrl+>)"), tr("Last vehicle (Ctrl+L)")});
    m_form = new VehicleForm(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbToolBar);
    // Stretch factor 1 gives the form all extra height, while the toolbar keeps its own.
    layout->addWidget(m_form, 1);
    // Must follow the creation of the form, since the connections reach every box through txt.
    ConnectFieldEvents();

    // Key preview: the screen sees every key before its controls do.
    new EnterKeyFilter(this, EnterOrder::TextBoxes);
    // The filter sees events of the whole application; eventFilter passes on anything outside this
    // window untouched.
    qApp->installEventFilter(this);
    RestoreScreenPosition(this, QStringLiteral("Vehicle"), VehicleDefaults, VehicleMinHeight, VehicleMinWidth);
    // Runs on every construction, setting both hooks again.
    RegisterVehicleHooks();
}

Vehicle::~Vehicle()
{
    DisconnectFieldEvents();
}

void Vehicle::ConnectFieldEvents()
{
    // Each lambda captures its box number, so BoxChanged knows which box changed.
    for (int box = 0; box < VehicleBox::Count; ++box)
        connect(txt(box), &QLineEdit::textChanged, this, [this, box] { BoxChanged(box); });
    // A choice the program makes (ConfigureForm selecting "Monthly payment") counts as a
    // change just as a click does, unless the screen is loading or formatting.
    connect(m_form->chkLeased, &QCheckBox::toggled, this, [this] { CostChoiceClicked(); });
    for (QRadioButton *option : m_form->optCostType)
        connect(option, &QRadioButton::toggled, this, [this] { CostChoiceClicked(); });
    connect(m_form->cmdCalcTax, &QPushButton::clicked, this, [this] { CalcTax(); });
}

void Vehicle::ConfigureForm()
{
    GuardedVoid(QStringLiteral("Vehicle.ConfigureForm"), [this] {
        using namespace VehicleBox;
        VehicleForm &f = *m_form;
        const bool leased = f.chkLeased->isChecked();
        for (QRadioButton *option : f.optCostType)
            option->setEnabled(leased);
        // A leased vehicle always gets a cost type: with neither option checked, "Monthly payment"
        // is chosen, and its toggled signal marks the record dirty unless the screen is loading or
        // formatting.
        if (leased && !f.optCostType[0]->isChecked() && !f.optCostType[1]->isChecked())
            f.optCostType[0]->setChecked(true);

        // For a salesperson the cost, taxes, serial number, lease box and tax button are all
        // disabled.
        const bool salesperson = Salesperson();
        f.lblCost->setText(CostCaption(leased, salesperson));
        for (QWidget *control :
             std::initializer_list<QWidget *>{txt(SerialNumber), f.lblSerialNumber, txt(Cost), f.lblCost, txt(GST),
                                              f.lblGST, txt(PST), f.lblPST, f.chkLeased, f.cmdCalcTax})
            control->setEnabled(!salesperson);

        f.lblCurrentYear->setText(tr("Current year\n%1").arg(CurrentYear));
        f.lblPlanningYear->setText(tr("Planning year\n%1").arg(PlanningYear));

        const QString prov = EmployeeProv();
        f.lblGST->setText(SalesTaxName(prov));
        f.cmdCalcTax->setToolTip(CalcTaxTip(prov));

        // The actual operating cost matters only where the employee reimburses operating costs.
        bool anyActualCost = false;
        for (auto [reimbursed, actual] :
             {std::pair{OpCostReimbCur, ActualCostCur}, std::pair{OpCostReimbPlan, ActualCostPlan}}) {
            // A reimbursement above zero enables the matching actual-cost box; otherwise that box
            // is set to 0. For example, 0.00 in OpCostReimbPlan puts 0 into ActualCostPlan and
            // disables it, which also marks the record dirty unless loading or formatting.
            const bool enabled = CCurX(txt(reimbursed)->text()) > Currency();
            txt(actual)->setEnabled(enabled);
            if (!enabled)
                SetBox(actual, QStringLiteral("0"));
            anyActualCost = anyActualCost || enabled;
        }
        // The shared caption stays enabled while either year's box is enabled.
        f.lblActualCost->setEnabled(anyActualCost);
    });
}

void Vehicle::BoxChanged(int box)
{
    // Texts the program sets while loading or formatting neither mark the record dirty nor trigger
    // recomputation.
    if (bLoading || bFormatting)
        return;
    bDirty = true;
    // The days are recomputed only when a date box is later left, and only if this flag is set.
    if (box == VehicleBox::DateAvailable || box == VehicleBox::DateReturned)
        bNeedDateCalc = true;
    // Run at once, so the actual-cost box is enabled or cleared while the reimbursement is still
    // being typed.
    if (box == VehicleBox::OpCostReimbCur || box == VehicleBox::OpCostReimbPlan)
        ConfigureForm();
}

void Vehicle::CostChoiceClicked()
{
    if (bLoading || bFormatting)
        return;
    bDirty = true;
    ConfigureForm();
}

bool Vehicle::BoxMayBeLeft(int box)
{
    const QString text = txt(box)->text();
    if (IsAmountBox(box))
        return IsValidAmount(text, false);
    // An out-of-range count beeps, shows the kilometre message and keeps the focus in the box.
    if (IsKilometreBox(box) && !KilometresInRange(text)) {
        ErrorSound();
        MsgBox(QCoreApplication::translate("Screens", KilometresMessage), MsgButtons::OK, MsgIcon::Exclamation,
               tr("Invalid Entry"));
        return false;
    }
    return true;
}

bool Vehicle::LeaveBox(int box)
{
    if (!BoxMayBeLeft(box)) {
        // The focus goes back to the box so that the user can correct the entry.
        txt(box)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    BoxLeft(box);
    return true;
}

bool Vehicle::LeaveFocusedBox()
{
    // -1 means the focus is on no text box (a check box, button or nothing); there is nothing to
    // check, so the save goes on.
    const int box = BoxNumber(focusWidget());
    if (box < 0 || LeaveBox(box))
        return true;
    // Asked from another window: the user is shown the box that stopped the save.
    raise();
    activateWindow();
    return false;
}

int Vehicle::BoxNumber(const QWidget *control) const
{
    const auto found = std::find(m_form->txt.begin(), m_form->txt.end(), control);
    return control && found != m_form->txt.end() ? int(found - m_form->txt.begin()) : -1;
}

void Vehicle::BoxLeft(int box)
{
    using namespace VehicleBox;
    // bFormatting stays true until return, so the texts set here neither mark the record dirty nor
    // set bNeedDateCalc; the rollback restores the earlier value on every exit.
    QScopedValueRollback<bool> formatting(bFormatting, true);
    IgnoringFailures([this, box] {
        if (box == DateAvailable || box == DateReturned) {
            SetBox(box, DateShown(box));
            const QString available = txt(DateAvailable)->text();
            const QString returned = txt(DateReturned)->text();
            const bool returnedBlank = IsEmptyString(returned);
            // A blank return date means the vehicle is still available and is passed on as NoDate;
            // an unreadable date in either box leaves the days as they are.
            if (bNeedDateCalc && IsDate(available) && (returnedBlank || IsDate(returned))) {
                const QDate start = CDateX(available);
                const Value end = returnedBlank ? Value(NoDate()) : Value(CDateX(returned));
                SetBox(DaysCur, FormatInt(DaysAvailCur(start, end)));
                SetBox(DaysPlan, FormatInt(DaysAvailNext(start, end)));
                // Cleared so that leaving a date box again without an edit does not overwrite days
                // typed by hand.
                bNeedDateCalc = false;
            }
        } else if (IsAmountBox(box)) {
            SetBox(box, AmountShown(txt(box)->text()));
        } else if (IsKilometreBox(box)) {
            SetBox(box, FormatLong(txt(box)->text()));
        }
    });
}

QString Vehicle::DateShown(int box) const
{
    const QString text = txt(box)->text();
    // A blank also goes through FormatDate4; any other text that is no date is returned as typed.
    if (IsDate(text) || IsEmptyString(text))
        return FormatDate4(text);
    return text;
}

void Vehicle::SetBox(int box, const QString &text)
{
    m_form->SetText(box, text);
}

QStringList Vehicle::BoxTexts() const
{
    QStringList texts;
    for (int box = 0; box < VehicleBox::Count; ++box)
        texts << txt(box)->text();
    return texts;
}

bool Vehicle::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the whole application, so events of other windows and of
    // non-widgets are passed on untouched.
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;
    if (event->type() == QEvent::KeyPress)
        return HandleRecordKey(static_cast<QKeyEvent *>(event));
    auto *box = qobject_cast<QLineEdit *>(watched);
    const int index = BoxNumber(box);
    if (index < 0)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, [box] { SelectedText(box); });
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The focus leaving the window (a message box, another window) is not leaving the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // Checked once the focus has settled, so that a warning and the return of the
        // focus do not run inside the focus change.
        QTimer::singleShot(0, this, [self = QPointer<Vehicle>(this), index] {
            if (self && self->isVisible())
                self->LeaveBox(index);
        });
    }
    return false;
}
