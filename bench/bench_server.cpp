// The engine on a PostgreSQL server (a private one this program starts, on a socket in
// /tmp) beside bare libpq doing the same queries with the same batching:
//   - a dynaset over 100,000 vehicles opened and every field of every row read, against
//     the same key query and the same batched row reads (128 keys a statement), each
//     value converted from the server's text to a number, date or string;
//   - the summary of 10,000 employees (20,000 vehicles) drawn into a PDF file from a
//     selection held on the server, against the same page reads of the same temporary
//     table (the program's own statement text) and the same pages drawn straight
//     through QPainter (BarePdf.h).
// Prints the medians of five interleaved runs, their ratio, and the trips to the server
// each side made.
#include "BarePdf.h"
#include "BenchSupport.h"
#include "DbState.h"
#include "LayoutPrimitives.h"
#include "OpenDatabase.h"
#include "PerKmRates.h"
#include "PgSession.h"
#include "PrinterSurface.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "RecordingSurface.h"
#include "ReportBenchData.h"
#include "ReportValues.h"
#include "ScriptedPrompts.h"
#include "SelectRecords.h"
#include "Settings.h"
#include "TBSummaryReport.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int Batch = 128;
const char *const ServerDir = "/tmp/tolvane-pg-bench";

double Milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

[[noreturn]] void Fail(const char *what, PGconn *connection = nullptr)
{
    std::fprintf(stderr, "%s%s%s\n", what, connection ? ": " : "", connection ? PQerrorMessage(connection) : "");
    std::exit(1);
}

QString ServerScript(const QString &action)
{
    QProcess script;
    script.start(QStringLiteral(TOLVANE_PG_SCRIPT), {action, QString::fromLatin1(ServerDir)});
    if (!script.waitForFinished(120000) || script.exitCode() != 0) {
        std::fprintf(stderr, "%s", script.readAllStandardError().constData());
        Fail("the benchmark's server did not start");
    }
    return QString::fromUtf8(script.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last();
}

// A bare connection to the year's schema.
PGconn *Connect(const QString &uri)
{
    PGconn *connection = PQconnectdb(uri.toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK)
        Fail("bare connection", connection);
    PQclear(PQexec(connection, "SET search_path = tlv2001"));
    return connection;
}

PGresult *Run(PGconn *connection, const QByteArray &sql, std::vector<QByteArray> params, qint64 &trips)
{
    std::vector<const char *> values;
    for (const QByteArray &param : params)
        values.push_back(param.constData());
    ++trips;
    PGresult *result =
        PQexecParams(connection, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_TUPLES_OK && PQresultStatus(result) != PGRES_COMMAND_OK)
        Fail("bare query", connection);
    return result;
}

// Keeps the conversions below from being left out by the compiler.
volatile double Sink = 0;

// Each value of a row as the program holds it: a number, a date or a string; counts the
// values that are there.
qint64 ReadRow(PGresult *result, int row, int firstColumn)
{
    qint64 present = 0;
    double sum = 0;
    for (int c = firstColumn; c < PQnfields(result); ++c) {
        if (PQgetisnull(result, row, c))
            continue;
        ++present;
        const char *text = PQgetvalue(result, row, c);
        switch (PQftype(result, c)) {
        case 20:
        case 21:
        case 23: sum += double(std::strtoll(text, nullptr, 10)); break;
        case 701: sum += std::strtod(text, nullptr); break;
        case 1082: sum += double(QDate::fromString(QString::fromLatin1(text), Qt::ISODate).toJulianDay()); break;
        default: sum += double(QString::fromUtf8(text).size()); break;
        }
    }
    Sink = Sink + sum;
    return present;
}

// The program: a dynaset over every vehicle, each field of each row read.
qint64 EngineDynaset()
{
    auto set = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Vehicle ORDER BY VehicleNumber"),
                                     RecordsetType::Dynaset);
    const int fields = set->FieldCount();
    qint64 present = 0;
    for (set->MoveFirst(); !set->IsEOF(); set->MoveNext()) {
        for (int f = 0; f < fields; ++f)
            present += set->field(f).isNull() ? 0 : 1;
    }
    return present;
}

