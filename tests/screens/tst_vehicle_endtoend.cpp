// A user's first session: a company, an employee and two vehicles entered through
// the main window and the three record screens, and the taxable benefit that the
// Employee screen then shows for them.
#include "VehicleFixture.h"

#include "Employee.h"
#include "MainScrn.h"
#include "PerKmRates.h"
#include "Provinces.h"

#include <QComboBox>
#include <QListWidget>

using namespace VehicleTest;
using namespace VehicleBox;

class TestVehicleEndToEnd : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    static QLineEdit *Box(QWidget *screen, int n)
    {
        return screen->findChild<QLineEdit *>(QStringLiteral("txt%1").arg(n));
    }

    static void Save(QWidget *screen) { QTest::keyClick(screen->focusWidget(), Qt::Key_S, Qt::ControlModifier); }

  private slots:
    void initTestCase()
    {
        PinEnvironment(m_home);
        ProvSetup();
        SetConstants();
    }

    void cleanup()
    {
        ReleaseOpenScreens();
        CloseAppDatabase();
    }

    void companyEmployeeAndTwoVehiclesGiveTheBenefit()
    {
        ScriptedPrompts prompts;
        ResetDbHooks();
        MainScrn window;
        window.show();
        CloseAppDatabase();
        QFile::remove(m_home.filePath(QStringLiteral("Tlv2001.mdb")));
        OpenDatabase();

        // The company: Ontario, 26 pay periods of which 10 are paid.
        window.action(QStringLiteral("mnuCompanyNew"))->trigger();
        RecordScreen *company = OpenScreen(QStringLiteral("Company"));
        QVERIFY(company);
        ShowActive(company);
        Type(Box(company, 1), QStringLiteral("Acme Leasing"));
        Type(company->findChild<QComboBox *>(QStringLiteral("comProv"))->lineEdit(), QStringLiteral("on"));
        Type(Box(company, 7), QStringLiteral("26"));
        Type(Box(company, 10), QStringLiteral("10"));
        FocusTo(Box(company, 1));
        Save(company);
        QVERIFY(!company->bDirty);

        // The employee takes the company's province and pay periods.
        window.action(QStringLiteral("mnuEmployeeNew"))->trigger();
        auto *employee = qobject_cast<Employee *>(OpenScreen(QStringLiteral("Employee")));
        QVERIFY(employee);
        ShowActive(employee);
        Type(employee->txt[1], QStringLiteral("Pat Smith"));
        FocusTo(employee->txt[0]);
        Save(employee);
        QVERIFY(!employee->bDirty);

        // First vehicle, from the Employee screen's Alt+V: 20,000 with 7 % GST and 8 % PST
        // is 23,000; all year, 20,000 km of which 5,000 personal: standby charge
        // 2 % x 23,000 x 12 = 5,520, operating cost 0.16 x 5,000 = 800: 6,320.
        QTest::keyClick(employee->txt[0], Qt::Key_V, Qt::AltModifier);
        auto *vehicle = qobject_cast<Vehicle *>(OpenScreen(QStringLiteral("Vehicle")));
        QVERIFY(vehicle);
        ShowActive(vehicle);
        QCOMPARE(vehicle->windowTitle(), QStringLiteral("Vehicle Information - Pat Smith"));
        Type(vehicle->txt(Description), QStringLiteral("Blue sedan"));
        Type(vehicle->txt(Cost), QStringLiteral("20000"));
        QTest::mouseClick(vehicle->form()->cmdCalcTax, Qt::LeftButton);
        QCOMPARE(vehicle->txt(GST)->text(), QStringLiteral("1,400"));
        QCOMPARE(vehicle->txt(PST)->text(), QStringLiteral("1,600"));
        Type(vehicle->txt(TotalKmCur), QStringLiteral("20000"));
        Type(vehicle->txt(PersonalKmCur), QStringLiteral("5000"));
        FocusTo(vehicle->txt(Description));
        Save(vehicle);
        QCOMPARE(employee->lblTB[1]->text(), QStringLiteral("6,320"));

        // Second vehicle: 30,000 and taxes is 34,500; from 1 July, 184 days, 6 months;
        // 10,000 km of which 8,000 personal; 500 reimbursed: standby charge
        // 2 % x 34,500 x 6 - 500 = 3,640, operating cost 0.16 x 8,000 = 1,280: 4,920.
        QTest::keyClick(vehicle->txt(Description), Qt::Key_N, Qt::ControlModifier);
        Type(vehicle->txt(Description), QStringLiteral("Red coupe"));
        Type(vehicle->txt(Cost), QStringLiteral("30000"));
        QTest::mouseClick(vehicle->form()->cmdCalcTax, Qt::LeftButton);
        Type(vehicle->txt(DateAvailable), QStringLiteral("7/1/2001"));
        FocusTo(vehicle->txt(DateReturned));
        QCOMPARE(vehicle->txt(DaysCur)->text(), QStringLiteral("184"));
        Type(vehicle->txt(TotalKmCur), QStringLiteral("10000"));
        Type(vehicle->txt(PersonalKmCur), QStringLiteral("8000"));
        Type(vehicle->txt(SBCReimbCur), QStringLiteral("500"));
        FocusTo(vehicle->txt(Description));
        Save(vehicle);
        QVERIFY(prompts.shown.isEmpty());

        // The Employee screen: the saved vehicle selected, both in the year's total, and
        // the total over the 16 remaining pay periods: 11,240 / 16 = 702.50, shown 702.
        QCOMPARE(employee->lstVehicles->count(), 2);
        QVERIFY(employee->lstVehicles->currentItem()->text().startsWith(QStringLiteral("Red coupe ")));
        QCOMPARE(employee->lblTB[1]->text(), QStringLiteral("4,920"));
        QCOMPARE(employee->lblTBTotalCur->text(), QStringLiteral("11,240"));
        QCOMPARE(employee->lblTBPerPdCur->text(), QStringLiteral("702"));

        // Picking the other vehicle in the list shows its own benefit on both screens.
        const int blueRow = employee->lstVehicles->currentRow() == 0 ? 1 : 0;
        QListWidget *list = employee->lstVehicles;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(blueRow)).center());
        Settle();
        QCOMPARE(employee->lblTB[1]->text(), QStringLiteral("6,320"));
        QCOMPARE(vehicle->txt(Description)->text(), QStringLiteral("Blue sedan"));
        QVERIFY(prompts.shown.isEmpty());
    }
};

QTEST_MAIN(TestVehicleEndToEnd)
#include "tst_vehicle_endtoend.moc"
