#include "PgConnection.h"

#include "PgSession.h"
#include "PgStatement.h"
#include "PgTableSql.h"
#include "PgWorkstationLock.h"
#include "ServerSqlText.h"
#include "SqlText.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>

PgConnection::PgConnection(const ServerLocation &location, Mode mode, int busyTimeoutMs)
    : Connection(location.toString(), busyTimeoutMs), m_schema(location.schema), m_shown(location.shown()),
      m_readOnly(mode == Mode::ReadOnly)
{
    m_session = std::make_unique<PgSession>(location.uri);
    try {
        busyTimeoutChanged();
        lockWorkstation(mode);
        openSchema(mode);
    } catch (...) {
        close();
        throw;
    }
}

PgConnection::~PgConnection()
{
    close();
}

void PgConnection::lockWorkstation(Mode mode)
{
    m_workstation = std::make_unique<PgWorkstationLock>(*m_session, m_schema);
    if (mode != Mode::Exclusive) {
        if (!m_workstation->take(WorkstationLock::Mode::Shared, m_busyTimeoutMs))
            RaiseEngine(EngineError::FileInUse, m_shown);
        return;
    }
    if (!m_workstation->take(WorkstationLock::Mode::Exclusive, m_busyTimeoutMs)) {
        // Others that let us share the year merely have it open; one that does not holds it exclusively.
        const bool othersShare = m_workstation->tryTake(WorkstationLock::Mode::Shared);
        RaiseEngine(othersShare ? EngineError::DatabaseInUse : EngineError::OpenedExclusively, m_shown);
    }
}

void PgConnection::openSchema(Mode mode)
{
    const SqlAccess access = mode == Mode::Exclusive ? SqlAccess::OpenExclusive : SqlAccess::OpenShared;
    const PgResult found = m_session->exec(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = $1"),
                                           {Value(m_schema)}, access, m_shown);
    const bool exists = found.rows() > 0;
    if (mode == Mode::Create && exists)
        RaiseEngine(EngineError::DatabaseExists);
    if (mode != Mode::Create && !exists)
        RaiseEngine(EngineError::FileNotFound, m_shown);
    if (mode == Mode::Create) {
        // The schema comes whole or not at all.
        m_session->begin();
        try {
            for (const QString &statement : CreateYearSchemaSql(m_schema))
                m_session->exec(statement, {}, SqlAccess::Schema, m_shown);
            m_session->commit();
        } catch (...) {
            if (m_session->transactionDepth() > 0)
                m_session->rollback();
            throw;
        }
    }
    m_session->useSchema(m_schema);
    if (m_readOnly)
        m_session->exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"), {}, access, m_shown);
}

void PgConnection::busyTimeoutChanged()
{
    // The server waits for a row or table that another session holds without end
    // unless told otherwise; a statement waits as long as it would on the file, then
    // fails as a lock (3260 for a write). Zero would mean no limit to the server.
    session().exec(QStringLiteral("SELECT set_config('lock_timeout', $1, false)"),
                   {Value(QString::number(std::max(m_busyTimeoutMs, 1)))}, SqlAccess::Read);
}

void PgConnection::close()
{
    if (!m_session)
        return;
    qDeleteAll(m_statements);
    m_statements.clear();
    forgetDefinitions();
    m_origins.clear();
    try {
        m_workstation.reset();
    } catch (const Failure &) {
        // The server lets go of the lock with the session anyway.
    }
    m_session.reset();
    m_depth = 0;
}

PgSession &PgConnection::session() const
{
    if (!m_session)
        RaiseEngine(EngineError::ObjectClosed);
    return *m_session;
}

WorkstationLock &PgConnection::workstationLock() const
{
    session();
    return *m_workstation;
}

QString PgConnection::serverSql(const QString &sql)
{
    if (m_native.contains(sql))
        return sql;
    const auto found = m_translated.constFind(sql);
    if (found != m_translated.constEnd())
        return found.value();
    const ServerCatalogue catalogue{[this](const QString &table) { return tableName(table); },
                                    [this](const QString &table) { return fieldsOf(table); }};
    const QString translated = ServerDialect(sql, catalogue);
    m_translated.insert(sql, translated);
    return translated;
}

void PgConnection::ran(qint64 changed, bool wrote)
{
    m_changes = changed;
    if (wrote && changed > 0)
        ++m_stamp;
}

