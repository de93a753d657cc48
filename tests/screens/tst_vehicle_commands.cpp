// The Vehicle screen reached through the main window's commands: opened by Vehicles
// Edit from the menu and the other screens' "Vehicles" buttons, deleting through
// Vehicles Delete, an abandoned vehicle without a description discarded without a
// question, and the screen's own buttons for the Company and Employee screens.
#include "VehicleFixture.h"

#include "Commands.h"
#include "MainScrn.h"
#include "Provinces.h"

using namespace VehicleTest;
using namespace VehicleBox;

// Each test gets a new main window and a fresh database in a temporary home directory, and reaches
// the Vehicle screen through commands, menus and other screens.
class TestVehicleCommands : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Created in init and destroyed last in cleanup, after the screens are released and the
    // database is closed.
    std::unique_ptr<MainScrn> m_window;

    // Null when no "Vehicle" screen is open or the open one is not a Vehicle.
    static Vehicle *Screen() { return qobject_cast<Vehicle *>(OpenScreen(QStringLiteral("Vehicle"))); }

  private slots:
    void initTestCase()
    {
        PinEnvironment(m_home);
        ProvSetup();
    }

    void init()
    {
        ResetDbHooks();
        // The window is created before the database, which comes fresh for each test.
        m_window = std::make_unique<MainScrn>();
        FreshDatabase(m_home);
    }

    void cleanup()
    {
        // Screens are released before the database closes, so none is left holding it.
        ReleaseOpenScreens();
        CloseAppDatabase();
        m_window.reset();
    }

    void vehiclesEditOpensOnANewVehicleWhenThereIsNone()
    {
        ScriptedPrompts prompts;
        m_window->action(QStringLiteral("mnuVehiclesEdit"))->trigger();
        Vehicle *screen = Screen();
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Vehicle Information - Pat Smith"));
        QCOMPARE(screen->txt(Description)->text(), QStringLiteral("(Unnamed vehicle)"));
        // The new vehicle is written as a record at once: the count is 1 and no question was
        // asked.
        QCOMPARE(VehicleCount(), 1);
        QVERIFY(prompts.shown.isEmpty());
    }

    void vehiclesEditKeepsUnsavedEdits()
    {
        ScriptedPrompts prompts;
        AddVehicle(QStringLiteral("Alpha"), QDate(2000, 3, 1));
        Run(Commands().VehiclesEdit);
        Vehicle *screen = Screen();
        QCOMPARE(screen->txt(Description)->text(), QStringLiteral("Alpha"));
        screen->txt(SerialNumber)->setText(QStringLiteral("typed"));
        // A second Vehicles Edit brings the same screen forward without reloading it, so the typed
        // serial number survives and no save question is asked.
        Run(Commands().VehiclesEdit);
        QCOMPARE(Screen(), screen);
        QCOMPARE(screen->txt(SerialNumber)->text(), QStringLiteral("typed"));
        QVERIFY(prompts.shown.isEmpty());
    }

    void otherScreensVehiclesButtonsOpenIt_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::newRow("Company screen") << "Company";
        QTest::newRow("Employee screen") << "Employee";
    }
    void otherScreensVehiclesButtonsOpenIt()
    {
        QFETCH(QString, screenName);
        ScriptedPrompts prompts;
        AddVehicle(QStringLiteral("Alpha"), QDate(2000, 3, 1));
        RecordScreen *other = BringScreenForward(screenName);
        QVERIFY(other);
        // The other screen must show a record before its Vehicles button is used.
        other->ShowRecord();
        other->findChild<QAction *>(QStringLiteral("Vehicles"))->trigger();
        Vehicle *screen = Screen();
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(screen->txt(Description)->text(), QStringLiteral("Alpha"));
    }

    void deleteAsksAndShowsTheNextVehicle()
    {
        ScriptedPrompts prompts;
        AddVehicle(QStringLiteral("Alpha"), QDate(2000, 3, 1));
        AddVehicle(QStringLiteral("Bravo"), QDate(2000, 2, 1));
        OpenVehicleRecordset();
        Run(Commands().VehiclesEdit);
        Vehicle *screen = Screen();
        ShowActive(screen);
        QCOMPARE(screen->txt(Description)->text(), QStringLiteral("Alpha"));

        prompts.answer(MsgAnswer::No);
        // Ctrl+D asks the delete question; answering No leaves both vehicles.
        QTest::keyClick(screen->txt(Description), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("OK to delete the current vehicle?")});
        QCOMPARE(VehicleCount(), 2);

        prompts.answer(MsgAnswer::Yes);
        Button(screen, "Delete")->trigger();
        QCOMPARE(VehicleCount(), 1);
        QCOMPARE(screen->txt(Description)->text(), QStringLiteral("Bravo"));
        QVERIFY(screen->isVisible());

        prompts.answer(MsgAnswer::Yes);
        Button(screen, "Delete")->trigger();
        QCOMPARE(VehicleCount(), 0);
        // Deleting the last vehicle closes the screen, since no record is left to show.
        QVERIFY(!screen->isVisible());
    }

    void abandonedVehicleWithoutDescriptionIsDiscarded()
    {
        ScriptedPrompts prompts;
        // A vehicle with an empty description is shown under the placeholder name.
        AddVehicle(QString(), QDate(2000, 3, 1));
        const int kept = AddVehicle(QStringLiteral("Bravo"), QDate(2000, 2, 1));
        OpenVehicleRecordset();
        Run(Commands().VehiclesEdit);
        Vehicle *screen = Screen();
        // Shown under the placeholder name, which counts as a change.
        QCOMPARE(screen->txt(Description)->text(), QStringLiteral("(Unnamed vehicle)"));
        QVERIFY(screen->bDirty);

        prompts.answer(MsgAnswer::No);
        Button(screen, "Next")->trigger();
        // Deleted without the delete question; the cursor already stands on the last
        // vehicle, so Next goes no further.
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Do you want to save changes to Vehicle record?")});
        QCOMPARE(VehicleCount(), 1);
        QCOMPARE(CurrentVehicleNumber(), kept);
        QCOMPARE(screen->txt(Description)->text(), QStringLiteral("Bravo"));
        // The flag for the silent delete is false again once the vehicle has been discarded.
        QVERIFY(!bSilentDelete);
    }

    void companiesAndEmployeesButtonsOpenTheirScreens()
    {
        ScriptedPrompts prompts;
        AddVehicle(QStringLiteral("Alpha"), QDate(2000, 3, 1));
        Run(Commands().VehiclesEdit);
        Vehicle *screen = Screen();
        ShowActive(screen);
        screen->txt(SerialNumber)->setText(QStringLiteral("typed"));

        // The Employee Edit command asks about the vehicle's changes first.
        prompts.answer(MsgAnswer::Cancel);
        // Alt+E runs Employee Edit; answering Cancel to the save question abandons the command, so
        // no Employee screen opens.
        QTest::keyClick(screen->txt(SerialNumber), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Do you want to save changes to Vehicle record?")});
        QVERIFY(!OpenScreen(QStringLiteral("Employee")));

        // Yes saves the typed serial number before the Employee screen opens.
        prompts.answer(MsgAnswer::Yes);
        Button(screen, "Employees")->trigger();
        QVERIFY(OpenScreen(QStringLiteral("Employee")));
        QCOMPARE(Stored(CurrentVehicleNumber(), QStringLiteral("SerialNumber")), Value(QStringLiteral("typed")));

        // The record was saved, so Alt+C opens the Company screen with no new question and the
        // count stays at 2.
        QTest::keyClick(screen->txt(SerialNumber), Qt::Key_C, Qt::AltModifier);
        QVERIFY(OpenScreen(QStringLiteral("Company")));
        QCOMPARE(prompts.shown.size(), 2);
    }
};

QTEST_MAIN(TestVehicleCommands)
#include "tst_vehicle_commands.moc"
