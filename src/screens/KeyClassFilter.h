#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

// The keystroke filter of a numeric text box: every typed character goes through a
// test, and a refused one is dropped (the test has already sounded the warning). Keys
// that carry Ctrl or Alt are the screen's shortcuts and pass untouched.
class KeyClassFilter : public QObject {
  public:
    // True when the character may be typed; a refusing test sounds the warning.
    using KeyTest = std::function<bool(QChar)>;

    // IsValidKey with the box's class letters ("N", "NZ+").
    KeyClassFilter(QLineEdit *box, const QString &classes);
    KeyClassFilter(QLineEdit *box, KeyTest accepts);
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    KeyTest m_accepts;
};
