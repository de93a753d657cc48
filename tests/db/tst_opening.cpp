// Opening this year's database at start-up: creation, bring-forward of last year's
// file, the current company, the module routines on the three record sets, and the
// files that cannot be opened.
#include "CompanyRoutines.h"
#include "DbHooks.h"
#include "DbState.h"
#include "DbTestSupport.h"
#include "EmployeeRoutines.h"
#include "EngineTestSupport.h"
#include "LockWait.h"
#include "OpenDatabase.h"
#include "OtherProgram.h"
#include "ProgramState.h"
#include "RollForward.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TblSetup.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

// Records what the database hooks report; init() clears it and points every hook at it, so each
// test sees only the calls made by its own OpenDatabase and the routines after it. One hook
// appends to both employeeNames and counts, so their entries pair up by index.
struct Seen {
    QStringList captions;
    QStringList employeeNames;
    QStringList counts;
    QStringList vehicleCaptions;
    // Each of these three counts the calls of one refresh or show hook.
    int employeeForm = 0;
    int vehicleLists = 0;
    int vehicleForm = 0;
};

// Adds one row through a dynaset: AddNew starts it, each listed field is set in turn, and Update
// writes it. Fields not listed are left to the table's own handling of a new record.
void AddRecord(Database &db, const QString &table, const QList<std::pair<QString, Value>> &values)
{
    auto set = db.OpenRecordset(table, RecordsetType::Dynaset);
    set->AddNew();
    for (const auto &[field, value] : values)
        set->setField(field, value);
    set->Update();
}

// Wraps an amount as Currency. The rows read back raw from the file hold such amounts as
// ten-thousandths, so Money(28000) appears there as 280000000.
Value Money(double dollars)
{
    return Value(Currency::fromDouble(dollars));
}

} // namespace

