#include "RecordControls.h"

#include <algorithm>

#include "AmountText.h"
#include "ErrorHandling.h"
#include "KeyClassFilter.h"
#include "UpperCaseValidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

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

void MakeAmountBox(QLineEdit *box, AmountBox kind)
{
    LimitTyping(box, AmountTypingLength);
    const bool negativeAllowed = kind == AmountBox::Signed;
    new KeyClassFilter(box, [negativeAllowed](QChar c) {
        if (IsAmountKey(c, negativeAllowed))
            return true;
        ErrorSound();
        return false;
    });
}

int BoxWidthFor(const QLineEdit *box, const QStringList &widest)
{
    // As QLineEdit measures its own size: the text, its two-pixel margins on either
    // side, the text margins and the cursor, then the style's frame around them.
    int textWidth = 0;
    for (const QString &text : widest)
        textWidth = std::max(textWidth, box->fontMetrics().horizontalAdvance(text));
    const QMargins margins = box->textMargins();
    const QSize contents(textWidth + 2 * 2 + margins.left() + margins.right() + 2, box->fontMetrics().height());
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.state |= QStyle::State_Sunken;
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
}

QList<QLineEdit *> MakeTextBoxes(QWidget *parent, const BoxSpec *layout, int count)
{
    QList<QLineEdit *> boxes;
    for (int i = 0; i < count; ++i) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("txt%1").arg(i));
        box->setAlignment(layout[i].alignment | Qt::AlignVCenter);
        if (layout[i].amount != AmountBox::None) {
            MakeAmountBox(box, layout[i].amount);
            boxes << box;
            continue;
        }
        LimitTyping(box, layout[i].maxLength);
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
