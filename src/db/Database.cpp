/*
 * Wraps a shared Connection with the program's database calls: opening, record sets, SQL
 * execution, table definitions and transactions. The factories open the connection with the
 * default busy timeout. Nearly every call goes through connection(), which fails with 3420 once
 * the connection is closed. SQL from callers is translated with the tables' field lists before it
 * runs. A statement that creates, drops or alters marks a schema change first, so the connection
 * knows the table definitions changed inside its transaction.
 */
#include "Database.h"

#include "CachedStatement.h"
#include "Connection.h"
#include "EngineError.h"
#include "RecordsetCore.h"
#include "SqlText.h"

namespace {

// Read only when a database is opened, so a change reaches only databases opened later.
int defaultBusyTimeout = 2000;

bool ChangesDefinitions(const QString &sql)
{
    // Only the first keyword counts: an ALTER, CREATE or DROP statement counts as a definition
    // change.
    const QString keyword = LeadingKeyword(sql);
    return keyword == QLatin1String("CREATE") || keyword == QLatin1String("DROP") || keyword == QLatin1String("ALTER");
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

Database::~Database() = default;

std::unique_ptr<Database> Database::Create(const QString &path)
{
    auto connection = OpenConnection(path, Connection::Mode::Create, defaultBusyTimeout);
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

std::unique_ptr<Database> Database::Open(const QString &path, bool exclusive)
{
    auto connection = OpenConnection(
        path, exclusive ? Connection::Mode::Exclusive : Connection::Mode::Shared, defaultBusyTimeout);
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

std::unique_ptr<Database> Database::OpenReadOnly(const QString &path)
{
    auto connection = OpenConnection(path, Connection::Mode::ReadOnly, defaultBusyTimeout);
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

void Database::SetDefaultBusyTimeout(int ms)
{
    defaultBusyTimeout = ms;
}

int Database::DefaultBusyTimeout()
{
    return defaultBusyTimeout;
}

void Database::Close()
{
    m_connection->close();
}

bool Database::IsOpen() const
{
    return m_connection->isOpen();
}

QString Database::Name() const
{
    return m_connection->path();
}

void Database::SetBusyTimeout(int ms)
{
    m_connection->setBusyTimeout(ms);
}

Connection &Database::connection() const
{
    // Every call that reaches the engine passes through here, so use after Close fails with 3420
    // instead of touching a closed handle.
    if (!m_connection->isOpen())
        RaiseEngine(EngineError::ObjectClosed);
    return *m_connection;
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString &source, RecordsetType type, int options,
                                                   const QList<Value> &params)
{
    // The options are accepted but play no part in the result.
    Q_UNUSED(options);
    Connection &c = connection();
    const QString sql = TranslateSql(source, [&](const QString &table) { return c.fieldsOf(table); });
    std::shared_ptr<RecordsetCore> core;
    // Anything but a snapshot first tries a dynaset; when none can be made (a null core), it falls
    // back to a snapshot.
    if (type != RecordsetType::Snapshot)
        core = OpenDynasetCore(m_connection, sql, params);
    if (!core) {
        // A source that parses as a single table but does not start with SELECT is a bare table
        // name, so it is wrapped as SELECT * FROM with the name quoted.
        const bool bareName = ParseSingleTableQuery(sql).has_value() && LeadingKeyword(sql) != QLatin1String("SELECT");
        core = OpenSnapshotCore(m_connection, bareName ? QStringLiteral("SELECT * FROM ") + QuoteName(source) : sql,
                                params);
    }
    return std::make_unique<Recordset>(std::move(core));
}

void Database::Execute(const QString &sql, const QList<Value> &params)
{
    Connection &c = connection();
    const QString translated = TranslateSql(sql, [&](const QString &table) { return c.fieldsOf(table); });
    const bool definitions = ChangesDefinitions(translated);
    // The schema change is marked before the statement runs.
    if (definitions)
        c.schemaChanged();
    m_recordsAffected = c.exec(translated, definitions ? SqlAccess::Schema : SqlAccess::Write, params);
}

void Database::ExecuteRepeated(const QString &sql, const QList<Value> &params)
{
    Connection &c = connection();
    // The kept statement is reset when it leaves scope, so no read lock remains. Unlike Execute,
    // the SQL here is not translated.
    CachedStatement statement(c, sql, SqlAccess::Write);
    statement.bindAll(params);
    // Steps to the end; a failure raises from step().
    while (statement.step()) {
    }
    m_recordsAffected = c.rowsChanged();
}

QList<TableDefInfo> Database::TableDefs()
{
    QList<TableDefInfo> tables;
    for (const QString &name : connection().tableNames()) {
        TableDefInfo info;
        info.name = name;
        // Only engine tables get the system attribute; the others keep the default attributes.
        if (connection().isSystemTable(name))
            info.attributes = TableSystemObject;
        tables.append(info);
    }
    return tables;
}

bool Database::HasTableDef(const QString &name)
{
    return !connection().tableName(name).isEmpty();
}

TableDef Database::GetTableDef(const QString &name)
{
    Connection &c = connection();
    TableDef definition;
    // Names compare without regard to case; the definition carries the name as stored.
    definition.name = c.tableName(name);
    if (definition.name.isEmpty())
        RaiseEngine(EngineError::ItemNotFound);
    definition.fields = c.fieldsOf(definition.name);
    return definition;
}

void Database::AppendTableDef(const TableDef &definition)
{
    Connection &c = connection();
    // The check uses the stored table names, so a name differing only in case also raises
    // TableExists.
    if (!c.tableName(definition.name).isEmpty())
        RaiseEngine(EngineError::TableExists, definition.name);
    const QString sql = c.tableSql(definition, false);
    c.schemaChanged();
    c.exec(sql, SqlAccess::Schema, {}, definition.name);
}

void Database::AppendTempTableDef(const TableDef &definition)
{
    Connection &c = connection();
    if (!c.tempTableName(definition.name).isEmpty())
        RaiseEngine(EngineError::TableExists, definition.name);
    // A temporary table checks only the connection's temporary names and marks no schema change.
    const QString sql = c.tableSql(definition, true);
    c.exec(sql, SqlAccess::Schema, {}, definition.name);
}

void Database::LightenTempTables(bool lookups)
{
    connection().lightenTempTables(lookups);
}

void Database::DeleteTempTableDef(const QString &name)
{
    Connection &c = connection();
    const QString stored = c.tempTableName(name);
    if (stored.isEmpty())
        RaiseEngine(EngineError::ItemNotFound);
    // The "temp." prefix drops the temporary table, never a stored table of the same name.
    c.exec(QStringLiteral("DROP TABLE temp.") + QuoteName(stored), SqlAccess::Schema, {}, stored);
}

void Database::DeleteTableDef(const QString &name)
{
    Connection &c = connection();
    const QString stored = c.tableName(name);
    if (stored.isEmpty())
        RaiseEngine(EngineError::ItemNotFound);
    c.schemaChanged();
    c.exec(QStringLiteral("DROP TABLE ") + QuoteName(stored), SqlAccess::Schema, {}, stored);
}

void Database::RenameTableDef(const QString &name, const QString &newName)
{
    Connection &c = connection();
    const QString stored = c.tableName(name);
    if (stored.isEmpty())
        RaiseEngine(EngineError::ItemNotFound);
    // Renaming to the same name in another case is allowed; any other name already in use raises
    // TableExists.
    if (stored.compare(newName, Qt::CaseInsensitive) != 0 && !c.tableName(newName).isEmpty())
        RaiseEngine(EngineError::TableExists, newName);
    c.schemaChanged();
    c.exec(QStringLiteral("ALTER TABLE ") + QuoteName(stored) + QStringLiteral(" RENAME TO ") + QuoteName(newName),
           SqlAccess::Schema, {}, stored);
}

void Database::BeginTrans(bool immediate)
{
    connection().begin(immediate);
}

bool Database::BeginConsistentRead()
{
    return connection().beginConsistentRead();
}

void Database::EndConsistentRead()
{
    // A failing commit is swallowed here, unlike CommitTrans.
    try {
        connection().commit();
    } catch (const Failure &) {
        // Nothing was saved in it to lose; the report's rows are already read.
    }
}

void Database::CommitTrans()
{
    connection().commit();
}

void Database::Rollback()
{
    connection().rollback();
}

int Database::TransactionDepth() const
{
    // Reads the connection directly, so it answers even after Close.
    return m_connection->transactionDepth();
}

void Database::Idle()
{
    // Resets kept statements so no read lock stays held between operations.
    connection().releaseReadLocks();
}

WorkstationLock &Database::workstationLock() const
{
    return connection().workstationLock();
}
