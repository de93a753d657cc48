/*
 * Handles Enter on data-entry windows and finds top-level windows by name. EnterKeyFilter watches
 * every key press in the application and keeps only those of its own window. It then either jumps
 * to NextTextBox or hands the key to MyKeyPress, which sends a Tab to the focused control unless
 * that control is a command button; a command button that keeps the key is then clicked.
 * FindWindow's name search backs IsLoaded and SetFocusTo, which run it through Guarded with false
 * as the fallback.
 */
#include "WindowFunctions.h"

#include "ErrorHandling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

void MyKeyPress(QWidget *window, int &keyCode)
{
    IgnoringFailures([&] {
        // Only code 13 is handled; any other key leaves keyCode unchanged.
        if (keyCode != 13)
            return;
        QWidget *focus = window ? window->focusWidget() : QApplication::focusWidget();
        // Command buttons keep Enter; check boxes and option buttons move on like text boxes.
        auto *button = qobject_cast<QAbstractButton *>(focus);
        if (button && !qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
            return;
        // The key counts as used even when nothing has the focus, so EnterKeyFilter eats the event
        // in that case too.
        keyCode = 0;
        if (!focus)
            return;
        // A synthetic Tab sent to the focused control lets Qt's own Tab handling move the focus
        // along the tab order.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(focus, &tab);
    });
}

namespace {

// The control that holds the focus for `widget`: an editable combo box's own text box
// stands for the combo box.
QWidget *FocusOwner(QWidget *widget)
{
    // An editable combo box's line edit is a child of the combo, so its parent is checked and the
    // combo is returned in its place.
    if (auto *combo = qobject_cast<QComboBox *>(widget ? widget->parentWidget() : nullptr);
        combo && combo->lineEdit() == widget)
        return combo;
    return widget;
}

bool TakesText(const QWidget *widget)
{
    // A line edit inside a combo box is excluded, so each editable combo counts once, as the combo
    // itself.
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return !box->isReadOnly() && !qobject_cast<const QComboBox *>(box->parentWidget());
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    return false;
}

} // namespace

QWidget *NextTextBox(QWidget *from)
{
    from = FocusOwner(from);
    if (!from)
        return nullptr;
    const QWidget *window = from->window();
    // Walks the focus chain once round and stops on coming back to `from` or reaching the end.
    // Widgets of other windows are skipped. Example: starting from the window's last text box, the
    // walk wraps to the first text box.
    for (QWidget *next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if (next->window() == window && TakesText(next) && next->isEnabled() && next->isVisible() &&
            (next->focusPolicy() & Qt::TabFocus))
            return next;
    }
    return nullptr;
}

EnterKeyFilter::EnterKeyFilter(QWidget *window, EnterOrder order) : QObject(window), m_window(window), m_order(order)
{
    // Watching at the application level sees the keys of every control the window
    // holds, including those added later.
    qApp->installEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses that reach a widget are considered; every other event passes on untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // The filter sees the whole application, so keys meant for other windows are left alone.
    if (widget->window() != m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() != Qt::NoModifier)
        return false;
    const auto *button = qobject_cast<QAbstractButton *>(widget);
    // In the TextBoxes order, check boxes and option buttons count as non-buttons. Enter on any of
    // them is eaten even when no next text box exists.
    if (m_order == EnterOrder::TextBoxes &&
        (!button || qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))) {
        IgnoringFailures([&] {
            // The search starts from the window's focus widget when there is one, and otherwise
            // from the widget that got the key.
            if (QWidget *next = NextTextBox(m_window->focusWidget() ? m_window->focusWidget() : widget))
                next->setFocus(Qt::TabFocusReason);
        });
        return true;
    }
    // 13 is Enter in MyKeyPress's character codes. A result of 0 means MyKeyPress moved the focus,
    // and the event is then eaten.
    int code = 13;
    MyKeyPress(m_window, code);
    if (code == 0)
        return true;
    // Enter on a command button presses it, as on the desktop the users know.
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
        return true;
    }
    return false;
}

void SelectedText(QLineEdit *box)
{
    GuardedVoid(QStringLiteral("Functions.SelectedText"), [&] { box->selectAll(); });
}

QWidget *FindWindow(const QString &windowName)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Names are compared without regard to case, and the first match in Qt's list of top-level
        // widgets wins.
        if (window->objectName().compare(windowName, Qt::CaseInsensitive) == 0)
            return window;
    }
    return nullptr;
}

bool IsLoaded(const QString &windowName)
{
    return Guarded(QStringLiteral("Functions.IsLoaded"), false, [&] { return FindWindow(windowName) != nullptr; });
}

bool SetFocusTo(const QString &windowName)
{
    return Guarded(QStringLiteral("Functions.SetFocusTo"), false, [&] {
        QWidget *window = FindWindow(windowName);
        if (!window)
            return false;
        // A minimized window is restored with showNormal. Any other window is only shown, so a
        // maximized window stays maximized.
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        // Raising and then activating brings the window to the front and gives it the keyboard.
        window->raise();
        window->activateWindow();
        return true;
    });
}
