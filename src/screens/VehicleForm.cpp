/*
 * Builds the Vehicle screen's controls and lays them out. The constructor first creates every text
 * box through AddBox or AddNumberBox, each stored in txt under its VehicleBox number, because
 * BuildCostFrame and BuildUsageFrame place those boxes in their grids and would find null slots
 * otherwise. The frames then create the remaining controls, and the constructor chains the tab
 * order. Number boxes share one fixed width measured from WidestNumber, and the date boxes share a
 * width measured from a date in each month. The cost captions' column is sized for every caption
 * the screen may later set.
 */
#include "VehicleForm.h"

#include "Functions.h"
#include "KeyClassFilter.h"
#include "ProgramState.h"
#include "RecordControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Typing limits, in characters, for the kilometre boxes and the day boxes.
constexpr int KilometreLength = 9;
constexpr int DaysLength = 3;
// The widest a number box shows: a stored amount of eleven digits with its cents and
// separators (amounts typed stop at nine digits, kilometre counts at ten); the boxes
// share one width so that the year columns line up.
const QString WidestNumber = QStringLiteral("99,999,999,999.99");
constexpr int RowSpacing = 2;
const QMargins FrameMargins(8, 4, 8, 6);

// The buddy lets the caption's mnemonic move the focus to its box; the object name is set only
// when one is given.
QLabel *Caption(const QString &text, QWidget *buddy, const QString &name = QString())
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// The heading reads "caption", a line break, then the year; ConfigureForm later resets the same
// text.
QLabel *YearHeading(const QString &name, const QString &caption, int year)
{
    auto *heading = new QLabel(caption + QLatin1Char('\n') + QString::number(year));
    heading->setObjectName(name);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

} // namespace

VehicleForm::VehicleForm(QWidget *parent) : QWidget(parent)
{
    using namespace VehicleBox;
    // Typing is limited to 40 characters for the description and 20 for the serial number.
    AddBox(Description, 40, Qt::AlignLeft);
    AddBox(SerialNumber, 20, Qt::AlignLeft);
    // Dates take any keys: the locale's date reading decides what they mean.
    AddBox(DateAvailable, 0, Qt::AlignHCenter);
    AddBox(DateReturned, 0, Qt::AlignHCenter);
    // Amounts are typed as people write them, of zero or more; kilometres and days are
    // whole numbers of zero or more.
    for (int box :
         {Cost, PST, GST, SBCReimbCur, OpCostReimbCur, ActualCostCur, SBCReimbPlan, OpCostReimbPlan, ActualCostPlan})
        MakeAmountBox(AddNumberBox(box, 0), AmountBox::Unsigned);
    for (int box : {TotalKmCur, PersonalKmCur, TotalKmPlan, PersonalKmPlan})
        new KeyClassFilter(AddNumberBox(box, KilometreLength), QStringLiteral("NZ+"));
    for (int box : {DaysCur, DaysPlan})
        new KeyClassFilter(AddNumberBox(box, DaysLength), QStringLiteral("NZ+"));

    auto *top = new QGridLayout;
    top->addWidget(Caption(tr("Description"), txt[Description]), 0, 0);
    top->addWidget(txt[Description], 0, 1);
    // Kept as a member because ConfigureForm disables it for a salesperson.
    lblSerialNumber = Caption(tr("Serial number"), txt[SerialNumber], QStringLiteral("lblSerialNumber"));
    top->addWidget(lblSerialNumber, 1, 0);
    top->addWidget(txt[SerialNumber], 1, 1);
    txt[SerialNumber]->setMaximumWidth(200);
    // Only the box column stretches, so the captions keep their width.
    top->setColumnStretch(1, 1);
    top->setVerticalSpacing(RowSpacing);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(BuildCostFrame());
    layout->addWidget(BuildUsageFrame());
    layout->addStretch(1);

    // Tab and Enter go down the form, then down each year's column.
    const QList<QWidget *> order{txt[Description],   txt[SerialNumber],
                                 chkLeased,          optCostType[0],
                                 optCostType[1],     txt[Cost],
                                 txt[GST],           txt[PST],
                                 cmdCalcTax,         txt[DateAvailable],
                                 txt[DateReturned],  txt[DaysCur],
                                 txt[TotalKmCur],    txt[PersonalKmCur],
                                 txt[SBCReimbCur],   txt[OpCostReimbCur],
                                 txt[ActualCostCur], txt[DaysPlan],
                                 txt[TotalKmPlan],   txt[PersonalKmPlan],
                                 txt[SBCReimbPlan],  txt[OpCostReimbPlan],
                                 txt[ActualCostPlan]};
    // Each call links one pair, so the list's order becomes the focus order; a control left out of
    // the list keeps Qt's default place.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QLineEdit *VehicleForm::AddBox(int box, int maxLength, Qt::Alignment alignment)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("txt%1").arg(box));
    LimitTyping(edit, maxLength);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    // Stored under its number, which is how BoxNumber and every txt(box) call find it.
    txt[box] = edit;
    return edit;
}

