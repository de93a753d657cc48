/*
 * Adapts one SQLite database connection to the program's Connection interface. Opening takes the
 * workstation lock first, then opens the file, then probes it, so a locked, missing or invalid
 * file fails in the constructor. Statements are prepared per call or kept in m_statements by exact
 * SQL text. Table metadata is cached by lower-case name until either schema version changes.
 * Nested transactions map onto savepoints counted by m_depth, and functions written in C++ are
 * registered so SQL can call them.
 */
#include "SqliteConnection.h"

#include "FieldValue.h"
#include "FileLock.h"
#include "LockWait.h"
#include "SqlText.h"
#include "SqliteError.h"
#include "SqliteStatement.h"
#include "SqliteValue.h"
#include "TableSql.h"

#include <QFileInfo>
#include <optional>
#include <sqlite3.h>

namespace {

// Every SQL text and file name passed to SQLite goes through this UTF-8 conversion.
QByteArray Utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

// The order matters: existence checks, then the workstation lock, then the open, so no SQLite
// handle is made for a file the lock refuses.
SqliteConnection::SqliteConnection(const QString &path, Mode mode, int busyTimeoutMs)
    : Connection(path, busyTimeoutMs)
{
    const bool exists = QFileInfo::exists(path);
    // Create insists on a new file and the other modes on an existing one.
    if (mode == Mode::Create && exists)
        RaiseEngine(EngineError::DatabaseExists);
    if (mode != Mode::Create && !exists)
        RaiseEngine(EngineError::FileNotFound, path);
    lockWorkstation(mode);
    // The program uses a connection from one thread only: SQLite need not lock it at every call.
    int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    // Only Create may make the file; the other modes fail on a missing file, which was already
    // checked above.
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    // Errors while opening are reported as shared or exclusive opens, depending on the mode.
    const SqlAccess access = mode == Mode::Exclusive ? SqlAccess::OpenExclusive : SqlAccess::OpenShared;
    const int rc = sqlite3_open_v2(Utf8(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message is taken before closing, while the handle still holds it. The handle must be
        // closed even after a failed open, and the lock is released so the failure leaves nothing
        // held.
        const int number = EngineNumberFor(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), access);
        sqlite3_close(m_db);
        m_db = nullptr;
        m_workstation.reset();
        RaiseEngine(number, path);
    }
    // Only primary result codes are returned, so error handling compares plain codes such as
    // SQLITE_BUSY.
    sqlite3_extended_result_codes(m_db, 0);
    // The handler gets `this`, so the connection must outlive every statement that can wait on a
    // lock.
    sqlite3_busy_handler(m_db, &SqliteConnection::BusyHandler, this);
    // The temporary tables (a large report's rows, its work tables) are the program's
    // own, in a file only this connection sees and that goes with it: dropping one need
    // not overwrite its pages, which would hold them all in memory at once.
    sqlite3_exec(m_db, "PRAGMA temp.secure_delete = OFF", nullptr, nullptr, nullptr);
    // The destructor does not run when a constructor throws, so close() is called here to release
    // the handle and the lock.
    try {
        probe(mode);
    } catch (...) {
        close();
        throw;
    }
}

// Non-exclusive modes share the lock with other openers. Exclusive needs sole hold and tells apart
// two ways of being refused.
void SqliteConnection::lockWorkstation(Mode mode)
{
    m_workstation = std::make_unique<FileLock>(m_path);
    if (mode != Mode::Exclusive) {
        // Waits up to the busy timeout before reporting the file as in use.
        if (!m_workstation->take(WorkstationLock::Mode::Shared, m_busyTimeoutMs)) {
            m_workstation.reset();
            RaiseEngine(EngineError::FileInUse, m_path);
        }
        return;
    }
    if (!m_workstation->take(WorkstationLock::Mode::Exclusive, m_busyTimeoutMs)) {
        // Others that let us share the file merely have it open; one that does not holds it exclusively.
        const bool othersShare = m_workstation->tryTake(WorkstationLock::Mode::Shared);
        // Releasing the lock object leaves the connection without any lock.
        m_workstation.reset();
        RaiseEngine(othersShare ? EngineError::DatabaseInUse : EngineError::OpenedExclusively, m_path);
    }
}

// SQLite calls this while a lock is busy; returning 1 retries and returning 0 gives up with
// SQLITE_BUSY.
int SqliteConnection::BusyHandler(void *connection, int attempt)
{
    return LockWait::Pause(attempt, static_cast<SqliteConnection *>(connection)->m_busyTimeoutMs) ? 1 : 0;
}

// SQLite opens files lazily, so a query here makes a bad or locked file fail while the connection
// is being opened rather than at first use.
void SqliteConnection::probe(Mode mode)
{
    const SqlAccess access = mode == Mode::Exclusive ? SqlAccess::OpenExclusive : SqlAccess::OpenShared;
    if (mode == Mode::Create) {
        // Writing the header makes the new file a database at once; the number is the edition's year.
        exec(QStringLiteral("PRAGMA user_version = 2001"), access, {}, m_path);
        // A new file needs no further check.
        return;
    }
    if (mode == Mode::Exclusive) {
        // In exclusive locking mode the lock taken by the first write is kept until the
        // connection closes, so no other opener can read or write the file meanwhile.
        exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), access, {}, m_path);
        // The exclusive transaction takes the write lock at once, so a busy file is detected now.
        const int rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_BUSY) {
            // Another opener holds a lock. When it does not even let us read, it holds the file exclusively.
            sqlite3_busy_handler(m_db, nullptr, nullptr);
            // This read runs without the busy handler, so it fails at once instead of waiting.
            // Reaching RaiseEngine ends the constructor, so the removed handler is never needed
            // again.
            const int readRc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            RaiseEngine(readRc == SQLITE_BUSY ? EngineError::OpenedExclusively : EngineError::DatabaseInUse, m_path);
        }
        if (rc != SQLITE_OK)
            raise(rc, access, m_path);
        // The read and COMMIT leave the file locked, since exclusive locking mode keeps the lock
        // after the transaction ends.
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"), access, {}, m_path);
        exec(QStringLiteral("COMMIT"), access, {}, m_path);
        return;
    }
    // ReadOnly and the other shared modes only need the catalogue to be readable.
    exec(QStringLiteral("SELECT count(*) FROM sqlite_master"), access, {}, m_path);
}

