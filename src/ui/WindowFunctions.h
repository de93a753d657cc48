#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

// Enter on a data-entry screen moves to the next control, unless the focus is on a
// command button (Enter then presses it). keyCode is the character code (13 for
// Enter); it is set to 0 when the key has been used. Failures are ignored.
void MyKeyPress(QWidget *window, int &keyCode);

// Key preview for a screen: routes every Enter pressed on the window through MyKeyPress.
class EnterKeyFilter : public QObject {
public:
    explicit EnterKeyFilter(QWidget *window);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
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
