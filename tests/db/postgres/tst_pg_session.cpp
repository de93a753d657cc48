// PgSession and PgWorkstationLock against the test run's own server.
#include "EngineError.h"
#include "LockWait.h"
#include "PgError.h"
#include "PgTestSupport.h"
#include "PgWorkstationLock.h"

#include <QProcess>
#include <QtTest>
#include <csignal>
#include <libpq-fe.h>
#include <thread>

// Registers Value with Qt's meta-type system, so that QTest::addColumn<Value> and QFETCH can carry
// it in the data rows of valuesTravelAsParameters.
Q_DECLARE_METATYPE(Value)

using PgTest::Rows;
using Mode = PgWorkstationLock::Mode;

// Every session these slots open reaches the test run's own server, either through m_uri or
// through a connection string built from its socket folder. QTest fills each _data slot's rows
// before running its test once per row.
class TestPgSession : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void opensFromEachForm_data();
    void opensFromEachForm();
    void refusedConnectionNamesServerNotPassword_data();
    void refusedConnectionNamesServerNotPassword();
    void lostConnectionNamesTheServer();
    void valuesTravelAsParameters_data();
    void valuesTravelAsParameters();
    void textIsNeverReadAsSql();
    void keptStatementsArePreparedOnce();
    void nestedTransactionsRollBackTheirOwnPart();
    void failedStatementUndoesItselfAlone();
    void commitTurnedIntoRollbackFails();
    void snapshotReadsOneStateAndCannotWrite();
    void quotesIdentifiers();
    void refusalsCarryTheFileNumbers_data();
    void refusalsCarryTheFileNumbers();
    void rowHeldByAnotherSessionIsRecordLocked();
    void workstationLocksShareAndExclude();
    void exclusiveLockWaitsForARelease();
    void killedProgramsLockIsReleased();

  private:
    // Set once in initTestCase. QTest runs that slot before any other, so every later slot can
    // open sessions with it.
    QString m_uri;
};

void TestPgSession::initTestCase()
{
    // ServerUri ends the whole run with qFatal when the variable is unset, so the slots below
    // never run without a server to reach.
    m_uri = PgTest::ServerUri();
    PgSession session(m_uri);
    // The tlvsession schema is dropped with CASCADE and made anew, so rows left from an earlier
    // run never change the counts the slots below compare.
    PgTest::FreshYear(session, QStringLiteral("tlvsession"));
    // Table t persists across slots, unlike the temporary tables further down. k's primary key
    // gives the duplicate-key refusal, s varchar(2) the over-long text, and n smallint the
    // out-of-range number. The constraint named "Name:zls" gives the zero-length refusal, whose
    // message names the field Name.
    session.exec(QStringLiteral("CREATE TABLE tlvsession.t (k integer PRIMARY KEY, s varchar(2), n smallint, "
                                "\"Name\" varchar(60) CONSTRAINT \"Name:zls\" CHECK (\"Name\" <> ''))"));
}

// One server written three ways: the URI as given, libpq keywords, and a URI whose host part is
// the socket folder. That folder is a path with slashes, so it must be percent-encoded there.
void TestPgSession::opensFromEachForm_data()
{
    QTest::addColumn<QString>("connection");
    const QString folder = PgTest::ServerFolder();
    QTest::newRow("URI with the socket folder as host parameter") << PgTest::ServerUri();
    QTest::newRow("keywords") << QStringLiteral("host=%1 port=54329 dbname=tolvane_test user=postgres").arg(folder);
    QTest::newRow("URI with the socket folder percent-encoded")
        << QStringLiteral("postgresql://postgres@%1:54329/tolvane_test?sslmode=disable")
               .arg(QString::fromLatin1(QUrl::toPercentEncoding(folder)));
}

// Each form must land on the same database as the same user, and session.database() must report
// the database name rather than the connection string.
void TestPgSession::opensFromEachForm()
{
    QFETCH(QString, connection);
    PgSession session(connection);
    QCOMPARE(Rows(session, QStringLiteral("SELECT current_database(), current_user")),
             QStringList{QStringLiteral("tolvane_test|postgres")});
    QCOMPARE(session.database(), QStringLiteral("tolvane_test"));
}