SqliteConnection::~SqliteConnection()
{
    close();
}

// Safe to call twice: a closed connection has a null m_db.
void SqliteConnection::close()
{
    if (!m_db)
        return;
    // Cached statements are finalized before the handle is closed; close_v2 would otherwise leave
    // the connection open until they were.
    qDeleteAll(m_statements);
    m_statements.clear();
    m_tables.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // Resets the nesting level so transaction state does not outlive the handle.
    m_depth = 0;
    // The lock is released last, after SQLite has let go of the file.
    m_workstation.reset();
}

// Every use after close() raises ObjectClosed rather than passing a null handle to SQLite.
sqlite3 *SqliteConnection::handle() const
{
    if (!m_db)
        RaiseEngine(EngineError::ObjectClosed);
    return m_db;
}

WorkstationLock &SqliteConnection::workstationLock() const
{
    // Called only for its check that the connection is still open.
    handle();
    return *m_workstation;
}

void SqliteConnection::raise(int rc, SqlAccess access, const QString &object) const
{
    // A closed connection reports the error with an empty message.
    raise(rc, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString(), access, object);
}

void SqliteConnection::raise(int rc, const QString &message, SqlAccess access, const QString &object) const
{
    // The low byte is the primary code. For example, SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xff =
    // 5, SQLITE_BUSY.
    const int code = rc & 0xff;
    // A lock conflict after the schema changed in this transaction is reported as a schema access,
    // whatever access the caller named.
    if ((code == SQLITE_BUSY || code == SQLITE_LOCKED) && m_schemaChangedInTransaction)
        access = SqlAccess::Schema;
    RaiseSqlite(message, rc, access, object);
}