// Bare libpq: the keys in order, then the rows 128 keys at a time.
qint64 BareDynaset(PGconn *connection, qint64 &trips)
{
    PGresult *keyResult = Run(connection, "SELECT \"VehicleNumber\" FROM \"Vehicle\" ORDER BY \"VehicleNumber\"", {},
                              trips);
    std::vector<QByteArray> keys;
    for (int r = 0; r < PQntuples(keyResult); ++r)
        keys.emplace_back(PQgetvalue(keyResult, r, 0));
    PQclear(keyResult);
    PGresult *columns = Run(connection, "SELECT * FROM \"Vehicle\" LIMIT 0", {}, trips);
    QStringList names;
    for (int c = 0; c < PQnfields(columns); ++c)
        names.append(QLatin1Char('"') + QString::fromUtf8(PQfname(columns, c)) + QLatin1Char('"'));
    PQclear(columns);
    QStringList places;
    for (int i = 1; i <= Batch; ++i)
        places.append(QStringLiteral("$%1::integer").arg(i));
    const QByteArray rowSql = (QStringLiteral("SELECT \"VehicleNumber\", ") + names.join(QStringLiteral(", ")) +
                               QStringLiteral(" FROM \"Vehicle\" WHERE \"VehicleNumber\" IN (") +
                               places.join(QLatin1Char(',')) + QLatin1Char(')'))
                                  .toUtf8();
    ++trips;
    PQclear(PQprepare(connection, "rows", rowSql.constData(), 0, nullptr));
    qint64 present = 0;
    for (std::size_t start = 0; start < keys.size(); start += Batch) {
        std::vector<const char *> values;
        for (std::size_t i = 0; i < std::size_t(Batch); ++i)
            values.push_back(keys[std::min(start + i, keys.size() - 1)].constData());
        ++trips;
        PGresult *rows = PQexecPrepared(connection, "rows", Batch, values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(rows) != PGRES_TUPLES_OK)
            Fail("bare row read", connection);
        for (int r = 0; r < PQntuples(rows); ++r)
            present += ReadRow(rows, r, 1);
        PQclear(rows);
    }
    PQclear(PQexec(connection, "DEALLOCATE rows"));
    return present;
}

// The statements the program's own session keeps prepared that contain `mark`.
QStringList KeptStatements(const QString &mark)
{
    QStringList found;
    auto kept = AppDb().OpenRecordset(
        QStringLiteral("SELECT statement FROM pg_prepared_statements WHERE strpos(statement, ?) > 0"),
        RecordsetType::Snapshot, 0, {Value(mark)});
    for (; !kept->IsEOF(); kept->MoveNext())
        found.append(kept->field(0).asText());
    return found;
}

// Bare libpq: every page of the selection, read as the program reads it.
qint64 BarePages(PGconn *connection, const QByteArray &pageSql, qint64 &trips)
{
    qint64 present = 0;
    QByteArray after = "0";
    for (;;) {
        PGresult *page = Run(connection, pageSql, {after}, trips);
        const int rows = PQntuples(page);
        for (int r = 0; r < rows; ++r)
            present += ReadRow(page, r, 0);
        after = QByteArray::number(after.toLongLong() + rows);
        PQclear(page);
        if (rows == 0)
            break;
    }
    return present;
}

void Report(const char *what, double engine, double bare, qint64 engineTrips, qint64 bareTrips)
{
    std::printf("%-34s engine %8.1f ms   bare libpq %8.1f ms   ratio %.2f (aim 1.3)   trips %lld / %lld\n", what,
                engine, bare, engine / bare, static_cast<long long>(engineTrips), static_cast<long long>(bareTrips));
}

} // namespace

int Bench(int argc, char *argv[]);

int main(int argc, char *argv[])
{
    try {
        return Bench(argc, argv);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "failure %d: %s\n", failure.number, qPrintable(failure.description));
        ServerScript(QStringLiteral("stop"));
        return 1;
    }
}

