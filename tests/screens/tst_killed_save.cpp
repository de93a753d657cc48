// Another workstation killed (SIGKILL) in the middle of a save on the server: the save
// had written part of its records inside its transaction when it died. The server rolls
// that transaction back and ends its session, so every record is as it was before the
// save and the year's workstation lock is free for the next program.
#include "../db/KillableRunner.h"
#include "../db/OtherProgram.h"
#include "../db/ProgramDatabaseFixture.h"
#include "EngineTestSupport.h"

#include <QElapsedTimer>
#include <QThread>

class TestKilledSave : public QObject {
    Q_OBJECT
    ProgramDatabaseFixture f;

    // The schema of the year the fixture opened.
    static QString Schema(const QString &location) { return location.mid(location.lastIndexOf(QLatin1Char('#')) + 1); }

    // True once another session of the server waits for a lock: the killed program's
    // save, stopped at the row this test holds.
    static bool OtherSessionWaits(PgSession &watcher)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            const QStringList waiting =
                PgTest::Rows(watcher, QStringLiteral("SELECT pid FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                                                     "AND pid <> pg_backend_pid()"));
            if (!waiting.isEmpty())
                return true;
            QThread::msleep(5);
        }
        return false;
    }

  private slots:
    void initTestCase() { ProgramDatabaseFixture::pinLocale(); }
    void cleanup() { f.tearDown(); }

    void aSaveKilledInItsTransactionLeavesTheRecordsAsTheyWere()
    {
        f.serverYear = EngineTest::ServerYearFor(QStringLiteral("server"), QStringLiteral("killed_save"));
        const QString year = f.serverYear;
        f.setUp(true);
        // A dealership whose new average cost goes to both salespersons' cars, one
        // salesperson after the other, in one transaction.
        const int acme = f.add(QStringLiteral("Company"), {{QStringLiteral("Name1"), Value("Acme")},
                                                           {QStringLiteral("Prov"), Value("ON")},
                                                           {QStringLiteral("Dealership"), Value(true)},
                                                           {QStringLiteral("AveCostCurr"), Value(Currency::fromInt(25000))}});
        int cars[2] = {};
        int i = 0;
        for (const char *name : {"Ann", "Bob"}) {
            const int employee = f.add(QStringLiteral("Employee"), {{QStringLiteral("CompanyNumber"), Value(acme)},
                                                                    {QStringLiteral("Name"), Value(name)},
                                                                    {QStringLiteral("Prov"), Value("ON")},
                                                                    {QStringLiteral("Salesperson"), Value(true)}});
            cars[i++] = f.add(QStringLiteral("Vehicle"), {{QStringLiteral("CompanyNumber"), Value(acme)},
                                                          {QStringLiteral("EmployeeNumber"), Value(employee)},
                                                          {QStringLiteral("Description"), Value(name)},
                                                          {QStringLiteral("Cost"), Value(Currency::fromInt(25000))}});
        }
        const QString everything = QStringLiteral(
            "SELECT c.\"AveCostCurr\", v.\"VehicleNumber\", v.\"Cost\" FROM \"Company\" c JOIN \"Vehicle\" v "
            "ON v.\"CompanyNumber\" = c.\"CompanyNumber\" ORDER BY v.\"VehicleNumber\"");
        const QStringList before = EngineTest::StoredRows(year, everything);
        QCOMPARE(before.size(), 2);
        // This program lets go of the year, as a workstation that has gone home would.
        CloseAppDatabase();

        // Bob's car held by a session of this test, so that the other program's save
        // stops inside its transaction once it has written Ann's car.
        PgSession holder(PgTest::ServerUri());
        holder.useSchema(Schema(year));
        holder.begin();
        holder.exec(QStringLiteral("SELECT 1 FROM \"Vehicle\" WHERE \"VehicleNumber\" = $1 FOR UPDATE"),
                    {Value(cars[1])});

        qputenv("TOLVANE_DATABASE", year.toUtf8());
        KillableRunner other(QStringLiteral("screens_workstation"),
                             {QStringLiteral("Company"), QStringLiteral("8"), QStringLiteral("30000")});
        qunsetenv("TOLVANE_DATABASE");
        PgSession watcher(PgTest::ServerUri());
        watcher.useSchema(Schema(year));
        QVERIFY(OtherSessionWaits(watcher));
        // Ann's car is written and held by the other program's open transaction.
        QVERIFY_THROWS_EXCEPTION(Failure, watcher.exec(QStringLiteral("SELECT 1 FROM \"Vehicle\" WHERE "
                                                                      "\"VehicleNumber\" = $1 FOR UPDATE NOWAIT"),
                                                       {Value(cars[0])}));
        other.killAfter(0);
        holder.rollback();

        QCOMPARE(EngineTest::StoredRows(year, everything), before);
        // No session of the killed program holds the year: another takes it exclusively.
        OtherProgram next(year, QStringLiteral("exclusive"));
        QVERIFY(next.ready());
    }
};

QTEST_MAIN(TestKilledSave)
#include "tst_killed_save.moc"
