#include "Connection.h"

#include "FieldValue.h"
#include "LockWait.h"
#include "SqlText.h"
#include "WorkstationLock.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace {

QByteArray Utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

Connection::Connection(const QString &path, Mode mode, int busyTimeoutMs) : m_path(path)
{
    const bool exists = QFileInfo::exists(path);
    if (mode == Mode::Create && exists)
        RaiseEngine(EngineError::DatabaseExists);
    if (mode != Mode::Create && !exists)
        RaiseEngine(EngineError::FileNotFound, path);
    m_busyTimeoutMs = busyTimeoutMs;
    lockWorkstation(mode);
    // The program uses a connection from one thread only: SQLite need not lock it at every call.
    int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    const SqlAccess access = mode == Mode::Exclusive ? SqlAccess::OpenExclusive : SqlAccess::OpenShared;
    const int rc = sqlite3_open_v2(Utf8(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int number = EngineNumberFor(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), access);
        sqlite3_close(m_db);
        m_db = nullptr;
        m_workstation.reset();
        RaiseEngine(number, path);
    }
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_handler(m_db, &Connection::BusyHandler, this);
    // The temporary tables (a large report's rows, its work tables) are the program's
    // own, in a file only this connection sees and that goes with it: dropping one need
    // not overwrite its pages, which would hold them all in memory at once.
    sqlite3_exec(m_db, "PRAGMA temp.secure_delete = OFF", nullptr, nullptr, nullptr);
    try {
        probe(mode);
    } catch (...) {
        close();
        throw;
    }
}

void Connection::lockWorkstation(Mode mode)
{
    m_workstation = std::make_unique<WorkstationLock>(m_path);
    if (mode != Mode::Exclusive) {
        if (!m_workstation->take(WorkstationLock::Mode::Shared, m_busyTimeoutMs)) {
            m_workstation.reset();
            RaiseEngine(EngineError::FileInUse, m_path);
        }
        return;
    }
    if (!m_workstation->take(WorkstationLock::Mode::Exclusive, m_busyTimeoutMs)) {
        // Others that let us share the file merely have it open; one that does not holds it exclusively.
        const bool othersShare = m_workstation->tryTake(WorkstationLock::Mode::Shared);
        m_workstation.reset();
        RaiseEngine(othersShare ? EngineError::DatabaseInUse : EngineError::OpenedExclusively, m_path);
    }
}

int Connection::BusyHandler(void *connection, int attempt)
{
    return LockWait::Pause(attempt, static_cast<Connection *>(connection)->m_busyTimeoutMs) ? 1 : 0;
}

void Connection::probe(Mode mode)
{
    const SqlAccess access = mode == Mode::Exclusive ? SqlAccess::OpenExclusive : SqlAccess::OpenShared;
    if (mode == Mode::Create) {
        // Writing the header makes the new file a database at once; the number is the edition's year.
        exec(QStringLiteral("PRAGMA user_version = 2001"), access, {}, m_path);
        return;
    }
    if (mode == Mode::Exclusive) {
        // In exclusive locking mode the lock taken by the first write is kept until the
        // connection closes, so no other opener can read or write the file meanwhile.
        exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), access, {}, m_path);
        const int rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_BUSY) {
            // Another opener holds a lock. When it does not even let us read, it holds the file exclusively.
            sqlite3_busy_handler(m_db, nullptr, nullptr);
            const int readRc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            RaiseEngine(readRc == SQLITE_BUSY ? EngineError::OpenedExclusively : EngineError::DatabaseInUse, m_path);
        }
        if (rc != SQLITE_OK)
            raise(rc, access, m_path);
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"), access, {}, m_path);
        exec(QStringLiteral("COMMIT"), access, {}, m_path);
        return;
    }
    exec(QStringLiteral("SELECT count(*) FROM sqlite_master"), access, {}, m_path);
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    if (!m_db)
        return;
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    m_tables.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_depth = 0;
    m_workstation.reset();
}

sqlite3 *Connection::handle() const
{
    if (!m_db)
        RaiseEngine(EngineError::ObjectClosed);
    return m_db;
}

void Connection::setBusyTimeout(int ms)
{
    handle();
    m_busyTimeoutMs = ms;
}

WorkstationLock &Connection::workstationLock() const
{
    handle();
    return *m_workstation;
}

void Connection::raise(int rc, SqlAccess access, const QString &object) const
{
    raise(rc, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString(), access, object);
}

void Connection::raise(int rc, const QString &message, SqlAccess access, const QString &object) const
{
    const int code = rc & 0xff;
    if ((code == SQLITE_BUSY || code == SQLITE_LOCKED) && m_schemaChangedInTransaction)
        access = SqlAccess::Schema;
    RaiseSqlite(message, rc, access, object);
}

sqlite3_stmt *Connection::prepare(const QString &sql, SqlAccess access)
{
    const QByteArray text = Utf8(sql);
    sqlite3_stmt *statement = nullptr;
    const int rc = sqlite3_prepare_v2(handle(), text.constData(), int(text.size()), &statement, nullptr);
    if (rc != SQLITE_OK)
        raise(rc, access, sql);
    if (!statement)
        RaiseEngine(EngineError::SyntaxError, sql);
    return statement;
}

