// Bring-forward and compaction replace the whole database file: tests with real
// files, another real program holding the database, and real runs killed halfway.
#include "Compaction.h"
#include "Database.h"
#include "DbState.h"
#include "DbTestSupport.h"
#include "EngineError.h"
#include "KillableRunner.h"
#include "LockWait.h"
#include "OtherProgram.h"
#include "RollForward.h"
#include "TblSetup.h"
#include "WholeFile.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <QScopeGuard>
#include <csignal>
#include <unistd.h>
#include <optional>

namespace {

// Kills per operation in a test run, unless TOLVANE_KILL_RUNS asks for another number
// (50 and more by hand). A compaction run is short, so it is killed 50 times; a
// bring-forward of the large file takes seconds a run, so fewer.
int KillRunCount(int byDefault)
{
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so only a
    // positive value replaces the default. For example, TOLVANE_KILL_RUNS=200 gives 200 runs of
    // each operation, and an unset variable gives 12 for bring-forward and 50 for compaction.
    const int asked = qEnvironmentVariableIntValue("TOLVANE_KILL_RUNS");
    return asked > 0 ? asked : byDefault;
}

// Gives the three table counts as one text, companies/employees/vehicles, read from the first
// column of the first row. For example, the small fixture gives "1/7/3". state() and the tests
// compare this text whole.
QString Counts(const QString &path)
{
    return DbTest::Rows(path, QStringLiteral("SELECT (SELECT count(*) FROM Company) || '/' || (SELECT count(*) FROM "
                                             "Employee) || '/' || (SELECT count(*) FROM Vehicle)"))
        .value(0);
}

// A database with the program's tables and `employees` employees and `vehicles`
// vehicles of one company; every vehicle plans 25,000 km.
void MakeDatabase(const QString &path, int employees, int vehicles)
{
    // The tables come from the program's own Database::Create and TblSetupAll, so the fixture has
    // the schema the program builds. The application's connection is closed before raw SQL fills
    // in the rows.
    AppDatabase = Database::Create(path);
    TblSetupAll();
    CloseAppDatabase();
    // Each recursive CTE counts i from 1 up to the given number and inserts one row per i, all in
    // one transaction. For example, MakeDatabase(path, 7, 3) gives counts "1/7/3". Vehicles start
    // with TotalKmCur 1000 and TotalKmPlan 25000, which state() tests for the rolled values 25000
    // and 0.
    DbTest::RawExec(path, QStringLiteral("BEGIN;"
                                         "INSERT INTO Company (CompanyNumber, Name1) VALUES (1, 'Acme');"
                                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                         "INSERT INTO Employee (CompanyNumber, Name) SELECT 1, 'E' || i FROM n;"
                                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                         "INSERT INTO Vehicle (Description, TotalKmCur, TotalKmPlan) "
                                         "SELECT 'V' || i, 1000, 25000 FROM n;"
                                         "COMMIT;")
                              .arg(employees)
                              .arg(vehicles));
}

// The program that runs the work to be killed.
class Runner : public KillableRunner {
  public:
    // The arguments go to the helper program as given: the operation name, then the file paths, in
    // the order aKilledRunLeavesTheOldFileOrTheNew builds them.
    explicit Runner(const QStringList &args) : KillableRunner(QStringLiteral("db_wholefile_runner"), args) {}
};

} // namespace

