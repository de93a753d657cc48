// Two workstations on one database: another copy of the program (a second process,
// screens_workstation) saves or deletes the record this program shows on its Company,
// Employee or Vehicle screen. This program's save then finds the change, says so and
// does what the user chooses: save over it, show the record as stored, or go back to
// editing. A save that nothing came between asks nothing. On the file and on the
// server alike.
#include "DatabaseLocation.h"
#include "EmployeeFixture.h"
#include "EngineTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QToolBar>
#include <optional>

namespace {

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
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Press(RecordScreen *screen, const char *button)
{
    screen->tbToolBar->findChild<QAction *>(QLatin1String(button))->trigger();
}

// The other workstation: the program in a second process, on the same database (the
// server's year as TOLVANE_DATABASE names it, else the program folder's file). Gives
// what it printed: the boxes it showed, then "saved", "deleted" or "not saved".
QStringList OtherWorkstation(const QStringList &arguments)
{
    QProcess other;
    if (IsServerLocation(DatabasePath)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TOLVANE_DATABASE"), DatabasePath);
        other.setProcessEnvironment(environment);
    }
    other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/screens_workstation"), arguments);
    if (!other.waitForFinished(60000)) {
        other.kill();
        other.waitForFinished();
        return {QStringLiteral("timed out")};
    }
    return QString::fromLocal8Bit(other.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const QString ChangedTitle = QStringLiteral("Changed on Another Workstation");
const QString DeletedTitle = QStringLiteral("Deleted on Another Workstation");

QString ChangedText(const QString &record)
{
    return QStringLiteral("This %1 was changed on another workstation after you opened it.\n\n"
                          "Yes: save what is on your screen, replacing the other workstation's changes.\n"
                          "No: show the %1 as it is now stored; your changes are lost.\n"
                          "Cancel: go back to editing without saving.")
        .arg(record);
}

QString DeletedText(const QString &record)
{
    return QStringLiteral("This %1 was deleted on another workstation after you opened it, so your changes cannot "
                          "be saved.\n\n"
                          "OK: close the %1; your changes are lost.\n"
                          "Cancel: go back to editing without saving.")
        .arg(record);
}

// Each screen, the box and field the other workstation changes, and the box and field
// this one changes, with the values stored before.
void ScreenColumns()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<int>("theirBox");
    QTest::addColumn<QString>("theirField");
    QTest::addColumn<QString>("theirsBefore");
    QTest::addColumn<QString>("theirText");
    QTest::addColumn<int>("myBox");
    QTest::addColumn<QString>("myField");
    QTest::addColumn<QString>("mineBefore");
    QTest::addColumn<QString>("myText");
    QTest::addColumn<QString>("myShown"); // myText as the box shows it once left
}

// The three screens' rows; with `answer`, each row carries it in a last column.
void ScreenRows(const char *suffix = "", std::optional<int> answer = std::nullopt)
{
    const auto row = [&](const char *name) -> QTestData & {
        QTestData &data = QTest::addRow("%s%s", name, suffix);
        return data;
    };
    const auto withAnswer = [&](QTestData &data) {
        if (answer)
            data << *answer;
    };
    withAnswer(row("company") << "Company" << 5 << "City"
                              << "Ottawa"
                              << "Hull" << 1 << "Name1"
                              << "Acme"
                              << "Acme Leasing"
                              << "Acme Leasing");
    withAnswer(row("employee") << "Employee" << 0 << "FileNumber"
                               << "A-17"
                               << "A-99" << 1 << "Name"
                               << "Ann"
                               << "Annie"
                               << "Annie");
    // Their new description, then this workstation's new cost.
    withAnswer(row("vehicle") << "Vehicle" << 0 << "Description"
                              << "Alpha"
                              << "Alpha GT" << 4 << "Cost"
                              << "20000"
                              << "25000"
                              << "25,000");
}

} // namespace

class TestWorkstationSaves : public QObject {
    Q_OBJECT
    EmployeeFixture f;
    int m_company = 0;
    int m_employee = 0;
    int m_vehicle = 0;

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

    QString where(const QString &screenName) const
    {
        if (screenName == QLatin1String("Company"))
            return QStringLiteral("CompanyNumber = %1").arg(m_company);
        if (screenName == QLatin1String("Employee"))
            return QStringLiteral("EmployeeNumber = %1").arg(m_employee);
        return QStringLiteral("VehicleNumber = %1").arg(m_vehicle);
    }

    QString stored(const QString &screenName, const QString &field)
    {
        return f.storedText(screenName, field, where(screenName));
    }

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase() { ScreenFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("saves"));
        f.setUp();
        m_company = f.addCompany({{QStringLiteral("Name1"), Value("Acme")}, {QStringLiteral("City"), Value("Ottawa")}});
        m_employee =
            f.addEmployee(m_company, QStringLiteral("Ann"), {{QStringLiteral("FileNumber"), Value("A-17")}});
        m_vehicle = f.addVehicle(m_company, m_employee, QStringLiteral("Alpha"), {{QStringLiteral("Cost"), Money(20000)}});
        f.reopen();
    }
    void cleanup() { f.tearDown(); }

