// Other programs that have the database open while this one opens it or rebuilds a
// table: each is a real process (db_lockholder, db_opener) holding the real file.
#include "DbHooks.h"
#include "DbState.h"
#include "DbTestSupport.h"
#include "LockWait.h"
#include "OpenDatabase.h"
#include "OtherProgram.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TblSetup.h"
#include "WorkstationLock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

// Company as an earlier edition made it (Name1 30 long), with `count` companies.
QString OldCompanies(int count)
{
    // Name1 is declared TEXT(30). After a rebuild of Company it reads TEXT(40), which the tests
    // check through Name1Size. Company i gets AveCostCurr i*10000, so the row comparisons also
    // cover a non-default column. For example, a count of 300 gives companies 1 to 300.
    return QStringLiteral("CREATE TABLE Company (CompanyNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "CurrentEmployeeNumber INTEGER DEFAULT 0, FileNumber TEXT(15) DEFAULT '', "
                          "Name1 TEXT(30) DEFAULT '', Name2 TEXT(40) DEFAULT '', Address1 TEXT(30) DEFAULT '', "
                          "Address2 TEXT(30) DEFAULT '', City TEXT(30) DEFAULT '', Prov TEXT(2) DEFAULT '', "
                          "Postal TEXT(10) DEFAULT '', Dealership BOOLEAN DEFAULT 0, AveCostCurr CURRENCY DEFAULT 0, "
                          "AveCostPlan CURRENCY DEFAULT 0, PayPeriods SMALLINT DEFAULT 0, "
                          "PayPeriodsToDateCur SMALLINT DEFAULT 0, PayPeriodsToDatePlan SMALLINT DEFAULT 0);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO Company (Name1, AveCostCurr) SELECT 'Company ' || i, i * 10000 FROM n;")
        .arg(count);
}

// Reads the declared type of Company.Name1: "TEXT(30)" before a rebuild, "TEXT(40)" after.
const QString Name1Size = QStringLiteral("SELECT type FROM pragma_table_info('Company') WHERE name = 'Name1'");
// All companies in key order, so rows from before and after a rebuild can be compared as lists.
const QString Everything = QStringLiteral("SELECT * FROM Company ORDER BY CompanyNumber");

} // namespace