// "no such database" reaches a running server that lacks the database. "no server there" appends
// "-gone" to the socket folder, so nothing listens there. The server column is the folder plus
// port, as the message names it.
void TestPgSession::refusedConnectionNamesServerNotPassword_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("database");
    const QString folder = PgTest::ServerFolder();
    QTest::newRow("no such database")
        << QStringLiteral("postgresql://postgres:s3cret-pw@/tlv_missing?host=%1&port=54329").arg(folder)
        << folder + QStringLiteral(":54329") << QStringLiteral("tlv_missing");
    QTest::newRow("no server there")
        << QStringLiteral("postgresql://clerk:s3cret-pw@/tolvane?host=%1-gone&port=54329").arg(folder)
        << folder + QStringLiteral("-gone:54329") << QStringLiteral("tolvane");
}

// The constructor must throw rather than hand back a session. The message must name database and
// server and end with the advice to the user.
void TestPgSession::refusedConnectionNamesServerNotPassword()
{
    QFETCH(QString, connection);
    QFETCH(QString, server);
    QFETCH(QString, database);
    try {
        PgSession session(connection);
        QFAIL("the connection was accepted");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, EngineError::CannotOpenFile);
        const QString opening = QStringLiteral("Cannot open the database '%1' on the server %2. The server answered: ")
                                    .arg(database, server);
        QVERIFY2(failure.description.startsWith(opening), qPrintable(failure.description));
        QVERIFY2(failure.description.endsWith(
                     QStringLiteral(" Check that the server is running and that the database location is right "
                                    "(File menu, Database Location...), or ask your administrator.")),
                 qPrintable(failure.description));
        // The password part of the connection string must never reach the text shown to the user.
        QVERIFY(!failure.description.contains(QLatin1String("s3cret")));
    }
}

// The administrator session ends the clerk's server process by its backend pid, so the clerk's
// next statement meets a connection that is already gone.
void TestPgSession::lostConnectionNamesTheServer()
{
    PgSession clerk(m_uri);
    PgSession administrator(m_uri);
    // Rows gives the pid as text; toInt turns it back into the integer that pg_terminate_backend
    // takes as $1.
    const QString pid = Rows(clerk, QStringLiteral("SELECT pg_backend_pid()")).value(0);
    administrator.exec(QStringLiteral("SELECT pg_terminate_backend($1)"), {Value(pid.toInt())});
    try {
        clerk.exec(QStringLiteral("SELECT 1"));
        QFAIL("a statement ran on a connection the server ended");
    } catch (const Failure &failure) {
        // A lost connection reports DiskError, yet its text opens like the refusal to connect,
        // naming the database and server.
        QCOMPARE(failure.number, EngineError::DiskError);
        QVERIFY2(failure.description.startsWith(
                     QStringLiteral("Cannot open the database 'tolvane_test' on the server %1:54329.")
                         .arg(PgTest::ServerFolder())),
                 qPrintable(failure.description));
    }
}

// Each row pairs a server type to cast to, the field type result.value reads it back as, and a
// value at an edge. These include smallint's lowest, integer's highest, a raw Currency beyond 32
// bits, the inexact double 0.1 + 0.2, NoDate and a null.
void TestPgSession::valuesTravelAsParameters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("fieldType");
    QTest::addColumn<Value>("value");
    QTest::newRow("yes") << "boolean" << FieldType::Boolean << Value(true);
    QTest::newRow("no") << "boolean" << FieldType::Boolean << Value(false);
    QTest::newRow("smallint at its lowest") << "smallint" << FieldType::Integer << Value(std::int16_t(-32768));
    QTest::newRow("integer at its highest") << "integer" << FieldType::Long << Value(2147483647);
    QTest::newRow("money beyond 32 bits, to the ten-thousandth")
        << "bigint" << FieldType::Currency << Value(Currency::fromRaw(922337203685477LL));
    QTest::newRow("negative money") << "bigint" << FieldType::Currency << Value(Currency::fromRaw(-12345));
    QTest::newRow("double") << "double precision" << FieldType::Double << Value(0.1 + 0.2);
    QTest::newRow("date") << "date" << FieldType::Date << Value(QDate(2001, 12, 31));
    QTest::newRow("no date") << "date" << FieldType::Date << Value(NoDate());
    QTest::newRow("text with quotes and accents")
        << "text" << FieldType::Text << Value(QStringLiteral("O'Brien «Zoé»"));
    QTest::newRow("null") << "text" << FieldType::Text << Value();
}

