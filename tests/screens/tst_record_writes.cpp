// Writes that fail because another workstation holds the database's write lock (a
// second real process): a failed New adds nothing and leaves nothing pending that a
// later save could write over the record shown before; a save answered Yes that fails
// keeps the user on the record with the edits on screen; and the Employee screen's
// figures stay those of the records as stored. On the file and on the server alike.
#include "EmployeeFixture.h"
#include "EngineTestSupport.h"
#include "WriteLock.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace {

// The command that opens each record screen on the current record.
void EditCommand(const QString &screen)
{
    if (screen == QLatin1String("Company"))
        Run(Commands().CompanyEdit);
    else if (screen == QLatin1String("Employee"))
        Run(Commands().EmployeeEdit);
    else
        Run(Commands().VehiclesEdit);
}

QLineEdit *Box(QWidget *screen, int index)
{
    return screen->findChild<QLineEdit *>(QStringLiteral("txt%1").arg(index));
}

void Retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Press(RecordScreen *screen, const char *button)
{
    screen->tbToolBar->findChild<QAction *>(QLatin1String(button))->trigger();
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Leaves a box as the Tab key does, so that what leaving it does runs.
void Leave(QLineEdit *box, QWidget *next)
{
    box->setFocus(Qt::TabFocusReason);
    Settle();
    next->setFocus(Qt::TabFocusReason);
    Settle();
}

const QString Locked = QStringLiteral("Couldn't update; currently locked by another user. (3260)");

// What each screen shows and stores: the name box and a second box whose stored value
// a wrong write would lose.
void ScreenColumns()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("nameBox");
    QTest::addColumn<QString>("nameField");
    QTest::addColumn<int>("keptBox");
    QTest::addColumn<QString>("keptField");
}

} // namespace

class TestRecordWrites : public QObject {
    Q_OBJECT
    EmployeeFixture f;

    RecordScreen *open(const QString &screenName)
    {
        EditCommand(screenName);
        RecordScreen *screen = OpenScreen(screenName);
        if (screen) {
            screen->activateWindow();
            (void)QTest::qWaitForWindowActive(screen);
        }
        return screen;
    }

    // The last box shown: the error box of a failed write, titled with the routine.
    void checkLockedMessage(const QString &routine)
    {
        QVERIFY(!f.prompts->shown.isEmpty());
        const MessageRequest &shown = f.prompts->shown.last();
        QCOMPARE(shown.title, routine);
        QVERIFY2(shown.text.startsWith(Locked), qPrintable(shown.text));
    }

