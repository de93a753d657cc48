#include "PgSession.h"

#include "PgError.h"
#include "PgValues.h"

#include <QCoreApplication>
#include <libpq-fe.h>
#include <optional>
#include <vector>

namespace {

// The server and database that a connection string names, for messages. A password
// in it is never read.
void DescribeTarget(const QString &connection, QString &server, QString &database)
{
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(connection.toUtf8().constData(), &error);
    if (error)
        PQfreemem(error);
    QString host, port, user;
    for (PQconninfoOption *o = options; o && o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString value = QString::fromUtf8(o->val);
        const QByteArray keyword(o->keyword);
        if (keyword == "host" || (keyword == "hostaddr" && host.isEmpty()))
            host = value;
        else if (keyword == "port")
            port = value;
        else if (keyword == "dbname")
            database = value;
        else if (keyword == "user")
            user = value;
    }
    if (options)
        PQconninfoFree(options);
    server = host.isEmpty() ? QStringLiteral("localhost") : host;
    if (!port.isEmpty())
        server += QLatin1Char(':') + port;
    if (database.isEmpty())
        database = user;
}

// The parameters as libpq takes them: text, or null.
struct Parameters {
    explicit Parameters(const QList<Value> &params)
    {
        texts.reserve(std::size_t(params.size()));
        for (const Value &value : params)
            texts.push_back(ParameterText(value));
        for (const std::optional<QByteArray> &text : texts)
            pointers.push_back(text ? text->constData() : nullptr);
    }
    int count() const { return int(pointers.size()); }
    const char *const *values() const { return pointers.empty() ? nullptr : pointers.data(); }

    std::vector<std::optional<QByteArray>> texts;
    std::vector<const char *> pointers;
};

QString Field(const PGresult *result, int code)
{
    const char *text = PQresultErrorField(result, code);
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

PgSession::PgSession(const QString &connection)
{
    DescribeTarget(connection, m_server, m_database);
    m_conn = PQconnectdb(connection.toUtf8().constData());
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        const QString answer = m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)) : QString();
        if (m_conn)
            PQfinish(m_conn);
        m_conn = nullptr;
        RaiseConnectionFailure(EngineError::CannotOpenFile, m_server, m_database, answer);
    }
    // Values are read and written in these forms, whatever the server's own settings.
    PQsetClientEncoding(m_conn, "UTF8");
    run("SET DateStyle TO ISO, YMD; SET standard_conforming_strings TO on; SET application_name TO 'tolvane'; SET "
        "client_min_messages TO warning");
}

PgSession::~PgSession()
{
    if (m_conn)
        PQfinish(m_conn);
}

void PgSession::raiseLost()
{
    RaiseConnectionFailure(EngineError::DiskError, m_server, m_database, QString::fromUtf8(PQerrorMessage(m_conn)));
}

PgResult PgSession::check(PGresult *raw, SqlAccess access, const QString &object, bool *stalePlan)
{
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return result;
    if (PQstatus(m_conn) != CONNECTION_OK)
        raiseLost();
    const QString state = Field(raw, PG_DIAG_SQLSTATE);
    // A kept statement that a change of table definitions made stale is prepared anew.
    if (stalePlan && (state == QLatin1String("0A000") || state == QLatin1String("26000"))) {
        *stalePlan = true;
        return PgResult();
    }
    RaisePg(state, Field(raw, PG_DIAG_MESSAGE_PRIMARY), Field(raw, PG_DIAG_CONSTRAINT_NAME), access, object);
}

void PgSession::run(const char *sql)
{
    check(PQexec(m_conn, sql), SqlAccess::Read, QString());
}

PgResult PgSession::exec(const QString &sql, const QList<Value> &params, SqlAccess access, const QString &object)
{
    const Parameters p(params);
    const QByteArray text = sql.toUtf8();
    return check(PQexecParams(m_conn, text.constData(), p.count(), nullptr, p.values(), nullptr, nullptr, 0), access,
                 object.isEmpty() ? sql : object);
}

PgResult PgSession::execPrepared(const QString &sql, const QList<Value> &params, SqlAccess access,
                                 const QString &object)
{
    const Parameters p(params);
    const QString &what = object.isEmpty() ? sql : object;
    for (int attempt = 0;; ++attempt) {
        auto kept = m_prepared.constFind(sql);
        if (kept == m_prepared.constEnd()) {
            const QByteArray name = "tlv_" + QByteArray::number(m_prepared.size() + 1);
            check(PQprepare(m_conn, name.constData(), sql.toUtf8().constData(), 0, nullptr), access, what);
            kept = m_prepared.insert(sql, name);
        }
        bool stale = false;
        PgResult result = check(PQexecPrepared(m_conn, kept->constData(), p.count(), p.values(), nullptr, nullptr, 0),
                                access, what, attempt == 0 ? &stale : nullptr);
        if (!stale)
            return result;
        const QByteArray drop = "DEALLOCATE " + *kept;
        m_prepared.remove(sql);
        PGresult *dropped = PQexec(m_conn, drop.constData());
        PQclear(dropped);
    }
}

void PgSession::useSchema(const QString &schema)
{
    exec(QStringLiteral("SELECT set_config('search_path', $1, false)"), {Value(quoteName(schema))});
}

QString PgSession::quoteName(const QString &name) const
{
    const QByteArray text = name.toUtf8();
    char *quoted = PQescapeIdentifier(m_conn, text.constData(), std::size_t(text.size()));
    if (!quoted)
        RaiseEngine(EngineError::InvalidArgument);
    const QString result = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return result;
}

void PgSession::beginWith(const char *outer)
{
    if (m_depth == 0)
        run(outer);
    else
        run(QByteArray("SAVEPOINT tlv_" + QByteArray::number(m_depth)).constData());
    ++m_depth;
}

void PgSession::begin()
{
    beginWith("BEGIN");
}

void PgSession::beginSnapshot()
{
    beginWith("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

void PgSession::commit()
{
    if (m_depth == 0)
        RaiseEngine(EngineError::NotInTransaction);
    --m_depth;
    if (m_depth == 0) {
        // The server ends a transaction in which a statement failed with a rollback,
        // even when asked to commit: that is no success.
        const PgResult result = check(PQexec(m_conn, "COMMIT"), SqlAccess::Write, QString());
        if (QByteArray(PQcmdStatus(result.handle())) == "ROLLBACK")
            throw Failure(EngineError::Unclassified,
                          QCoreApplication::translate("Database", "The changes were not saved, because an earlier "
                                                                  "step of the same save failed. Please try again."));
    } else
        run(QByteArray("RELEASE SAVEPOINT tlv_" + QByteArray::number(m_depth)).constData());
}

void PgSession::rollback()
{
    if (m_depth == 0)
        RaiseEngine(EngineError::NotInTransaction);
    --m_depth;
    if (m_depth == 0) {
        run("ROLLBACK");
    } else {
        const QByteArray savepoint = "tlv_" + QByteArray::number(m_depth);
        run(QByteArray("ROLLBACK TO SAVEPOINT " + savepoint + "; RELEASE SAVEPOINT " + savepoint).constData());
    }
}