std::unique_ptr<Statement> SqliteConnection::prepare(const QString &sql, SqlAccess access, const QString &object)
{
    const QByteArray text = Utf8(sql);
    sqlite3_stmt *statement = nullptr;
    // Only the first statement in the text is prepared; any text after it is ignored.
    const int rc = sqlite3_prepare_v2(handle(), text.constData(), int(text.size()), &statement, nullptr);
    if (rc != SQLITE_OK)
        raise(rc, access, sql);
    // SQLite returns SQLITE_OK and no statement for text that is empty or only whitespace or
    // comments.
    if (!statement)
        RaiseEngine(EngineError::SyntaxError, sql);
    // Errors from the statement name `object`, or the SQL itself when none is given.
    return std::make_unique<SqliteStatement>(*this, statement, access, object.isEmpty() ? sql : object);
}

// The statement is keyed by its exact text, so the same SQL with other spacing is prepared again.
// `access` counts only when it is first prepared.
Statement &SqliteConnection::cached(const QString &sql, SqlAccess access)
{
    auto found = m_statements.constFind(sql);
    if (found != m_statements.constEnd())
        return *found.value();
    std::unique_ptr<Statement> statement = prepare(sql, access);
    // The cache owns the statement through a raw pointer until close() deletes it. The cast holds
    // because prepare always makes a SqliteStatement.
    auto *kept = static_cast<SqliteStatement *>(statement.release());
    m_statements.insert(sql, kept);
    return *kept;
}

qint64 SqliteConnection::rowsChanged() const
{
    return sqlite3_changes64(handle());
}

qint64 SqliteConnection::lastInsertKey() const
{
    return sqlite3_last_insert_rowid(handle());
}

qint64 SqliteConnection::exec(const QString &sql, SqlAccess access, const QList<Value> &params, const QString &object)
{
    const QString named = object.isEmpty() ? sql : object;
    const QByteArray text = Utf8(sql);
    sqlite3_stmt *statement = nullptr;
    const int prepared = sqlite3_prepare_v2(handle(), text.constData(), int(text.size()), &statement, nullptr);
    if (prepared != SQLITE_OK)
        raise(prepared, access, named);
    if (!statement)
        RaiseEngine(EngineError::SyntaxError, sql);
    // Parameters bind in order from 1, matching ?1, ?2 and so on in the SQL.
    for (qsizetype i = 0; i < params.size(); ++i)
        BindValue(statement, int(i + 1), params[i]);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The message is read before finalizing, so it still describes the failed step.
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        raise(rc, message, access, named);
    }
    sqlite3_finalize(statement);
    // The change count SQLite keeps for the most recent INSERT, UPDATE or DELETE on this
    // connection.
    return sqlite3_changes64(m_db);
}

// Requires CreateTableSql to start with exactly "CREATE TABLE", since that prefix is replaced by
// its length.
QString SqliteConnection::tableSql(const TableDef &definition, bool temporary)
{
    QString sql = CreateTableSql(definition);
    if (temporary)
        sql.replace(0, int(qstrlen("CREATE TABLE")), QStringLiteral("CREATE TEMP TABLE"));
    return sql;
}

QString SqliteConnection::typedPlace(const QString &place, const FieldDef &field) const
{
    // A column keeps any value as given; only text needs its comparison.
    const bool text = field.type == FieldType::Text || field.type == FieldType::Memo;
    // NOCASE folds ASCII letters only, so other letters still compare by case.
    return text ? place + QStringLiteral(" COLLATE NOCASE") : place;
}

