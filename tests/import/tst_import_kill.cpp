// An import killed at any moment (SIGKILL, as a power cut or a crash would end it)
// leaves a sound file holding either nothing of the import or all of it.
#include "../db/DbTestSupport.h"
#include "../db/KillableRunner.h"
#include "DbState.h"
#include "GeneratedDosFolder.h"
#include "TblSetup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>

namespace {

// Kills per test run; TOLVANE_KILL_RUNS asks for more by hand.
constexpr int KillRuns = 30;
constexpr int Companies = 40;
constexpr int Employees = 1500;

int KillRunCount()
{
    const int asked = qEnvironmentVariableIntValue("TOLVANE_KILL_RUNS");
    return asked > 0 ? asked : KillRuns;
}

QString Counts(const QString &path)
{
    return DbTest::Rows(path, QStringLiteral("SELECT (SELECT count(*) FROM Company) || '/' || (SELECT count(*) FROM "
                                             "Employee) || '/' || (SELECT count(*) FROM Vehicle) || '/' || "
                                             "(SELECT sum(TotalKmCur) FROM Vehicle)"))
        .value(0);
}

// The program that runs the work to be killed.
class Runner : public KillableRunner {
  public:
    explicit Runner(const QStringList &args) : KillableRunner(QStringLiteral("import_runner"), args) {}
};

} // namespace

class TestImportKill : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // An empty database but for one company of its own, which every run must keep.
    void freshDatabase()
    {
        QFile::remove(file("Tlv2001.mdb"));
        QFile::remove(file("Tlv2001.mdb-journal"));
        QFile::remove(file("Tlv2001.mdb.lock"));
        QFile::copy(file("empty.mdb"), file("Tlv2001.mdb"));
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("dos")));
        QVERIFY(GeneratedDosFolder::Write(file("dos"), Companies, Employees));
        AppDatabase = Database::Create(file("empty.mdb"));
        TblSetupAll();
        CloseAppDatabase();
        DbTest::RawExec(file("empty.mdb"),
                        QStringLiteral("INSERT INTO Company (Name1) VALUES ('Kept');"
                                       "INSERT INTO Employee (CompanyNumber, Name) VALUES (1, 'Kept');"
                                       "INSERT INTO Vehicle (CompanyNumber, EmployeeNumber, TotalKmCur) "
                                       "VALUES (1, 1, 7);"));
    }

    void aKilledImportLeavesNothingOrEverything()
    {
        const QStringList args{file("Tlv2001.mdb"), file("dos")};
        freshDatabase();
        const QString before = Counts(file("Tlv2001.mdb"));
        QCOMPARE(before, QStringLiteral("1/1/1/7"));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Runner(args).finish(), QByteArray("done"));
        const qint64 whole = timer.elapsed();
        const QString after = Counts(file("Tlv2001.mdb"));
        QVERIFY(
            after.startsWith(QStringLiteral("%1/%2/%3/").arg(1 + Companies).arg(1 + Employees).arg(1 + 2 * Employees)));

        const int runs = KillRunCount();
        int nothing = 0;
        int everything = 0;
        for (int run = 0; run < runs; ++run) {
            freshDatabase();
            Runner runner(args);
            // Spread over one and a half runs, since a run under load takes longer than the one timed.
            runner.killAfter(int(whole * 3 * (run + 1) / (2 * runs)));
            // The next opener rolls back what a killed run left in its journal.
            DbTest::RawExec(file("Tlv2001.mdb"), QStringLiteral("SELECT count(*) FROM Company"));
            QCOMPARE(DbTest::Rows(file("Tlv2001.mdb"), QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
            const QString found = Counts(file("Tlv2001.mdb"));
            if (found == before)
                ++nothing;
            else if (found == after)
                ++everything;
            else
                QFAIL(qPrintable(QStringLiteral("run %1: %2").arg(run).arg(found)));
        }
        qInfo("%d runs of %lld ms killed; %d left nothing of the import, %d all of it", runs, whole, nothing,
              everything);
        QVERIFY(nothing > 0);
    }
};

QTEST_GUILESS_MAIN(TestImportKill)
#include "tst_import_kill.moc"
