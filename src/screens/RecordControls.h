#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QComboBox;
class QLineEdit;
class QWidget;

// Whether a text box holds an amount of money, and whether it takes negative amounts.
enum class AmountBox { None, Unsigned, Signed };

// How a record screen's text box takes its field: length, alignment and the keys it
// accepts. An amount box takes the keys of an amount instead (see MakeAmountBox).
struct BoxSpec {
    int maxLength;
    Qt::Alignment alignment;
    const char *keyClasses; // nullptr: any key
    AmountBox amount = AmountBox::None;
};

// Room for the longest way an amount in range is typed, "-$999,999,999.99" and more,
// with blanks around it.
constexpr int AmountTypingLength = 20;

// Makes `box` an amount box: typing takes the keys an amount is written with
// (IsAmountKey; others are refused with the warning sound), up to AmountTypingLength
// characters. What the text means is judged when the box is left.
void MakeAmountBox(QLineEdit *box, AmountBox kind);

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