    void aSaveAfterAnotherWorkstationsSaveAsksAndDoesWhatTheUserChose_data()
    {
        ScreenColumns();
        QTest::addColumn<int>("answer");
        ScreenRows(" saved over", MsgAnswer::Yes);
        ScreenRows(" shown as stored", MsgAnswer::No);
        ScreenRows(" back to editing", MsgAnswer::Cancel);
    }
    void aSaveAfterAnotherWorkstationsSaveAsksAndDoesWhatTheUserChose()
    {
        QFETCH(QString, screenName);
        QFETCH(int, theirBox);
        QFETCH(QString, theirField);
        QFETCH(QString, theirsBefore);
        QFETCH(QString, theirText);
        QFETCH(int, myBox);
        QFETCH(QString, myField);
        QFETCH(QString, mineBefore);
        QFETCH(QString, myText);
        QFETCH(QString, myShown);
        QFETCH(int, answer);

        RecordScreen *screen = open(screenName);
        QVERIFY(screen);
        QCOMPARE(Box(screen, theirBox)->text(), theirsBefore);

        // The other workstation saves first; it was asked nothing.
        const QStringList other = OtherWorkstation({screenName, QString::number(theirBox), theirText});
        QCOMPARE(other, QStringList{QStringLiteral("saved")});
        QCOMPARE(stored(screenName, theirField), theirText);

        Retype(Box(screen, myBox), myText);
        QVERIFY(screen->bDirty);
        f.prompts->answer(answer);
        Press(screen, "Save");

        QCOMPARE(f.prompts->shown.size(), 1);
        const MessageRequest &asked = f.prompts->shown.first();
        QCOMPARE(asked.title, ChangedTitle);
        QCOMPARE(asked.text, ChangedText(screenName.toLower()));
        QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(asked.icon, MsgIcon::Exclamation);
        // Pressing Enter neither loses the edits nor writes over the other workstation's.
        QCOMPARE(asked.defaultButton, 3);

        if (answer == MsgAnswer::Yes) {
            // What is on the screen is stored, all of it.
            QCOMPARE(stored(screenName, myField), myText);
            QCOMPARE(stored(screenName, theirField), theirsBefore);
            QVERIFY(!screen->bDirty);
        } else if (answer == MsgAnswer::No) {
            // The record as the other workstation stored it, on the file and on screen.
            QCOMPARE(stored(screenName, myField), mineBefore);
            QCOMPARE(stored(screenName, theirField), theirText);
            QCOMPARE(Box(screen, theirBox)->text(), theirText);
            QVERIFY(Box(screen, myBox)->text() != myShown);
            QVERIFY(!screen->bDirty);
        } else {
            // Nothing written; the edit is still on screen, to be saved or dropped.
            QCOMPARE(stored(screenName, myField), mineBefore);
            QCOMPARE(stored(screenName, theirField), theirText);
            QCOMPARE(Box(screen, myBox)->text(), myShown);
            QCOMPARE(Box(screen, theirBox)->text(), theirsBefore);
            QVERIFY(screen->bDirty);
            QVERIFY(screen->isVisible());
        }

        // Once answered, the screen's save expects the record as now stored, so the next
        // save asks nothing; back to editing, the other workstation's change is still
        // there to be asked about.
        if (answer == MsgAnswer::Cancel)
            f.prompts->answer(MsgAnswer::Yes);
        Retype(Box(screen, myBox), myText + QStringLiteral("2"));
        Press(screen, "Save");
        QCOMPARE(f.prompts->shown.size(), answer == MsgAnswer::Cancel ? 2 : 1);
        QCOMPARE(stored(screenName, myField), myText + QStringLiteral("2"));
        QCOMPARE(stored(screenName, theirField), answer == MsgAnswer::No ? theirText : theirsBefore);
    }

