// The Employee screen through its real window over a real database: what it shows,
// what may be typed, new employees, saving (with the salesperson cascade), abandoning,
// the vehicle list and closing.
#include "EmployeeFixture.h"
#include "EngineTestSupport.h"
#include "ScriptedPrompts.h"
#include "VehicleListText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

namespace {

const QString SaveQuestion = QStringLiteral("Do you want to save changes to Employee record?");
const QString SalespersonTitle = QStringLiteral("Update Vehicle Information for Salesperson?");
const QString SalespersonQuestion =
    QStringLiteral("You are changing this employee to a salesperson. Vehicle costs and other vehicle information "
                   "must be updated.  Click Yes to make the changes, No to leave this employee as a non-salesperson.");

void Type(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// Types over the box's whole contents, as after the selection that entering a box makes.
void Retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Press(Employee *screen, const char *button)
{
    screen->tbToolBar->findChild<QAction *>(QLatin1String(button))->trigger();
}

} // namespace

class TestEmployee : public QObject {
    Q_OBJECT
    EmployeeFixture f;


  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase() { EmployeeFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("employee"));
        f.setUp();
    }
    void cleanup() { f.tearDown(); }

    void showsTheEmployeeWithItsControlsAndToolbar()
    {
        const int company = f.addCompany();
        f.addEmployee(company, QStringLiteral("Ann Smith"),
                      {{QStringLiteral("FileNumber"), Value("E-100")},
                       {QStringLiteral("Department"), Value("SALES")},
                       {QStringLiteral("PayPeriods"), Value(std::int16_t(26))},
                       {QStringLiteral("PayPeriodsToDateCur"), Value(std::int16_t(10))},
                       {QStringLiteral("TBIncludedCur"), Money(1234)},
                       {QStringLiteral("UseOptionalCalc"), Value(true)}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Employee Information"));
        QCOMPARE(screen->txt[0]->text(), QStringLiteral("E-100"));
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Ann Smith"));
        QCOMPARE(screen->txt[2]->text(), QStringLiteral("26"));
        QCOMPARE(screen->txt[3]->text(), QStringLiteral("SALES"));
        QCOMPARE(screen->txt[4]->text(), QStringLiteral("10"));
        QCOMPARE(screen->txt[5]->text(), QStringLiteral("1,234"));
        QCOMPARE(screen->comProv->currentText(), QStringLiteral("ON"));
        QCOMPARE(screen->comProv->count(), 12);
        QVERIFY(screen->chkUseOptionalCalc->isChecked());
        QVERIFY(!screen->chkMultipleVehicle->isChecked());
        QVERIFY(!screen->bDirty);
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Ann Smith"));
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" 1 employee "));

        QCOMPARE(screen->lblCurrentYear->text(), QStringLiteral("Current year (2001)"));
        QCOMPARE(screen->lblPlanningYear->text(), QStringLiteral("Planning year (2002)"));
        QCOMPARE(screen->lblThisYear->text(), QStringLiteral("2001"));
        QCOMPARE(screen->lblNextYear->text(), QStringLiteral("2002"));
        QCOMPARE(screen->lblTBHead[5]->text(), QStringLiteral("Single Vehicle"));
        QCOMPARE(screen->lblTBHead[6]->text(), QStringLiteral("Combined Vehicles"));
        QCOMPARE(screen->chkSalesperson->text(), QStringLiteral("Salesperson"));
        QCOMPARE(screen->chkUseOptionalCalc->text(), QStringLiteral("Use optional calculation, if beneficial"));
        QCOMPARE(screen->chkMultipleVehicle->text(), QStringLiteral("Show combined vehicles"));
        QCOMPARE(screen->lstVehicles->toolTip(), QStringLiteral("Click to select vehicle"));

        // The amounts included take the longest way an amount in range is typed.
        const int lengths[10] = {15, 30, 2, 6, 2, 20, 20, 20, 20, 2};
        const Qt::Alignment alignments[10] = {Qt::AlignLeft,    Qt::AlignLeft,   Qt::AlignHCenter, Qt::AlignLeft,
                                              Qt::AlignHCenter, Qt::AlignRight,  Qt::AlignRight,   Qt::AlignRight,
                                              Qt::AlignRight,   Qt::AlignHCenter};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(screen->txt[i]->maxLength(), lengths[i]);
            QCOMPARE(screen->txt[i]->alignment() & Qt::AlignHorizontal_Mask, alignments[i]);
        }

