// The Vehicle screen beside an open Employee screen: a save rebuilds the employee's
// vehicle list with the saved vehicle highlighted, recomputes the benefit figures and
// makes the vehicle the employee's remembered one; moving highlights the list line.
#include "VehicleFixture.h"

#include "Employee.h"
#include "PerKmRates.h"
#include "Provinces.h"

#include <QCheckBox>
#include <QListWidget>

using namespace VehicleTest;
using namespace VehicleBox;

class TestVehicleEmployee : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QPointer<Vehicle> m_screen;
    QPointer<Employee> m_employee;
    int m_alpha = 0;
    int m_bravo = 0;

    QLineEdit *box(int n) const { return m_screen->txt(n); }

    // Alpha (available since March 2000) is listed before Bravo (since February 2000),
    // both available all year; both screens open, the Vehicle screen on Bravo.
    void TwoVehiclesOnBothScreens()
    {
        FreshDatabase(m_home);
        m_alpha = AddVehicle(QStringLiteral("Alpha"), QDate(2000, 3, 1), QStringLiteral("C"));
        m_bravo = AddVehicle(QStringLiteral("Bravo"), QDate(2000, 2, 1), QStringLiteral("C"));
        OpenVehicleRecordset();
        m_employee = new Employee;
        m_employee->show();
        m_employee->ShowRecord();
        m_screen = new Vehicle;
        ShowActive(m_screen);
        m_screen->ShowRecord();
        Button(m_screen, "Next")->trigger();
        QCOMPARE(box(Description)->text(), QStringLiteral("Bravo"));
        QCOMPARE(m_employee->lstVehicles->currentRow(), 1);
    }

    // Bravo with costs and kilometres: 23,000 with taxes, 365 days, 20,000 km of which
    // 5,000 personal: standby charge 2 % x 23,000 x 12 = 5,520, operating cost
    // 0.16 x 5,000 = 800; taxable benefit 6,320.
    void EnterBravosFigures()
    {
        Type(box(Description), QStringLiteral("Bravo wagon"));
        Type(box(Cost), QStringLiteral("20000"));
        Type(box(GST), QStringLiteral("1400"));
        Type(box(PST), QStringLiteral("1600"));
        Type(box(TotalKmCur), QStringLiteral("20000"));
        Type(box(PersonalKmCur), QStringLiteral("5000"));
        FocusTo(box(Description));
    }

    QString HighlightedLine() const
    {
        QListWidgetItem *line = m_employee->lstVehicles->currentItem();
        return line ? line->text() : QString();
    }

  private slots:
    void initTestCase()
    {
        PinEnvironment(m_home);
        ProvSetup();
        SetConstants();
    }

    void init() { ResetDbHooks(); }

    void cleanup()
    {
        delete m_screen;
        delete m_employee;
        CloseAppDatabase();
    }

    void saveRefreshesTheEmployeeScreen()
    {
        ScriptedPrompts prompts;
        TwoVehiclesOnBothScreens();
        EnterBravosFigures();
        QTest::keyClick(box(Description), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(prompts.shown.isEmpty());

        QCOMPARE(m_employee->lstVehicles->count(), 2);
        QCOMPARE(m_employee->lstVehicles->currentRow(), 1);
        QVERIFY2(HighlightedLine().startsWith(QStringLiteral("Bravo wagon ")), qPrintable(HighlightedLine()));
        QCOMPARE(m_employee->lblTB[1]->text(), QStringLiteral("6,320"));
        QCOMPARE(m_employee->lblTBTotalCur->text(), QStringLiteral("6,320"));
        QCOMPARE(StoredEmployee(QStringLiteral("CurrentVehicleNumber")).numberAsDouble(), double(m_bravo));
        QCOMPARE(CurrentVehicleNumber(), m_bravo);
        QCOMPARE(box(Description)->text(), QStringLiteral("Bravo wagon"));
        QVERIFY(!m_screen->bDirty);
        QVERIFY(!m_employee->bDirty);

        // Shown again, the employee comes back with the saved vehicle, not the first.
        OpenEmployeeRecordset();
        QCOMPARE(CurrentVehicleNumber(), m_bravo);
        QCOMPARE(m_employee->lstVehicles->currentRow(), 1);
        QCOMPARE(box(Description)->text(), QStringLiteral("Bravo wagon"));
    }

    void savedVehicleTakesItsPlaceInTheList()
    {
        ScriptedPrompts prompts;
        TwoVehiclesOnBothScreens();
        EnterBravosFigures();
        // From 1 April: 275 days, 9 months: 2 % x 23,000 x 9 = 4,140, plus 800.
        Type(box(DateAvailable), QStringLiteral("4/1/2001"));
        FocusTo(box(Description));
        QCOMPARE(box(DaysCur)->text(), QStringLiteral("275"));
        Button(m_screen, "Save")->trigger();
        QVERIFY(prompts.shown.isEmpty());

        QCOMPARE(m_employee->lstVehicles->currentRow(), 0);
        QVERIFY2(HighlightedLine().startsWith(QStringLiteral("Bravo wagon ")), qPrintable(HighlightedLine()));
        QVERIFY(m_employee->lstVehicles->item(1)->text().startsWith(QStringLiteral("Alpha ")));
        QCOMPARE(m_employee->lblTB[1]->text(), QStringLiteral("4,940"));
        QCOMPARE(CurrentVehicleNumber(), m_bravo);
    }

    void newVehicleJoinsTheList()
    {
        ScriptedPrompts prompts;
        TwoVehiclesOnBothScreens();
        QTest::keyClick(box(Description), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_employee->lstVehicles->count(), 3);
        // Available from 1 January 2001, it is the newest and listed first.
        QCOMPARE(m_employee->lstVehicles->currentRow(), 0);
        QVERIFY(HighlightedLine().startsWith(QStringLiteral("(Unnamed vehicle) ")));
        const int added = CurrentVehicleNumber();
        QVERIFY(added != m_alpha && added != m_bravo);
        QCOMPARE(StoredEmployee(QStringLiteral("CurrentVehicleNumber")).numberAsDouble(), double(added));
        QCOMPARE(box(Description)->text(), QStringLiteral("(Unnamed vehicle)"));
        QCOMPARE(QApplication::focusWidget(), box(Description));
        QVERIFY(!m_screen->bDirty);
    }

    void employeeBecomingSalespersonReconfiguresTheScreen()
    {
        ScriptedPrompts prompts;
        TwoVehiclesOnBothScreens();
        CompanySet->Edit();
        CompanySet->setField(QStringLiteral("Dealership"), true);
        CompanySet->Update();
        m_employee->ShowRecord();
        QVERIFY(m_screen->txt(Cost)->isEnabled());

        // On the box itself: a click beside its caption is no click.
        QTest::mouseClick(m_employee->chkSalesperson, Qt::LeftButton, {},
                          QPoint(6, m_employee->chkSalesperson->height() / 2));
        prompts.answer(MsgAnswer::Yes);
        QTest::keyClick(m_employee->txt[1], Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Update Vehicle Information for Salesperson?"));

        // The Vehicle screen follows the stored flag: the shown vehicle now costs the
        // company's average cost, and what a salesperson may not change is disabled.
        QCOMPARE(box(Description)->text(), QStringLiteral("Vehicle at average cost"));
        QCOMPARE(box(Cost)->text(), QStringLiteral("25,000"));
        QCOMPARE(m_screen->form()->lblCost->text(), QStringLiteral("Average cost"));
        QVERIFY(!box(Cost)->isEnabled());
        QVERIFY(!m_screen->form()->chkLeased->isEnabled());
        QVERIFY(!m_screen->form()->cmdCalcTax->isEnabled());
        QVERIFY(!m_screen->bDirty);
    }

    void movingHighlightsTheListLine()
    {
        ScriptedPrompts prompts;
        TwoVehiclesOnBothScreens();
        QTest::keyClick(box(Description), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(box(Description)->text(), QStringLiteral("Alpha"));
        QCOMPARE(m_employee->lstVehicles->currentRow(), 0);
        QTest::keyClick(box(Description), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(m_employee->lstVehicles->currentRow(), 1);
    }
};

QTEST_MAIN(TestVehicleEmployee)
#include "tst_vehicle_employee.moc"
