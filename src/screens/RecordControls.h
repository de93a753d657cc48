#pragma once

#include <QList>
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

// Text boxes "txt0" onwards, one for each spec, in order.
QList<QLineEdit *> MakeTextBoxes(QWidget *parent, const BoxSpec *specs, int count);
// The province box "comProv": typed in upper case, picked from the list only, left empty.
QComboBox *MakeProvinceBox(QWidget *parent);
