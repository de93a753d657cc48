#include "RecordControls.h"

#include "KeyClassFilter.h"
#include "UpperCaseValidator.h"

#include <QComboBox>
#include <QLineEdit>

QList<QLineEdit *> MakeTextBoxes(QWidget *parent, const BoxSpec *specs, int count)
{
    QList<QLineEdit *> boxes;
    for (int i = 0; i < count; ++i) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("txt%1").arg(i));
        box->setMaxLength(specs[i].maxLength);
        box->setAlignment(specs[i].alignment | Qt::AlignVCenter);
        if (specs[i].keyClasses)
            new KeyClassFilter(box, QLatin1String(specs[i].keyClasses));
        boxes << box;
    }
    return boxes;
}

QComboBox *MakeProvinceBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("comProv"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->lineEdit()->setValidator(new UpperCaseValidator(box));
    return box;
}