// m_home is a fresh folder for each test. It serves as TOLVANE_HOME and holds the settings and the
// database at m_path.
class TestWorkstations : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_home;
    QString m_path;

    // The expected text comes from the program's own function, so the tests do not copy its
    // wording.
    QString structureLocked() const { return StructureLockedMessage(); }

  private slots:
    void initTestCase()
    {
        // A fixed locale keeps any text the program formats with the default locale the same on
        // every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Database::SetDefaultBusyTimeout(100);
    }

    void init()
    {
        // The order matters: the home folder and settings must be in place before
        // InitProgramState, and the database file is written last with the old Company schema and
        // 300 companies.
        m_home.emplace();
        qputenv("TOLVANE_HOME", m_home->path().toUtf8());
        SetSettingsFolder(m_home->filePath(QStringLiteral("settings")));
        InitProgramState();
        LockWait::SetOperationAllowance(300);
        m_path = m_home->filePath(QStringLiteral("Tlv2001.mdb"));
        DbTest::RawExec(m_path, OldCompanies(300));
    }

    void cleanup()
    {
        // The application database is closed after each test, so the next test's file is not held.
        // The allowance goes back to 5000 whatever the test set.
        CloseAppDatabase();
        LockWait::SetOperationAllowance(5000);
    }

    void anotherProgramKeepsTheTableFromBeingRebuilt_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("idle with the database open") << QStringLiteral("shared");
        QTest::newRow("in the middle of reading") << QStringLiteral("read");
    }
    // The test expects a single Critical prompt titled with the file name, a Failure exit, and
    // ProgramEnded thrown out of TblSetup. Afterwards the declared type and every row must be as
    // they were.
    void anotherProgramKeepsTheTableFromBeingRebuilt()
    {
        QFETCH(QString, mode);
        const QStringList before = DbTest::Rows(m_path, Everything);
        AppDatabase = Database::Open(m_path);
        OtherProgram other(m_path, mode);
        QVERIFY(other.ready());

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, TblSetup(QStringLiteral("Company")));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database: Tlv2001.mdb"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(prompts.shown[0].text, structureLocked());
        QCOMPARE(prompts.exitStatus, ExitStatus::Failure);
        // It gave up while the other program still held the database.
        QVERIFY(other.running());
        QVERIFY(!other.released());
        CloseAppDatabase();
        QCOMPARE(DbTest::Rows(m_path, Name1Size), QStringList{"TEXT(30)"});
        QCOMPARE(DbTest::Rows(m_path, Everything), before);
    }

    void theRebuildWaitsOneAllowanceInAll()
    {
        // A statement alone may wait a minute; the whole rebuild waits 300 ms in all,
        // and gives up while the other program still reads.
        Database::SetDefaultBusyTimeout(60000);
        AppDatabase = Database::Open(m_path);
        OtherProgram other(m_path, QStringLiteral("read"), 3000);
        QVERIFY(other.ready());
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, TblSetup(QStringLiteral("Company")));
        // Put back to the value initTestCase set, so later tests keep their short per-statement
        // wait.
        Database::SetDefaultBusyTimeout(100);
        // The other program has not let go, so the rebuild stopped on the 300 ms allowance set in
        // init, not on the one-minute statement timeout.
        QVERIFY(!other.released());
        QCOMPARE(prompts.texts(), QStringList{structureLocked()});
        CloseAppDatabase();
        QCOMPARE(DbTest::Rows(m_path, Name1Size), QStringList{"TEXT(30)"});
    }

    void aProgramThatLetsGoWithinTheWaitIsNoFailure_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("closes the database") << QStringLiteral("shared");
        QTest::newRow("ends its read") << QStringLiteral("read");
        QTest::newRow("ends a write it began") << QStringLiteral("reserve");
        QTest::newRow("finishes saving a write") << QStringLiteral("write");
    }
    // With a 5000 ms allowance, each of the four ways of holding the database is given up within
    // the wait, and released() is true afterwards. The rebuild then finishes with no prompt: Name1
    // becomes TEXT(40) and the rows are unchanged.
    void aProgramThatLetsGoWithinTheWaitIsNoFailure()
    {
        QFETCH(QString, mode);
        LockWait::SetOperationAllowance(5000);
        const QStringList before = DbTest::Rows(m_path, Everything);
        AppDatabase = Database::Open(m_path);
        OtherProgram other(m_path, mode, 1000);
        QVERIFY(other.ready());
        ScriptedPrompts prompts;
        TblSetup(QStringLiteral("Company"));
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(other.released());
        CloseAppDatabase();
        QCOMPARE(DbTest::Rows(m_path, Name1Size), QStringList{"TEXT(40)"});
        QCOMPARE(DbTest::Rows(m_path, Everything), before);
    }

    void aProgramThatDiesLetsGo()
    {
        OtherProgram other(m_path, QStringLiteral("shared"));
        QVERIFY(other.ready());
        // The program is killed before this one opens the database, so whatever it held must not
        // block the open and rebuild that follow.
        other.kill(); // SIGKILL: no code of its own runs
        AppDatabase = Database::Open(m_path);
        ScriptedPrompts prompts;
        TblSetup(QStringLiteral("Company"));
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(DbTest::Rows(m_path, Name1Size), QStringList{"TEXT(40)"});
    }

    void theRebuildKeepsOtherProgramsOutUntilItEnds()
    {
        // While the rebuild runs, another program cannot open the database; afterwards it can.
        AppDatabase = Database::Open(m_path);
        bool triedDuringRebuild = false;
        int heldBack = 0;
        // The hook may be called many times during a rebuild. The flag allows a single attempt,
        // while the rebuild is certainly running. The OtherProgram is made and destroyed inside
        // the call, and heldBack is 1 when it could not become ready.
        dbHooks().rebuildProgress = [&](const QString &, qint64, qint64) {
            if (triedDuringRebuild)
                return;
            triedDuringRebuild = true;
            OtherProgram other(m_path, QStringLiteral("shared"));
            heldBack = other.ready() ? 0 : 1;
        };
        TblSetup(QStringLiteral("Company"));
        // The hook is cleared before the checks, so a failed check cannot leave it set for later
        // tests.
        ResetDbHooks();
        QVERIFY(triedDuringRebuild);
        QCOMPARE(heldBack, 1);
        OtherProgram after(m_path, QStringLiteral("shared"));
        QVERIFY(after.ready());
    }

    void openingWaitsForAMomentaryWrite()
    {
        // Another program saves for a second while this one starts and rebuilds a
        // table: a statement alone would give up after 100 ms, the opening waits.
        LockWait::SetOperationAllowance(5000);
        // No connection is opened beforehand: OpenDatabase itself must wait out the one-second
        // write and then rebuild Company.
        OtherProgram other(m_path, QStringLiteral("write"), 1000);
        QVERIFY(other.ready());
        ScriptedPrompts prompts;
        OpenDatabase();
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(other.released());
        // All 300 companies are readable through CompanySet once the opening is done.
        QCOMPARE(CompanySet->RecordCount(), 300);
        QCOMPARE(DbTest::Rows(m_path, Name1Size), QStringList{"TEXT(40)"});
    }

    void aFolderThatCannotBeWrittenIsNamed_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::newRow("read-only folder, writable file") << false;
        QTest::newRow("writable folder, read-only file") << true;
    }
    void aFolderThatCannotBeWrittenIsNamed()
    {
        QFETCH(bool, folderWritable);
        const QString folder = m_home->path();
        const QStringList before = DbTest::Rows(m_path, Everything);
        const QString sql = DbTest::TableSql(m_path, QStringLiteral("Company"));
        // With folderWritable false, the file is writable by everyone but the folder is read and
        // execute only. With true, the file is read-only and the folder writable by everyone.
        // Group and other permissions matter because the helper is started with --as-nobody.
        QFile::setPermissions(m_path, folderWritable ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                           QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
        const QFile::Permissions all = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(folder,
                              folderWritable ? all | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther : all);
        QProcess opener;
        opener.start(QCoreApplication::applicationDirPath() + QStringLiteral("/db_opener"),
                     {QStringLiteral("--as-nobody")});
        QVERIFY(opener.waitForFinished(30000));
        // Owner write is given back to the folder and the file, so the checks below and the
        // temporary folder's removal can proceed.
        QFile::setPermissions(folder, all | QFile::WriteOwner);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        // The helper prints the prompt as title|text, then "ended 1" for how the program ended.
        // The message names the folder when the folder is not writable, and the file when the file
        // is not.
        const QString what = folderWritable
                                 ? QStringLiteral("Tolvane (2001)|Tolvane cannot write to its database ") + m_path +
                                       QStringLiteral(".  Allow writing to that file and start Tolvane again.  OK to "
                                                      "exit.")
                                 : QStringLiteral("Tolvane (2001)|Tolvane cannot write in the folder ") + folder +
                                       QStringLiteral(", which holds its database Tlv2001.mdb.  Allow writing in that "
                                                      "folder and start Tolvane again.  OK to exit.");
        QCOMPARE(QString::fromUtf8(opener.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')),
                 (QStringList{what, QStringLiteral("ended 1")}));
        // The opener stopped before touching the table: both its schema SQL and its rows are
        // unchanged.
        QCOMPARE(DbTest::TableSql(m_path, QStringLiteral("Company")), sql);
        QCOMPARE(DbTest::Rows(m_path, Everything), before);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWorkstations)
#include "tst_workstations.moc"