template <typename Body> auto PgConnection::writingTemporary(Body body)
{
    if (!m_readOnly || m_depth > 0)
        return body();
    PgSession &s = session();
    s.exec(QStringLiteral("BEGIN READ WRITE"), {}, SqlAccess::Write);
    try {
        auto result = body();
        s.exec(QStringLiteral("COMMIT"), {}, SqlAccess::Write);
        return result;
    } catch (...) {
        s.exec(QStringLiteral("ROLLBACK"), {}, SqlAccess::Write);
        throw;
    }
}

std::unique_ptr<Statement> PgConnection::prepare(const QString &sql, SqlAccess access, const QString &object)
{
    session();
    return std::make_unique<PgStatement>(*this, sql, access, object.isEmpty() ? sql : object);
}

Statement &PgConnection::cached(const QString &sql, SqlAccess access)
{
    auto found = m_statements.constFind(sql);
    if (found != m_statements.constEnd())
        return *found.value();
    std::unique_ptr<Statement> statement = prepare(sql, access);
    auto *kept = static_cast<PgStatement *>(statement.release());
    m_statements.insert(sql, kept);
    return *kept;
}

qint64 PgConnection::exec(const QString &sql, SqlAccess access, const QList<Value> &params, const QString &object)
{
    PgSession &s = session();
    const QString translated = serverSql(sql);
    const QString keyword = LeadingKeyword(translated);
    const bool definitions =
        keyword == QLatin1String("CREATE") || keyword == QLatin1String("DROP") || keyword == QLatin1String("ALTER");
    const bool temporary = translated.contains(QLatin1String("pg_temp."), Qt::CaseInsensitive) ||
                           translated.startsWith(QLatin1String("CREATE TEMP"), Qt::CaseInsensitive);
    const auto run = [&] { return s.exec(translated, params, access, object.isEmpty() ? sql : object); };
    const PgResult result = definitions && temporary ? writingTemporary(run) : run();
    if (definitions)
        forgetDefinitions();
    ran(result.affectedRows(), keyword != QLatin1String("SELECT"));
    return m_changes;
}

qint64 PgConnection::rowsChanged() const
{
    session();
    return m_changes;
}

qint64 PgConnection::lastInsertKey() const
{
    // The number the last row added got from its table's identity column: the
    // auto-increment key or the hidden row key.
    try {
        return session().exec(QStringLiteral("SELECT lastval()")).text(0, 0).toLongLong();
    } catch (const Failure &) {
        return 0; // no row added yet in this session
    }
}

QString PgConnection::rowKeyColumn(const QString &table)
{
    for (const FieldDef &field : fieldsOf(table)) {
        if (field.isAutoIncrement())
            return field.name;
    }
    return QLatin1String(HiddenRowKey);
}

QString PgConnection::tableSql(const TableDef &definition, bool temporary)
{
    const QString sql = CreateServerTableSql(definition, m_schema, temporary);
    m_native.insert(sql);
    return sql;
}

QString PgConnection::typedPlace(const QString &place, const FieldDef &field) const
{
    // The server must know every parameter's type, even of a place the SQL never
    // compares. (A cast is written "::": the words after AS are aliases to the translation.)
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo: return QStringLiteral("%1::text COLLATE tlv_nocase").arg(place);
    case 0: return QStringLiteral("%1::text").arg(place);
    default: return QStringLiteral("%1::%2").arg(place, ServerTypeName(field.type));
    }
}

qint64 PgConnection::spool(const QString &table, int columns, const QString &sql, const QList<Value> &params)
{
    PgSession &s = session();
    QString name = table;
    if (name.startsWith(QLatin1String("temp."), Qt::CaseInsensitive))
        name = name.mid(5);
    QStringList names;
    for (int i = 0; i < columns; ++i)
        names.append(QStringLiteral("c%1").arg(i));
    names.append(QLatin1String(HiddenRowKey));
    // The rows are numbered in the order the query gives them, which the numbering
    // over the query as a whole keeps.
    const QString create = QStringLiteral("CREATE TEMPORARY TABLE ") + s.quoteName(name) + QStringLiteral(" (") +
                           names.join(QStringLiteral(", ")) +
                           QStringLiteral(") AS SELECT q.*, row_number() OVER () "
                                          "FROM (") +
                           serverSql(sql) + QStringLiteral(") AS q");
    const PgResult result = writingTemporary([&] { return s.exec(create, params, SqlAccess::Read, sql); });
    forgetDefinitions();
    m_changes = result.affectedRows();
    return m_changes;
}

QString PgConnection::firstRowsSql(const QString &sql, int rows) const
{
    return QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS q LIMIT ") + QString::number(rows);
}

