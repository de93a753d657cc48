// Times the import of a DOS folder of 200 companies, 10,000 employees, 20,000
// vehicles and 60,000 yearly detail records (and of a tenth of it), beside a baseline
// in the same run that bulk-inserts the same rows into an empty file through the bare
// SQLite C API. Prints the median of several runs of each and the ratio.
#include "BenchSupport.h"
#include "Database.h"
#include "DbState.h"
#include "DosImport.h"
#include "GeneratedDosFolder.h"
#include "ScriptedPrompts.h"
#include "TblSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int Runs = 3;

void EmptyFile(const QString &path)
{
    QFile::remove(path);
    AppDatabase = Database::Create(path);
    TblSetupAll();
    CloseAppDatabase();
}

double TimeImport(const QString &path, const QString &folder)
{
    EmptyFile(path);
    AppDatabase = Database::Open(path);
    ImportOptions options;
    options.folder = folder;
    options.thisYearDetails = true;
    options.nextYearDetails = true;
    QElapsedTimer timer;
    timer.start();
    const ImportCounts counts = DosImport(AppDb(), options).Run();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    CloseAppDatabase();
    if (counts.cancelled) {
        std::fprintf(stderr, "import cancelled\n");
        std::exit(1);
    }
    return ms;
}

// Every row of the three tables of an imported file, as SQLite values.
struct Rows {
    QString table;
    int columns = 0;
    std::vector<std::vector<sqlite3_value *>> rows;
};

std::vector<Rows> ReadRows(const QString &path)
{
    std::vector<Rows> all;
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    for (const char *table : {"Company", "Employee", "Vehicle"}) {
        Rows rows;
        rows.table = QLatin1String(table);
        sqlite3_stmt *select = nullptr;
        sqlite3_prepare_v2(db, QByteArray("SELECT * FROM ").append(table).constData(), -1, &select, nullptr);
        rows.columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<sqlite3_value *> row;
            for (int c = 0; c < rows.columns; ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(select, c)));
            rows.rows.push_back(std::move(row));
        }
        sqlite3_finalize(select);
        all.push_back(std::move(rows));
    }
    sqlite3_close(db);
    return all;
}

double TimeBaseline(const QString &path, const std::vector<Rows> &all)
{
    EmptyFile(path);
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    Exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    for (const Rows &rows : all) {
        QString places;
        for (int c = 0; c < rows.columns; ++c)
            places += c ? QStringLiteral(",?") : QStringLiteral("?");
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(
            db,
            (QStringLiteral("INSERT INTO ") + rows.table + QStringLiteral(" VALUES (") + places + QLatin1Char(')'))
                .toUtf8()
                .constData(),
            -1, &insert, nullptr);
        for (const auto &row : rows.rows) {
            for (int c = 0; c < rows.columns; ++c)
                sqlite3_bind_value(insert, c + 1, row[c]);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
                std::exit(1);
            }
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    Exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ScriptedPrompts prompts; // an unexpected box ends the benchmark with its text
    QTemporaryDir dir;
    struct Size {
        const char *name;
        int companies;
        int employees;
    };
    std::printf("Import of DOS tables (median of %d runs)\n", Runs);
    double importTimes[2] = {};
    int index = 0;
    for (const Size &size : {Size{"tenth", 20, 1000}, Size{"all", 200, 10000}}) {
        const QString folder = dir.filePath(QLatin1String(size.name));
        QDir().mkpath(folder);
        if (!GeneratedDosFolder::Write(folder, size.companies, size.employees)) {
            std::fprintf(stderr, "cannot write the DOS tables\n");
            return 1;
        }
        const QString path = dir.filePath(QStringLiteral("Tlv2001.mdb"));
        std::vector<double> imports, baselines;
        for (int run = 0; run < Runs; ++run)
            imports.push_back(TimeImport(path, folder));
        const std::vector<Rows> rows = ReadRows(path);
        for (int run = 0; run < Runs; ++run)
            baselines.push_back(TimeBaseline(dir.filePath(QStringLiteral("baseline.mdb")), rows));
        for (const Rows &r : rows)
            for (const auto &row : r.rows)
                for (sqlite3_value *v : row)
                    sqlite3_value_free(v);
        const double import = Median(imports);
        const double baseline = Median(baselines);
        importTimes[index++] = import;
        std::printf("%-6s %4d companies %6d employees %6d vehicles %6d details: import %8.1f ms, bare SQLite "
                    "inserts %7.1f ms, ratio %.2f\n",
                    size.name, size.companies, size.employees, 2 * size.employees, 6 * size.employees, import, baseline,
                    import / baseline);
    }
    std::printf("all / tenth: %.1f (10 is linear)\n", importTimes[1] / importTimes[0]);
    return 0;
}
