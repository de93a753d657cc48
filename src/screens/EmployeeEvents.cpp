// What the Employee screen does when its controls are changed, left, clicked or keyed.
#include "Employee.h"

#include "AmountText.h"
#include "Commands.h"
#include "DbHooks.h"
#include "DbState.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "Provinces.h"
#include "RecordControls.h"
#include "WindowFunctions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

void Employee::ConnectEvents()
{
    for (QLineEdit *box : std::as_const(txt))
        connect(box, &QLineEdit::textChanged, this, [this] { Changed(); });
    connect(comProv, &QComboBox::editTextChanged, this, [this] { Changed(); });
    connect(comProv, &QComboBox::activated, this, [this] { Changed(); });
    // A box changed by the program (ConfigureForm clearing "Salesperson" or "Show combined
    // vehicles") counts as a change just as a click does, unless the screen is loading.
    for (QCheckBox *box : {chkSalesperson, chkUseOptionalCalc, chkMultipleVehicle})
        connect(box, &QCheckBox::toggled, this, [this] { CheckBoxClicked(); });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget *old, QWidget *now) { ProvinceFocusChanged(old, now); });

    // A line highlighted by the program is not a click. A click asks about the Vehicle
    // screen's changes, so it runs once the mouse press is over rather than inside it.
    connect(lstVehicles, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_listing || bLoading || bFormatting || row < 0)
            return;
        QTimer::singleShot(0, this, [this, row] { lstVehicles_Click(row); });
    });
    connect(lstVehicles, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lstVehicles_DblClick(lstVehicles->row(item)); });
}

void Employee::Changed()
{
    if (!bLoading && !bFormatting)
        bDirty = true;
}

void Employee::CheckBoxClicked()
{
    if (bLoading || bFormatting)
        return;
    bDirty = true;
    // Cleared by ConfigureForm itself: the figures it is computing already follow the box.
    if (!m_configuring)
        ConfigureForm();
}

namespace {

bool IsAmountBox(int index)
{
    return index >= 5 && index <= 8;
}

} // namespace

bool Employee::txt_Validate(int index)
{
    if (!IsAmountBox(index) || IsValidAmount(txt[index]->text(), false))
        return true;
    txt[index]->setFocus(Qt::OtherFocusReason);
    return false;
}

void Employee::txt_LostFocus(int index)
{
    GuardedVoid(QStringLiteral("Employee.txt_LostFocus"), [&] {
        switch (index) {
        case 1:
            dbHooks().onEmployeeName(txt[1]->text(), EmployeeCountText(EmployeeSet ? EmployeeSet->RecordCount() : 0));
            break;
        case 2:
        case 4:
        case 9: ConfigureForm(); break;
        case 5:
        case 6:
        case 7:
        case 8: {
            const bool dirty = bDirty;
            bFormatting = true;
            SetBoxText(txt[index], AmountShown(txt[index]->text()));
            bFormatting = false;
            bDirty = dirty;
            ConfigureForm();
            break;
        }
        default: break;
        }
    });
}

bool Employee::comProv_Validate()
{
    return IsProv(comProv->currentText());
}

void Employee::ProvinceFocusChanged(QWidget *old, QWidget *now)
{
    const auto inProv = [this](QWidget *widget) { return widget == comProv || comProv->isAncestorOf(widget); };
    if (m_validatingProv || !old || !now || !inProv(old) || inProv(now) || now->window() != this)
        return;
    // The warning takes the focus for a moment; that is not the user leaving the box again.
    m_validatingProv = true;
    if (!comProv_Validate())
        comProv->setFocus();
    m_validatingProv = false;
}

bool Employee::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == lstVehicles && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            Run(Commands().VehiclesDelete);
            return true;
        }
        return HandleRecordKey(key);
    }
    case QEvent::FocusIn:
        if (auto *box = qobject_cast<QLineEdit *>(widget); box && txt.contains(box))
            QTimer::singleShot(0, box, [box] { SelectedText(box); });
        return false;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        auto *box = qobject_cast<QLineEdit *>(widget);
        if (!box || !txt.contains(box) || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        const int index = int(txt.indexOf(box));
        if (!IsAmountBox(index) || IsAmountEntry(box->text(), false)) {
            txt_LostFocus(index);
        } else {
            // The warning and the return of the focus wait until the focus has settled.
            QTimer::singleShot(0, this, [self = QPointer<Employee>(this), index] {
                if (self && self->isVisible() && self->txt_Validate(index))
                    self->txt_LostFocus(index);
            });
        }
        return false;
    }
    default: return false;
    }
}

void Employee::lstVehicles_Click(int row)
{
    GuardedVoid(QStringLiteral("Employee.lstVehicles_Click"), [&] {
        const QListWidgetItem *item = lstVehicles->item(row);
        if (!item)
            return;
        const int number = item->data(Qt::UserRole).toInt();
        // Cancelled, or the line's vehicle gone with an abandoned new one: the highlight
        // goes back to the vehicle that stays current.
        if (AskSaveVehicle() == MsgAnswer::Cancel || !SelectVehicle(number)) {
            HighlightCurrentVehicle();
            return;
        }
        RefreshVehicleForm();
        HighlightCurrentVehicle();
        ConfigureForm(1);
    });
}

void Employee::lstVehicles_DblClick(int row)
{
    GuardedVoid(QStringLiteral("Employee.lstVehicles_DblClick"), [&] {
        const RecordScreen *vehicleScreen = OpenScreen(QStringLiteral("Vehicle"));
        if (vehicleScreen && vehicleScreen->bDirty)
            return;
        const QListWidgetItem *item = lstVehicles->item(row);
        if (!item || !SelectVehicle(item->data(Qt::UserRole).toInt()))
            return;
        Run(Commands().VehiclesEdit);
    });
}

bool Employee::SelectVehicle(int vehicleNumber)
{
    if (!VehicleSet || VehicleSet->RecordCount() == 0)
        return false;
    VehicleSet->FindFirst(QStringLiteral("VehicleNumber=") + QString::number(vehicleNumber));
    return !VehicleSet->NoMatch();
}

void Employee::Closed()
{
    ShowCurrentEmployeeName();
}
