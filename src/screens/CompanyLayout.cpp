// The Company screen's controls, toolbar and the wiring of their events.
#include "Company.h"

#include "Provinces.h"
#include "RecordControls.h"
#include "UpperCaseValidator.h"
#include "WindowFunctions.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The screen's default place and size in twips: 7000 by 4800, about 4.9 by 3.3 inches at 1440
// twips to the inch. These, with the minimum height and width below, are handed to
// RestoreScreenPosition under the key "Company".
const TwipsRect CompanyDefaults{0, 0, 7000, 4800};
constexpr double CompanyMinHeight = 1000;
constexpr double CompanyMinWidth = 1000;

// Text boxes 0 to 11: FileNumber, Name1, Name2, Address1, Address2, City, Postal,
// PayPeriods, AveCostCurr, AveCostPlan, PayPeriodsToDateCur, PayPeriodsToDatePlan.
const BoxSpec Boxes[12] = {
    {15, Qt::AlignLeft, nullptr},
    {40, Qt::AlignLeft, nullptr},
    {40, Qt::AlignLeft, nullptr},
    {30, Qt::AlignLeft, nullptr},
    {30, Qt::AlignLeft, nullptr},
    {30, Qt::AlignLeft, nullptr},
    {10, Qt::AlignLeft, nullptr},
    {2, Qt::AlignHCenter, "NZ+"},
    {AmountTypingLength, Qt::AlignRight, nullptr, AmountBox::Signed},
    {AmountTypingLength, Qt::AlignRight, nullptr, AmountBox::Signed},
    {2, Qt::AlignHCenter, "NZ+"},
    {2, Qt::AlignHCenter, "NZ+"},
};

// Makes a label owned by the parent; only the four year captions get an object name, and the fixed
// captions stay unnamed.
QLabel *Caption(const QString &text, QWidget *parent, const QString &name = QString())
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

} // namespace

// The toolbar is built first because BuildControls places tbToolBar at the top of the layout; the
// field events are connected only after BuildControls has made the controls they watch.
Company::Company() : RecordScreen(QStringLiteral("Company"))
{
    setWindowTitle(tr("Company Information"));
    BuildToolBar({tr("New (Ctrl + N)"), tr("Save (Ctrl + S)"), tr("Print company reports (Ctrl + P)"),
                  tr("Employee edit window (Alt + E)"), tr("Vehicle edit window (Alt+V)"),
                  tr("Delete company (Ctrl + D)"), tr("First company (Ctrl + F)"), tr("Previous company (Ctrl + <)"),
                  tr("Next company (Ctrl + >)"), tr("Last company (Ctrl + L)")});
    BuildControls();
    ConnectFieldEvents();
    // Key preview: the screen sees every key before its controls do.
    new EnterKeyFilter(this, EnterOrder::TextBoxes);
    // Every event in the program passes through eventFilter, which lets through any event whose
    // widget is not in this window.
    qApp->installEventFilter(this);
    RestoreScreenPosition(this, QStringLiteral("Company"), CompanyDefaults, CompanyMinHeight, CompanyMinWidth);
}

Company::~Company()
{
    DisconnectFieldEvents();
}

void Company::BuildControls()
{
    // The boxes are made from the Boxes table in its order, so txtFields[i] is the box of the i-th
    // field listed above that table.
    txtFields = MakeTextBoxes(this, Boxes, 12);
    // The postal code box (box 6) gets a validator owned by the box itself.
    txtFields[6]->setValidator(new UpperCaseValidator(txtFields[6]));

    comProv = MakeProvinceBox(this);
    // Each province code from LoadComboProv becomes an item; index -1 then leaves the box showing
    // no province until a company is loaded.
    LoadComboProv([this](const QString &code) { comProv->addItem(code); });
    comProv->setCurrentIndex(-1);

    chkDealership = new QCheckBox(tr("Auto dealership or leasing business"), this);
    chkDealership->setObjectName(QStringLiteral("chkDealership"));

    lblAveCostCur = Caption(QString(), this, QStringLiteral("lblAveCostCur"));
    lblAveCostPlan = Caption(QString(), this, QStringLiteral("lblAveCostPlan"));
    lblPayPeriodsCur = Caption(QString(), this, QStringLiteral("lblPayPeriodsCur"));
    lblPayPeriodsPlan = Caption(QString(), this, QStringLiteral("lblPayPeriodsPlan"));

    auto *grid = new QGridLayout;
    grid->addWidget(Caption(tr("Company File Number"), this), 0, 0);
    grid->addWidget(txtFields[0], 0, 1, 1, 2);
    grid->addWidget(Caption(tr("Name"), this), 1, 0);
    grid->addWidget(txtFields[1], 1, 1, 1, 4);
    grid->addWidget(txtFields[2], 2, 1, 1, 4);
    grid->addWidget(Caption(tr("Address"), this), 3, 0);
    grid->addWidget(txtFields[3], 3, 1, 1, 4);
    grid->addWidget(txtFields[4], 4, 1, 1, 4);
    grid->addWidget(Caption(tr("City"), this), 5, 0);
    grid->addWidget(txtFields[5], 5, 1, 1, 4);
    grid->addWidget(Caption(tr("Province"), this), 6, 0);
    grid->addWidget(comProv, 6, 1);
    grid->addWidget(Caption(tr("Postal Code"), this), 6, 2, Qt::AlignRight);
    grid->addWidget(txtFields[6], 6, 3, 1, 2);
    grid->addWidget(Caption(tr("Pay periods per year"), this), 7, 0);
    grid->addWidget(txtFields[7], 7, 1);
    grid->addWidget(chkDealership, 7, 2, 1, 3);
    // Rows 8 and 9 each pair a year: the average cost box in column 1 and its pay-periods-to-date
    // box in column 4. Their captions start empty here.
    grid->addWidget(lblAveCostCur, 8, 0);
    grid->addWidget(txtFields[8], 8, 1);
    grid->addWidget(lblPayPeriodsCur, 8, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(txtFields[10], 8, 4);
    grid->addWidget(lblAveCostPlan, 9, 0);
    grid->addWidget(txtFields[9], 9, 1);
    grid->addWidget(lblPayPeriodsPlan, 9, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(txtFields[11], 9, 4);
    // The pay periods box and the two to-date boxes hold two characters, so each is fixed at the
    // width of four digits plus 16 pixels for the frame.
    for (const int i : {7, 10, 11})
        txtFields[i]->setFixedWidth(txtFields[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    // Tab order follows the company's fields, not the order the boxes were made in.
    QList<QWidget *> order{txtFields[0], txtFields[1], txtFields[2],  txtFields[3], txtFields[4],
                           txtFields[5], comProv,      txtFields[6],  txtFields[7], chkDealership,
                           txtFields[8], txtFields[9], txtFields[10], txtFields[11]};
    // Each call puts order[i] right after order[i-1]. For example, the province box falls between
    // City (box 5) and Postal Code (box 6), and the dealership box falls between pay periods (box
    // 7) and the current average cost (box 8).
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Column 1 takes twice the spare width that column 3 takes, and the empty row 10 takes all
    // spare height, so the fields stay at the top.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(10, 1);

    // The outer layout has no margins, so the toolbar reaches the window's edges; only the fields
    // get inner margins.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbToolBar);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(9, 6, 9, 9);
    body->addLayout(grid);
    layout->addLayout(body, 1);
}
