#include "Compaction.h"

#include "Database.h"
#include "EngineError.h"
#include "SqliteError.h"
#include "TextFunctions.h"
#include "WholeFile.h"
#include "FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Writes a compacted copy of `path` to `workFile` through a connection of its own; the
// workstation lock already keeps the program's own connections and other programs out.
void VacuumInto(const QString &path, const QString &workFile)
{
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *statement = nullptr;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, Database::DefaultBusyTimeout());
        // The copy is written without SQLite's own syncs, which VACUUM INTO would
        // otherwise make on the work file as on a live database: the work file counts
        // for nothing until it has been checked and written to disk in one go before the
        // rename that puts it in place (ReplaceDatabaseFile).
        rc = sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray target = workFile.toUtf8();
        sqlite3_bind_text(statement, 1, target.constData(), int(target.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (rc != SQLITE_DONE)
        RaiseSqlite(message, rc, SqlAccess::OpenExclusive, path);
}

} // namespace

QString CompactionWorkFile(const QString &path)
{
    return StripFileName(Value(QFileInfo(path).absoluteFilePath())) + QStringLiteral("/_TEMP.MDB");
}

void CompactDatabaseFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        RaiseEngine(EngineError::FileNotFound, path);
    FileLock lock(path);
    TakeWholeFile(lock, path);
    const QString workFile = CompactionWorkFile(path);
    RemoveDatabaseFile(workFile);
    try {
        VacuumInto(path, workFile);
        const QString check = IntegrityCheck(workFile);
        if (check != QLatin1String("ok"))
            RaiseEngine(EngineError::NotADatabase, workFile);
        ReplaceDatabaseFile(workFile, path);
    } catch (...) {
        try {
            RemoveDatabaseFile(workFile);
        } catch (...) {
            // The first failure is the one to report; the work file is removed next time.
        }
        throw;
    }
}
