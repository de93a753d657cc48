/*
 * Repairs a damaged SQLite database by rebuilding it from whatever can still be read.
 * RepairDatabaseFile holds the file exclusively and checks the header and integrity; a sound file
 * is returned as it is. For a damaged one, Salvage recreates each table in a fresh work file
 * inside one transaction and copies rows through CopyTable, which steps past unreadable pages by
 * probing record numbers. The rebuilt file must pass its own integrity check before a replace
 * swaps it in and keeps the original as the damaged copy. Handle and Statement close their SQLite
 * objects on scope exit, including when a failure is thrown.
 */
#include "Salvage.h"

#include "EngineError.h"
#include "TextFunctions.h"
#include "WholeFile.h"
#include "WorkstationLock.h"

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <sqlite3.h>

namespace {

constexpr int CannotRepair = EngineError::CannotRepair;
// How far past the last readable record the salvage looks for more when the table's
// highest record number cannot be read either.
constexpr qint64 ProbeReach = 100000;

// A file shorter than 16 bytes reads fewer bytes and so fails the comparison. The 16-byte literal
// includes the terminating NUL of the standard SQLite header string.
bool HasDatabaseHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseEngine(EngineError::CannotOpenFile, path);
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

QString Quoted(const QString &name)
{
    // Inner double quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// One SQLite connection of the salvage, closed with the object.
class Handle {
  public:
    // Failing to open raises the cannot-repair failure, as every failure of a salvage connection
    // does.
    Handle(const QString &path, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
            fail();
    }
    ~Handle() { sqlite3_close(m_db); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    sqlite3 *db() const { return m_db; }
    // The caller owns the statement it returns and wraps it in a Statement so that it is
    // finalized.
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            fail();
        return statement;
    }
    // Returns success rather than raising, so that the caller can choose to go on past a statement
    // that fails.
    bool exec(const QString &sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    [[noreturn]] void fail() const { RaiseEngine(CannotRepair); }

  private:
    sqlite3 *m_db = nullptr;
};

struct Statement {
    sqlite3_stmt *s = nullptr;
    // sqlite3_finalize accepts a null statement, so a Statement that never received one is
    // destroyed harmlessly.
    ~Statement() { sqlite3_finalize(s); }
};

struct SchemaEntry {
    QString type, name, sql;
};

// Copies every readable record of `table`, keeping its record numbers. A damaged page
// ends an ordered read; the records past it are then looked up one number at a time
// until one can be read, and the ordered read goes on from there.
qint64 CopyTable(Handle &from, Handle &to, const QString &table)
{
    // Stays at the minimum when the table is empty or its highest record number cannot be read.
    qint64 highest = std::numeric_limits<qint64>::min();
    {
        Statement max{from.prepare(QStringLiteral("SELECT max(rowid) FROM ") + Quoted(table))};
        if (sqlite3_step(max.s) == SQLITE_ROW && sqlite3_column_type(max.s, 0) != SQLITE_NULL)
            highest = sqlite3_column_int64(max.s, 0);
    }
    Statement scan{
        from.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ? ORDER BY rowid").arg(Quoted(table)))};
    Statement probe{from.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?").arg(Quoted(table)))};
    // Column 0 of the scan is rowid, so the insert names rowid first and then each remaining
    // column, quoted, in the same order.
    const int columns = sqlite3_column_count(scan.s);
    QStringList names{QStringLiteral("rowid")};
    QStringList places{QStringLiteral("?")};
    for (int i = 1; i < columns; ++i) {
        names.append(Quoted(QString::fromUtf8(sqlite3_column_name(scan.s, i))));
        places.append(QStringLiteral("?"));
    }
    // Explicit rowids keep record numbers. OR IGNORE drops a row whose number is already in the
    // fresh table instead of failing the salvage.
    Statement insert{to.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                                    .arg(Quoted(table), names.join(QLatin1Char(',')), places.join(QLatin1Char(','))))};
    qint64 copied = 0;
    // Returns the copied rowid so that the ordered read can restart just after it.
    auto copyRow = [&](sqlite3_stmt *row) {
        for (int i = 0; i < columns; ++i)
            sqlite3_bind_value(insert.s, i + 1, sqlite3_column_value(row, i));
        if (sqlite3_step(insert.s) != SQLITE_DONE)
            to.fail();
        sqlite3_reset(insert.s);
        ++copied;
        return sqlite3_column_int64(row, 0);
    };

    qint64 after = std::numeric_limits<qint64>::min();
    for (;;) {
        // Each pass restarts the ordered read after the last copied record; the first pass starts
        // from the minimum and so reads from the start.
        sqlite3_reset(scan.s);
        sqlite3_bind_int64(scan.s, 1, after);
        int rc;
        while ((rc = sqlite3_step(scan.s)) == SQLITE_ROW)
            after = copyRow(scan.s);
        if (rc == SQLITE_DONE)
            return copied;
        // A damaged page: look past it.
        const qint64 from_ = after == std::numeric_limits<qint64>::min() ? 0 : after;
        const qint64 reach = std::max(highest, from_ + ProbeReach);
        bool found = false;
        for (qint64 number = from_ + 1; number <= reach && !found; ++number) {
            sqlite3_reset(probe.s);
            sqlite3_bind_int64(probe.s, 1, number);
            if (sqlite3_step(probe.s) == SQLITE_ROW) {
                after = copyRow(probe.s);
                found = true;
            }
        }
        // The probe is reset after the last lookup of a pass.
        sqlite3_reset(probe.s);
        if (!found)
            return copied;
    }
}

// Builds a fresh database at `fresh` from what can be read of `path`.
qint64 Salvage(const QString &path, const QString &fresh)
{
    // The damaged file is opened read-only, so the salvage never writes to it.
    Handle from(path, SQLITE_OPEN_READONLY);
    QList<SchemaEntry> schema;
    {
        // Rows without SQL and names beginning with "sqlite_" are left out, since SQLite creates
        // those objects itself.
        Statement list{from.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))};
        int rc;
        while ((rc = sqlite3_step(list.s)) == SQLITE_ROW) {
            schema.append({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list.s, 0))),
                           QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list.s, 1))),
                           QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list.s, 2)))});
        }
        // A table list that cannot be read all the way through fails the salvage, because a
        // partial list would silently lose tables.
        if (rc != SQLITE_DONE)
            from.fail();
    }
    // Stays 0 if the version cannot be read, and is written into the fresh file at the end either
    // way.
    int version = 0;
    {
        Statement pragma{from.prepare(QStringLiteral("PRAGMA user_version"))};
        if (sqlite3_step(pragma.s) == SQLITE_ROW)
            version = sqlite3_column_int(pragma.s, 0);
    }
    Handle to(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The whole rebuild is one transaction. A failure leaves it uncommitted, and the caller
    // removes the fresh file.
    if (!to.exec(QStringLiteral("BEGIN")))
        to.fail();
    qint64 kept = 0;
    for (const SchemaEntry &entry : schema) {
        if (entry.type != QLatin1String("table"))
            continue;
        if (!to.exec(entry.sql))
            to.fail();
        kept += CopyTable(from, to, entry.name);
    }
    // Indexes and the rest last; one the salvaged records no longer satisfy is left out.
    for (const SchemaEntry &entry : schema) {
        if (entry.type != QLatin1String("table"))
            to.exec(entry.sql);
    }
    if (!to.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)) || !to.exec(QStringLiteral("COMMIT")))
        to.fail();
    return kept;
}

} // namespace