sqlite3_stmt *Connection::cached(const QString &sql, SqlAccess access)
{
    auto found = m_statements.constFind(sql);
    if (found != m_statements.constEnd())
        return found.value();
    sqlite3_stmt *statement = prepare(sql, access);
    m_statements.insert(sql, statement);
    return statement;
}

qint64 Connection::exec(const QString &sql, SqlAccess access, const QList<Value> &params, const QString &object)
{
    const QString named = object.isEmpty() ? sql : object;
    const QByteArray text = Utf8(sql);
    sqlite3_stmt *statement = nullptr;
    const int prepared = sqlite3_prepare_v2(handle(), text.constData(), int(text.size()), &statement, nullptr);
    if (prepared != SQLITE_OK)
        raise(prepared, access, named);
    if (!statement)
        RaiseEngine(EngineError::SyntaxError, sql);
    for (qsizetype i = 0; i < params.size(); ++i)
        BindValue(statement, int(i + 1), params[i]);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        raise(rc, message, access, named);
    }
    sqlite3_finalize(statement);
    return sqlite3_changes64(m_db);
}

void Connection::schemaChanged()
{
    if (m_depth > 0)
        m_schemaChangedInTransaction = true;
}

const Connection::TableInfo *Connection::tableInfo(const QString &table)
{
    // The file's tables and this connection's temporary ones each keep a version.
    qint64 version = 0;
    qint64 tempVersion = 0;
    {
        CachedStatement pragma(*this, QStringLiteral("PRAGMA schema_version"), SqlAccess::Read);
        if (pragma.step())
            version = sqlite3_column_int64(pragma.get(), 0);
    }
    {
        CachedStatement pragma(*this, QStringLiteral("PRAGMA temp.schema_version"), SqlAccess::Read);
        if (pragma.step())
            tempVersion = sqlite3_column_int64(pragma.get(), 0);
    }
    if (version != m_schemaVersion || tempVersion != m_tempSchemaVersion) {
        m_tables.clear();
        m_schemaVersion = version;
        m_tempSchemaVersion = tempVersion;
    }
    const QString key = table.toLower();
    auto found = m_tables.constFind(key);
    if (found != m_tables.constEnd())
        return &found.value();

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
            info.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(master.get(), 0)));
            tableSql = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(master.get(), 1)));
        }
    }
    if (!info.name.isEmpty()) {
        const bool autoIncrement = tableSql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
        CachedStatement columns(*this, QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?1)"),
                                SqlAccess::Read);
        columns.bind(1, Value(info.name));
        while (columns.step()) {
            FieldDef field;
            sqlite3_stmt *s = columns.get();
            field.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            ParseDeclaredType(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))), field.type,
                              field.size);
            if (sqlite3_column_type(s, 2) != SQLITE_NULL)
                field.defaultValue = DefaultFromSql(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 2))), field.type);
            if (autoIncrement && sqlite3_column_int(s, 3) == 1 && field.type == FieldType::Long)
                field.attributes |= FieldAutoIncrement;
            field.allowZeroLength =
                !tableSql.contains(QuoteName(field.name + QStringLiteral(":zls")), Qt::CaseInsensitive);
            field.sourceTable = info.name;
            info.fields.append(field);
        }
    }
    return &m_tables.insert(key, info).value();
}

QList<FieldDef> Connection::fieldsOf(const QString &table)
{
    return tableInfo(table)->fields;
}

QString Connection::tableName(const QString &table)
{
    return tableInfo(table)->name;
}

qint64 Connection::changeStamp() const
{
    return sqlite3_total_changes64(handle());
}

void Connection::begin(bool immediate)
{
    if (m_depth == 0) {
        exec(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), SqlAccess::Write);
        m_schemaChangedInTransaction = false;
    } else {
        exec(QStringLiteral("SAVEPOINT level%1").arg(m_depth), SqlAccess::Write);
    }
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 0)
        RaiseEngine(EngineError::NotInTransaction);
    releaseReadLocks();
    if (m_depth == 1)
        exec(QStringLiteral("COMMIT"), m_schemaChangedInTransaction ? SqlAccess::Schema : SqlAccess::Write);
    else
        exec(QStringLiteral("RELEASE level%1").arg(m_depth - 1), SqlAccess::Write);
    if (--m_depth == 0)
        m_schemaChangedInTransaction = false;
}

void Connection::rollback()
{
    if (m_depth == 0)
        RaiseEngine(EngineError::NotInTransaction);
    releaseReadLocks();
    --m_depth;
    if (m_depth == 0) {
        m_schemaChangedInTransaction = false;
        // SQLite may already have rolled the transaction back after a failed statement.
        if (!sqlite3_get_autocommit(handle()))
            exec(QStringLiteral("ROLLBACK"), SqlAccess::Write);
    } else if (!sqlite3_get_autocommit(handle())) {
        exec(QStringLiteral("ROLLBACK TO level%1").arg(m_depth), SqlAccess::Write);
        exec(QStringLiteral("RELEASE level%1").arg(m_depth), SqlAccess::Write);
    }
    // Otherwise a failed statement inside a savepoint took the whole transaction with
    // it; the outer levels find that out when they commit or roll back.
    m_tables.clear();
    m_schemaVersion = -1;
    m_tempSchemaVersion = -1;
}

void Connection::releaseReadLocks()
{
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_reset(statement);
}