        QStringList keys, tips;
        for (QAction *button : screen->tbToolBar->actions()) {
            keys << button->objectName();
            tips << button->toolTip();
        }
        QCOMPARE(keys, (QStringList{"New", "Save", "Print", "Companies", "Vehicles", "Delete", "First", "Previous",
                                    "Next", "Last"}));
        QCOMPARE(tips, (QStringList{"New employee (Ctrl+N)", "Save (Ctrl+S)", "Print reports (Ctrl+P)",
                                    "Company edit window (Alt+C)", "Vehicle edit window (Alt+V)",
                                    "Delete this employee (Ctrl+D)", "First employee (Ctrl+F)",
                                    "Previous employee (Ctrl+<)", "Next employee (Ctrl+>)", "Last employee (Ctrl+L)"}));
    }

    // The list's columns line up in "Courier New": Sedan, 31 blanks, the date and 2 blanks.
    void vehicleLinesAndHeading()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.addVehicle(company, ann, QStringLiteral("Sedan"),
                     {{QStringLiteral("DateAvailable"), Value(QDate(2001, 1, 15))}});
        f.addVehicle(company, ann, QStringLiteral("A very long description of forty chars"),
                     {{QStringLiteral("DateAvailable"), Value(QDate(2000, 3, 1))},
                      {QStringLiteral("DateReturned"), Value(QDate(2001, 6, 30))}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(screen->lstVehicles->count(), 2);
        const QString sedan = QStringLiteral("Sedan") + QString(31, QLatin1Char(' ')) + QStringLiteral("15-Jan-01  ");
        QCOMPARE(screen->lstVehicles->item(0)->text(), sedan);
        QCOMPARE(screen->lstVehicles->item(1)->text(),
                 QStringLiteral("A very long description of forty ch 01-Mar-00  30-Jun-01"));
        QCOMPARE(VehicleListLine(Value("Sedan"), Value(QDate(2001, 1, 15)), Value(NoDate())), sedan);
        QCOMPARE(screen->lblVehicles->text(),
                 QStringLiteral("Vehicles") + QString(28, QLatin1Char(' ')) + QStringLiteral("Available  Returned"));
        QCOMPARE(screen->lstVehicles->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(screen->lstVehicles->font().pointSize(), 10);
        QVERIFY(screen->lblVehicles->font().bold());
        QCOMPARE(screen->lblVehicles->font().family(), QStringLiteral("Courier New"));
        QVERIFY(QFontInfo(screen->lstVehicles->font()).fixedPitch());
    }

    // The vehicle saved last for the employee is the one shown again.
    void remembersTheCurrentVehicle()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.addVehicle(company, ann, QStringLiteral("Alpha"));
        const int beta = f.addVehicle(company, ann, QStringLiteral("Beta"));
        f.addVehicle(company, ann, QStringLiteral("Gamma"));
        AppDb().Execute(QStringLiteral("UPDATE Employee SET CurrentVehicleNumber = %1").arg(beta));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(screen->lstVehicles->currentRow(), 1);
        QCOMPARE(CLngX(VehicleSet->field(QStringLiteral("VehicleNumber"))), beta);

        // A remembered vehicle that is gone leaves the first current.
        AppDb().Execute(QStringLiteral("UPDATE Employee SET CurrentVehicleNumber = 999"));
        screen->ShowRecord();
        QCOMPARE(screen->lstVehicles->currentRow(), 0);
        QCOMPARE(CStrX(VehicleSet->field(QStringLiteral("Description"))), QStringLiteral("Alpha"));
        QVERIFY(!screen->bDirty);
    }

    void newEmployeeTakesTheCompanyDefaults_data()
    {
        QTest::addColumn<bool>("dealership");
        QTest::newRow("dealership: a salesperson") << true;
        QTest::newRow("other business: not") << false;
    }
    void newEmployeeTakesTheCompanyDefaults()
    {
        QFETCH(bool, dealership);
        const int company = f.addCompany({{QStringLiteral("Prov"), Value("QC")},
                                          {QStringLiteral("Dealership"), Value(dealership)},
                                          {QStringLiteral("PayPeriods"), Value(std::int16_t(26))},
                                          {QStringLiteral("PayPeriodsToDateCur"), Value(std::int16_t(12))},
                                          {QStringLiteral("PayPeriodsToDatePlan"), Value(std::int16_t(3))}});
        f.addEmployee(company, QStringLiteral("Ann"));
        f.reopen();
        Employee *screen = f.create();
        QVERIFY(screen);
        const int added = CLngX(EmployeeSet->field(QStringLiteral("EmployeeNumber")));
        QCOMPARE(f.count(QStringLiteral("Employee")), 2);
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("CompanyNumber"), f.where(added)),
                 QString::number(company));
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("Prov"), f.where(added)), QStringLiteral("QC"));
        QCOMPARE(CIntX(f.stored(QStringLiteral("Employee"), QStringLiteral("PayPeriods"), f.where(added))), 26);
        QCOMPARE(CIntX(f.stored(QStringLiteral("Employee"), QStringLiteral("PayPeriodsToDateCur"), f.where(added))), 12);
        QCOMPARE(CIntX(f.stored(QStringLiteral("Employee"), QStringLiteral("PayPeriodsToDatePlan"), f.where(added))), 3);
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("Salesperson"), f.where(added)), Value(dealership));
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("UseOptionalCalc"), f.where(added)), Value(true));
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("MultipleVehicle"), f.where(added)), Value(false));
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("Name"), f.where(added)), QString());

        QCOMPARE(screen->txt[1]->text(), QStringLiteral("(Unnamed employee)"));
        QCOMPARE(screen->comProv->currentText(), QStringLiteral("QC"));
        QCOMPARE(screen->txt[2]->text(), QStringLiteral("26"));
        QCOMPARE(screen->chkSalesperson->isChecked(), dealership);
        QCOMPARE(screen->chkSalesperson->isEnabled(), dealership);
        QVERIFY(!screen->bDirty);
        QCOMPARE(screen->focusWidget(), screen->txt[1]);
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" 2 employees "));
    }

    // Left without an edit, a new employee stays on file; edited and then abandoned, it
    // goes, with the vehicles already added for it.
    void abandoningANewEmployee()
    {
        const int company = f.addCompany();
        f.addEmployee(company, QStringLiteral("Ann"));
        f.reopen();
        Employee *screen = f.create();
        QVERIFY(screen);
        const int untouched = CLngX(EmployeeSet->field(QStringLiteral("EmployeeNumber")));
        QVERIFY(screen->close());
        QVERIFY(f.prompts->shown.isEmpty());
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("Name"), f.where(untouched)), QString());

        screen = f.create();
        QVERIFY(screen);
        const int edited = CLngX(EmployeeSet->field(QStringLiteral("EmployeeNumber")));
        QVERIFY(edited != untouched);
        f.addVehicle(company, edited, QStringLiteral("Sedan"));
        Type(screen->txt[0], QStringLiteral("E-7"));
        QVERIFY(screen->bDirty);
        f.prompts->answer(MsgAnswer::No);
        QVERIFY(screen->close());
        QCOMPARE(f.prompts->shown.size(), 1);
        QCOMPARE(f.prompts->shown[0].text, SaveQuestion);
        QCOMPARE(f.prompts->shown[0].title, ApplicationTitle);
        QCOMPARE(f.prompts->shown[0].buttons, MsgButtons::YesNoCancel);
        QCOMPARE(f.count(QStringLiteral("Employee"), f.where(edited)), 0);
        QCOMPARE(f.count(QStringLiteral("Vehicle"), f.where(edited)), 0);
        QCOMPARE(f.count(QStringLiteral("Employee"), f.where(untouched)), 1);
        QVERIFY(!bSilentDelete);
    }

    // A saved employee answered No keeps its stored record.
    void answeringNoKeepsASavedEmployee()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        Type(screen->txt[1], QStringLiteral(" Jones"));
        screen->txt[0]->setFocus();
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Ann Jones"));
        // Esc closes the screen, which asks first; Cancel keeps it open.
        f.prompts->answer(MsgAnswer::Cancel);
        QTest::keyClick(screen->txt[0], Qt::Key_Escape);
        QCOMPARE(f.prompts->texts(), QStringList{SaveQuestion});
        QCOMPARE(EmployeeScreen(), screen);
        QVERIFY(screen->isVisible());
        f.prompts->answer(MsgAnswer::No);
        QTest::keyClick(screen->txt[0], Qt::Key_X, Qt::AltModifier);
        QVERIFY(!EmployeeScreen());
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("Name"), f.where(ann)), QStringLiteral("Ann"));
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Ann"));
        QVERIFY(!GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("EmployeeWidth")).isEmpty());
    }

    void saveWritesEveryField()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        screen->txt[1]->clear();
        Type(screen->txt[0], QStringLiteral("F-9"));
        Type(screen->txt[3], QStringLiteral("ops"));
        QCOMPARE(screen->txt[3]->text(), QStringLiteral("OPS"));
        screen->comProv->setFocus();
        screen->comProv->lineEdit()->selectAll();
        QTest::keyClicks(screen->comProv, QStringLiteral("qc"));
        QCOMPARE(screen->comProv->currentText(), QStringLiteral("QC"));
        Retype(screen->txt[2], QStringLiteral("52"));
        Retype(screen->txt[9], QStringLiteral("4"));
        Retype(screen->txt[8], QStringLiteral("750"));
        screen->chkUseOptionalCalc->click();
        QTest::keyClick(screen->txt[0], Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!screen->bDirty);
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("(Unnamed employee)"));
        const auto text = [&](const char *field) {
            return f.storedText(QStringLiteral("Employee"), QLatin1String(field), f.where(ann));
        };
        QCOMPARE(text("Name"), QStringLiteral("(Unnamed employee)"));
        QCOMPARE(text("FileNumber"), QStringLiteral("F-9"));
        QCOMPARE(text("Department"), QStringLiteral("OPS"));
        QCOMPARE(text("Prov"), QStringLiteral("QC"));
        QCOMPARE(text("PayPeriods"), QStringLiteral("52"));
        QCOMPARE(text("PayPeriodsToDatePlan"), QStringLiteral("4"));
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("TBIncludedQPlan"), f.where(ann)), Money(750));
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("UseOptionalCalc"), f.where(ann)), Value(true));
    }

    void anInvalidProvinceBlocksTheSave()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        screen->comProv->setFocus();
        screen->comProv->lineEdit()->selectAll();
        QTest::keyClicks(screen->comProv, QStringLiteral("zz"));
        // Leaving the box warns and puts the focus back.
        f.prompts->answer(MsgAnswer::OK);
        screen->txt[0]->setFocus();
        QCOMPARE(f.prompts->texts(), QStringList{QStringLiteral("Please enter a valid province code.")});
        QCOMPARE(f.prompts->shown[0].title, QStringLiteral("Province code invalid"));
        QVERIFY(screen->comProv->hasFocus());

        f.prompts->answer(MsgAnswer::OK);
        Press(screen, "Save");
        QCOMPARE(f.prompts->shown.size(), 2);
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("Prov"), f.where(ann)), QStringLiteral("ON"));
        QVERIFY(screen->bDirty);
    }

    // An amount box takes the keys of an amount but no sign or letter; pay periods
    // refuse letters.
    void keysAreFiltered()
    {
        const int company = f.addCompany();
        f.addEmployee(company, QStringLiteral("Ann"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        screen->txt[5]->clear();
        Type(screen->txt[5], QStringLiteral("$1,5x.5"));
        QCOMPARE(screen->txt[5]->text(), QStringLiteral("$1,5.5"));
        QCOMPARE(f.prompts->beeps, 4);
        screen->txt[2]->clear();
        Type(screen->txt[2], QStringLiteral("2a6"));
        QCOMPARE(screen->txt[2]->text(), QStringLiteral("26"));
        screen->txt[6]->clear();
        Type(screen->txt[6], QStringLiteral("-40"));
        QCOMPARE(screen->txt[6]->text(), QStringLiteral("40"));
    }

    // An amount that fills its box grows longer once shown with separators; the shown
    // text must keep every digit, on the screen and in the database.
    void aFullAmountBoxKeepsEveryDigit()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("TBIncludedQCur"), Money(1234567890)}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(screen->txt[6]->text(), QStringLiteral("1,234,567,890"));
        Retype(screen->txt[5], QStringLiteral("123456789"));
        screen->txt[7]->setFocus();
        QCOMPARE(screen->txt[5]->text(), QStringLiteral("123,456,789"));
        Press(screen, "Save");
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("TBIncludedCur"), f.where(ann)), Money(123456789));
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("TBIncludedQCur"), f.where(ann)), Money(1234567890));
        // Typing is still held to the box's length.
        Retype(screen->txt[5], QString(25, QLatin1Char('1')));
        QCOMPARE(screen->txt[5]->text(), QString(20, QLatin1Char('1')));
    }

    // An amount already included in pay, typed with its separators and cents, is kept
    // to the cent; text that is no amount is refused on leaving the box and on saving.
    void amountsIncludedKeepTheirCents_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::addColumn<QString>("stored");
        QTest::newRow("separators and cents") << "1,500.50" << "1,500.50" << "1500.5";
        QTest::newRow("dollar sign") << "$2,000" << "2,000" << "2000";
        QTest::newRow("misplaced thousands") << "1,50,0" << "" << "0";
        QTest::newRow("three decimals") << "1.505" << "" << "0";
    }
    void amountsIncludedKeepTheirCents()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        Retype(screen->txt[5], typed);
        const QString rangeMessage = QStringLiteral("Value must be in the range -999,999,999.99 to 999,999,999.99");
        if (shown.isEmpty())
            f.prompts->answer(MsgAnswer::OK);
        QTest::keyClick(screen->txt[5], Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (shown.isEmpty()) {
            QCOMPARE(f.prompts->texts(), QStringList{rangeMessage});
            QCOMPARE(f.prompts->shown.last().title, QStringLiteral("Invalid Entry"));
            QCOMPARE(screen->focusWidget(), screen->txt[5]);
            QCOMPARE(screen->txt[5]->text(), typed);
            f.prompts->answer(MsgAnswer::OK);
            QTest::keyClick(screen->txt[5], Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(f.prompts->texts(), (QStringList{rangeMessage, rangeMessage}));
            QVERIFY(screen->bDirty);
        } else {
            QCOMPARE(screen->txt[5]->text(), shown);
            QTest::keyClick(screen->txt[0], Qt::Key_S, Qt::ControlModifier);
            QVERIFY(f.prompts->shown.isEmpty());
            QVERIFY(!screen->bDirty);
        }
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("TBIncludedCur"), f.where(ann)),
                 Value(Currency::fromPlainString(stored)));
    }

    void salespersonBoxNeedsADealership()
    {
        const int company = f.addCompany({{QStringLiteral("Dealership"), Value(false)}});
        f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("Salesperson"), Value(true)}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QVERIFY(!screen->chkSalesperson->isEnabled());
        QVERIFY(!screen->chkSalesperson->isChecked());
    }

    // A box the screen clears by itself counts as a change, so leaving the employee asks
    // and Yes stores the flag the figures are computed with. The car costs 30,000 with its
    // taxes, 20,000 of its 30,000 km personal: as a salesperson of a company without an
    // average cost, 0 plus 20,000 x 0.13 = 2,600; as anyone else, 2 % x 30,000 x 12 =
    // 7,200 plus 20,000 x 0.16 = 3,200, that is 10,400.
    void boxesClearedByTheScreenCountAsChanges_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("figureBefore");
        QTest::newRow("salesperson of a company that is no dealership") << "Salesperson"
                                                                        << "2,600";
        QTest::newRow("combined vehicles with only one vehicle") << "MultipleVehicle"
                                                                 << "10,400";
    }
    void boxesClearedByTheScreenCountAsChanges()
    {
        QFETCH(QString, field);
        QFETCH(QString, figureBefore);
        const int company = f.addCompany({{QStringLiteral("Dealership"), Value(false)}});
        const int ann = f.addEmployee(company, QStringLiteral("Ann"), {{field, Value(true)}});
        f.addVehicle(company, ann, QStringLiteral("Sedan"),
                     {{QStringLiteral("Cost"), Money(26000)},
                      {QStringLiteral("GST"), Money(1820)},
                      {QStringLiteral("PST"), Money(2180)}},
                     {{QStringLiteral("TotalKm"), Value(30000)}, {QStringLiteral("PersonalKm"), Value(20000)}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCheckBox *box = field == QLatin1String("Salesperson") ? screen->chkSalesperson : screen->chkMultipleVehicle;
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QVERIFY(screen->bDirty);
        QCOMPARE(screen->lblTB[1]->text(), figureBefore);

        f.prompts->answer(MsgAnswer::Yes);
        QVERIFY(screen->close());
        QCOMPARE(f.prompts->texts(), QStringList{SaveQuestion});
        QCOMPARE(f.stored(QStringLiteral("Employee"), field, f.where(ann)), Value(false));
        screen = f.edit();
        QVERIFY(screen);
        QVERIFY(!screen->bDirty);
        QCOMPARE(screen->lblTB[1]->text(), QStringLiteral("10,400"));
        QCOMPARE(screen->lblTBTotalCur->text(), QStringLiteral("10,400"));
    }

    // Tab goes down the screen row by row, left to right: the header, the vehicle list,
    // then the pay-period boxes. Every control is in use: a dealership, a Quebec employee
    // and two vehicles that may be combined.
    void tabFollowsTheScreenFromTopToBottom()
    {
        const int company = f.addCompany({{QStringLiteral("Dealership"), Value(true)}});
        const int ann = f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("Prov"), Value("QC")}});
        f.addVehicle(company, ann, QStringLiteral("Alpha"));
        f.addVehicle(company, ann, QStringLiteral("Beta"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        const QList<QWidget *> expected{screen->txt[3],
                                        screen->txt[1],
                                        screen->comProv,
                                        screen->chkSalesperson,
                                        screen->chkUseOptionalCalc,
                                        screen->chkMultipleVehicle,
                                        screen->lstVehicles,
                                        screen->txt[2],
                                        screen->txt[4],
                                        screen->txt[9],
                                        screen->txt[5],
                                        screen->txt[6],
                                        screen->txt[7],
                                        screen->txt[8]};
        screen->txt[0]->setFocus();
        QList<QWidget *> visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(screen->focusWidget(), Qt::Key_Tab);
            QWidget *now = screen->focusWidget();
            visited << (screen->comProv->isAncestorOf(now) ? screen->comProv : now);
        }
        QCOMPARE(visited, expected);
    }

    // Ticking "Salesperson": only the vehicle available in 2001 or 2002 takes the
    // company's current average cost, after the question.
    void becomingASalesperson_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes converts the vehicle of the years") << int(MsgAnswer::Yes);
        QTest::newRow("No keeps the employee a non-salesperson") << int(MsgAnswer::No);
    }
    void becomingASalesperson()
    {
        QFETCH(int, answer);
        const int company = f.addCompany({{QStringLiteral("Dealership"), Value(true)},
                                          {QStringLiteral("AveCostCurr"), Money(27000)},
                                          {QStringLiteral("AveCostPlan"), Money(31000)}});
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        const Fields owned{{QStringLiteral("SerialNumber"), Value("SN1")}, {QStringLiteral("Leased"), Value(true)},
                           {QStringLiteral("CostType"), Value("M")},       {QStringLiteral("Cost"), Money(450)},
                           {QStringLiteral("GST"), Money(31.5)},           {QStringLiteral("PST"), Money(36)}};
        const int old = f.addVehicle(company, ann, QStringLiteral("Old wagon"),
                                     owned + Fields{{QStringLiteral("DateAvailable"), Value(QDate(1997, 5, 1))},
                                                    {QStringLiteral("DateReturned"), Value(QDate(1999, 8, 31))}});
        const int current = f.addVehicle(company, ann, QStringLiteral("Sedan"), owned);
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QVERIFY(screen->chkSalesperson->isEnabled());
        screen->chkSalesperson->click();
        QVERIFY(screen->bDirty);
        f.prompts->answer(answer);
        if (answer == MsgAnswer::No)
            f.prompts->answer(MsgAnswer::OK);
        Press(screen, "Save");

        QCOMPARE(f.prompts->shown[0].title, SalespersonTitle);
        QCOMPARE(f.prompts->shown[0].text, SalespersonQuestion);
        QCOMPARE(f.prompts->shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(f.prompts->shown[0].defaultButton, 2);
        const auto field = [&](int number, const char *name) {
            return f.stored(QStringLiteral("Vehicle"), QLatin1String(name), f.vehicle(number));
        };
        if (answer == MsgAnswer::Yes) {
            QCOMPARE(f.prompts->shown.size(), 1);
            QCOMPARE(field(current, "Description"), Value("Vehicle at average cost"));
            QCOMPARE(field(current, "SerialNumber"), Value(""));
            QCOMPARE(field(current, "Leased"), Value(false));
            QCOMPARE(field(current, "CostType"), Value("C"));
            QCOMPARE(field(current, "Cost"), Money(27000));
            QCOMPARE(field(current, "GST"), Money(0));
            QCOMPARE(field(current, "PST"), Money(0));
            QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("Salesperson"), f.where(ann)), Value(true));
            QVERIFY(screen->chkSalesperson->isChecked());
            QVERIFY(screen->lstVehicles->item(0)->text().startsWith(QStringLiteral("Vehicle at average cost")));
        } else {
            QCOMPARE(f.prompts->shown.size(), 2);
            QCOMPARE(f.prompts->shown[1].text, QStringLiteral("Employee NOT changed to salesperson."));
            QCOMPARE(f.prompts->shown[1].buttons, MsgButtons::OK);
            QCOMPARE(field(current, "Description"), Value("Sedan"));
            QCOMPARE(field(current, "Cost"), Money(450));
            QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("Salesperson"), f.where(ann)), Value(false));
            QVERIFY(!screen->chkSalesperson->isChecked());
        }
        QCOMPARE(field(old, "Description"), Value("Old wagon"));
        QCOMPARE(field(old, "SerialNumber"), Value("SN1"));
        QCOMPARE(field(old, "Cost"), Money(450));
        QCOMPARE(field(old, "Leased"), Value(true));
        QVERIFY(!screen->bDirty);
    }

    void becomingASalespersonWithoutVehiclesOfTheYears_data()
    {
        QTest::addColumn<bool>("withOldVehicle");
        QTest::newRow("no vehicle") << false;
        QTest::newRow("only a vehicle returned in 1999") << true;
    }
    void becomingASalespersonWithoutVehiclesOfTheYears()
    {
        QFETCH(bool, withOldVehicle);
        const int company = f.addCompany({{QStringLiteral("Dealership"), Value(true)}});
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        if (withOldVehicle)
            f.addVehicle(company, ann, QStringLiteral("Old wagon"),
                         {{QStringLiteral("DateAvailable"), Value(QDate(1997, 5, 1))},
                          {QStringLiteral("DateReturned"), Value(QDate(1999, 8, 31))},
                          {QStringLiteral("Cost"), Money(450)}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        screen->chkSalesperson->click();
        Press(screen, "Save");
        QVERIFY(f.prompts->shown.isEmpty());
        QCOMPARE(f.stored(QStringLiteral("Employee"), QStringLiteral("Salesperson"), f.where(ann)), Value(true));
        if (withOldVehicle)
            QCOMPARE(f.storedText(QStringLiteral("Vehicle"), QStringLiteral("Description"), f.where(ann)),
                     QStringLiteral("Old wagon"));
    }

    void movingBetweenEmployees()
    {
        const int company = f.addCompany();
        f.addEmployee(company, QStringLiteral("Ann"));
        f.addEmployee(company, QStringLiteral("Bob"));
        f.addEmployee(company, QStringLiteral("Cy"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        // On the first employee, First and Previous do nothing and ask nothing.
        Type(screen->txt[0], QStringLiteral("x"));
        QTest::keyClick(screen->txt[0], Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(screen->txt[0], Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(f.prompts->shown.isEmpty());
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Ann"));

        f.prompts->answer(MsgAnswer::Cancel);
        QTest::keyClick(screen->txt[0], Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(f.prompts->texts(), QStringList{SaveQuestion});
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Ann"));

        f.prompts->answer(MsgAnswer::No);
        Press(screen, "Next");
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Bob"));
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Bob"));
        QTest::keyClick(screen->txt[0], Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Cy"));
        Press(screen, "Next");
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Cy"));
        Press(screen, "Previous");
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Bob"));
        Press(screen, "First");
        QCOMPARE(screen->txt[1]->text(), QStringLiteral("Ann"));
        QCOMPARE(f.prompts->shown.size(), 2);
    }

    // The Delete key in the list deletes the highlighted vehicle through the Vehicles
    // Delete command; the list and figures follow.
    void deleteKeyInTheVehicleList()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.addVehicle(company, ann, QStringLiteral("Alpha"));
        const int beta = f.addVehicle(company, ann, QStringLiteral("Beta"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        screen->lstVehicles_Click(1);
        QCOMPARE(CLngX(VehicleSet->field(QStringLiteral("VehicleNumber"))), beta);
        QCOMPARE(screen->lstVehicles->currentRow(), 1);
        f.prompts->answer(MsgAnswer::Yes);
        screen->lstVehicles->setFocus();
        QTest::keyClick(screen->lstVehicles, Qt::Key_Delete);
        QCOMPARE(f.prompts->texts(), QStringList{QStringLiteral("OK to delete the current vehicle?")});
        QCOMPARE(f.count(QStringLiteral("Vehicle"), f.vehicle(beta)), 0);
        QCOMPARE(screen->lstVehicles->count(), 1);
        QVERIFY(screen->lstVehicles->item(0)->text().startsWith(QStringLiteral("Alpha ")));
        QCOMPARE(screen->lstVehicles->currentRow(), 0);
    }
};

QTEST_MAIN(TestEmployee)
#include "tst_employee.moc"