// Copies a query's rows into a new table with columns c0 to cN-1. For example, 3 columns give
// "CREATE TABLE t (c0, c1, c2)". The table name is used as given, unquoted, and the count of rows
// inserted is returned.
qint64 SqliteConnection::spool(const QString &table, int columns, const QString &sql, const QList<Value> &params)
{
    QStringList names;
    for (int i = 0; i < columns; ++i)
        names.append(QStringLiteral("c%1").arg(i));
    // Columns without a declared type keep every value as the query gives it; the row
    // ids of a new table follow the order of the rows inserted.
    exec(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
             QLatin1Char(')'),
         SqlAccess::Write);
    // Errors are reported against the query, not the INSERT wrapped around it.
    return exec(QStringLiteral("INSERT INTO ") + table + QLatin1Char(' ') + sql, SqlAccess::Read, params, sql);
}

// Only a change inside a transaction is recorded, for raise() and commit() to report lock
// conflicts as schema access.
void SqliteConnection::schemaChanged()
{
    if (m_depth > 0)
        m_schemaChangedInTransaction = true;
}

// The returned pointer points into m_tables, which close, rollback and any schema change clear.
const SqliteConnection::TableInfo *SqliteConnection::tableInfo(const QString &table)
{
    // The file's tables and this connection's temporary ones each keep a version.
    qint64 version = 0;
    // Each CachedStatement is scoped in its own block so it is reset as soon as its value is read.
    qint64 tempVersion = 0;
    {
        CachedStatement pragma(*this, QStringLiteral("PRAGMA schema_version"), SqlAccess::Read);
        if (pragma.step())
            version = pragma.key(0);
    }
    {
        CachedStatement pragma(*this, QStringLiteral("PRAGMA temp.schema_version"), SqlAccess::Read);
        if (pragma.step())
            tempVersion = pragma.key(0);
    }
    // Both version numbers are compared, because a change to either catalogue may change what a
    // name resolves to.
    if (version != m_schemaVersion || tempVersion != m_tempSchemaVersion) {
        m_tables.clear();
        m_schemaVersion = version;
        m_tempSchemaVersion = tempVersion;
    }
    // Keys are lower-case because SQLite table names match without regard to case.
    const QString key = table.toLower();
    auto found = m_tables.constFind(key);
    if (found != m_tables.constEnd())
        return &found.value();

    // A table that is not found is cached too, with an empty name and no fields.
    TableInfo info;
    QString tableSql;
    {
        CachedStatement master(*this,
                               // A temporary table hides a file's table of the same name, as in SQL.
                               QStringLiteral("SELECT name, sql FROM (SELECT name, sql, type, 0 AS temp_first FROM "
                                              "sqlite_temp_master UNION ALL SELECT name, sql, type, 1 FROM "
                                              "sqlite_master) WHERE type = 'table' AND name = ?1 COLLATE NOCASE "
                                              "ORDER BY temp_first LIMIT 1"),
                               SqlAccess::Read);
        master.bind(1, Value(table));
        if (master.step()) {
            info.name = master.text(0);
            tableSql = master.text(1);
        }
    }
    if (!info.name.isEmpty()) {
        // AUTOINCREMENT is found by searching the table's CREATE text.
        const bool autoIncrement = tableSql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
        CachedStatement columns(*this, QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?1)"),
                                SqlAccess::Read);
        columns.bind(1, Value(info.name));
        while (columns.step()) {
            FieldDef field;
            field.name = columns.text(0);
            ParseDeclaredType(columns.text(1), field.type, field.size);
            const Value defaultSql = columns.column(2, FieldType::Text);
            if (!defaultSql.isNull())
                field.defaultValue = DefaultFromSql(defaultSql.asText(), field.type);
            // Only a Long field whose pk position is 1 is marked, the first column of the primary
            // key.
            if (autoIncrement && columns.key(3) == 1 && field.type == FieldType::Long)
                field.attributes |= FieldAutoIncrement;
            // Zero-length text is refused when the table's SQL mentions the quoted marker name,
            // for example "Name:zls" for the field Name.
            field.allowZeroLength =
                !tableSql.contains(QuoteName(field.name + QStringLiteral(":zls")), Qt::CaseInsensitive);
            field.sourceTable = info.name;
            info.fields.append(field);
        }
    }
    // Misses and hits are inserted the same way, so a repeat lookup skips the catalogue queries.
    return &m_tables.insert(key, info).value();
}

