#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// The keystroke filter of a numeric text box: every typed character goes through
// IsValidKey with the box's class letters ("N", "NZ+"), and a refused one is dropped
// (IsValidKey has already sounded the warning). Keys that carry Ctrl or Alt are the
// screen's shortcuts and pass untouched.
class KeyClassFilter : public QObject {
  public:
    KeyClassFilter(QLineEdit *box, const QString &classes);
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QString m_classes;
};
