// The Employee screen's vehicle list together with the Vehicle screen: a click asks
// about the Vehicle screen's unsaved changes first, a double click opens it on the
// line's vehicle.
#include "CurrentBenefitTerms.h"
#include "EmployeeBenefit.h"
#include "EmployeeFixture.h"
#include "EngineTestSupport.h"
#include "ScriptedPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QToolBar>

namespace {

void Type(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

void Retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

class TestEmployeeVehicles : public QObject {
    Q_OBJECT
    EmployeeFixture f;


  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase() { EmployeeFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("employee_vehicles"));
        f.setUp();
    }
    void cleanup() { f.tearDown(); }

    // A click on a line first asks about the Vehicle screen's unsaved changes; a double
    // click opens the Vehicle screen on the line's vehicle.
    void vehicleListWithTheVehicleScreen()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        const int alpha = f.addVehicle(company, ann, QStringLiteral("Alpha"));
        const int beta = f.addVehicle(company, ann, QStringLiteral("Beta"));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        const auto vehicleNumber = [] { return CLngX(VehicleSet->field(QStringLiteral("VehicleNumber"))); };
        const QRect betaLine = screen->lstVehicles->visualItemRect(screen->lstVehicles->item(1));
        // A double click as the system delivers it: a click, then the double click.
        QTest::mouseClick(screen->lstVehicles->viewport(), Qt::LeftButton, {}, betaLine.center());
        QTest::mouseDClick(screen->lstVehicles->viewport(), Qt::LeftButton, {}, betaLine.center());
        QTest::mouseRelease(screen->lstVehicles->viewport(), Qt::LeftButton, {}, betaLine.center());
        QTRY_VERIFY(OpenScreen(QStringLiteral("Vehicle")));
        RecordScreen *vehicleScreen = OpenScreen(QStringLiteral("Vehicle"));
        QCOMPARE(vehicleNumber(), beta);
        auto *description = vehicleScreen->findChild<QLineEdit *>(QStringLiteral("txt0"));
        QVERIFY(description);
        QCOMPARE(description->text(), QStringLiteral("Beta"));
        QTRY_COMPARE(screen->lstVehicles->currentRow(), 1);

        Type(description, QStringLiteral(" 2"));
        QVERIFY(vehicleScreen->bDirty);
        f.prompts->answer(MsgAnswer::Cancel);
        screen->lstVehicles_Click(0);
        QCOMPARE(f.prompts->texts(), QStringList{QStringLiteral("Do you want to save changes to Vehicle record?")});
        QCOMPARE(vehicleNumber(), beta);
        QCOMPARE(screen->lstVehicles->currentRow(), 1);
        // Still unsaved: a double click does nothing more.
        screen->lstVehicles_DblClick(0);
        QCOMPARE(vehicleNumber(), beta);

        f.prompts->answer(MsgAnswer::No);
        screen->lstVehicles_Click(0);
        QCOMPARE(vehicleNumber(), alpha);
        QCOMPARE(screen->lstVehicles->currentRow(), 0);
        QCOMPARE(description->text(), QStringLiteral("Alpha"));
        QCOMPARE(f.storedText(QStringLiteral("Vehicle"), QStringLiteral("Description"), f.vehicle(beta)),
                 QStringLiteral("Beta"));
    }
    // Saving a vehicle on the Vehicle screen rebuilds this screen's list and recomputes
    // its figures from what was stored.
    void savingAVehicleRefreshesTheList()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        const int alpha =
            f.addVehicle(company, ann, QStringLiteral("Alpha"), {{QStringLiteral("Cost"), Money(20000)}},
                         {{QStringLiteral("TotalKm"), Value(30000)}, {QStringLiteral("PersonalKm"), Value(20000)}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        // 2 % x 20,000 x 12 = 4,800, plus 20,000 km x 0.16.
        QCOMPARE(screen->lblTB[1]->text(), QStringLiteral("8,000"));

        f.window->action(QStringLiteral("mnuVehiclesEdit"))->trigger();
        RecordScreen *vehicleScreen = OpenScreen(QStringLiteral("Vehicle"));
        QVERIFY(vehicleScreen);
        Retype(vehicleScreen->findChild<QLineEdit *>(QStringLiteral("txt0")), QStringLiteral("Coupe"));
        Retype(vehicleScreen->findChild<QLineEdit *>(QStringLiteral("txt4")), QStringLiteral("30000"));
        vehicleScreen->findChild<QLineEdit *>(QStringLiteral("txt0"))->setFocus();
        vehicleScreen->findChild<QAction *>(QStringLiteral("Save"))->trigger();
        QVERIFY(!vehicleScreen->bDirty);

        QVERIFY(screen->lstVehicles->item(0)->text().startsWith(QStringLiteral("Coupe ")));
        QCOMPARE(screen->lstVehicles->currentRow(), 0);
        // 2 % x 30,000 x 12 = 7,200, plus 3,200.
        QCOMPARE(screen->lblTB[1]->text(), QStringLiteral("10,400"));
        QCOMPARE(FormatDollars(CalcTB(*VehicleSet, true, CurrentBenefitTerms())), QStringLiteral("10,400"));
        QCOMPARE(screen->lblTBTotalCur->text(), QStringLiteral("10,400"));
        QCOMPARE(CLngX(f.stored(QStringLiteral("Employee"), QStringLiteral("CurrentVehicleNumber"),
                                QStringLiteral("EmployeeNumber = %1").arg(ann))),
                 alpha);
        QVERIFY(!screen->bDirty);
    }

    // A new employee saved under a name: the Vehicle screen's caption carries the name,
    // also when that screen was open on the previous employee.
    void vehicleCaptionFollowsASavedNewEmployee()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.addVehicle(company, ann, QStringLiteral("Alpha"));
        f.reopen();
        f.window->action(QStringLiteral("mnuVehiclesEdit"))->trigger();
        QPointer<RecordScreen> vehicleScreen = OpenScreen(QStringLiteral("Vehicle"));
        QVERIFY(vehicleScreen);
        QCOMPARE(vehicleScreen->windowTitle(), QStringLiteral("Vehicle Information - Ann"));

        Employee *screen = f.create();
        QVERIFY(screen);
        Retype(screen->txt[1], QStringLiteral("Bob Salesman"));
        screen->tbToolBar->findChild<QAction *>(QStringLiteral("Save"))->trigger();
        QVERIFY(!screen->bDirty);
        QVERIFY(vehicleScreen);
        QCOMPARE(vehicleScreen->windowTitle(), QStringLiteral("Vehicle Information - Bob Salesman"));
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Bob Salesman"));

        f.window->action(QStringLiteral("mnuVehiclesNew"))->trigger();
        QVERIFY(OpenScreen(QStringLiteral("Vehicle"))->isVisible());
        QCOMPARE(OpenScreen(QStringLiteral("Vehicle"))->windowTitle(),
                 QStringLiteral("Vehicle Information - Bob Salesman"));
    }
};

QTEST_MAIN(TestEmployeeVehicles)
#include "tst_employee_vehicles.moc"