// Each test function gets its own empty folder in m_dir. The fixtures in m_fixtures are built once
// for the whole run and are copied into that folder wherever a test changes them.
class TestWholeFile : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    QTemporaryDir m_fixtures;

    // m_dir has a value only after init() has emplaced it, so this may be called only from test
    // functions, not from initTestCase.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    // Built in initTestCase: last year's large file, this year's small file, and a large file with
    // half its vehicles deleted.
    QString bigLastYear() const { return m_fixtures.filePath(QStringLiteral("big2000.mdb")); }
    QString smallThisYear() const { return m_fixtures.filePath(QStringLiteral("small2001.mdb")); }
    QString bigDeleted() const { return m_fixtures.filePath(QStringLiteral("deleted2001.mdb")); }

    // "old" or "new" when the file holds all the records of the file before the run or
    // all those of the file after it, else what it holds. The compacted file holds the
    // same records, and no free pages.
    static QString state(const QString &path, bool compact)
    {
        // The compaction check expects 1 company, 10000 employees and 10000 vehicles, since
        // bigDeleted keeps 10000 of its 20000 vehicles. It then tells the two states apart only by
        // whether SQLite's free page list is empty.
        const QString counts = Counts(path);
        if (compact) {
            if (counts != QLatin1String("1/10000/10000"))
                return counts;
            return DbTest::Rows(path, QStringLiteral("PRAGMA freelist_count")).value(0) == QLatin1String("0")
                       ? QStringLiteral("new")
                       : QStringLiteral("old");
        }
        // For bring-forward, "rolled" counts the vehicles whose planned 25000 km became current
        // with the plan zeroed. "old" is the small fixture untouched (1/7/3, none rolled). "new"
        // is last year's large file with all 20000 vehicles rolled. A copy that was not rolled
        // would show as "1/10000/20000, rolled 0" and fail the test.
        const QString rolled =
            DbTest::Rows(path,
                         QStringLiteral("SELECT count(*) FROM Vehicle WHERE TotalKmCur = 25000 AND TotalKmPlan = 0"))
                .value(0);
        if (counts == QLatin1String("1/7/3") && rolled == QLatin1String("0"))
            return QStringLiteral("old");
        if (counts == QLatin1String("1/10000/20000") && rolled == QLatin1String("20000"))
            return QStringLiteral("new");
        return counts + QStringLiteral(", rolled ") + rolled;
    }

    // The target is removed first because QFile::copy does not overwrite an existing file. A
    // failed QVERIFY here returns only from this helper, but it still marks the test failed.
    void copyFixture(const QString &from, const QString &to)
    {
        QFile::remove(to);
        QVERIFY(QFile::copy(from, to));
    }

  private slots:
    void initTestCase()
    {
        // Short waits make every test that meets another program's lock give up within a fraction
        // of a second.
        Database::SetDefaultBusyTimeout(100);
        LockWait::SetOperationAllowance(300);
        // The large fixtures hold 10000 employees and 20000 vehicles. The DELETE on the third
        // relies on VehicleNumber running from 1 to 20000 in insert order, so it keeps exactly
        // 10000 vehicles.
        MakeDatabase(bigLastYear(), 10000, 20000);
        MakeDatabase(smallThisYear(), 7, 3);
        // Half the records deleted: compaction gives their pages back.
        MakeDatabase(bigDeleted(), 10000, 20000);
        DbTest::RawExec(bigDeleted(), QStringLiteral("DELETE FROM Vehicle WHERE VehicleNumber > 10000"));
        // Both fixtures must start as "old", so a later "new" can only come from the operation
        // under test.
        QCOMPARE(state(bigDeleted(), true), QStringLiteral("old"));
        QCOMPARE(state(smallThisYear(), false), QStringLiteral("old"));
    }

    // emplace destroys the previous test's QTemporaryDir, which removes its folder, before it
    // makes a fresh one.
    void init() { m_dir.emplace(); }

    // Last year's file has 4 employees and 2 vehicles, so "1/4/2" in this year's file shows it was
    // replaced by last year's records. Both vehicles show 25000 current and 0 planned. The .bak
    // must hold this year's earlier bytes exactly. The work file and its lock must be gone
    // afterwards.
    void bringForwardReplacesTheFileAndKeepsTheOldOne()
    {
        MakeDatabase(file(QStringLiteral("Tlv2000.mdb")), 4, 2);
        copyFixture(smallThisYear(), file(QStringLiteral("Tlv2001.mdb")));
        const QByteArray before = DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb")));

        BringForwardFile(file(QStringLiteral("Tlv2000.mdb")), file(QStringLiteral("Tlv2001.mdb")), true);

        QCOMPARE(Counts(file(QStringLiteral("Tlv2001.mdb"))), QStringLiteral("1/4/2"));
        QCOMPARE(DbTest::Rows(file(QStringLiteral("Tlv2001.mdb")),
                              QStringLiteral("SELECT TotalKmCur, TotalKmPlan FROM Vehicle")),
                 (QStringList{"25000|0", "25000|0"}));
        QCOMPARE(DbTest::FileBytes(file(QStringLiteral("Tlv2001.bak"))), before);
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_ROLLFWD.MDB"))));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_ROLLFWD.MDB.lock"))));
    }

    void aFailedBringForwardLeavesThisYearsFileAsItWas()
    {
        MakeDatabase(file(QStringLiteral("Tlv2000.mdb")), 4, 2);
        // Dropping a column the bring-forward reads makes it fail partway, with ItemNotFound.
        DbTest::RawExec(file(QStringLiteral("Tlv2000.mdb")),
                        QStringLiteral("ALTER TABLE Vehicle DROP COLUMN ActualCostPlan"));
        copyFixture(smallThisYear(), file(QStringLiteral("Tlv2001.mdb")));
        const QByteArray before = DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb")));
        // A work file left by an earlier run that was killed is no obstacle.
        DbTest::WriteFile(file(QStringLiteral("_ROLLFWD.MDB")), "left over");

        // QFAIL returns from the test function rather than throwing, so the catch never swallows
        // it. Only a thrown Failure reaches the checks below.
        try {
            BringForwardFile(file(QStringLiteral("Tlv2000.mdb")), file(QStringLiteral("Tlv2001.mdb")), true);
            QFAIL("the bring-forward went through");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, EngineError::ItemNotFound);
        }
        // On failure, this year's file keeps its bytes, no .bak is left, and the stale work file
        // written above is gone too.
        QCOMPARE(DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb"))), before);
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("Tlv2001.bak"))));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_ROLLFWD.MDB"))));
    }

    // Last year's file is looked at before anything is copied: what is wrong with it
    // is said naming it, and this year's file stays as it was.
    void aBadLastYearsFileIsNamed_data()
    {
        // "kind" chooses how last year's file is spoiled. "number" is the expected
        // Failure::number. "what" is the end of the message, which follows "The 2000 database "
        // and the path. Several kinds share 3049 and differ only in their text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("what");
        QTest::newRow("empty file") << "empty" << 3049 << " is empty: it is not a Tolvane database.";
        QTest::newRow("text file") << "text" << 3049 << " is not a Tolvane database.";
        QTest::newRow("another program's database")
            << "foreign" << 3049 << " is not a Tolvane database: it holds no companies, employees or vehicles.";
        QTest::newRow("same tables, other fields")
            << "fields" << 3265
            << " is not a Tolvane database of that year: it lacks Company.PayPeriodsToDateCur, "
               "Company.PayPeriodsToDatePlan, Company.AveCostCurr, Company.AveCostPlan, Employee.PayPeriodsToDateCur, "
               "Employee.PayPeriodsToDatePlan, Employee.TBIncludedCur, Employee.TBIncludedPlan, "
               "Employee.TBIncludedQCur, Employee.TBIncludedQPlan, Vehicle.DaysAvailableCur, "
               "Vehicle.DaysAvailablePlan, Vehicle.TotalKmCur, Vehicle.TotalKmPlan, Vehicle.PersonalKmCur, "
               "Vehicle.PersonalKmPlan, Vehicle.SBCReimbCur, Vehicle.SBCReimbPlan, Vehicle.OpCostReimbCur, "
               "Vehicle.OpCostReimbPlan, Vehicle.ActualCostCur, Vehicle.ActualCostPlan, Vehicle.DateAvailable, "
               "Vehicle.DateReturned.";
        QTest::newRow("damaged") << "damaged" << 3049
                                 << " is damaged, so it cannot be brought forward.  Restore it from a backup.";
        QTest::newRow("a folder") << "folder" << 75 << " is a folder, not a file.";
    }

    void aBadLastYearsFileIsNamed()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QFETCH(QString, what);
        const QString lastYear = file(QStringLiteral("Tlv2000.mdb"));
        // Every kind except "folder" leaves a file at lastYear. The "fields" kind has the three
        // tables but none of the fields the message lists.
        if (kind == QLatin1String("empty"))
            DbTest::WriteFile(lastYear, QByteArray());
        else if (kind == QLatin1String("text"))
            DbTest::WriteFile(lastYear, "Company,Employee,Vehicle\nAcme,Ann,Van\n");
        else if (kind == QLatin1String("foreign"))
            DbTest::RawExec(lastYear, QStringLiteral("CREATE TABLE Notes (Body TEXT); INSERT INTO Notes VALUES ('x')"));
        else if (kind == QLatin1String("fields"))
            DbTest::RawExec(lastYear, QStringLiteral("CREATE TABLE Company (Name1 TEXT); CREATE TABLE Employee (Name "
                                                     "TEXT); CREATE TABLE Vehicle (Description TEXT)"));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(lastYear));
        else {
            // The damaged kind starts from a sound large file, so only the damaged Vehicle page
            // makes it unreadable.
            copyFixture(bigLastYear(), lastYear);
            DbTest::DamageTablePage(lastYear, QStringLiteral("Vehicle"), 0, 64);
        }
        copyFixture(smallThisYear(), file(QStringLiteral("Tlv2001.mdb")));
        const QByteArray before = DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb")));
        // A folder has no bytes to compare, so its before-image stays empty and is not checked
        // afterwards.
        const QByteArray lastYearBefore = kind == QLatin1String("folder") ? QByteArray() : DbTest::FileBytes(lastYear);
        try {
            BringForwardFile(lastYear, file(QStringLiteral("Tlv2001.mdb")), true);
            QFAIL("the bring-forward went through");
        } catch (const Failure &failure) {
            QCOMPARE(failure.description, QStringLiteral("The 2000 database ") + lastYear + what);
            QCOMPARE(failure.number, number);
        }
        // Last year's file is only examined, so its bytes stay the same. Neither the work file nor
        // a lock file beside last year's file may be left behind.
        QCOMPARE(DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb"))), before);
        if (kind != QLatin1String("folder"))
            QCOMPARE(DbTest::FileBytes(lastYear), lastYearBefore);
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_ROLLFWD.MDB"))));
        QVERIFY(!QFileInfo::exists(lastYear + QStringLiteral(".lock")));
    }

    // A data folder too full for the copy of last year's file: the failure names the
    // file, the folder and the system's reason; this year's file stays as it was.
    void aFullDiskDuringTheCopyIsNamed()
    {
        // The 512 KB tmpfs holds a copy of the small fixture but not of the large one, so the copy
        // of last year's file runs out of space.
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        const QString full = file(QStringLiteral("full"));
        QVERIFY(QDir().mkdir(full));
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=512k"), QStringLiteral("tmpfs"), full}) != 0)
            QSKIP("a tmpfs cannot be mounted here");
        // The guard is made only after the mount has succeeded. It unmounts on every way out of
        // the test, including a failed check that returns early.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {full}); });
        const QString thisYear = full + QStringLiteral("/Tlv2001.mdb");
        copyFixture(smallThisYear(), thisYear);
        const QByteArray before = DbTest::FileBytes(thisYear);
        try {
            BringForwardFile(bigLastYear(), thisYear, true);
            QFAIL("the bring-forward went through");
        } catch (const Failure &failure) {
            // The description ends with the system's text for ENOSPC, so the user sees the reason
            // the folder gave.
            QCOMPARE(failure.number, 75);
            QCOMPARE(failure.description, QStringLiteral("Tolvane could not copy the 2000 database ") + bigLastYear() +
                                              QStringLiteral(" into the folder ") + full +
                                              QStringLiteral(": No space left on device."));
        }
        QCOMPARE(DbTest::FileBytes(thisYear), before);
        QVERIFY(!QFileInfo::exists(full + QStringLiteral("/_ROLLFWD.MDB")));
    }

    void compactionGivesBackFreePages()
    {
        copyFixture(bigDeleted(), file(QStringLiteral("Tlv2001.mdb")));
        // A stale _TEMP.MDB must not stop compaction, and it must be gone afterwards.
        DbTest::WriteFile(file(QStringLiteral("_TEMP.MDB")), "left over");
        const qint64 before = QFileInfo(file(QStringLiteral("Tlv2001.mdb"))).size();

        CompactDatabaseFile(file(QStringLiteral("Tlv2001.mdb")));

        // Only vehicles were deleted, and employees keep their pages, so the file is checked for
        // shrinking below three quarters rather than to half. For example, a file of 4,000,000
        // bytes must end below 3,000,000.
        QVERIFY(QFileInfo(file(QStringLiteral("Tlv2001.mdb"))).size() < before * 3 / 4);
        QCOMPARE(Counts(file(QStringLiteral("Tlv2001.mdb"))), QStringLiteral("1/10000/10000"));
        QCOMPARE(IntegrityCheck(file(QStringLiteral("Tlv2001.mdb"))), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_TEMP.MDB"))));
    }

    void compactingAFileThatIsNotADatabaseLeavesIt()
    {
        // 8192 bytes of 'x' have no database header, so compaction must refuse with NotADatabase
        // and leave the bytes as they were.
        DbTest::WriteFile(file(QStringLiteral("Tlv2001.mdb")), QByteArray(8192, 'x'));
        try {
            CompactDatabaseFile(file(QStringLiteral("Tlv2001.mdb")));
            QFAIL("the compaction went through");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, EngineError::NotADatabase);
        }
        QCOMPARE(DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb"))), QByteArray(8192, 'x'));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_TEMP.MDB"))));
    }

    void anotherProgramHoldingTheFileStopsTheRun_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("number");
        // The expected number depends only on how the other program holds the file: 3196 when it
        // has the file open, 3356 when it holds it exclusively. It is the same for both
        // operations.
        QTest::newRow("bring forward, open") << "bringforward"
                                             << "shared" << 3196;
        QTest::newRow("bring forward, exclusive") << "bringforward"
                                                  << "exclusive" << 3356;
        QTest::newRow("compact, open") << "compact"
                                       << "shared" << 3196;
        QTest::newRow("compact, exclusive") << "compact"
                                            << "exclusive" << 3356;
    }

    void anotherProgramHoldingTheFileStopsTheRun()
    {
        QFETCH(QString, operation);
        QFETCH(QString, mode);
        QFETCH(int, number);
        // Both files are prepared for every row. The holder keeps this year's file for as long as
        // it is in scope, and it is released only when the test function ends.
        MakeDatabase(file(QStringLiteral("Tlv2000.mdb")), 4, 2);
        copyFixture(bigDeleted(), file(QStringLiteral("Tlv2001.mdb")));
        const QByteArray before = DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb")));
        OtherProgram holder(file(QStringLiteral("Tlv2001.mdb")), mode);
        QVERIFY(holder.ready());
        try {
            if (operation == QLatin1String("compact"))
                CompactDatabaseFile(file(QStringLiteral("Tlv2001.mdb")));
            else
                BringForwardFile(file(QStringLiteral("Tlv2000.mdb")), file(QStringLiteral("Tlv2001.mdb")), true);
            QFAIL("the run went through");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, number);
            // The message must be exactly the one EngineDescription builds for that number and
            // path, so the wording lives in one place.
            QCOMPARE(failure.description, EngineDescription(number, file(QStringLiteral("Tlv2001.mdb"))));
        }
        QCOMPARE(DbTest::FileBytes(file(QStringLiteral("Tlv2001.mdb"))), before);
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_TEMP.MDB"))));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_ROLLFWD.MDB"))));
    }

    // Each run is killed at a different moment across the time a whole run takes;
    // whatever the moment, the file is sound and holds all the old records or all
    // the new ones.
    void aKilledRunLeavesTheOldFileOrTheNew_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("kills");
        QTest::newRow("bring forward") << "bringforward" << 12;
        QTest::newRow("compact") << "compact" << 50;
    }

    void aKilledRunLeavesTheOldFileOrTheNew()
    {
        QFETCH(QString, operation);
        QFETCH(int, kills);
        // Compaction passes only this year's file to the helper. Bring-forward also passes last
        // year's file, which is copied once, because fresh() restores only this year's file before
        // each run.
        const bool compact = operation == QLatin1String("compact");
        const QString lastYear = file(QStringLiteral("Tlv2000.mdb"));
        const QString thisYear = file(QStringLiteral("Tlv2001.mdb"));
        if (!compact)
            copyFixture(bigLastYear(), lastYear);
        const QStringList args =
            compact ? QStringList{operation, thisYear} : QStringList{operation, lastYear, thisYear};
        auto fresh = [&] { copyFixture(compact ? bigDeleted() : smallThisYear(), thisYear); };

        fresh();
        QElapsedTimer timer;
        timer.start();
        // The first run is not killed: it is timed to set the kill moments, and it must reach
        // "new".
        QCOMPARE(Runner(args).finish(), QByteArray("done"));
        const qint64 whole = timer.elapsed();
        QCOMPARE(state(thisYear, compact), QStringLiteral("new"));

        const int runs = KillRunCount(kills);
        int old = 0;
        int replaced = 0;
        for (int run = 0; run < runs; ++run) {
            fresh();
            Runner runner(args);
            // Spread over one and a half runs, since a run under load takes longer than the one timed.
            runner.killAfter(int(whole * 3 * (run + 1) / (2 * runs)));
            // The file must pass the integrity check first. Any state but "old" or "new" fails the
            // test and names the run and what the file held.
            QCOMPARE(IntegrityCheck(thisYear), QStringLiteral("ok"));
            const QString found = state(thisYear, compact);
            if (found == QLatin1String("old"))
                ++old;
            else if (found == QLatin1String("new"))
                ++replaced;
            else
                QFAIL(qPrintable(QStringLiteral("run %1: %2").arg(run).arg(found)));
            // The next run after a kill goes through.
            if (run == 0) {
                QCOMPARE(Runner(args).finish(), QByteArray("done"));
                QCOMPARE(state(thisYear, compact), QStringLiteral("new"));
            }
        }
        // Both counts are only reported. Nothing requires that some runs left the old file and
        // others the new one.
        qInfo("%s: %d runs of %lld ms killed; %d left the old file, %d the new one", qPrintable(operation), runs, whole,
              old, replaced);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
