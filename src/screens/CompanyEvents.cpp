// The Company screen's field events and keys.
#include "Company.h"

#include "AmountText.h"
#include "CompanyLogic.h"
#include "CompanyRoutines.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "Prompts.h"
#include "Provinces.h"
#include "RecordControls.h"
#include "WindowFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

void Company::ConnectFieldEvents()
{
    // A text box's change counts even while loading; LoadFields clears bDirty at its end.
    for (QLineEdit *box : std::as_const(txtFields))
        connect(box, &QLineEdit::textChanged, this, [this] { bDirty = true; });
    connect(comProv, &QComboBox::editTextChanged, this, [this] {
        if (!bLoading)
            bDirty = true;
    });
    connect(comProv, &QComboBox::activated, this, [this] {
        if (!bLoading)
            bDirty = true;
    });
    connect(chkDealership, &QCheckBox::stateChanged, this, [this] {
        bDirty = true;
        ConfigureForm();
    });
}

bool Company::LeaveBox(QLineEdit *box)
{
    if (box == txtFields[1]) {
        ShowCurrentCompanyName(box->text());
    } else if (box == txtFields[8] || box == txtFields[9]) {
        if (!AverageCostInRange(box->text())) {
            ErrorSound();
            MsgBox(QCoreApplication::translate("Screens", AverageCostRangeMessage), MsgButtons::OK,
                   MsgIcon::Exclamation, tr("Invalid Entry"));
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
        SetBoxText(box, AmountShown(box->text()));
    }
    return true;
}

bool Company::LeaveFocusedBox()
{
    auto *box = qobject_cast<QLineEdit *>(focusWidget());
    if (!box || !txtFields.contains(box) || LeaveBox(box))
        return true;
    // Asked from another window: the user is shown the box that stopped the save.
    raise();
    activateWindow();
    return false;
}

void Company::ProvinceLeft()
{
    if (!IsProv(comProv->currentText()))
        comProv->setFocus(Qt::OtherFocusReason);
}

bool Company::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: return HandleRecordKey(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && txtFields.contains(box)) {
            // A click places the cursor after the focus arrives, so the selection waits
            // for it; from the keyboard it is made at once, before the next key is typed.
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, box, [box] { SelectedText(box); });
            else
                SelectedText(box);
        }
        return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The focus leaving the window (a message box, another window) is not leaving the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (watched == txtFields[1] || watched == txtFields[8] || watched == txtFields[9]) {
            auto *box = static_cast<QLineEdit *>(watched);
            if (box == txtFields[1] || AverageCostInRange(box->text())) {
                LeaveBox(box);
            } else {
                // The warning and the return of the focus wait until the focus has settled.
                QTimer::singleShot(0, this, [self = QPointer<Company>(this), box] {
                    if (self && self->isVisible())
                        self->LeaveBox(box);
                });
            }
        } else if (watched == comProv) {
            // Checked once the focus has settled, so that the warning and the return of
            // the focus do not run inside the focus change.
            QTimer::singleShot(0, this, [self = QPointer<Company>(this)] {
                if (self && self->isVisible())
                    self->ProvinceLeft();
            });
        }
        return false;
    }
    default: return false;
    }
}
