// Times the compaction of a database of 10,000 employees and 20,000 vehicles (half of
// the vehicles deleted, so there are pages to give back) through CompactDatabaseFile,
// beside the same work done by hand through the SQLite C API in the same run: VACUUM
// INTO, integrity_check of the copy, fsync, rename and fsync of the folder.
// Prints the median of several runs of each and the ratio.
#include "BenchSupport.h"
#include "Compaction.h"
#include "Database.h"
#include "DbState.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TblSetup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 7;

void MakeFile(const QString &path)
{
    AppDatabase = Database::Create(path);
    TblSetupAll();
    CloseAppDatabase();
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    Exec(db, QStringLiteral("BEGIN;"
                            "INSERT INTO Company (CompanyNumber, Name1) VALUES (1, 'Acme');"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                            "INSERT INTO Employee (CompanyNumber, Name) SELECT 1, 'Employee ' || i FROM n;"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                            "INSERT INTO Vehicle (CompanyNumber, Description, TotalKmCur) "
                            "SELECT 1, 'Vehicle ' || i, i FROM n;"
                            "DELETE FROM Vehicle WHERE VehicleNumber > 10000;"
                            "COMMIT;"));
    sqlite3_close(db);
}

void SyncOrFail(const QString &path, bool folder)
{
    const int fd = ::open(path.toUtf8().constData(), folder ? O_RDONLY | O_DIRECTORY : O_RDWR);
    if (fd == -1 || ::fsync(fd) != 0) {
        std::fprintf(stderr, "cannot sync %s\n", qPrintable(path));
        std::exit(1);
    }
    ::close(fd);
}

// The same guarantees by hand: the compacted copy written without SQLite's syncs,
// checked with integrity_check, written to disk, renamed into place and the folder
// synced.
double Bare(const QString &path, const QString &workFile)
{
    QElapsedTimer timer;
    timer.start();
    QFile::remove(workFile);
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    Exec(db, QStringLiteral("PRAGMA synchronous = OFF; VACUUM INTO '%1'").arg(workFile));
    sqlite3_close(db);
    sqlite3 *check = nullptr;
    sqlite3_open_v2(workFile.toUtf8().constData(), &check, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(check, "PRAGMA integrity_check", -1, &statement, nullptr);
    const bool ok = sqlite3_step(statement) == SQLITE_ROW &&
                    std::strcmp(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)), "ok") == 0;
    sqlite3_finalize(statement);
    sqlite3_close(check);
    if (!ok)
        std::exit(1);
    SyncOrFail(workFile, false);
    std::rename(workFile.toUtf8().constData(), path.toUtf8().constData());
    SyncOrFail(QFileInfo(path).absolutePath(), true);
    return double(timer.nsecsElapsed()) / 1e6;
}

double Engine(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    CompactDatabaseFile(path);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFolder(dir.filePath(QStringLiteral("settings")));
    InitProgramState();
    ScriptedPrompts prompts;

    const QString original = dir.filePath(QStringLiteral("original.mdb"));
    MakeFile(original);
    const QString work = dir.filePath(QStringLiteral("Tlv2001.mdb"));
    std::vector<double> engine, bare;
    for (int run = 0; run < Runs; ++run) {
        const bool engineFirst = run % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            QFile::remove(work);
            QFile::copy(original, work);
            if ((side == 0) == engineFirst)
                engine.push_back(Engine(work));
            else
                bare.push_back(Bare(work, dir.filePath(QStringLiteral("bare_TEMP.MDB"))));
        }
    }
    const double e = Median(engine), b = Median(bare);
    std::printf("compaction, 10,000 employees and 10,000 vehicles, median of %d runs: "
                "CompactDatabaseFile %.1f ms   bare VACUUM INTO + check + syncs + rename %.1f ms   ratio %.2f (aim 1.1)\n",
                Runs, e, b, e / b);
    return prompts.shown.isEmpty() ? 0 : 1;
}