QString DamagedCopyFor(const QString &path)
{
    const QFileInfo info(path);
    // Example: "/x/Tlv2001.mdb" gives "/x/Tlv2001-damaged.mdb".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-damaged.") +
           info.suffix();
}

// The existence test comes before the lock so that a missing file fails as not found. The header
// test comes before the integrity check so that a non-database fails as such. A lock failure from
// the check is raised as it is; any other failure's text takes the place of the result and sends
// the file to the salvage.
RepairOutcome RepairDatabaseFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        RaiseEngine(EngineError::FileNotFound, path);
    WorkstationLock lock(path);
    TakeWholeFile(lock, path);
    if (!HasDatabaseHeader(path))
        RaiseEngine(EngineError::NotADatabase, path);
    QString check;
    try {
        check = IntegrityCheck(path);
    } catch (const Failure &failure) {
        if (IsLockFailure(failure.number))
            throw;
        check = failure.description;
    }
    RepairOutcome outcome;
    if (check == QLatin1String("ok"))
        return outcome;

    const QString fresh = StripFileName(Value(QFileInfo(path).absoluteFilePath())) + QStringLiteral("/_REPAIR.MDB");
    // A leftover fresh file from an earlier run is removed first, so the salvage builds into an
    // empty file.
    RemoveDatabaseFile(fresh);
    try {
        outcome.recordsKept = Salvage(path, fresh);
        if (IntegrityCheck(fresh) != QLatin1String("ok"))
            RaiseEngine(CannotRepair);
        outcome.damagedCopy = DamagedCopyFor(path);
        ReplaceDatabaseFile(fresh, path, outcome.damagedCopy);
    } catch (...) {
        try {
            RemoveDatabaseFile(fresh);
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
    // `damaged` is set only after the replace has succeeded; a failure anywhere before it throws
    // instead of returning an outcome.
    outcome.damaged = true;
    return outcome;
}
