// The Employee screen's controls and toolbar.
#include "Employee.h"

#include "ProgramState.h"
#include "Provinces.h"
#include "RecordControls.h"
#include "UpperCaseValidator.h"
#include "VehicleListText.h"
#include "WindowFunctions.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// In twips, as TwipsRect holds them: 7300 by 6600 is about 5.1 by 4.6 inches at 1440 twips per
// inch. The minimum height and width are 1000 twips each.
const TwipsRect EmployeeDefaults{0, 0, 7300, 6600};
constexpr double EmployeeMinHeight = 1000;
constexpr double EmployeeMinWidth = 1000;

// Text boxes 0 to 9: FileNumber, Name, PayPeriods, Department, PayPeriodsToDateCur,
// TBIncludedCur, TBIncludedQCur, TBIncludedPlan, TBIncludedQPlan, PayPeriodsToDatePlan.
const BoxSpec Boxes[10] = {
    {15, Qt::AlignLeft, nullptr},
    {30, Qt::AlignLeft, nullptr},
    {2, Qt::AlignHCenter, "NZ+"},
    {6, Qt::AlignLeft, nullptr},
    {2, Qt::AlignHCenter, "NZ+"},
    {AmountTypingLength, Qt::AlignRight, nullptr, AmountBox::Unsigned},
    {AmountTypingLength, Qt::AlignRight, nullptr, AmountBox::Unsigned},
    {AmountTypingLength, Qt::AlignRight, nullptr, AmountBox::Unsigned},
    {AmountTypingLength, Qt::AlignRight, nullptr, AmountBox::Unsigned},
    {2, Qt::AlignHCenter, "NZ+"},
};