    QString stored(const QString &table, const QString &field, const QString &name, const QString &nameField)
    {
        return f.storedText(table, field, nameField + QStringLiteral(" = '") + name + QLatin1Char('\''));
    }

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase() { ScreenFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("writes"));
        f.setUp();
        // Two records at each level: Acme and Beta; Ann and Bob of Acme; Alpha and Bravo of Ann.
        const int acme =
            f.addCompany({{QStringLiteral("Name1"), Value("Acme")}, {QStringLiteral("City"), Value("Ottawa")}});
        f.addCompany({{QStringLiteral("Name1"), Value("Beta")}, {QStringLiteral("City"), Value("Hull")}});
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"), {{QStringLiteral("FileNumber"), Value("A-17")}});
        f.addEmployee(acme, QStringLiteral("Bob"), {{QStringLiteral("FileNumber"), Value("B-2")}});
        f.addVehicle(acme, ann, QStringLiteral("Alpha"),
                     {{QStringLiteral("SerialNumber"), Value("SN-1")}, {QStringLiteral("Cost"), Money(20000)}},
                     {{QStringLiteral("TotalKm"), Value(30000)}, {QStringLiteral("PersonalKm"), Value(20000)}});
        f.addVehicle(acme, ann, QStringLiteral("Bravo"), {{QStringLiteral("SerialNumber"), Value("SN-2")}});
        f.reopen();
    }
    void cleanup() { f.tearDown(); }

    void aFailedNewLeavesTheRecordShownBeforeIntact_data()
    {
        ScreenColumns();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("routine");
        QTest::newRow("company") << "Company"
                                 << "Company" << 1 << "Name1" << 5 << "City"
                                 << "Acme"
                                 << "Ottawa"
                                 << "Company.NewCompany";
        QTest::newRow("employee") << "Employee"
                                  << "Employee" << 1 << "Name" << 0 << "FileNumber"
                                  << "Ann"
                                  << "A-17"
                                  << "Employee.NewEmployee";
        QTest::newRow("vehicle") << "Vehicle"
                                 << "Vehicle" << 0 << "Description" << 1 << "SerialNumber"
                                 << "Alpha"
                                 << "SN-1"
                                 << "Vehicle.NewVehicle";
    }
    void aFailedNewLeavesTheRecordShownBeforeIntact()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, table);
        QFETCH(int, nameBox);
        QFETCH(QString, nameField);
        QFETCH(int, keptBox);
        QFETCH(QString, keptField);
        QFETCH(QString, name);
        QFETCH(QString, kept);
        QFETCH(QString, routine);

        RecordScreen *screen = open(screenName);
        QVERIFY(screen);
        QCOMPARE(Box(screen, nameBox)->text(), name);
        const qsizetype records = f.count(table);
        {
            WriteLock lock;
            QVERIFY(lock.held());
            f.prompts->answer(MsgAnswer::OK);
            Press(screen, "New");
            QCOMPARE(f.prompts->shown.size(), 1);
            checkLockedMessage(routine);
        }
        QCOMPARE(f.count(table), records);
        // The screen shows the record that stays current, as stored.
        QVERIFY(screen->isVisible());
        QCOMPARE(Box(screen, nameBox)->text(), name);
        QCOMPARE(Box(screen, keptBox)->text(), kept);
        QVERIFY(!screen->bDirty);

        // Opened again, it shows the stored record, not the one that could not be
        // written; a save then changes exactly what the user changed.
        EditCommand(screenName);
        QCOMPARE(Box(screen, nameBox)->text(), name);
        QCOMPARE(Box(screen, keptBox)->text(), kept);
        Retype(Box(screen, nameBox), QStringLiteral("Renamed"));
        Press(screen, "Save");
        QCOMPARE(f.prompts->shown.size(), 1);
        QCOMPARE(f.count(table), records);
        QCOMPARE(stored(table, keptField, QStringLiteral("Renamed"), nameField), kept);
        QCOMPARE(stored(table, nameField, name, nameField), QStringLiteral("<no record>"));
    }

    void aFailedSaveAnsweredYesStaysOnTheRecordWithTheEdits_data()
    {
        ScreenColumns();
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondKept");
        QTest::addColumn<QString>("routine");
        QTest::newRow("company") << "Company"
                                 << "Company" << 1 << "Name1" << 5 << "City"
                                 << "Acme"
                                 << "Beta"
                                 << "Hull"
                                 << "Company.UpdateCompany";
        QTest::newRow("employee") << "Employee"
                                  << "Employee" << 1 << "Name" << 0 << "FileNumber"
                                  << "Ann"
                                  << "Bob"
                                  << "B-2"
                                  << "Employee.UpdateEmployee";
        QTest::newRow("vehicle") << "Vehicle"
                                 << "Vehicle" << 0 << "Description" << 1 << "SerialNumber"
                                 << "Alpha"
                                 << "Bravo"
                                 << "SN-2"
                                 << "Vehicle.UpdateVehicle";
    }
    void aFailedSaveAnsweredYesStaysOnTheRecordWithTheEdits()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, table);
        QFETCH(int, nameBox);
        QFETCH(QString, nameField);
        QFETCH(int, keptBox);
        QFETCH(QString, keptField);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, secondKept);
        QFETCH(QString, routine);

        RecordScreen *screen = open(screenName);
        QVERIFY(screen);
        QCOMPARE(Box(screen, nameBox)->text(), first);
        const QString before = stored(table, keptField, first, nameField);
        Retype(Box(screen, keptBox), QStringLiteral("Typed"));
        {
            WriteLock lock;
            QVERIFY(lock.held());
            f.prompts->answer(MsgAnswer::Yes);
            f.prompts->answer(MsgAnswer::OK);
            Press(screen, "Next");
            QCOMPARE(f.prompts->shown.size(), 2);
            QCOMPARE(f.prompts->shown[0].text,
                     QStringLiteral("Do you want to save changes to %1 record?").arg(screenName));
            checkLockedMessage(routine);
        }
        // No move: the same record with the edit still on screen, and nothing stored.
        QCOMPARE(Box(screen, nameBox)->text(), first);
        QCOMPARE(Box(screen, keptBox)->text(), QStringLiteral("Typed"));
        QVERIFY(screen->bDirty);
        QCOMPARE(stored(table, keptField, first, nameField), before);

        // Once the other workstation is done, Save stores the edit on that record.
        Press(screen, "Save");
        QCOMPARE(f.prompts->shown.size(), 2);
        QVERIFY(!screen->bDirty);
        QCOMPARE(stored(table, keptField, first, nameField), QStringLiteral("Typed"));
        QCOMPARE(stored(table, keptField, second, nameField), secondKept);
    }

    // A province typed but not saved does not make the employee a Quebec one on screen.
    void afterAFailedEmployeeSaveTheFiguresFollowTheStoredEmployee()
    {
        Employee *screen = f.edit();
        QVERIFY(screen);
        QVERIFY(screen->lblTB[3]->isHidden());
        screen->comProv->lineEdit()->selectAll();
        QTest::keyClicks(screen->comProv->lineEdit(), QStringLiteral("QC"));
        QVERIFY(screen->bDirty);
        {
            WriteLock lock;
            QVERIFY(lock.held());
            f.prompts->answer(MsgAnswer::OK);
            Press(screen, "Save");
            checkLockedMessage(QStringLiteral("Employee.UpdateEmployee"));
        }
        // Pay periods left: the figures are computed again, for an Ontario employee.
        Leave(screen->txt[2], screen->txt[3]);
        QVERIFY(screen->lblTB[3]->isHidden());
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("Prov"), QStringLiteral("Name = 'Ann'")),
                 QStringLiteral("ON"));

        Press(screen, "Save");
        QVERIFY(!screen->lblTB[3]->isHidden());
        QCOMPARE(f.storedText(QStringLiteral("Employee"), QStringLiteral("Prov"), QStringLiteral("Name = 'Ann'")),
                 QStringLiteral("QC"));
    }

    // A cost typed but not saved does not enter the employee's figures.
    void afterAFailedVehicleSaveTheFiguresFollowTheStoredVehicle()
    {
        Employee *employee = f.edit();
        QVERIFY(employee);
        // 2 % x 20,000 x 12 = 4,800, plus 20,000 km x 0.16 = 3,200.
        QCOMPARE(employee->lblTB[1]->text(), QStringLiteral("8,000"));
        RecordScreen *vehicle = open(QStringLiteral("Vehicle"));
        QVERIFY(vehicle);
        QCOMPARE(Box(vehicle, 0)->text(), QStringLiteral("Alpha"));
        Retype(Box(vehicle, 4), QStringLiteral("30000"));
        {
            WriteLock lock;
            QVERIFY(lock.held());
            f.prompts->answer(MsgAnswer::OK);
            Press(vehicle, "Save");
            checkLockedMessage(QStringLiteral("Vehicle.UpdateVehicle"));
        }
        QVERIFY(vehicle->bDirty);
        employee->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(employee));
        Leave(employee->txt[2], employee->txt[3]);
        QCOMPARE(employee->lblTB[1]->text(), QStringLiteral("8,000"));

        // Saved once the lock has gone: 2 % x 30,000 x 12 = 7,200, plus 3,200.
        Press(vehicle, "Save");
        QVERIFY(!vehicle->bDirty);
        QCOMPARE(employee->lblTB[1]->text(), QStringLiteral("10,400"));
    }
};

QTEST_MAIN(TestRecordWrites)
#include "tst_record_writes.moc"