QLineEdit *VehicleForm::AddNumberBox(int box, int maxLength)
{
    QLineEdit *edit = AddBox(box, maxLength, Qt::AlignRight);
    edit->setFixedWidth(BoxWidthFor(edit, {WidestNumber}));
    return edit;
}

QWidget *VehicleForm::BuildCostFrame()
{
    using namespace VehicleBox;
    fraCost = new QGroupBox(tr("Vehicle Cost"), this);
    fraCost->setObjectName(QStringLiteral("fraCost"));

    chkLeased = new QCheckBox(tr("Vehicle is leased"), fraCost);
    chkLeased->setObjectName(QStringLiteral("chkLeased"));
    optCostType[0] = new QRadioButton(tr("Monthly payment"), fraCost);
    optCostType[1] = new QRadioButton(tr("Period payment"), fraCost);
    // Button ids 0 and 1 match the indexes of optCostType.
    m_costTypes = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optCostType[i]->setObjectName(QStringLiteral("optCostType%1").arg(i));
        m_costTypes->addButton(optCostType[i], i);
    }
    cmdCalcTax = new QPushButton(tr("Calc&Tax"), fraCost);
    cmdCalcTax->setObjectName(QStringLiteral("cmdCalcTax"));
    cmdCalcTax->setAutoDefault(false);
    // As wide as its caption needs: the style's wider minimum would widen the screen.
    cmdCalcTax->setFixedWidth(cmdCalcTax->fontMetrics().horizontalAdvance(cmdCalcTax->text().remove(QLatin1Char('&'))) +
                              20);

    lblCost = Caption(CostCaption(false, false), txt[Cost], QStringLiteral("lblCost"));
    lblGST = Caption(GstName(), txt[GST], QStringLiteral("lblGST"));
    lblPST = Caption(PstName(), txt[PST], QStringLiteral("lblPST"));

    // Cost and taxes on the left, the lease on the right: three rows keep the screen
    // within its designed height.
    auto *grid = new QGridLayout(fraCost);
    grid->setContentsMargins(FrameMargins);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(RowSpacing);
    grid->addWidget(lblCost, 0, 0);
    grid->addWidget(txt[Cost], 0, 1);
    grid->addWidget(cmdCalcTax, 0, 2, Qt::AlignLeft);
    grid->addWidget(lblGST, 1, 0);
    grid->addWidget(txt[GST], 1, 1);
    grid->addWidget(lblPST, 2, 0);
    grid->addWidget(txt[PST], 2, 1);
    grid->addWidget(chkLeased, 0, 3);
    grid->addWidget(optCostType[0], 1, 3);
    grid->addWidget(optCostType[1], 2, 3);
    // The empty stretch in column 2 keeps the tax button at the left and pushes the lease column
    // to the right edge.
    grid->setColumnStretch(2, 1);
    // The cost caption follows the lease and the salesperson, the GST caption the
    // province: their column is as wide as the widest of them, so the boxes stay put.
    QLabel probe;
    probe.setFont(lblCost->font());
    int widestCaption = 0;
    for (const QString &caption : {CostCaption(false, false), CostCaption(true, false), CostCaption(false, true),
                                   GstName(), HstName(), PstName()}) {
        probe.setText(caption);
        widestCaption = std::max(widestCaption, probe.sizeHint().width());
    }
    grid->setColumnMinimumWidth(0, widestCaption);
    return fraCost;
}