class TestOpening : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_home;
    Seen m_seen;

    // Every file a test uses lives in the current temporary home, and init() replaces that home
    // before each test.
    QString file(const QString &name) const { return m_home->filePath(name); }
    // This year's file name carries 2001, the same year every expected caption and message shows
    // as "Tolvane (2001)".
    QString thisYear() const { return file(QStringLiteral("Tlv2001.mdb")); }

    // A database with the current structure, filled by `fill`, closed again.
    void makeDatabase(const QString &path, const std::function<void(Database &)> &fill)
    {
        // Sets the program-wide AppDatabase rather than a local one because TblSetupAll builds the
        // tables on that database. Closing it at the end leaves only the file, so a later
        // OpenDatabase starts from disk, as at start-up.
        AppDatabase = Database::Create(path);
        TblSetupAll();
        fill(AppDb());
        CloseAppDatabase();
    }

    // The numbers 5, 7 and 9 run in a different order from the names compared without case, where
    // "acme Leasing" comes first. This lets the tests tell whether the current company was picked
    // by number or by the fallback.
    static void ThreeCompanies(Database &db)
    {
        AddRecord(db, QStringLiteral("Company"), {{"CompanyNumber", Value(5)}, {"Name1", Value("Zeta Cars")}});
        AddRecord(db, QStringLiteral("Company"), {{"CompanyNumber", Value(7)}, {"Name1", Value("Bolt Transport")}});
        AddRecord(db, QStringLiteral("Company"), {{"CompanyNumber", Value(9)}, {"Name1", Value("acme Leasing")}});
    }

  private slots:
    void initTestCase()
    {
        // Fixes the default locale so that the texts in the expected messages come out the same on
        // every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Both waits are set once, before any test, and apply to every opening below, including
        // those that meet a file held by another program.
        Database::SetDefaultBusyTimeout(100);
        LockWait::SetOperationAllowance(300);
    }

    void init()
    {
        // emplace destroys the previous QTemporaryDir, which by default removes its folder, so no
        // test sees files left by an earlier one.
        m_home.emplace();
        // OpenDatabase works in the folder named here: after it, DatabasePath equals thisYear()
        // inside this home.
        qputenv("TOLVANE_HOME", m_home->path().toUtf8());
        // The settings go into the same fresh folder, so a current company saved in one test never
        // reaches another.
        SetSettingsFolder(file(QStringLiteral("settings")));
        InitProgramState();
        m_seen = Seen();
        // Clears the hooks before new ones are set so that no hook from an earlier test stays.
        // Each lambda writes into m_seen through this.
        ResetDbHooks();
        dbHooks().onCompanyCaption = [this](const QString &caption) { m_seen.captions.append(caption); };
        dbHooks().onEmployeeName = [this](const QString &name, const QString &count) {
            m_seen.employeeNames.append(name);
            m_seen.counts.append(count);
        };
        dbHooks().onVehicleCaption = [this](const QString &caption) { m_seen.vehicleCaptions.append(caption); };
        dbHooks().refreshEmployeeForm = [this] { ++m_seen.employeeForm; };
        dbHooks().showVehicleList = [this] { ++m_seen.vehicleLists; };
        dbHooks().refreshVehicleForm = [this] { ++m_seen.vehicleForm; };
    }

    void cleanup()
    {
        // Closes the program-wide database even when a test stopped part way, so the next init
        // starts with none open. A test may already have closed it.
        CloseAppDatabase();
        ResetDbHooks();
    }

    void anEmptyFolderGetsANewDatabase()
    {
        // No answers are queued, and the last check proves that no message was shown at all.
        ScriptedPrompts prompts;
        OpenDatabase();
        QCOMPARE(DatabasePath, thisYear());
        QVERIFY(QFileInfo::exists(thisYear()));
        // Rows reads the file directly with SQL. This checks that the tables were really created,
        // in creation order by rowid, and that no tables exist besides the program's three and
        // SQLite's own.
        QCOMPARE(DbTest::Rows(thisYear(), QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                                         "name NOT LIKE 'sqlite%' ORDER BY rowid")),
                 (QStringList{"Company", "Employee", "Vehicle"}));
        // The column counts pin the full current structure of each table; the bring-forward and
        // repair tests compare Employee against the same 17.
        QCOMPARE(DbTest::Columns(thisYear(), QStringLiteral("Company")).size(), 16);
        QCOMPARE(DbTest::Columns(thisYear(), QStringLiteral("Employee")).size(), 17);
        QCOMPARE(DbTest::Columns(thisYear(), QStringLiteral("Vehicle")).size(), 24);
        QCOMPARE(m_seen.captions, QStringList{"Tolvane (2001)"});
        // With no company, the caption has no name, the count uses its zero form, and the name
        // hook gets a single empty string.
        QCOMPARE(m_seen.counts, QStringList{" (No employees) "});
        QCOMPARE(m_seen.employeeNames, QStringList{QString()});
        QCOMPARE(CompanySet->RecordCount(), 0);
        QCOMPARE(EmployeeSet->RecordCount(), 0);
        QCOMPARE(VehicleSet->RecordCount(), 0);
        QVERIFY(prompts.shown.isEmpty());
    }

    // With TOLVANE_DATABASE naming a server, start-up makes this year's schema there when
    // the server has none, opens it the next time, and leaves no file in the data folder.
    void aYearOnTheServerIsMadeAndOpenedAtStartUp()
    {
        ScriptedPrompts prompts;
        const QString location = EngineTest::FreshLocation(QStringLiteral("server"), *m_home, QStringLiteral("startup"));
        qputenv("TOLVANE_DATABASE", location.toUtf8());
        // The guard unsets the variable however the test ends, including an early return from a
        // failed comparison, so later tests go back to the file in the home folder.
        const auto unset = qScopeGuard([] { qunsetenv("TOLVANE_DATABASE"); });
        OpenDatabase();
        QCOMPARE(prompts.texts(), QStringList());
        QCOMPARE(DatabasePath, location);
        QCOMPARE(CompanySet->RecordCount(), 0);
        // The companies are added through the open program database between the two start-ups, so
        // the second OpenDatabase finds them on the server.
        ThreeCompanies(AppDb());
        CloseAppDatabase();

        OpenDatabase();
        QCOMPARE(prompts.texts(), QStringList());
        QCOMPARE(CompanySet->RecordCount(), 3);
        // The first in name order, without regard to case, as on the file.
        QCOMPARE(CompanySet->field(QStringLiteral("Name1")), Value("acme Leasing"));
        QVERIFY(!QFileInfo::exists(thisYear()));
    }

    void theSavedCompanyBecomesCurrent_data()
    {
        // saved is the raw text of the setting; caption is the only caption the opening may
        // report.
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("caption");
        QTest::newRow("saved company") << QStringLiteral("7") << QStringLiteral("Tolvane (2001) - Bolt Transport");
        // Zero, a negative number, a number with no company, and text that is not a number all
        // fall back to the first company in name order, which is number 9.
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("Tolvane (2001) - acme Leasing");
        QTest::newRow("negative") << QStringLiteral("-2") << QStringLiteral("Tolvane (2001) - acme Leasing");
        QTest::newRow("vanished company") << QStringLiteral("99") << QStringLiteral("Tolvane (2001) - acme Leasing");
        QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("Tolvane (2001) - acme Leasing");
    }
    void theSavedCompanyBecomesCurrent()
    {
        QFETCH(QString, saved);
        QFETCH(QString, caption);
        makeDatabase(thisYear(), ThreeCompanies);
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"), saved);
        OpenDatabase();
        QCOMPARE(m_seen.captions, QStringList{caption});
        // Writing the setting back shows which company was current. It is 7 when the saved company
        // was found, and otherwise 9, the fallback, so an unusable setting is replaced rather than
        // kept.
        SaveCurrentCompany();
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number")),
                 saved == QLatin1String("7") ? QStringLiteral("7") : QStringLiteral("9"));
    }

    void theCurrentCompanyBringsItsEmployeesAndVehicles()
    {
        // Company 7 gets zed and Amy, and company 5 gets Aaron, who must not appear. All three
        // vehicles are filed under company 7 and employee number 2.
        makeDatabase(thisYear(), [](Database &db) {
            ThreeCompanies(db);
            AddRecord(db, QStringLiteral("Employee"), {{"CompanyNumber", Value(7)}, {"Name", Value("zed")}});
            AddRecord(db, QStringLiteral("Employee"), {{"CompanyNumber", Value(7)}, {"Name", Value("Amy")}});
            AddRecord(db, QStringLiteral("Employee"), {{"CompanyNumber", Value(5)}, {"Name", Value("Aaron")}});
            for (const auto &[description, date] : QList<std::pair<const char *, Value>>{
                     {"Van", Value(QDate(2000, 5, 1))}, {"Truck", Value()}, {"Sedan", Value(QDate(2001, 2, 1))}})
                AddRecord(db, QStringLiteral("Vehicle"),
                          {{"CompanyNumber", Value(7)},
                           {"EmployeeNumber", Value(2)},
                           {"Description", Value(description)},
                           {"DateAvailable", date}});
        });
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"), QStringLiteral("7"));
        OpenDatabase();
        // Only one name is reported, Amy, who sorts before zed. Aaron belongs to company 5 and is
        // not counted, so the count is 2.
        QCOMPARE(m_seen.employeeNames, QStringList{"Amy"});
        QCOMPARE(m_seen.counts, QStringList{" 2 employees "});
        QCOMPARE(m_seen.vehicleCaptions, QStringList{"Vehicle Information - Amy"});
        // Each form and list hook fired exactly once during the opening.
        QCOMPARE(m_seen.employeeForm, 1);
        QCOMPARE(m_seen.vehicleLists, 1);
        QCOMPARE(m_seen.vehicleForm, 1);
        // Walks the vehicle set from its current position to EOF. The expected order puts the
        // later DateAvailable first (Sedan 2001-02-01, then Van 2000-05-01) and the vehicle with
        // no date last.
        QStringList vehicles;
        for (; !VehicleSet->IsEOF(); VehicleSet->MoveNext())
            vehicles.append(VehicleSet->field(QStringLiteral("Description")).asText());
        QCOMPARE(vehicles, (QStringList{"Sedan", "Van", "Truck"}));

        EmployeeSet->MoveNext(); // zed, who has no vehicle
        // The name and vehicle routines are called by hand after the move. The vehicle set then
        // follows the new current employee and comes out empty, and the vehicle form hook fires a
        // second time.
        ShowCurrentEmployeeName();
        OpenVehicleRecordset();
        QCOMPARE(m_seen.employeeNames.last(), QStringLiteral("zed"));
        QCOMPARE(VehicleSet->RecordCount(), 0);
        QCOMPARE(m_seen.vehicleForm, 2);
    }

    void employeeCountText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Zero has its own wording in parentheses, one is singular, and any other count is plural;
        // every form has a space at each end.
        QTest::newRow("none") << 0 << QStringLiteral(" (No employees) ");
        QTest::newRow("one") << 1 << QStringLiteral(" 1 employee ");
        QTest::newRow("twelve") << 12 << QStringLiteral(" 12 employees ");
    }
    void employeeCountText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(EmployeeCountText(count), text);
    }

    void aTypedNameGoesIntoTheCaption()
    {
        makeDatabase(thisYear(), ThreeCompanies);
        OpenDatabase();
        // The typed name replaces the stored name in the caption without any record being changed.
        ShowCurrentCompanyName(QStringLiteral("New Name Ltd"));
        QCOMPARE(m_seen.captions.last(), QStringLiteral("Tolvane (2001) - New Name Ltd"));
    }

    void lastYearsFileIsBroughtForward_data()
    {
        QTest::addColumn<bool>("bringForward");
        // The answer to the single prompt decides only how the Cur and Plan amounts are carried.
        // Both rows expect the same structure and an untouched last-year file.
        QTest::newRow("Yes: planning becomes current") << true;
        QTest::newRow("No: current starts at zero") << false;
    }
    void lastYearsFileIsBroughtForward()
    {
        QFETCH(bool, bringForward);
        // Only last year's file exists, so OpenDatabase has to build this year's file from it.
        const QString lastYear = file(QStringLiteral("Tlv2000.mdb"));
        makeDatabase(lastYear, [](Database &db) {
            // Acme's planning values differ from its current ones, so the expected rows show which
            // side was carried. Bolt has a planned average cost of zero.
            AddRecord(db, QStringLiteral("Company"),
                      {{"Name1", Value("Acme")},
                       {"PayPeriodsToDateCur", Value(10)},
                       {"PayPeriodsToDatePlan", Value(12)},
                       {"AveCostCurr", Money(25000)},
                       {"AveCostPlan", Money(28000)}});
            AddRecord(db, QStringLiteral("Company"),
                      {{"Name1", Value("Bolt")}, {"AveCostCurr", Money(30000)}, {"AveCostPlan", Money(0)}});
            AddRecord(db, QStringLiteral("Employee"),
                      {{"CompanyNumber", Value(1)},
                       {"Name", Value("Amy")},
                       {"PayPeriodsToDateCur", Value(3)},
                       {"PayPeriodsToDatePlan", Value(5)},
                       {"TBIncludedCur", Money(100)},
                       {"TBIncludedPlan", Money(200)},
                       {"TBIncludedQCur", Money(50)},
                       {"TBIncludedQPlan", Money(70)}});
            // Kept has no return date and Returned was given back in June 2001; their days
            // available come out differently below.
            AddRecord(db, QStringLiteral("Vehicle"),
                      {{"CompanyNumber", Value(1)},
                       {"EmployeeNumber", Value(1)},
                       {"Description", Value("Kept")},
                       {"DateAvailable", Value(QDate(2001, 3, 1))},
                       {"DateReturned", Value(NoDate())},
                       {"DaysAvailableCur", Value(200)},
                       {"DaysAvailablePlan", Value(300)},
                       {"TotalKmCur", Value(20000)},
                       {"TotalKmPlan", Value(25000)},
                       {"PersonalKmCur", Value(1000)},
                       {"PersonalKmPlan", Value(2000)},
                       {"SBCReimbCur", Money(10)},
                       {"SBCReimbPlan", Money(20)},
                       {"OpCostReimbCur", Money(30)},
                       {"OpCostReimbPlan", Money(40)},
                       {"ActualCostCur", Money(50)},
                       {"ActualCostPlan", Money(60)}});
            AddRecord(db, QStringLiteral("Vehicle"),
                      {{"CompanyNumber", Value(1)},
                       {"EmployeeNumber", Value(1)},
                       {"Description", Value("Returned")},
                       {"DateAvailable", Value(QDate(2001, 3, 1))},
                       {"DateReturned", Value(QDate(2001, 6, 30))},
                       {"DaysAvailablePlan", Value(100)}});
            // An earlier edition's Employee table, without Department: the copy is upgraded after the roll.
            db.Execute(QStringLiteral("ALTER TABLE Employee DROP COLUMN Department"));
        });
        // Last year's bytes are saved here so that the end of the test can show the bring-forward
        // only read that file.
        const QByteArray lastYearBytes = DbTest::FileBytes(lastYear);

        ScriptedPrompts prompts;
        // One answer for the one question. The checks that follow pin its title, icon, Yes/No
        // buttons, default button 1 and full text.
        prompts.answer(bringForward ? MsgAnswer::Yes : MsgAnswer::No);
        OpenDatabase();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Bring Planning Information Forward?"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Question);
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(prompts.shown[0].defaultButton, 1);
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("The permanent information (companies, employees and vehicles) entered in the 2000 "
                                "Tolvane program has been brought forward into the 2001 Tolvane database.\n\nIf you "
                                "entered planning information for the year 2001 (kilometers, reimbursements, pay "
                                "periods to date, etc.) in the 2000 program, you have the option to bring it forward "
                                "so that last year's PLANNING information becomes this year's CURRENT information.  "
                                "Select Yes to bring this information forward, or No to set current year values to "
                                "zero.\n\n"));

        const QString path = thisYear();
        // With Yes, Acme's planned 12 pay periods become current and the plan becomes 0; with No,
        // both are 0. The average costs are the same either way: Acme has 28000 in both fields,
        // and Bolt keeps 30000 current with a plan of 0, each stored as ten-thousandths.
        QCOMPARE(DbTest::Rows(path, QStringLiteral("SELECT Name1, PayPeriodsToDateCur, PayPeriodsToDatePlan, "
                                                   "AveCostCurr, AveCostPlan FROM Company ORDER BY CompanyNumber")),
                 (QStringList{bringForward ? "Acme|12|0|280000000|280000000" : "Acme|0|0|280000000|280000000",
                              "Bolt|0|0|300000000|0"}));
        // With Yes, each Cur field takes the old Plan value (3 and 5 give 5; 100 and 200 give 200,
        // shown as 2000000) and each Plan becomes 0; with No, all are 0. The last field is
        // Department, which holds empty text, not null; Rows would show null as <null>.
        QCOMPARE(DbTest::Rows(path, QStringLiteral("SELECT PayPeriodsToDateCur, PayPeriodsToDatePlan, TBIncludedCur, "
                                                   "TBIncludedPlan, TBIncludedQCur, TBIncludedQPlan, Department "
                                                   "FROM Employee")),
                 QStringList{bringForward ? "5|0|2000000|0|700000|0|" : "0|0|0|0|0|0|"});
        // Whatever the answer, DaysAvailablePlan comes out 365 for Kept, which has no return date,
        // and 0 for Returned. The Cur fields take the old Plan values only on Yes, so Kept gets
        // 300 days and 25000 km and Returned gets 100 days.
        QCOMPARE(
            DbTest::Rows(path, QStringLiteral("SELECT Description, DaysAvailableCur, DaysAvailablePlan, TotalKmCur, "
                                              "TotalKmPlan, PersonalKmCur, PersonalKmPlan, SBCReimbCur, "
                                              "SBCReimbPlan, OpCostReimbCur, OpCostReimbPlan, ActualCostCur, "
                                              "ActualCostPlan FROM Vehicle ORDER BY VehicleNumber")),
            (QStringList{bringForward ? "Kept|300|365|25000|0|2000|0|200000|0|400000|0|600000|0"
                                      : "Kept|0|365|0|0|0|0|0|0|0|0|0|0",
                         bringForward ? "Returned|100|0|0|0|0|0|0|0|0|0|0|0" : "Returned|0|0|0|0|0|0|0|0|0|0|0|0"}));
        // Employee has 17 columns, as in a newly created file, although last year's Employee table
        // was one column short.
        QCOMPARE(DbTest::Columns(path, QStringLiteral("Employee")).size(), 17);
        // Byte equality shows the bring-forward never wrote to last year's file.
        QCOMPARE(DbTest::FileBytes(lastYear), lastYearBytes);
        // No company was saved in the settings, so Acme, the first of the two by name, becomes
        // current.
        QCOMPARE(m_seen.captions, QStringList{"Tolvane (2001) - Acme"});
    }

    void aBringForwardThatFailsLeavesNoHalfRolledFile()
    {
        const QString lastYear = file(QStringLiteral("Tlv2000.mdb"));
        // Last year's Vehicle table lacks ActualCostPlan, which makes the roll fail.
        makeDatabase(lastYear, [](Database &db) {
            AddRecord(
                db, QStringLiteral("Company"),
                {{"Name1", Value("Acme")}, {"PayPeriodsToDateCur", Value(10)}, {"PayPeriodsToDatePlan", Value(12)}});
            AddRecord(db, QStringLiteral("Vehicle"),
                      {{"Description", Value("Van")}, {"TotalKmCur", Value(20000)}, {"TotalKmPlan", Value(25000)}});
            db.Execute(QStringLiteral("ALTER TABLE Vehicle DROP COLUMN ActualCostPlan"));
        });
        const QByteArray lastYearBytes = DbTest::FileBytes(lastYear);
        // Said before the planning question is asked.
        ScriptedPrompts prompts;
        // One OK is queued for the one error message. No Yes/No answer is queued, because the
        // planning question is never reached.
        prompts.answer(MsgAnswer::OK);
        OpenDatabase();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("TlvW.RollForward"));
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("The 2000 database ") + lastYear +
                     QStringLiteral(" is not a Tolvane database of that year: it lacks Vehicle.ActualCostPlan. "
                                    "(3265)\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
        // Neither a half-rolled file nor the work file is left; last year's is untouched.
        QVERIFY(!QFileInfo::exists(thisYear()));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_ROLLFWD.MDB"))));
        // After the failure the program has no database open.
        QVERIFY(!AppDatabase);
        QCOMPARE(DbTest::FileBytes(lastYear), lastYearBytes);

        // The next start tries again.
        CloseAppDatabase();
        // A second start meets the same files and must give the same message word for word, which
        // shows the first start left nothing behind that changes the outcome.
        ScriptedPrompts again;
        again.answer(MsgAnswer::OK);
        OpenDatabase();
        QCOMPARE(again.shown.size(), 1);
        QCOMPARE(again.shown[0].text, prompts.shown[0].text);
    }

    void aFileHeldExclusivelyEndsTheProgram()
    {
        makeDatabase(thisYear(), ThreeCompanies);
        // OtherProgram holds the file from another process, and ready() confirms it does before
        // the opening is tried.
        OtherProgram holder(thisYear());
        QVERIFY(holder.ready());

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // This failure ends the program: OpenDatabase throws ProgramEnded after the OK, and the
        // prompts record a failure exit status. The failures tested further on instead offer
        // Cancel to exit and return.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, OpenDatabase());
        QVERIFY(holder.release());

        QCOMPARE(prompts.exitStatus, ExitStatus::Failure);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Tolvane (2001)"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::OK);
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("Could not use '") + thisYear() +
                     QStringLiteral("'; file already in use. (3045)\n\nThe Tolvane database file may be opened "
                                    "exclusively by another user.  Correct the problem and start Tolvane again.  "
                                    "OK to exit."));
    }

    void aFileThatIsNotADatabaseIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("advice");
        // Damage behind a readable header gets the repair advice, while a file that is not a
        // database at all gets the restore advice. The check fills %1 with the path.
        const QString damaged = QStringLiteral(
            "The database file %1 is damaged.  Database Repair on the File menu can mend it.  The file was left as it "
            "was.");
        QTest::newRow("text file") << QStringLiteral("text")
                                   << QStringLiteral("The file %1 is not a Tolvane database.  Restore it from a "
                                                     "backup.  The file was left as it was.");
        QTest::newRow("damaged table list") << QStringLiteral("damaged") << damaged;
        QTest::newRow("damaged employees' page") << QStringLiteral("Employee") << damaged;
        QTest::newRow("damaged vehicles' page") << QStringLiteral("Vehicle") << damaged;
    }
    void aFileThatIsNotADatabaseIsReportedAndLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, advice);
        if (kind == QLatin1String("text")) {
            // Writes 300 copies of a 22-byte two-line text, 6600 bytes in all, in place of a
            // database.
            DbTest::WriteFile(thisYear(), QByteArray("Name,City\nAcme,Regina\n").repeated(300));
        } else if (kind == QLatin1String("damaged")) {
            makeDatabase(thisYear(), ThreeCompanies);
            QByteArray bytes = DbTest::FileBytes(thisYear());
            // The first 100 bytes of an SQLite file are its header. Overwriting from byte 100
            // keeps the header but ruins the rest of the first page.
            bytes.replace(100, 3000, QByteArray(3000, '\xA5')); // the table list's page
            DbTest::WriteFile(thisYear(), bytes);
        } else {
            makeDatabase(thisYear(), [](Database &db) {
                ThreeCompanies(db);
                AddRecord(db, QStringLiteral("Employee"), {{"CompanyNumber", Value(7)}, {"Name", Value("Lee")}});
                AddRecord(db, QStringLiteral("Vehicle"),
                          {{"CompanyNumber", Value(7)}, {"EmployeeNumber", Value(1)}, {"Description", Value("Van")}});
            });
            // An older structure too, so that a rebuild would change the file.
            DbTest::RawExec(thisYear(), QStringLiteral("ALTER TABLE Company ADD COLUMN Extra TEXT"));
            // Overwrites 64 bytes from the start of the named table's page.
            DbTest::DamageTablePage(thisYear(), kind, 0, 64);
        }
        const QByteArray before = DbTest::FileBytes(thisYear());
        // There is no company 2. The setting must survive the failed opening unchanged.
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"), QStringLiteral("2"));

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        OpenDatabase();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("TlvW.OpenDatabase"));
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("Cannot open database '") + thisYear() +
                     QStringLiteral("'. It may not be a database that your application recognizes, or the file may "
                                    "be corrupt. (3049)\n\n") +
                     advice.arg(thisYear()) + QStringLiteral("\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
        // Unlike the held file, this failure does not end the program: after the OK it returns
        // with no database, and the unchanged bytes show nothing was written, not even for the
        // extra Company column.
        QVERIFY(!prompts.ended);
        QVERIFY(!AppDatabase);
        QCOMPARE(DbTest::FileBytes(thisYear()), before);

        // The program goes on without a database, and the company to open next time stays.
        ShowCurrentCompanyName();
        QCOMPARE(m_seen.captions, QStringList{"Tolvane (2001)"});
        SaveCurrentCompany();
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number")),
                 QStringLiteral("2"));
    }

    // Work files of a run that was killed, or whose clean-up failed, go at the next
    // opening; the damaged original a repair kept and the bring-forward's backup stay.
    void workFilesOfAnUnfinishedRunAreRemoved_data()
    {
        QTest::addColumn<QString>("workFile");
        QTest::newRow("compaction") << QStringLiteral("_TEMP.MDB");
        QTest::newRow("repair") << QStringLiteral("_REPAIR.MDB");
        QTest::newRow("bring-forward") << QStringLiteral("_ROLLFWD.MDB");
    }
    void workFilesOfAnUnfinishedRunAreRemoved()
    {
        QFETCH(QString, workFile);
        makeDatabase(thisYear(), ThreeCompanies);
        // Each work file has a -journal and a .lock file beside it, and all three must go.
        const QStringList leftOver{workFile, workFile + QStringLiteral("-journal"), workFile + QStringLiteral(".lock")};
        for (const QString &name : leftOver)
            DbTest::WriteFile(file(name), QByteArray(4096, 'w'));
        // These two names share this year's base name but are not work files, so they must survive
        // the clean-up.
        const QStringList kept{QStringLiteral("Tlv2001-damaged.mdb"), QStringLiteral("Tlv2001.bak")};
        for (const QString &name : kept)
            DbTest::WriteFile(file(name), "kept");

        ScriptedPrompts prompts;
        OpenDatabase();
        // The clean-up shows no message, and the opening then goes ahead normally.
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(AppDatabase);
        for (const QString &name : leftOver)
            QVERIFY2(!QFileInfo::exists(file(name)), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFileInfo::exists(file(name)), qPrintable(name));
    }

    // While another program holds the database exclusively its operation may be
    // writing the work file: it stays.
    void aWorkFileInUseStays()
    {
        makeDatabase(thisYear(), ThreeCompanies);
        // The work file is written before the other program takes the database; the same bytes
        // must remain after the failed start.
        DbTest::WriteFile(file(QStringLiteral("_TEMP.MDB")), "being written");
        OtherProgram holder(thisYear());
        QVERIFY(holder.ready());
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // Because the database is held, OpenDatabase ends the program, as it does in
        // aFileHeldExclusivelyEndsTheProgram.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, OpenDatabase());
        QVERIFY(holder.release());
        QCOMPARE(DbTest::FileBytes(file(QStringLiteral("_TEMP.MDB"))), QByteArray("being written"));
    }

    // Company names a sort order the program does not have, so its record set cannot be
    // opened; Employee has an extra field, so the structure check rebuilds it before
    // that. The failed opening must take the rebuild back with it.
    void aFailedOpeningLeavesTheFileAsItWas()
    {
        makeDatabase(thisYear(), [](Database &db) {
            ThreeCompanies(db);
            AddRecord(db, QStringLiteral("Employee"), {{"CompanyNumber", Value(5)}, {"Name", Value("Lee")}});
        });
        // Raw SQL changes the file outside the program, adding Employee's extra field.
        DbTest::RawExec(thisYear(), QStringLiteral("ALTER TABLE Employee ADD COLUMN Extra TEXT"));
        // writable_schema allows the stored CREATE statement to be edited in place. The replace
        // gives Company's Name1 a collation SQLite does not have, so statements on Company fail on
        // it.
        DbTest::RawExec(thisYear(), QStringLiteral("PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = "
                                                   "replace(sql, '\"Name1\" TEXT(40) COLLATE NOCASE', "
                                                   "'\"Name1\" TEXT(40) COLLATE NOCESE') WHERE name = 'Company'"));
        // before is taken after both changes, so equality at the end means the Employee rebuild
        // was rolled back.
        const QByteArray before = DbTest::FileBytes(thisYear());

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        OpenDatabase();
        // The opening reports the error and goes on rather than ending the program.
        QVERIFY(!prompts.ended);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("TlvW.OpenDatabase"));
        QCOMPARE(prompts.shown[0].text, QStringLiteral("no such collation sequence: NOCESE (3000)\n\nSelect OK to "
                                                       "continue, Cancel to exit Tolvane (2001)."));
        // Closing whatever the failed opening left lets the checks below see the file at rest.
        CloseAppDatabase();

        QCOMPARE(DbTest::FileBytes(thisYear()), before);
        QVERIFY(!QFileInfo::exists(thisYear() + QStringLiteral("-journal")));
    }
};

QTEST_GUILESS_MAIN(TestOpening)
#include "tst_opening.moc"