    void aSaveThatNothingCameBetweenAsksNothing_data()
    {
        ScreenColumns();
        ScreenRows();
    }
    void aSaveThatNothingCameBetweenAsksNothing()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, theirField);
        QFETCH(QString, theirsBefore);
        QFETCH(int, myBox);
        QFETCH(QString, myField);
        QFETCH(QString, myText);

        RecordScreen *screen = open(screenName);
        QVERIFY(screen);
        Retype(Box(screen, myBox), myText);
        Press(screen, "Save");
        QCOMPARE(f.prompts->texts(), QStringList());
        QCOMPARE(stored(screenName, myField), myText);
        QCOMPARE(stored(screenName, theirField), theirsBefore);
        QVERIFY(!screen->bDirty);
        // Saved once, the screen expects what it wrote: the next save asks nothing either.
        Retype(Box(screen, myBox), myText + QStringLiteral("2"));
        Press(screen, "Save");
        QCOMPARE(f.prompts->texts(), QStringList());
        QCOMPARE(stored(screenName, myField), myText + QStringLiteral("2"));
    }

    // A vehicle's save stores it as its employee's current vehicle: this program's own
    // write, not another workstation's, so the open Employee screen's save asks nothing.
    void anEmployeeSaveAfterThisProgramsVehicleSaveAsksNothing()
    {
        Employee *employee = f.edit();
        QVERIFY(employee);
        RecordScreen *vehicle = open(QStringLiteral("Vehicle"));
        QVERIFY(vehicle);
        Retype(Box(vehicle, 4), QStringLiteral("25000"));
        Press(vehicle, "Save");
        QCOMPARE(f.prompts->texts(), QStringList());
        QCOMPARE(CLngX(f.stored(QStringLiteral("Employee"), QStringLiteral("CurrentVehicleNumber"), where("Employee"))),
                 m_vehicle);

        Retype(Box(employee, 1), QStringLiteral("Annie"));
        Press(employee, "Save");
        QCOMPARE(f.prompts->texts(), QStringList());
        QCOMPARE(stored(QStringLiteral("Employee"), QStringLiteral("Name")), QStringLiteral("Annie"));
    }

    // A company that stops being a dealership clears its employees' salesperson flags:
    // again this program's own write, which the Employee screen's save must not ask about.
    void anEmployeeSaveAfterThisProgramsCompanyCascadeAsksNothing()
    {
        AppDb().Execute(QStringLiteral("UPDATE Company SET Dealership = 1 WHERE CompanyNumber = %1").arg(m_company));
        AppDb().Execute(
            QStringLiteral("UPDATE Employee SET Salesperson = 1 WHERE EmployeeNumber = %1").arg(m_employee));
        f.reopen();
        Employee *employee = f.edit();
        QVERIFY(employee);
        RecordScreen *company = open(QStringLiteral("Company"));
        QVERIFY(company);
        auto *dealership = company->findChild<QCheckBox *>(QStringLiteral("chkDealership"));
        QVERIFY(dealership && dealership->isChecked());
        dealership->click();
        f.prompts->answer(MsgAnswer::Yes);
        Press(company, "Save");
        QCOMPARE(f.prompts->shown.size(), 1);
        QCOMPARE(f.prompts->shown.first().title, QStringLiteral("Fire All Salespeople?"));
        QCOMPARE(stored(QStringLiteral("Employee"), QStringLiteral("Salesperson")), QStringLiteral("False"));

        Retype(Box(employee, 1), QStringLiteral("Annie"));
        Press(employee, "Save");
        QCOMPARE(f.prompts->shown.size(), 1);
        QCOMPARE(stored(QStringLiteral("Employee"), QStringLiteral("Name")), QStringLiteral("Annie"));
        QCOMPARE(stored(QStringLiteral("Employee"), QStringLiteral("Salesperson")), QStringLiteral("False"));
    }

    void aSaveOfARecordDeletedOnAnotherWorkstationSaysSo_data()
    {
        ScreenColumns();
        QTest::addColumn<int>("answer");
        ScreenRows(" let go", MsgAnswer::OK);
        ScreenRows(" back to editing", MsgAnswer::Cancel);
    }
    void aSaveOfARecordDeletedOnAnotherWorkstationSaysSo()
    {
        QFETCH(QString, screenName);
        QFETCH(int, myBox);
        QFETCH(QString, myText);
        QFETCH(QString, myShown);
        QFETCH(int, answer);

        RecordScreen *screen = open(screenName);
        QVERIFY(screen);
        QCOMPARE(OtherWorkstation({screenName, QStringLiteral("delete")}).last(), QStringLiteral("deleted"));
        QCOMPARE(f.count(screenName, where(screenName)), 0);

        Retype(Box(screen, myBox), myText);
        f.prompts->answer(answer);
        Press(screen, "Save");
        QCOMPARE(f.prompts->shown.size(), 1);
        const MessageRequest &told = f.prompts->shown.first();
        QCOMPARE(told.title, DeletedTitle);
        QCOMPARE(told.text, DeletedText(screenName.toLower()));
        QCOMPARE(told.buttons, MsgButtons::OKCancel);
        QCOMPARE(told.defaultButton, 2);

        // Nothing comes back to life: the record stays deleted.
        QCOMPARE(f.count(screenName), 0);
        if (answer == MsgAnswer::OK) {
            QVERIFY(!screen->isVisible());
            QVERIFY(!screen->bDirty);
        } else {
            QVERIFY(screen->isVisible());
            QVERIFY(screen->bDirty);
            QCOMPARE(Box(screen, myBox)->text(), myShown);
        }
    }
};

QTEST_MAIN(TestWorkstationSaves)
#include "tst_workstation_saves.moc"
