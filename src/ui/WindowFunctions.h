#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

// Enter on a data-entry screen moves to the next control, unless the focus is on a
// command button (Enter then presses it). keyCode is the character code (13 for
// Enter); it is set to 0 when the key has been used. Failures are ignored.
void MyKeyPress(QWidget *window, int &keyCode);

// Where Enter goes on a screen: to the next control of the tab order (MyKeyPress), or,
// on a record screen, to the next box that takes text.
enum class EnterOrder { Controls, TextBoxes };

// The control after `from` in the window's tab order that takes text (a text box or
// an editable combo box) and can take the focus now; after the last one comes the
// first again. Nullptr when the window has none but `from`.
QWidget *NextTextBox(QWidget *from);

// Key preview for a screen: routes every Enter pressed on the window through MyKeyPress.
// In the TextBoxes order, Enter anywhere but on a command button goes to NextTextBox
// instead, so that it never lands on a check box or a button, and never presses one
// unless the user put the focus there.
class EnterKeyFilter : public QObject {
public:
    explicit EnterKeyFilter(QWidget *window, EnterOrder order = EnterOrder::Controls);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    EnterOrder m_order;
};

// Selects the whole text of the box.
void SelectedText(QLineEdit *box);
// Whether an open top-level window has this object name (without regard to case).
bool IsLoaded(const QString &windowName);
// Shows, restores and focuses the first open top-level window of this name; false
// when there is none.
bool SetFocusTo(const QString &windowName);
// The first top-level window of this name, or nullptr.
QWidget *FindWindow(const QString &windowName);
