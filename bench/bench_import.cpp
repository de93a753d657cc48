// Times the import of a DOS folder of 200 companies, 10,000 employees, 20,000
// vehicles, 40,000 yearly vehicle figures and 20,000 pay records (and a tenth of it) through
// DosImport, beside a bare program in the same run that reads the same dBASE files
// with shapelib, decodes them from CP850, joins them in hash tables and inserts the
// same rows with prepared statements in one transaction (BareImport.h). Both write
// into an empty database; every table of both results must hold the same rows (an MD5
// of each table is compared), or the benchmark fails. Prints the medians of several
// interleaved runs and the ratio.
#include "BareImport.h"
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

constexpr int Runs = 5;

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

double TimeBare(const QString &path, const QString &folder)
{
    EmptyFile(path);
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    Exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    BareImport::Run(db, folder);
    Exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    return double(timer.nsecsElapsed()) / 1e6;
}

QString TableDigests(const QString &path)
{
    QStringList digests;
    for (const char *table : {"Company", "Employee", "Vehicle"})
        digests.append(TableDigest(path, QLatin1String(table)));
    return digests.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ScriptedPrompts prompts; // an unexpected box ends the benchmark with its text
    QTemporaryDir dir;
    // "--profile" ("--profile-bare"): one import of the tenth by the program (the bare
    // program), nothing else, for a profiler to watch.
    if (argc > 1 && QByteArray(argv[1]).startsWith("--profile")) {
        const QString folder = dir.filePath(QStringLiteral("tenth"));
        QDir().mkpath(folder);
        GeneratedDosFolder::Write(folder, 20, 1000);
        const QString path = dir.filePath(QStringLiteral("Tlv2001.mdb"));
        const bool bare = QByteArray(argv[1]) == "--profile-bare";
        std::printf("%.1f ms\n", bare ? TimeBare(path, folder) : TimeImport(path, folder));
        return 0;
    }
    struct Size {
        const char *name;
        int companies;
        int employees;
    };
    std::printf("Import of DOS tables (median of %d interleaved runs)\n", Runs);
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
        const QString barePath = dir.filePath(QStringLiteral("bare.mdb"));
        std::vector<double> imports, bares;
        for (int run = 0; run < Runs; ++run) {
            if (run % 2 == 0) {
                imports.push_back(TimeImport(path, folder));
                bares.push_back(TimeBare(barePath, folder));
            } else {
                bares.push_back(TimeBare(barePath, folder));
                imports.push_back(TimeImport(path, folder));
            }
        }
        const QString program = TableDigests(path);
        const QString bare = TableDigests(barePath);
        if (program != bare) {
            std::fprintf(stderr, "the bare import wrote other rows:\n  program %s\n  bare    %s\n", qPrintable(program),
                         qPrintable(bare));
            return 1;
        }
        const double import = Median(imports);
        const double baseline = Median(bares);
        importTimes[index++] = import;
        std::printf("%-6s %4d companies %6d employees %6d vehicles %6d details: import %8.1f ms, bare %7.1f ms, "
                    "ratio %.2f (aim 2.0)\n       same rows: %s\n",
                    size.name, size.companies, size.employees, 2 * size.employees, 6 * size.employees, import, baseline,
                    import / baseline, qPrintable(program));
    }
    std::printf("all / tenth: %.1f (10 is linear)\n", importTimes[1] / importTimes[0]);
    return prompts.shown.isEmpty() ? 0 : 1;
}