// The value goes out as parameter $1 and comes back cast to `type`. Comparing with QCOMPARE
// demands an equal Value, so both directions of conversion must keep it exactly, the double's last
// bits included.
void TestPgSession::valuesTravelAsParameters()
{
    QFETCH(QString, type);
    QFETCH(int, fieldType);
    QFETCH(Value, value);
    PgSession session(m_uri);
    const PgResult result = session.exec(QStringLiteral("SELECT $1::") + type, {value});
    QCOMPARE(result.value(0, 0, fieldType), value);
}

// The text closes a quote and appends a DROP SCHEMA. Sent as $2 it is stored verbatim, and the
// SELECT finding it in tlvsession.t shows the schema still stands. Row 90 is then deleted so t is
// as before.
void TestPgSession::textIsNeverReadAsSql()
{
    PgSession session(m_uri);
    const QString hostile = QStringLiteral("x'); DROP SCHEMA tlvsession CASCADE; --");
    session.exec(QStringLiteral("INSERT INTO tlvsession.t (k, \"Name\") VALUES ($1, $2)"), {Value(90), Value(hostile)},
                 SqlAccess::Write);
    QCOMPARE(Rows(session, QStringLiteral("SELECT \"Name\" FROM tlvsession.t WHERE k = 90")), QStringList{hostile});
    session.exec(QStringLiteral("DELETE FROM tlvsession.t WHERE k = 90"));
}

// The temporary table lasts only as long as this session. After k inserts, each run of the same
// SELECT with k >= 1 returns k rows: 1, then 2, then 3.
void TestPgSession::keptStatementsArePreparedOnce()
{
    PgSession session(m_uri);
    session.exec(QStringLiteral("CREATE TEMPORARY TABLE kept (k integer)"));
    const QString sql = QStringLiteral("SELECT * FROM kept WHERE k >= $1 ORDER BY k");
    for (int k = 1; k <= 3; ++k) {
        session.exec(QStringLiteral("INSERT INTO kept VALUES ($1)"), {Value(k)});
        QCOMPARE(session.execPrepared(sql, {Value(1)}).rows(), k);
    }
    // The client's count and the server's pg_prepared_statements must both give 1: three runs of
    // one SQL text reuse a single prepared statement.
    QCOMPARE(session.preparedCount(), 1);
    QCOMPARE(Rows(session, QStringLiteral("SELECT count(*) FROM pg_prepared_statements")), QStringList{"1"});
    // A change of the table's columns makes the kept plan stale: it is prepared anew.
    session.exec(QStringLiteral("ALTER TABLE kept ADD COLUMN extra text DEFAULT 'e'"));
    // ADD COLUMN widens SELECT * to two columns. The rerun must return the new shape, with row k =
    // 3 carrying the default 'e' in column 1.
    const PgResult after = session.execPrepared(sql, {Value(3)});
    QCOMPARE(after.columns(), 2);
    QCOMPARE(after.text(0, 1), QStringLiteral("e"));
}

// A begin inside a begin gives depth 2. The inner rollback removes only row 2, the second inner
// transaction keeps row 3, and the outer commit keeps rows 1 and 3.
void TestPgSession::nestedTransactionsRollBackTheirOwnPart()
{
    PgSession session(m_uri);
    session.exec(QStringLiteral("CREATE TEMPORARY TABLE nested (k integer)"));
    session.begin();
    session.exec(QStringLiteral("INSERT INTO nested VALUES (1)"));
    session.begin();
    QCOMPARE(session.transactionDepth(), 2);
    session.exec(QStringLiteral("INSERT INTO nested VALUES (2)"));
    session.rollback();
    session.begin();
    session.exec(QStringLiteral("INSERT INTO nested VALUES (3)"));
    session.commit();
    session.commit();
    QCOMPARE(session.transactionDepth(), 0);
    QCOMPARE(Rows(session, QStringLiteral("SELECT k FROM nested ORDER BY k")), (QStringList{"1", "3"}));
    // At depth 0 a commit must be refused with NotInTransaction rather than pass silently.
    try {
        session.commit();
        QFAIL("a commit without a transaction went through");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, EngineError::NotInTransaction);
    }
}