QString PgConnection::tempSchema()
{
    if (m_tempSchema.isEmpty()) {
        const PgResult result =
            session().exec(QStringLiteral("SELECT nspname FROM pg_namespace WHERE oid = pg_my_temp_schema()"));
        if (result.rows() > 0)
            m_tempSchema = result.text(0, 0);
    }
    return m_tempSchema;
}

const PgConnection::TableInfo &PgConnection::tableInfo(const QString &table)
{
    const QString key = table.toLower();
    auto found = m_tables.constFind(key);
    if (found != m_tables.constEnd())
        return found.value();
    TableInfo info;
    // A temporary table hides a stored table of the same name, as in SQL.
    const QString temp = tempSchema();
    if (!temp.isEmpty())
        info.fields = ReadServerTable(session(), temp, table);
    if (info.fields.isEmpty())
        info.fields = ReadServerTable(session(), m_schema, table);
    if (!info.fields.isEmpty())
        info.name = info.fields.front().sourceTable;
    return m_tables.insert(key, info).value();
}

QList<FieldDef> PgConnection::fieldsOf(const QString &table)
{
    return tableInfo(table).fields;
}

QString PgConnection::tableName(const QString &table)
{
    return tableInfo(table).name;
}

QString PgConnection::tempTableName(const QString &table)
{
    const QString temp = tempSchema();
    if (temp.isEmpty())
        return QString();
    const QStringList names = ServerTables(session(), temp);
    for (const QString &name : names) {
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

QStringList PgConnection::tableNames()
{
    return ServerTables(session(), m_schema);
}

void PgConnection::forgetDefinitions()
{
    m_tables.clear();
    m_translated.clear();
}

void PgConnection::schemaChanged()
{
    forgetDefinitions();
}

std::pair<QString, QString> PgConnection::columnOrigin(unsigned tableOid, int column)
{
    const qint64 key = (qint64(tableOid) << 16) | column;
    const auto found = m_origins.constFind(key);
    if (found != m_origins.constEnd())
        return found.value();
    const PgResult result = session().execPrepared(
        QStringLiteral("SELECT c.relname, a.attname FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid "
                       "WHERE c.oid = $1::oid AND a.attnum = $2"),
        {Value(QString::number(tableOid)), Value(column)});
    std::pair<QString, QString> origin;
    if (result.rows() > 0)
        origin = {result.text(0, 0), result.text(0, 1)};
    m_origins.insert(key, origin);
    return origin;
}

void PgConnection::begin(bool immediate)
{
    // Rows are locked one by one on the server: there is no write lock to take at once.
    Q_UNUSED(immediate);
    session().begin();
    m_depth = m_session->transactionDepth();
}

bool PgConnection::beginConsistentRead()
{
    if (m_depth > 0)
        return false;
    session().beginSnapshot(false);
    m_depth = m_session->transactionDepth();
    return true;
}

void PgConnection::commit()
{
    PgSession &s = session();
    const auto depth = qScopeGuard([&] { m_depth = s.transactionDepth(); });
    s.commit();
}

void PgConnection::rollback()
{
    PgSession &s = session();
    const auto depth = qScopeGuard([&] { m_depth = s.transactionDepth(); });
    s.rollback();
    // A table made or changed inside the transaction is gone or as before.
    forgetDefinitions();
    m_tempSchema.clear();
}

void PgConnection::releaseReadLocks()
{
    // Rows read are kept by the statements, not locked: only their memory goes.
    for (PgStatement *statement : std::as_const(m_statements))
        statement->reset();
}

void PgConnection::addFunction(const QString &name, int arguments, Function function)
{
    // The function would be called by the server for each row: the server has no way
    // to reach the program's code. (The record copy of a structure upgrade asks
    // callsProgramFunctions first and converts in the program instead.)
    Q_UNUSED(name);
    Q_UNUSED(arguments);
    Q_UNUSED(function);
    session();
    throw Failure(EngineError::UndefinedFunction,
                  QCoreApplication::translate("Database",
                                              "This step cannot be done on the database server by this version of "
                                              "Tolvane. Do it on the year's database file, or ask your "
                                              "administrator."));
}

void PgConnection::followWrittenKeys(const QString &table)
{
    // An identity column hands out the numbers of its own sequence, which rows written
    // with their own keys leave behind.
    const QString stored = tableName(table);
    for (const FieldDef &field : fieldsOf(table)) {
        if (field.isAutoIncrement()) {
            AdvanceAutoIncrement(session(), m_schema, stored, field.name);
            return;
        }
    }
}
