#include "RecordControls.h"

#include <algorithm>

#include "KeyClassFilter.h"
#include "UpperCaseValidator.h"

#include <QComboBox>
#include <QLineEdit>

void LimitTyping(QLineEdit *box, int maxLength)
{
    if (maxLength <= 0)
        return;
    box->setMaxLength(maxLength);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, maxLength](const QString &text) {
        box->setMaxLength(std::max<int>(maxLength, int(text.size())));
    });
}

void SetBoxText(QLineEdit *box, const QString &text)
{
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

QList<QLineEdit *> MakeTextBoxes(QWidget *parent, const BoxSpec *layout, int count)
{
    QList<QLineEdit *> boxes;
    for (int i = 0; i < count; ++i) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("txt%1").arg(i));
        LimitTyping(box, layout[i].maxLength);
        box->setAlignment(layout[i].alignment | Qt::AlignVCenter);
        if (layout[i].keyClasses)
            new KeyClassFilter(box, QLatin1String(layout[i].keyClasses));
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
