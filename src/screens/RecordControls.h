#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QComboBox;
class QLineEdit;
class QWidget;

// How a record screen's text box takes its field: length, alignment and the keys it accepts.
struct BoxSpec {
    int maxLength;
    Qt::Alignment alignment;
    const char *keyClasses; // nullptr: any key
};

// Holds a text box to maxLength characters for typing only: a longer text that the
// program puts in (an amount shown with its separators, a stored value) stays whole,
// may be shortened, and may not grow.
void LimitTyping(QLineEdit *box, int maxLength);
// Puts a text into a box without cutting it to the box's typing length.
void SetBoxText(QLineEdit *box, const QString &text);

// The width at which the box shows each of the texts whole, with its frame and margins,
// so that the first digits of a large amount never scroll out of view.
int BoxWidthFor(const QLineEdit *box, const QStringList &widest);

// Text boxes "txt0" onwards, one for each description, in order.
QList<QLineEdit *> MakeTextBoxes(QWidget *parent, const BoxSpec *layout, int count);
// The province box "comProv": typed in upper case, picked from the list only, left empty.
QComboBox *MakeProvinceBox(QWidget *parent);