QList<FieldDef> SqliteConnection::fieldsOf(const QString &table)
{
    return tableInfo(table)->fields;
}

QString SqliteConnection::tableName(const QString &table)
{
    return tableInfo(table)->name;
}

qint64 SqliteConnection::changeStamp() const
{
    return sqlite3_total_changes64(handle());
}

// The outermost level opens a real transaction; IMMEDIATE takes the write lock at the start. Inner
// levels are savepoints named after the depth before the increment, so the first nested level is
// level1.
void SqliteConnection::begin(bool immediate)
{
    if (m_depth == 0) {
        exec(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), SqlAccess::Write);
        m_schemaChangedInTransaction = false;
    } else {
        exec(QStringLiteral("SAVEPOINT level%1").arg(m_depth), SqlAccess::Write);
    }
    ++m_depth;
}

void SqliteConnection::commit()
{
    // A commit without a matching begin raises instead of touching SQLite.
    if (m_depth == 0)
        RaiseEngine(EngineError::NotInTransaction);
    // Resetting the cached statements ends any read they left open before the transaction ends.
    releaseReadLocks();
    // For example, at depth 3 this releases level2. The depth drops only after the statement
    // succeeds, so a failed COMMIT leaves the transaction for rollback() to end.
    if (m_depth == 1)
        exec(QStringLiteral("COMMIT"), m_schemaChangedInTransaction ? SqlAccess::Schema : SqlAccess::Write);
    else
        exec(QStringLiteral("RELEASE level%1").arg(m_depth - 1), SqlAccess::Write);
    if (--m_depth == 0)
        m_schemaChangedInTransaction = false;
}

void SqliteConnection::rollback()
{
    if (m_depth == 0)
        RaiseEngine(EngineError::NotInTransaction);
    // Resets cached reads first, as commit() does.
    releaseReadLocks();
    // Unlike commit(), the depth drops first, so the level is left even when SQLite has already
    // ended the transaction.
    --m_depth;
    if (m_depth == 0) {
        m_schemaChangedInTransaction = false;
        // SQLite may already have rolled the transaction back after a failed statement.
        if (!sqlite3_get_autocommit(handle()))
            exec(QStringLiteral("ROLLBACK"), SqlAccess::Write);
    } else if (!sqlite3_get_autocommit(handle())) {
        // ROLLBACK TO undoes the savepoint's changes but keeps it open, so RELEASE removes it. For
        // example, going from depth 2 to depth 1 rolls back to and releases level1.
        exec(QStringLiteral("ROLLBACK TO level%1").arg(m_depth), SqlAccess::Write);
        exec(QStringLiteral("RELEASE level%1").arg(m_depth), SqlAccess::Write);
    }
    // Otherwise a failed statement inside a savepoint took the whole transaction with
    // it; the outer levels find that out when they commit or roll back.
    m_tables.clear();
    // Versions of -1 make the next tableInfo call reload the catalogue, since rolled-back schema
    // changes must not stay cached.
    m_schemaVersion = -1;
    m_tempSchemaVersion = -1;
}

void SqliteConnection::releaseReadLocks()
{
    // std::as_const keeps the hash from being detached while it is iterated.
    for (SqliteStatement *statement : std::as_const(m_statements))
        sqlite3_reset(statement->get());
}

QStringList SqliteConnection::tableNames()
{
    QStringList names;
    // Lists only the file's own tables, in catalogue order; temporary tables are not included.
    CachedStatement list(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
                         SqlAccess::Read);
    while (list.step())
        names.append(list.text(0));
    return names;
}