// Every caption, head and figure label of the screen is made here. The object name is set only
// when one is given, and the alignment is always centred vertically as well.
QLabel *Caption(const QString &text, QWidget *parent, const QString &name = QString(),
                Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // A hidden figure keeps its place, so the columns do not shift as they come and go.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}

// A figure is as wide as its text needs, never less: a larger amount than the columns
// were made for widens its column, and the screen with it, rather than losing digits.
QLabel *Figure(QWidget *parent, const QString &name)
{
    // Empty until WriteSingleVehicle or WritePerPay fills it, and right aligned so the digits of a
    // column line up.
    return Caption(QString(), parent, name, Qt::AlignRight);
}

// The width of a figure column: an amount up to "(9,999,999)" keeps the columns still.
int FigureColumnWidth(const QWidget *frame)
{
    // The sample's width plus 6 pixels; for example, if the sample measures 70 pixels, the column
    // is at least 76 wide.
    return frame->fontMetrics().horizontalAdvance(QStringLiteral("(9,999,999)")) + 6;
}

QLabel *Head(const QString &text, QWidget *parent, const QString &name)
{
    // Centred over its column, as the year heads and the Federal and Quebec heads are.
    return Caption(text, parent, name, Qt::AlignHCenter);
}

// "Courier New" for the vehicle list; the fixed-pitch hint finds a metric twin where
// the font itself is not installed.
QFont ListFont()
{
    // 10 points and fixed pitch, so the heading and the list lines line up character by character.
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

Employee::Employee() : RecordScreen(QStringLiteral("Employee"))
{
    setWindowTitle(tr("Employee Information"));
    // BuildToolBar runs before BuildControls, which places tbToolBar at the top of the layout.
    BuildToolBar({tr("New employee (Ctrl+N)"), tr("Save (Ctrl+S)"), tr("Print reports (Ctrl+P)"),
                  tr("Company edit window (Alt+C)"), tr("Vehicle edit window (Alt+V)"),
                  tr("Delete this employee (Ctrl+D)"), tr("First employee (Ctrl+F)"), tr("Previous employee (Ctrl+<)"),
                  tr("Next employee (Ctrl+>)"), tr("Last employee (Ctrl+L)")});
    BuildControls();
    // Connected only after the controls exist, since the connections need the control pointers.
    ConnectEvents();
    // Key preview: the screen sees every key before its controls do.
    new EnterKeyFilter(this, EnterOrder::TextBoxes);
    // Installed on the whole application, so the filter sees keys and focus changes for every
    // widget; eventFilter lets through anything outside this window.
    qApp->installEventFilter(this);
    // Filling the province box is not a change of the employee.
    bLoading = true;
    LoadComboProv([this](const QString &code) { comProv->addItem(code); });
    // No province is selected until LoadFields sets the employee's own.
    comProv->setCurrentIndex(-1);
    bLoading = false;
    RestoreScreenPosition(this, QStringLiteral("Employee"), EmployeeDefaults, EmployeeMinHeight, EmployeeMinWidth);
    // Run after BuildControls, since it writes into the year labels that the panels create.
    SetYearTexts();
    // Run last, once the controls the hooks fill are all in place.
    InstallHooks();
}

void Employee::BuildControls()
{
    txt = MakeTextBoxes(this, Boxes, 10);
    // The department box turns what is typed into upper case.
    txt[3]->setValidator(new UpperCaseValidator(txt[3]));
    // Room for four digits plus 16 pixels for frame and margin, although these boxes take two
    // digits.
    for (const int i : {2, 4, 9})
        txt[i]->setFixedWidth(txt[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    // The largest amount the boxes take, with its cents.
    for (const int i : {5, 6, 7, 8})
        txt[i]->setMinimumWidth(BoxWidthFor(txt[i], {QStringLiteral("999,999,999.99")}));
    // Boxes 6 and 8 hold the Quebec amounts that WritePerPay hides; keeping their size stops the
    // columns from shifting. One copied policy serves both boxes.
    QSizePolicy keepPlace = txt[6]->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    txt[6]->setSizePolicy(keepPlace);
    txt[8]->setSizePolicy(keepPlace);

    comProv = MakeProvinceBox(this);

    chkSalesperson = new QCheckBox(tr("Salesperson"), this);
    chkSalesperson->setObjectName(QStringLiteral("chkSalesperson"));
    chkUseOptionalCalc = new QCheckBox(tr("Use optional calculation, if beneficial"), this);
    chkUseOptionalCalc->setObjectName(QStringLiteral("chkUseOptionalCalc"));
    chkMultipleVehicle = new QCheckBox(tr("Show combined vehicles"), this);
    chkMultipleVehicle->setObjectName(QStringLiteral("chkMultipleVehicle"));

    auto *layout = new QVBoxLayout(this);
    // No margin around the toolbar, so it reaches the window's edges; the body below has its own
    // margins.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbToolBar);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(9, 6, 9, 9);
    body->addWidget(BuildHeader());
    // With stretch 1, the vehicle list takes any extra height while the other parts keep theirs.
    body->addWidget(BuildVehicleList(), 1);
    body->addWidget(BuildBenefitFrame());
    body->addWidget(BuildPerPayFrame());
    layout->addLayout(body, 1);

    // Tab and Enter go down the screen row by row, left to right.
    const QList<QWidget *> order{txt[0],
                                 txt[3],
                                 txt[1],
                                 comProv,
                                 chkSalesperson,
                                 chkUseOptionalCalc,
                                 chkMultipleVehicle,
                                 lstVehicles,
                                 txt[2],
                                 txt[4],
                                 txt[9],
                                 txt[5],
                                 txt[6],
                                 txt[7],
                                 txt[8]};
    // Each step links one widget to the next: 15 widgets give 14 links. So Tab from txt[0] goes to
    // txt[3], the department box beside it.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget *Employee::BuildHeader()
{
    auto *header = new QWidget(this);
    auto *grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds file number and department, row 1 the name across three columns, row 2 the
    // province and Salesperson, and row 3 the two other check boxes.
    grid->addWidget(Caption(tr("Employee file number"), header), 0, 0);
    grid->addWidget(txt[0], 0, 1);
    grid->addWidget(Caption(tr("Department"), header), 0, 2, Qt::AlignRight);
    grid->addWidget(txt[3], 0, 3);
    grid->addWidget(Caption(tr("Employee name"), header), 1, 0);
    grid->addWidget(txt[1], 1, 1, 1, 3);
    grid->addWidget(Caption(tr("Province of employment"), header), 2, 0);
    grid->addWidget(comProv, 2, 1, Qt::AlignLeft);
    grid->addWidget(chkSalesperson, 2, 2, 1, 2);
    grid->addWidget(chkUseOptionalCalc, 3, 0, 1, 2);
    grid->addWidget(chkMultipleVehicle, 3, 2, 1, 2);
    // Extra width goes to the text columns, twice as much to column 1 as to column 3.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    return header;
}

QWidget *Employee::BuildVehicleList()
{
    auto *frame = new QWidget(this);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    QFont bold = ListFont();
    bold.setBold(true);
    lblVehicles = new QLabel(VehicleListHeading(), frame);
    lblVehicles->setObjectName(QStringLiteral("lblVehicles"));
    // The heading uses the list's fixed-pitch font in bold, so its columns sit over the list's.
    lblVehicles->setFont(bold);
    // The heading lines up with the list's text, which starts past its frame and margin.
    lblVehicles->setIndent(4);
    lstVehicles = new QListWidget(frame);
    lstVehicles->setObjectName(QStringLiteral("lstVehicles"));
    lstVehicles->setToolTip(tr("Click to select vehicle"));
    lstVehicles->setFont(ListFont());
    lstVehicles->setSortingEnabled(false);
    lstVehicles->setSelectionMode(QAbstractItemView::SingleSelection);
    // At least four lines high and sixty 'M' widths wide.
    lstVehicles->setMinimumHeight(QFontMetrics(ListFont()).height() * 4);
    lstVehicles->setMinimumWidth(QFontMetrics(ListFont()).horizontalAdvance(QString(60, QLatin1Char('M'))));
    column->addWidget(lblVehicles);
    column->addWidget(lstVehicles, 1);
    return frame;
}

QWidget *Employee::BuildBenefitFrame()
{
    auto *frame = new QGroupBox(tr("Taxable Benefit"), this);
    frame->setObjectName(QStringLiteral("fraTaxableBenefit"));
    // lblTB[0] and lblTBHead[0] are null placeholders, so the numbers 1 to 8 and 1 to 6 index the
    // labels directly.
    lblTB << nullptr;
    for (int i = 1; i <= 8; ++i)
        lblTB << Figure(frame, QStringLiteral("lblTB%1").arg(i));
    // heads[0] is unused; entries 1 to 4 are the column heads and 5 and 6 are the two spanning
    // heads.
    const QStringList heads{QString(),    tr("Federal"),        tr("Quebec"),           tr("Federal"),
                            tr("Quebec"), tr("Single Vehicle"), tr("Combined Vehicles")};
    lblTBHead << nullptr;
    for (int i = 1; i <= 6; ++i)
        lblTBHead << Head(heads[i], frame, QStringLiteral("lblTBHead%1").arg(i));
    lblCurrentYear = Caption(QString(), frame, QStringLiteral("lblCurrentYear"));
    lblPlanningYear = Caption(QString(), frame, QStringLiteral("lblPlanningYear"));

    auto *grid = new QGridLayout(frame);
    // Row 0 has Single Vehicle over columns 1 and 2 and Combined Vehicles over 3 and 4; row 1 has
    // Federal and Quebec under each.
    grid->addWidget(lblTBHead[5], 0, 1, 1, 2);
    grid->addWidget(lblTBHead[6], 0, 3, 1, 2);
    for (int i = 1; i <= 4; ++i)
        grid->addWidget(lblTBHead[i], 1, i);
    grid->addWidget(lblCurrentYear, 2, 0);
    grid->addWidget(lblPlanningYear, 3, 0);
    // Columns: single federal, single Quebec, combined federal, combined Quebec.
    const int currentRow[4] = {1, 3, 5, 7};
    // Column 1 gets lblTB1 (current year) above lblTB2 (planning year), and column 3 gets lblTB5
    // above lblTB6, matching the indexes WriteSingleVehicle and WritePerPay fill.
    for (int column = 0; column < 4; ++column) {
        grid->addWidget(lblTB[currentRow[column]], 2, column + 1);
        grid->addWidget(lblTB[currentRow[column] + 1], 3, column + 1);
        grid->setColumnMinimumWidth(column + 1, FigureColumnWidth(frame));
    }
    // Column 0, holding the year captions, takes the extra width, so the figure columns stay at
    // their minimum widths.
    grid->setColumnStretch(0, 1);
    return frame;
}

QWidget *Employee::BuildPerPayFrame()
{
    auto *frame = new QGroupBox(tr("Taxable Benefit Per Pay Period"), this);
    frame->setObjectName(QStringLiteral("fraPerPayPeriod"));
    lblThisYear = Head(QString(), frame, QStringLiteral("lblThisYear"));
    lblNextYear = Head(QString(), frame, QStringLiteral("lblNextYear"));
    lblEstFederalCur = Head(tr("Federal"), frame, QStringLiteral("lblEstFederalCur"));
    lblEstQuebecCur = Head(tr("Quebec"), frame, QStringLiteral("lblEstQuebecCur"));
    lblEstFederalPlan = Head(tr("Federal"), frame, QStringLiteral("lblEstFederalPlan"));
    lblEstQuebecPlan = Head(tr("Quebec"), frame, QStringLiteral("lblEstQuebecPlan"));
    lblTBTotalCur = Figure(frame, QStringLiteral("lblTBTotalCur"));
    lblTBTotalQCur = Figure(frame, QStringLiteral("lblTBTotalQCur"));
    lblTBTotalPlan = Figure(frame, QStringLiteral("lblTBTotalPlan"));
    lblTBTotalQPlan = Figure(frame, QStringLiteral("lblTBTotalQPlan"));
    lblTBPerPdCur = Figure(frame, QStringLiteral("lblTBPerPdCur"));
    lblTBPerPdQCur = Figure(frame, QStringLiteral("lblTBPerPdQCur"));
    lblTBPerPdPlan = Figure(frame, QStringLiteral("lblTBPerPdPlan"));
    lblTBPerPdQPlan = Figure(frame, QStringLiteral("lblTBPerPdQPlan"));

    auto *grid = new QGridLayout(frame);
    grid->addWidget(Caption(tr("Pay periods per year"), frame), 0, 0);
    // The pay periods box sits under the first figure column, in the top row.
    grid->addWidget(txt[2], 0, 1, Qt::AlignHCenter);
    // Each year head spans that year's federal and Quebec columns.
    grid->addWidget(lblThisYear, 1, 1, 1, 2);
    grid->addWidget(lblNextYear, 1, 3, 1, 2);
    grid->addWidget(lblEstFederalCur, 2, 1);
    grid->addWidget(lblEstQuebecCur, 2, 2);
    grid->addWidget(lblEstFederalPlan, 2, 3);
    grid->addWidget(lblEstQuebecPlan, 2, 4);
    grid->addWidget(Caption(tr("Pay periods to date"), frame), 3, 0);
    // Each year's count box spans both of that year's columns, centred.
    grid->addWidget(txt[4], 3, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(txt[9], 3, 3, 1, 2, Qt::AlignHCenter);
    grid->addWidget(Caption(tr("Amount included to date"), frame), 4, 0);
    const int included[4] = {5, 6, 7, 8};
    // The included-to-date boxes go in column order: current federal, current Quebec, planning
    // federal, planning Quebec, matching the heads in row 2.
    for (int column = 0; column < 4; ++column)
        grid->addWidget(txt[included[column]], 4, column + 1);
    grid->addWidget(Caption(tr("Amount for the year (all vehicles)"), frame), 5, 0);
    grid->addWidget(Caption(tr("Amount per remaining pay period"), frame), 6, 0);
    const QList<QLabel *> totals{lblTBTotalCur, lblTBTotalQCur, lblTBTotalPlan, lblTBTotalQPlan};
    const QList<QLabel *> perPeriod{lblTBPerPdCur, lblTBPerPdQCur, lblTBPerPdPlan, lblTBPerPdQPlan};
    // The yearly totals in row 5 and the amounts per remaining pay period in row 6 follow the same
    // column order.
    for (int column = 0; column < 4; ++column) {
        grid->addWidget(totals[column], 5, column + 1);
        grid->addWidget(perPeriod[column], 6, column + 1);
    }
    grid->setColumnStretch(0, 1);
    // The same minimum width as the benefit panel's figure columns.
    for (int column = 1; column <= 4; ++column)
        grid->setColumnMinimumWidth(column, FigureColumnWidth(frame));
    return frame;
}

void Employee::SetYearTexts()
{
    // CurrentYear and PlanningYear fill both the benefit panel's row captions and the per pay
    // period panel's heads.
    lblCurrentYear->setText(tr("Current year (%1)").arg(CurrentYear));
    lblPlanningYear->setText(tr("Planning year (%1)").arg(PlanningYear));
    lblThisYear->setText(QString::number(CurrentYear));
    lblNextYear->setText(QString::number(PlanningYear));
}