// Row 1 is committed before the transaction; row 2 is inside it.
void TestPgSession::failedStatementUndoesItselfAlone()
{
    PgSession session(m_uri);
    session.exec(QStringLiteral("CREATE TEMPORARY TABLE saved (k integer PRIMARY KEY)"));
    session.exec(QStringLiteral("INSERT INTO saved VALUES (1)"));
    session.begin();
    session.exec(QStringLiteral("INSERT INTO saved VALUES (2)"));
    try {
        // Inserting 1 again fails with DuplicateKey, yet only that statement is undone. Row 2
        // before it and row 3 after it both survive the commit, giving 1, 2, 3.
        session.execPrepared(QStringLiteral("INSERT INTO saved VALUES ($1)"), {Value(1)}, SqlAccess::Write);
        QFAIL("a duplicate key was written");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, EngineError::DuplicateKey);
    }
    session.execPrepared(QStringLiteral("INSERT INTO saved VALUES ($1)"), {Value(3)}, SqlAccess::Write);
    session.commit();
    QCOMPARE(Rows(session, QStringLiteral("SELECT k FROM saved ORDER BY k")), (QStringList{"1", "2", "3"}));
}

void TestPgSession::commitTurnedIntoRollbackFails()
{
    PgSession session(m_uri);
    session.exec(QStringLiteral("CREATE TEMPORARY TABLE saved (k integer PRIMARY KEY)"));
    session.exec(QStringLiteral("INSERT INTO saved VALUES (1)"));
    session.begin();
    session.exec(QStringLiteral("INSERT INTO saved VALUES (2)"));
    // A statement that failed with nothing to undo it alone leaves the server's
    // transaction aborted: the server answers the COMMIT with a rollback.
    PQclear(PQexec(session.handle(), "SELECT 1 / 0"));
    try {
        // The commit must throw with the message that the save failed, instead of reporting
        // success.
        session.commit();
        QFAIL("the commit of a failed save reported success");
    } catch (const Failure &failure) {
        QCOMPARE(failure.description, QStringLiteral("The changes were not saved, because an earlier step of the "
                                                     "same save failed. Please try again."));
    }
    // Even after the refused commit the depth is back at 0. Only row 1, committed before begin,
    // remains.
    QCOMPARE(session.transactionDepth(), 0);
    QCOMPARE(Rows(session, QStringLiteral("SELECT k FROM saved")), QStringList{"1"});
}

// report starts its snapshot while t holds exactly one row. The clerk's later insert stays
// invisible to report until the snapshot ends.
void TestPgSession::snapshotReadsOneStateAndCannotWrite()
{
    PgSession report(m_uri);
    PgSession clerk(m_uri);
    clerk.exec(QStringLiteral("DELETE FROM tlvsession.t"));
    clerk.exec(QStringLiteral("INSERT INTO tlvsession.t (k, \"Name\") VALUES (1, 'a')"));
    report.beginSnapshot();
    QCOMPARE(Rows(report, QStringLiteral("SELECT count(*) FROM tlvsession.t")), QStringList{"1"});
    clerk.exec(QStringLiteral("INSERT INTO tlvsession.t (k, \"Name\") VALUES (2, 'b')"));
    QCOMPARE(Rows(report, QStringLiteral("SELECT count(*) FROM tlvsession.t")), QStringList{"1"});
    try {
        // Any write inside the snapshot is refused with ReadOnly.
        report.exec(QStringLiteral("DELETE FROM tlvsession.t"), {}, SqlAccess::Write);
        QFAIL("a report's transaction wrote");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, EngineError::ReadOnly);
    }
    // Ending the snapshot lets the next read see the clerk's second row, so the count becomes 2.
    report.rollback();
    QCOMPARE(Rows(report, QStringLiteral("SELECT count(*) FROM tlvsession.t")), QStringList{"2"});
}

// quoteName doubles each embedded double quote and wraps the whole in quotes. A table created
// under the quoted name must appear in pg_class under the exact text, quote and semicolon
// included.
void TestPgSession::quotesIdentifiers()
{
    PgSession session(m_uri);
    const QString odd = QStringLiteral("Odd \"name\"; DROP");
    QCOMPARE(session.quoteName(odd), QStringLiteral("\"Odd \"\"name\"\"; DROP\""));
    session.exec(QStringLiteral("CREATE TEMPORARY TABLE ") + session.quoteName(odd) + QStringLiteral(" (k integer)"));
    QCOMPARE(Rows(session, QStringLiteral("SELECT relname FROM pg_class WHERE relname = $1"), {Value(odd)}),
             QStringList{odd});
}