void SqliteConnection::lightenTempTables(bool lookups)
{
    {
        CachedStatement journal(*this, QStringLiteral("PRAGMA temp.journal_mode = MEMORY"), SqlAccess::Write);
        while (journal.step()) {
        }
    }
    if (lookups) {
        // SQLite takes a negative cache size as kibibytes rather than pages; it is raised only
        // when lookups are wanted.
        CachedStatement cache(*this, QStringLiteral("PRAGMA temp.cache_size = -65536"), SqlAccess::Write);
        while (cache.step()) {
        }
    }
}

// Any name starting "sqlite_" in any case counts, which includes SQLite's own catalogue tables.
bool SqliteConnection::isSystemTable(const QString &table) const
{
    return table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// Gives the temporary table's stored spelling, or an empty string when no temporary table has that
// name.
QString SqliteConnection::tempTableName(const QString &table)
{
    CachedStatement find(*this,
                         QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND "
                                        "name = ?1 COLLATE NOCASE"),
                         SqlAccess::Read);
    find.bind(1, Value(table));
    return find.step() ? find.text(0) : QString();
}

namespace {

// A value SQLite hands a function of ours.
class SqliteArgument final : public Connection::Argument {
  public:
    // The value belongs to SQLite and is valid only during the function call it was passed to.
    explicit SqliteArgument(sqlite3_value *value) : m_value(value) {}
    Storage storage() const override
    {
        // Any type not listed, that is SQLITE_NULL, maps to Null.
        switch (sqlite3_value_type(m_value)) {
        case SQLITE_INTEGER: return Storage::Integer;
        case SQLITE_FLOAT: return Storage::Real;
        case SQLITE_TEXT: return Storage::Text;
        case SQLITE_BLOB: return Storage::Blob;
        default: return Storage::Null;
        }
    }
    Value read(int type) const override { return StoredValue(m_value, type); }

  private:
    sqlite3_value *m_value;
};

// The most arguments a registered function may receive, which bounds the fixed arrays in
// CallFunction.
constexpr int MaxFunctionArguments = 8;

void CallFunction(sqlite3_context *context, int count, sqlite3_value **values)
{
    // The user data is the Function that addFunction allocated for this name.
    const auto &function = *static_cast<const Connection::Function *>(sqlite3_user_data(context));
    try {
        // More arguments than the arrays hold fail the statement with an error rather than
        // overrunning them.
        if (count > MaxFunctionArguments) {
            sqlite3_result_error(context, "too many arguments", -1);
            return;
        }
        // std::optional lets exactly `count` arguments be built in place, and the unused pointers
        // stay null.
        std::optional<SqliteArgument> arguments[MaxFunctionArguments];
        const Connection::Argument *pointers[MaxFunctionArguments] = {};
        for (int i = 0; i < count; ++i)
            pointers[i] = &arguments[i].emplace(values[i]);
        // Both the arguments and the pointers to them live on this stack frame and last only for
        // this call.
        ResultValue(context, function(pointers));
    } catch (const std::exception &error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (...) {
        // Nothing may unwind through SQLite: the statement fails with SQLite's error instead.
        sqlite3_result_error(context, "internal error", -1);
    }
}

// SQLite calls this to free the Function when the registration is replaced or removed, or the
// connection closes.
void DeleteFunction(void *function)
{
    delete static_cast<Connection::Function *>(function);
}

} // namespace

// The Function is moved to the heap so it lives as long as SQLite keeps the registration.
void SqliteConnection::addFunction(const QString &name, int arguments, Function function)
{
    auto *kept = new Function(std::move(function));
    // Registers UTF-8 text handling, with only a scalar callback and no aggregate steps.
    const int rc = sqlite3_create_function_v2(handle(), Utf8(name).constData(), arguments, SQLITE_UTF8, kept,
                                              CallFunction, nullptr, nullptr, DeleteFunction);
    if (rc != SQLITE_OK)
        raise(rc, SqlAccess::Write);
}

// Registering null callbacks under the same name and argument count removes the function. A closed
// connection has nothing to remove.
void SqliteConnection::removeFunction(const QString &name, int arguments)
{
    if (m_db)
        sqlite3_create_function_v2(m_db, Utf8(name).constData(), arguments, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
}
