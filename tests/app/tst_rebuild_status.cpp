// A table's structure rebuild shown in the Status window: the real rebuild of an
// earlier edition's Vehicle table, watched at each step of its progress.
#include "DbHooks.h"
#include "DbState.h"
#include "ProgramState.h"
#include "RebuildStatus.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "Status.h"
#include "TblSetup.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// Vehicle as an earlier edition had it: Description 30 long, `count` vehicles.
void MakeOldVehicles(const QString &path, int count)
{
    // One string holds two statements, and sqlite3_exec runs them in turn. The first makes the
    // Vehicle table with Description TEXT(30). The second uses a recursive counter to insert
    // `count` rows: with count 3 the rows are 'Vehicle 1' to 'Vehicle 3', costing 10000, 20000 and
    // 30000.
    const QString sql =
        QStringLiteral(
            "CREATE TABLE Vehicle (CompanyNumber INTEGER, EmployeeNumber INTEGER, VehicleNumber INTEGER PRIMARY KEY "
            "AUTOINCREMENT, Description TEXT(30), SerialNumber TEXT(20), DateAvailable DATE, DateReturned DATE, "
            "Leased BOOLEAN, CostType TEXT(1), Cost CURRENCY, PST CURRENCY, GST CURRENCY, DaysAvailableCur SMALLINT, "
            "DaysAvailablePlan SMALLINT, TotalKmCur INTEGER, TotalKmPlan INTEGER, PersonalKmCur INTEGER, "
            "PersonalKmPlan INTEGER, SBCReimbCur CURRENCY, SBCReimbPlan CURRENCY, OpCostReimbCur CURRENCY, "
            "OpCostReimbPlan CURRENCY, ActualCostCur CURRENCY, ActualCostPlan CURRENCY);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Vehicle (CompanyNumber, EmployeeNumber, Description, Cost) "
            "SELECT 1, 1, 'Vehicle ' || i, i * 10000 FROM n;")
            .arg(count);
    // The connection is opened only to write the file and is closed at once, so Database::Open in
    // rebuild() opens the finished file on its own.
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One snapshot of the Status window taken after a progress step: whether the window is visible,
// its title and label text, whether the gauge and Cancel button are visible, and the gauge's
// value.
struct Seen {
    bool visible;
    QString title;
    QString text;
    bool gauge;
    bool cancel;
    int percent;
};

} // namespace

class TestRebuildStatus : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Snapshots in the order the progress hook fired; init() empties it before each test.
    QList<Seen> m_seen;

    // Runs the rebuild with the Status window connected, noting what the window shows
    // after each step of progress.
    void rebuild(int vehicles, int showAfterMs)
    {
        // The file is named after the running test function, so each test rebuilds its own
        // database inside the shared temporary folder.
        const QString path = m_dir.filePath(QStringLiteral("%1.mdb").arg(QTest::currentTestFunction()));
        MakeOldVehicles(path, vehicles);
        // ConnectRebuildStatus installs the Status window's progress hook. It is saved here before
        // being wrapped, so the wrapper can call it.
        ConnectRebuildStatus(showAfterMs);
        const auto connected = dbHooks().rebuildProgress;
        // The window's own handler runs first and the snapshot second, so each entry shows the
        // window after that step; reversing the order would record the previous step. cleanup()
        // removes this wrapper through ResetDbHooks.
        dbHooks().rebuildProgress = [&](const QString &table, qint64 done, qint64 total) {
            connected(table, done, total);
            Status &status = Status::instance();
            m_seen.append({status.isVisible(), status.windowTitle(), status.lblStatus->text(),
                           status.gauProgress->isVisible(), status.cmdCancel->isVisible(),
                           status.gauProgress->value()});
        };
        // Opening the old file and setting up Vehicle starts the structure rebuild, and the
        // wrapped hook fires during it.
        AppDatabase = Database::Open(path);
        TblSetup(QStringLiteral("Vehicle"));
    }

  private slots:
    void initTestCase()
    {
        // Settings go into the temporary folder before InitProgramState reads them.
        SetSettingsFolder(m_dir.filePath(QStringLiteral("settings")));
        InitProgramState();
    }

    void init() { m_seen.clear(); }

    // Runs after each test: closes the database and restores the hooks, so the next rebuild()
    // wraps a freshly connected hook rather than this test's wrapper.
    void cleanup()
    {
        CloseAppDatabase();
        ResetDbHooks();
    }

    void aLongRebuildShowsItsProgress()
    {
        // Records any message box the rebuild raises; the test expects none.
        ScriptedPrompts prompts;
        // A delay of 0 ms lets the window appear from the first progress step on.
        rebuild(10000, 0);
        QCOMPARE(m_seen.size(), 4);
        QList<int> percents;
        for (const Seen &seen : std::as_const(m_seen)) {
            QVERIFY(seen.visible);
            QCOMPARE(seen.title, QStringLiteral("Tolvane (2001)"));
            QCOMPARE(seen.text, QStringLiteral("Updating the structure of table Vehicle..."));
            QVERIFY(seen.gauge);
            QVERIFY(!seen.cancel);
            percents.append(seen.percent);
        }
        // For 10,000 rows the hook fires four times, and the gauge reads 0, 40, 81 and 100
        // percent. The window is hidden again once the rebuild returns.
        QCOMPARE(percents, (QList<int>{0, 40, 81, 100}));
        QVERIFY(!Status::instance().isVisible());
        QVERIFY(prompts.shown.isEmpty());
    }

    void aShortRebuildShowsNoWindow()
    {
        // Three rows rebuild within the 1,000 ms delay, so the window stays hidden through both
        // progress steps.
        rebuild(3, 1000);
        QCOMPARE(m_seen.size(), 2);
        for (const Seen &seen : std::as_const(m_seen))
            QVERIFY(!seen.visible);
        QVERIFY(!Status::instance().isVisible());
    }
};

QTEST_MAIN(TestRebuildStatus)
#include "tst_rebuild_status.moc"