// Each row holds a statement the server refuses, the engine error number it must map to, and the
// exact description the user sees.
void TestPgSession::refusalsCarryTheFileNumbers_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    // Two rows with k = 7 in one INSERT collide within the statement itself, so t needs no row 7
    // beforehand.
    QTest::newRow("duplicate key") << "INSERT INTO tlvsession.t (k, \"Name\") VALUES (7, 'a'), (7, 'b')"
                                   << EngineError::DuplicateKey << EngineDescription(EngineError::DuplicateKey);
    QTest::newRow("text longer than its field")
        << "INSERT INTO tlvsession.t (k, \"Name\", s) VALUES (8, 'a', 'abc')" << EngineError::FieldTooSmall
        << EngineDescription(EngineError::FieldTooSmall);
    // 40000 is past smallint's highest, 32767. It maps to the same FieldTooSmall as the over-long
    // text in s.
    QTest::newRow("Integer out of range")
        << "INSERT INTO tlvsession.t (k, \"Name\", n) VALUES (8, 'a', 40000)" << EngineError::FieldTooSmall
        << EngineDescription(EngineError::FieldTooSmall);
    // The message names the field Name, the column that the constraint "Name:zls" checks.
    QTest::newRow("zero-length text") << "INSERT INTO tlvsession.t (k, \"Name\") VALUES (8, '')"
                                      << EngineError::ZeroLengthText
                                      << QStringLiteral("Field 'Name' cannot be a zero-length string.");
    QTest::newRow("no such table") << "SELECT * FROM tlvsession.\"Nowhere\"" << EngineError::TableNotFound
                                   << EngineDescription(EngineError::TableNotFound, QStringLiteral("Nowhere"));
    QTest::newRow("no such field") << "SELECT Nothing FROM tlvsession.t" << EngineError::TooFewParameters
                                   << EngineDescription(EngineError::TooFewParameters);
    // Nz is unquoted, so the server folds it to lower case, and the message names it as "nz".
    QTest::newRow("no such function") << "SELECT Nz(k) FROM tlvsession.t" << EngineError::UndefinedFunction
                                      << EngineDescription(EngineError::UndefinedFunction, QStringLiteral("nz"));
    QTest::newRow("syntax") << "SELEC 1" << EngineError::SyntaxError
                            << EngineDescription(EngineError::SyntaxError, QStringLiteral("SELEC 1"));
}

// Each statement runs on a session of its own with Write access. The Failure's number and
// description must both match the row.
void TestPgSession::refusalsCarryTheFileNumbers()
{
    QFETCH(QString, sql);
    QFETCH(int, number);
    QFETCH(QString, description);
    PgSession session(m_uri);
    try {
        session.exec(sql, {}, SqlAccess::Write);
        QFAIL("the server accepted the statement");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, number);
        QCOMPARE(failure.description, description);
    }
}

// ON CONFLICT DO NOTHING lets row 50 already exist from an earlier run. holder's update inside an
// open transaction keeps the row locked.
void TestPgSession::rowHeldByAnotherSessionIsRecordLocked()
{
    PgSession holder(m_uri);
    PgSession writer(m_uri);
    writer.exec(QStringLiteral("INSERT INTO tlvsession.t (k, \"Name\") VALUES (50, 'held') ON CONFLICT DO NOTHING"));
    holder.begin();
    holder.exec(QStringLiteral("UPDATE tlvsession.t SET \"Name\" = 'mine' WHERE k = 50"));
    // With a 100 ms lock timeout the writer's update gives up quickly instead of waiting for
    // holder's transaction to end.
    writer.exec(QStringLiteral("SET lock_timeout = '100ms'"));
    try {
        writer.exec(QStringLiteral("UPDATE tlvsession.t SET \"Name\" = 'theirs' WHERE k = 50"), {}, SqlAccess::Write,
                    QStringLiteral("t"));
        QFAIL("a row another session holds was written");
    } catch (const Failure &failure) {
        // A lock timeout on a held row must map to RecordLocked with its standard description.
        QCOMPARE(failure.number, EngineError::RecordLocked);
        QCOMPARE(failure.description, EngineDescription(EngineError::RecordLocked));
    }
    // Rolling back frees the row and leaves its Name as 'held' for the next run.
    holder.rollback();
}