QWidget *VehicleForm::BuildUsageFrame()
{
    using namespace VehicleBox;
    fraUsage = new QGroupBox(tr("Usage and Reimbursements"), this);
    fraUsage->setObjectName(QStringLiteral("fraUsage"));

    auto *frame = new QVBoxLayout(fraUsage);
    frame->setContentsMargins(FrameMargins);
    frame->setSpacing(RowSpacing);
    auto *dates = new QHBoxLayout;
    // Wide enough for the date of the longest month name in the locale's form.
    QStringList widestDates;
    // The 28th exists in every month, so each month gives a valid date to measure.
    for (int month = 1; month <= 12; ++month)
        widestDates << FormatDate4(QDate(2001, month, 28));
    for (int box : {DateAvailable, DateReturned})
        txt[box]->setFixedWidth(BoxWidthFor(txt[box], widestDates));
    dates->addWidget(Caption(tr("Date available"), txt[DateAvailable]));
    dates->addWidget(txt[DateAvailable]);
    dates->addStretch(1);
    dates->addWidget(Caption(tr("Date returned"), txt[DateReturned]));
    dates->addWidget(txt[DateReturned]);
    frame->addLayout(dates);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(RowSpacing);
    frame->addLayout(grid);
    lblCurrentYear = YearHeading(QStringLiteral("lblCurrentYear"), tr("Current year"), CurrentYear);
    lblPlanningYear = YearHeading(QStringLiteral("lblPlanningYear"), tr("Planning year"), PlanningYear);
    grid->addWidget(lblCurrentYear, 0, 1);
    grid->addWidget(lblPlanningYear, 0, 2);

    const QString rows[] = {tr("Number of days available"),          tr("Total kilometres driven"),
                            tr("Personal kilometres driven"),        tr("Reimbursements re. standby charge"),
                            tr("Reimbursements re. operating cost"), tr("Actual operating cost")};
    // Row r pairs its caption with boxes DaysCur + r and DaysPlan + r; this relies on the six
    // boxes of each year being numbered consecutively in the same order, so row 5 holds
    // ActualCostCur and ActualCostPlan.
    for (int row = 0; row < 6; ++row) {
        QLabel *label = Caption(rows[row], txt[DaysCur + row]);
        // Only this caption is kept, because ConfigureForm enables it by the reimbursements.
        if (DaysCur + row == ActualCostCur) {
            label->setObjectName(QStringLiteral("lblActualCost"));
            lblActualCost = label;
        }
        grid->addWidget(label, row + 1, 0);
        grid->addWidget(txt[DaysCur + row], row + 1, 1);
        grid->addWidget(txt[DaysPlan + row], row + 1, 2);
    }
    // The caption column takes the extra width, so the fixed-width boxes keep their place at the
    // right.
    grid->setColumnStretch(0, 1);
    return fraUsage;
}

void VehicleForm::SetText(int box, const QString &text)
{
    SetBoxText(txt[box], text);
}

void VehicleForm::ClearCostType()
{
    // An exclusive group never lets its checked button be unchecked, so exclusivity is off while
    // both are cleared and on again afterwards.
    m_costTypes->setExclusive(false);
    for (QRadioButton *option : optCostType)
        option->setChecked(false);
    m_costTypes->setExclusive(true);
}