int Bench(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString uri = ServerScript(QStringLiteral("start"));
    QTemporaryDir dir;
    SetSettingsFolder(dir.filePath(QStringLiteral("settings")));
    qputenv("TOLVANE_DATABASE", uri.toUtf8());
    InitProgramState();
    ProvSetup();
    SetConstants();
    ScriptedPrompts prompts;

    // The summary's year: 10,000 employees, and the vehicles for the dynaset beside.
    OpenFreshReportDatabase(dir.filePath(QStringLiteral("program")), 10000);
    std::int16_t notCombined = 0;
    auto rows = SelectRecords(AppDb(), ReportChoices(), CurrentReportCompany(), notCombined);
    if (!rows || rows->RecordCount() != 20000)
        Fail("unexpected selection");
    RecordingSurface recorded;
    PrintTBSummaryReport(recorded, *rows, true, CurrentReportCompany());

    // The same selection in a bare session of its own: the program's query, held the
    // way the program holds it, and its page read, word for word.
    QString selection;
    for (const QString &statement : KeptStatements(QStringLiteral(") AS q LIMIT ")))
        selection = statement.mid(15, statement.lastIndexOf(QStringLiteral(") AS q LIMIT ")) - 15);
    QString pageSql;
    for (const QString &statement : KeptStatements(QStringLiteral(" LIMIT 512"))) {
        if (statement.size() > pageSql.size())
            pageSql = statement;
    }
    const qsizetype tableStart = pageSql.indexOf(QStringLiteral(" FROM ")) + 6;
    const QString spool = pageSql.mid(tableStart, pageSql.indexOf(QStringLiteral(" WHERE ")) - tableStart);
    if (selection.isEmpty() || spool.isEmpty())
        Fail("the program's statements were not found");
    PGconn *bare = Connect(uri);
    QStringList spoolColumns;
    for (int i = 0; i < rows->FieldCount(); ++i)
        spoolColumns.append(QStringLiteral("c%1").arg(i));
    spoolColumns.append(QStringLiteral("tlv_rowid"));
    qint64 ignored = 0;
    PQclear(Run(bare,
                (QStringLiteral("CREATE TEMPORARY TABLE ") + spool + QStringLiteral(" (") +
                 spoolColumns.join(QStringLiteral(", ")) +
                 QStringLiteral(") AS SELECT q.*, row_number() OVER () FROM (") + selection + QStringLiteral(") AS q"))
                    .toUtf8(),
                {}, ignored));

    // The dynaset's vehicles, added behind the program's back and never read by the summary.
    PQclear(Run(bare,
                "INSERT INTO \"Vehicle\" (\"CompanyNumber\", \"EmployeeNumber\", \"Description\", \"DateAvailable\", "
                "\"Cost\", \"TotalKmCur\") SELECT 3, g % 1000, 'Car ' || g, DATE '2001-01-01' + g % 365, "
                "g * 10000::bigint, g % 50000 FROM generate_series(1, 100000) AS g",
                {}, ignored));
    PQclear(Run(bare, "ANALYZE \"Vehicle\"", {}, ignored));

    std::vector<double> engineDynaset, bareDynaset, engineSummary, bareSummary;
    qint64 engineDynasetTrips = 0, bareDynasetTrips = 0, engineSummaryTrips = 0, bareSummaryTrips = 0;
    qint64 enginePresent = 0, barePresent = 0;
    for (int run = 0; run < Runs; ++run) {
        const bool engineFirst = run % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == engineFirst) {
                const qint64 before = PgSession::roundTrips();
                engineDynaset.push_back(Milliseconds([&] { enginePresent = EngineDynaset(); }));
                engineDynasetTrips = PgSession::roundTrips() - before;
                const qint64 summaryBefore = PgSession::roundTrips();
                engineSummary.push_back(Milliseconds([&] {
                    auto printer = PrinterSurface::ForPdf(dir.filePath(QStringLiteral("summary.pdf")));
                    PrintTBSummaryReport(*printer, *rows, true, CurrentReportCompany());
                    PrinterEndDoc(*printer);
                }));
                engineSummaryTrips = PgSession::roundTrips() - summaryBefore;
            } else {
                bareDynasetTrips = 0;
                bareDynaset.push_back(Milliseconds([&] { barePresent = BareDynaset(bare, bareDynasetTrips); }));
                bareSummaryTrips = 0;
                bareSummary.push_back(Milliseconds([&] {
                    BarePages(bare, pageSql.toUtf8(), bareSummaryTrips);
                    bare::DrawPdf(recorded.pages(), dir.filePath(QStringLiteral("baseline.pdf")));
                }));
            }
        }
    }
    if (enginePresent != barePresent) {
        std::fprintf(stderr, "the two sides read different values: %lld and %lld\n",
                     static_cast<long long>(enginePresent), static_cast<long long>(barePresent));
        return 1;
    }
    std::printf("On a PostgreSQL server over its socket, median of %d interleaved runs\n", Runs);
    Report("dynaset over 120,100 vehicles", Median(engineDynaset), Median(bareDynaset), engineDynasetTrips,
           bareDynasetTrips);
    Report("summary of 10,000 employees", Median(engineSummary), Median(bareSummary), engineSummaryTrips,
           bareSummaryTrips);
    PQfinish(bare);
    rows.reset();
    CloseAppDatabase();
    ServerScript(QStringLiteral("stop"));
    return prompts.shown.isEmpty() ? 0 : 1;
}