// Sessions one and two both share tlv2001. two then fails to turn exclusive while one still
// shares, and keeps its shared mode after the failed try.
void TestPgSession::workstationLocksShareAndExclude()
{
    PgSession one(m_uri);
    PgSession two(m_uri);
    PgWorkstationLock first(one, QStringLiteral("tlv2001"));
    PgWorkstationLock second(two, QStringLiteral("tlv2001"));
    PgWorkstationLock otherYear(two, QStringLiteral("tlv2000"));
    QVERIFY(first.tryTake(Mode::Shared));
    QVERIFY(second.tryTake(Mode::Shared));
    QVERIFY(!second.tryTake(Mode::Exclusive));
    QCOMPARE(second.mode(), Mode::Shared);
    // Exclusive on tlv2000 succeeds because no other session holds that year.
    QVERIFY(otherYear.tryTake(Mode::Exclusive));
    // The year's name is compared without regard to case, as the file's name is.
    PgWorkstationLock sameYear(two, QStringLiteral("TLV2000"));
    PgSession three(m_uri);
    PgWorkstationLock thirdOfSameYear(three, QStringLiteral("TLV2000"));
    // A third session cannot share TLV2000, since two holds tlv2000 exclusively and the names
    // match regardless of case.
    QVERIFY(!thirdOfSameYear.tryTake(Mode::Shared));
    first.release();
    // With one released, two is tlv2001's only holder and may turn exclusive. one is then refused
    // even a shared hold.
    QVERIFY(second.tryTake(Mode::Exclusive));
    QVERIFY(!first.tryTake(Mode::Shared));
    // Back to shared: the others may open the year again.
    QVERIFY(second.tryTake(Mode::Shared));
    QVERIFY(first.tryTake(Mode::Shared));
    // Other test programs hold their own years' locks on the same server meanwhile:
    // only these sessions' locks are counted.
    const QString sessions = Rows(one, QStringLiteral("SELECT pg_backend_pid()")).value(0) + QLatin1Char(',') +
                             Rows(two, QStringLiteral("SELECT pg_backend_pid()")).value(0);
    // Three granted locks are expected: one's and two's shared tlv2001, and two's exclusive
    // tlv2000. Limiting the count to these two pids leaves out other test programs' locks and
    // session three's.
    QCOMPARE(Rows(one, QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND classid = 5524598 "
                                      "AND granted AND pid IN (%1)")
                           .arg(sessions)),
             QStringList{"3"});
}

void TestPgSession::exclusiveLockWaitsForARelease()
{
    PgSession reader(m_uri);
    PgSession upgrader(m_uri);
    PgWorkstationLock held(reader, QStringLiteral("tlv2001"));
    PgWorkstationLock wanted(upgrader, QStringLiteral("tlv2001"));
    QVERIFY(held.tryTake(Mode::Shared));
    // take waits up to its timeout, so with reader sharing, a 200 ms exclusive take fails.
    QVERIFY(!wanted.take(Mode::Exclusive, 200));
    // The releaser thread drops the shared lock after 300 ms. The 5000 ms take below then succeeds
    // once the lock is gone.
    std::thread releaser([&] {
        QThread::msleep(300);
        held.release();
    });
    const bool taken = wanted.take(Mode::Exclusive, 5000);
    // The join comes before QVERIFY, whose failure returns early. A still-joinable std::thread
    // destroyed then would terminate the program.
    releaser.join();
    QVERIFY(taken);
}

// pg_lockholder, in another process, prints "locked" once it holds tlv1999 shared, so an exclusive
// hold is refused here.
void TestPgSession::killedProgramsLockIsReleased()
{
    QProcess holder;
    holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/pg_lockholder"),
                 {m_uri, QStringLiteral("tlv1999"), QStringLiteral("shared")});
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    PgSession session(m_uri);
    PgWorkstationLock lock(session, QStringLiteral("tlv1999"));
    QVERIFY(!lock.tryTake(Mode::Exclusive));
    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(lock.take(Mode::Exclusive, 5000));
}

// Builds main around a QCoreApplication with no GUI. killedProgramsLockIsReleased uses its
// applicationDirPath to find pg_lockholder.
QTEST_GUILESS_MAIN(TestPgSession)
#include "tst_pg_session.moc"
