#include "WindowFunctions.h"

#include "ErrorHandling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

void MyKeyPress(QWidget *window, int &keyCode)
{
    IgnoringFailures([&] {
        if (keyCode != 13)
            return;
        QWidget *focus = window ? window->focusWidget() : QApplication::focusWidget();
        // Command buttons keep Enter; check boxes and option buttons move on like text boxes.
        auto *button = qobject_cast<QAbstractButton *>(focus);
        if (button && !qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
            return;
        keyCode = 0;
        if (!focus)
            return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(focus, &tab);
    });
}

EnterKeyFilter::EnterKeyFilter(QWidget *window) : QObject(window), m_window(window)
{
    // Watching at the application level sees the keys of every control the window
    // holds, including those added later.
    qApp->installEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() != Qt::NoModifier)
        return false;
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
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        window->raise();
        window->activateWindow();
        return true;
    });
}
