#pragma once

#include "CachedStatement.h"
#include "EngineError.h"
#include "FieldDef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class WorkstationLock;

// One open SQLite file. Shared between a Database and the record sets opened on it,
// so that a record set used after its database was closed fails with 3420 instead of
// touching a closed handle.
//
// While it is open the connection holds the database's workstation lock: shared when
// opened shared (or created), exclusive when opened exclusively. Opening waits for
// other programs' locks as long as the running operation allows (LockWait), then
// fails: 3045 when another program holds the file exclusively; for an exclusive
// opening 3196 when others have it open, 3356 when one holds it exclusively.
// Statements wait for SQLite's locks the same way: within the operation's allowance,
// or up to the busy timeout each outside an operation.
class Connection {
  public:
    // ReadOnly: shared with every other opener, and nothing this connection does can
    // change the file (its temporary tables live outside it).
    enum class Mode { Create, Shared, Exclusive, ReadOnly };

    Connection(const QString &path, Mode mode, int busyTimeoutMs);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString &path() const { return m_path; }
    // The handle; failure 3420 once closed.
    sqlite3 *handle() const;
    void setBusyTimeout(int ms);
    int busyTimeout() const { return m_busyTimeoutMs; }
    // The workstation lock held while the connection is open; failure 3420 once closed.
    WorkstationLock &workstationLock() const;

    // A statement prepared once and kept until the connection closes. The caller
    // binds, steps and resets it (CachedStatement does the reset).
    sqlite3_stmt *cached(const QString &sql, SqlAccess access);
    // Prepares a statement for one use; the caller finalizes it.
    sqlite3_stmt *prepare(const QString &sql, SqlAccess access);
    // Runs a statement to its end; returns the number of rows it changed.
    // `object` names what a failure message mentions (the file, the table); the SQL by default.
    qint64 exec(const QString &sql, SqlAccess access, const QList<Value> &params = {},
                const QString &object = QString());
    // Raises the engine failure for a SQLite result code, as a lock taken inside a
    // transaction that changed table definitions counts as a table lock.
    [[noreturn]] void raise(int rc, SqlAccess access, const QString &object = QString()) const;
    [[noreturn]] void raise(int rc, const QString &message, SqlAccess access, const QString &object) const;

    // The fields of a table as stored (name, type code, size, default, auto-increment),
    // empty when there is no such table. Names compare without regard to case.
    QList<FieldDef> fieldsOf(const QString &table);
    // The table's name as stored, or empty when there is none.
    QString tableName(const QString &table);
    // Marks a change of table definitions inside the open transaction.
    void schemaChanged();

    // Changes whenever this connection writes rows: a cursor's copy of its current row
    // stays valid while the stamp does (and until the cursor moves, when it reads the
    // row again and so sees what other openers committed).
    qint64 changeStamp() const;

    // Transactions nest: the outer level is BEGIN/COMMIT, inner ones savepoints. An
    // outer transaction that is to write begins `immediate`: it takes SQLite's write
    // lock at once, waiting for it like any statement, instead of failing at its first
    // write when another program wrote meanwhile.
    void begin(bool immediate = false);
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }
    // Resets every kept statement so that no read lock stays behind.
    void releaseReadLocks();

  private:
    struct TableInfo {
        QString name;
        QList<FieldDef> fields;
    };
    const TableInfo *tableInfo(const QString &table);
    void lockWorkstation(Mode mode);
    void probe(Mode mode);
    static int BusyHandler(void *connection, int attempt);

    sqlite3 *m_db = nullptr;
    std::unique_ptr<WorkstationLock> m_workstation;
    int m_busyTimeoutMs = 0;
    QString m_path;
    QHash<QString, sqlite3_stmt *> m_statements;
    QHash<QString, TableInfo> m_tables; // by lower-case name
    qint64 m_schemaVersion = -1;
    qint64 m_tempSchemaVersion = -1;
    int m_depth = 0;
    bool m_schemaChangedInTransaction = false;
};
