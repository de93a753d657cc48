/*
 * Opens and drives one libpq connection. The constructor reads names for messages and a
 * certificate authority from the connection string, connects, and fixes the encoding and session
 * settings. Statements go through submit, which sends them in pipeline mode, wrapped in a
 * savepoint while a transaction is open, gathers every result up to the sync, and hands the first
 * failure to check. check raises the engine failure or flags a stale prepared plan. m_prepared
 * keeps one server-side statement per SQL text, and m_depth pairs BEGIN/COMMIT at depth zero with
 * numbered savepoints inside.
 */
#include "PgSession.h"

#include "PgError.h"
#include "PgValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <libpq-fe.h>

#include <atomic>
#include <optional>
#include <vector>

namespace {

// The server and database that a connection string names, for messages. A password
// in it is never read.
void DescribeTarget(const QString &connection, QString &server, QString &database)
{
    char *error = nullptr;
    // Parse errors are dropped: options is then null, the loop runs zero times, and the server
    // becomes localhost with an empty database.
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
    // libpq defaults the database to the user name, so the message does the same.
    if (database.isEmpty())
        database = user;
}

// The authority file a connection that must check the server's certificate uses when
// it names none: libpq 15 looks only in ~/.postgresql/root.crt, so without that file
// the system's store (OpenSSL's SSL_CERT_FILE, else Debian's bundle) is named for it.
// Empty when the connection names its own, or checks no certificate.
QByteArray SystemAuthority(const QString &connection)
{
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(connection.toUtf8().constData(), &error);
    if (error)
        PQfreemem(error);
    // The environment gives the defaults, and an sslmode or sslrootcert in the string overrides
    // them.
    QByteArray mode = qgetenv("PGSSLMODE");
    bool named = qEnvironmentVariableIsSet("PGSSLROOTCERT");
    for (PQconninfoOption *o = options; o && o->keyword; ++o) {
        if (!o->val)
            continue;
        if (qstrcmp(o->keyword, "sslmode") == 0)
            mode = o->val;
        else if (qstrcmp(o->keyword, "sslrootcert") == 0)
            named = true;
    }
    if (options)
        PQconninfoFree(options);
    // For example, sslmode=require returns empty because it lacks the 'verify-' prefix, and
    // verify-full also returns empty when ~/.postgresql/root.crt exists.
    if (named || !mode.startsWith("verify-") ||
        QFileInfo::exists(QDir::home().filePath(QStringLiteral(".postgresql/root.crt"))))
        return QByteArray();
    const QByteArray store = qgetenv("SSL_CERT_FILE");
    if (!store.isEmpty())
        return store;
    // With no SSL_CERT_FILE and no bundle at that path the result is empty, and libpq's own
    // default applies.
    return QFileInfo::exists(QStringLiteral("/etc/ssl/certs/ca-certificates.crt"))
               ? QByteArray("/etc/ssl/certs/ca-certificates.crt")
               : QByteArray();
}

// The parameters as libpq takes them: text, or null.
struct Parameters {
    explicit Parameters(const QList<Value> &params)
    {
        // Pointers are taken only after texts is complete, so no later push_back can move the byte
        // arrays they point into.
        texts.reserve(std::size_t(params.size()));
        for (const Value &value : params)
            texts.push_back(ParameterText(value));
        for (const std::optional<QByteArray> &text : texts)
            pointers.push_back(text ? text->constData() : nullptr);
    }
    int count() const { return int(pointers.size()); }
    // With no parameters libpq gets a null array, not the data of an empty vector.
    const char *const *values() const { return pointers.empty() ? nullptr : pointers.data(); }

    std::vector<std::optional<QByteArray>> texts;
    std::vector<const char *> pointers;
};

QString Field(const PGresult *result, int code)
{
    const char *text = PQresultErrorField(result, code);
    // A field the result lacks comes back as an empty QString.
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

PgSession::PgSession(const QString &connection)
{
    DescribeTarget(connection, m_server, m_database);
    const QByteArray text = connection.toUtf8();
    const QByteArray authority = SystemAuthority(connection);
    // The whole connection string is the value of dbname, and expand_dbname is 1, so libpq parses
    // it as a URI or as keywords. sslrootcert follows only when SystemAuthority found a file;
    // otherwise the null keyword ends the array at that point.
    const char *keywords[] = {"dbname", authority.isEmpty() ? nullptr : "sslrootcert", nullptr};
    const char *values[] = {text.constData(), authority.constData(), nullptr};
    m_conn = PQconnectdbParams(keywords, values, 1);
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        // The error text is read before PQfinish frees the connection.
        const QString answer = m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)) : QString();
        if (m_conn)
            PQfinish(m_conn);
        m_conn = nullptr;
        RaiseConnectionFailure(EngineError::CannotOpenFile, m_server, m_database, answer);
    }
    // Values are read and written in these forms, whatever the server's own settings.
    PQsetClientEncoding(m_conn, "UTF8");
    // Sent through run, which counts a trip and raises through check if any of these fails. ISO,
    // YMD is the date form that ValueFromText's date reading expects.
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

PgResult PgSession::check(PgResult result, SqlAccess access, const QString &object, bool *stalePlan)
{
    PGresult *raw = result.handle();
    // A null result is treated as a fatal error.
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return result;
    // A dropped connection is reported ahead of whatever SQLSTATE the result carries.
    if (PQstatus(m_conn) != CONNECTION_OK)
        raiseLost();
    const QString state = Field(raw, PG_DIAG_SQLSTATE);
    // A kept statement that a change of table definitions made stale is prepared anew.
    if (stalePlan && (state == QLatin1String("0A000") || state == QLatin1String("26000"))) {
        *stalePlan = true;
        // Returns an empty result, and the caller retries on seeing the flag.
        return PgResult();
    }
    RaisePg(state, Field(raw, PG_DIAG_MESSAGE_PRIMARY), Field(raw, PG_DIAG_CONSTRAINT_NAME), access, object);
}

namespace {
std::atomic<qint64> Trips{0};
} // namespace

qint64 PgSession::roundTrips()
{
    return Trips.load();
}

void PgSession::run(const char *sql)
{
    // One counter serves all sessions and is atomic.
    ++Trips;
    check(PgResult(PQexec(m_conn, sql)), SqlAccess::Read, QString());
}

PgResult PgSession::submit(const QList<std::function<bool()>> &sends, SqlAccess access, const QString &what,
                           bool *stalePlan)
{
    // Inside a transaction the server would abort the whole transaction at a failed
    // statement; on the file only the statement fails. So the statement runs inside a
    // savepoint of its own, sent with it in one round trip (libpq's pipeline mode).
    const bool guarded = m_depth > 0;
    ++Trips;
    auto sendPlain = [this](const char *sql) {
        return PQsendQueryParams(m_conn, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    // Each send runs only if every earlier one succeeded, and any failed send is treated as a lost
    // connection.
    bool sent = PQenterPipelineMode(m_conn) == 1 && (!guarded || sendPlain("SAVEPOINT tlv_statement"));
    for (const auto &send : sends)
        sent = sent && send();
    sent = sent && (!guarded || sendPlain("RELEASE SAVEPOINT tlv_statement")) && PQpipelineSync(m_conn) == 1;
    if (!sent)
        raiseLost();
    std::vector<PgResult> results;
    // In pipeline mode PQgetResult returns null after each statement's results and a
    // PGRES_PIPELINE_SYNC result at the sync. So nulls are skipped and the loop ends at the sync.
    for (;;) {
        PGresult *raw = PQgetResult(m_conn);
        if (!raw) {
            if (PQstatus(m_conn) != CONNECTION_OK)
                raiseLost();
            continue; // the end of one statement's results
        }
        if (PQresultStatus(raw) == PGRES_PIPELINE_SYNC) {
            PQclear(raw);
            break;
        }
        // A server that went away answers every later read with a failure and never
        // with the end of the pipeline: that is a lost connection, not more results.
        if (PQstatus(m_conn) != CONNECTION_OK) {
            PQclear(raw);
            raiseLost();
        }
        // Every result is kept, including failures and the aborted results of statements after a
        // failure, so that the count check below sees each statement.
        results.emplace_back(raw);
    }
    PQexitPipelineMode(m_conn);
    // This is the caller's statement: the last send, shifted past the SAVEPOINT when guarded. For
    // example, guarded with two sends (prepare, run) gives 1 + 2 - 1 = 2, and the expected count
    // is 2 + 2 = 4: savepoint, prepare, run, release.
    const std::size_t statement = (guarded ? 1 : 0) + std::size_t(sends.size()) - 1;
    if (results.size() != statement + (guarded ? 2 : 1))
        raiseLost();
    // The first fatal result is the one reported. Later statements come back as pipeline-aborted,
    // not fatal, so they are passed over.
    for (PgResult &result : results) {
        if (PQresultStatus(result.handle()) != PGRES_FATAL_ERROR)
            continue;
        // The savepoint survived because its RELEASE was aborted. Rolling back to it and releasing
        // it returns the open transaction to a usable state.
        if (guarded)
            run("ROLLBACK TO SAVEPOINT tlv_statement; RELEASE SAVEPOINT tlv_statement");
        return check(std::move(result), access, what, stalePlan);
    }
    // When every statement succeeded the caller gets the result at that index, and the rest are
    // freed with the vector.
    return std::move(results[statement]);
}

PgResult PgSession::exec(const QString &sql, const QList<Value> &params, SqlAccess access, const QString &object)
{
    // p and text must outlive submit, because the lambda captures them by reference and runs
    // inside it.
    const Parameters p(params);
    const QByteArray text = sql.toUtf8();
    return submit({[&] {
                      return PQsendQueryParams(m_conn, text.constData(), p.count(), nullptr, p.values(), nullptr,
                                               nullptr, 0) == 1;
                  }},
                  access, object.isEmpty() ? sql : object);
}

PgResult PgSession::execPrepared(const QString &sql, const QList<Value> &params, SqlAccess access,
                                 const QString &object)
{
    const Parameters p(params);
    const QString &what = object.isEmpty() ? sql : object;
    const QByteArray text = sql.toUtf8();
    for (int attempt = 0;; ++attempt) {
        const bool kept = m_prepared.contains(sql);
        // A new name comes from the session counter (tlv_1, tlv_2 ...). Its preparation travels in
        // the same pipeline as the run, so a first use is still one round trip.
        const QByteArray name = kept ? m_prepared.value(sql) : "tlv_" + QByteArray::number(++m_preparedNames);
        QList<std::function<bool()>> sends;
        if (!kept)
            sends.append([&] { return PQsendPrepare(m_conn, name.constData(), text.constData(), 0, nullptr) == 1; });
        sends.append([&] {
            return PQsendQueryPrepared(m_conn, name.constData(), p.count(), p.values(), nullptr, nullptr, 0) == 1;
        });
        bool stale = false;
        // Only the first attempt may report a stale plan; a second one raises like any other
        // failure, so the loop runs at most twice.
        PgResult result = submit(sends, access, what, attempt == 0 ? &stale : nullptr);
        if (!stale) {
            m_prepared.insert(sql, name);
            return result;
        }
        // The retry prepares the text under a fresh name, and a kept statement is deallocated on
        // the server first.
        m_prepared.remove(sql);
        if (kept)
            run(QByteArray("DEALLOCATE " + name).constData());
    }
}

PgResult PgSession::describe(const QString &sql, SqlAccess access, const QString &object)
{
    const QByteArray text = sql.toUtf8();
    // The unnamed statement is prepared and then described in one pipeline, and each preparation
    // under the empty name replaces the previous unnamed one.
    return submit({[&] { return PQsendPrepare(m_conn, "", text.constData(), 0, nullptr) == 1; },
                   [&] { return PQsendDescribePrepared(m_conn, "") == 1; }},
                  access, object.isEmpty() ? sql : object);
}

void PgSession::useSchema(const QString &schema)
{
    // SET cannot take $1, so set_config is used with the quoted name as a parameter. false keeps
    // the path for the session rather than only the transaction.
    exec(QStringLiteral("SELECT set_config('search_path', $1, false)"), {Value(quoteName(schema))});
}

QString PgSession::quoteName(const QString &name) const
{
    const QByteArray text = name.toUtf8();
    // PQescapeIdentifier wraps the name in double quotes and doubles any inside, so a"b becomes
    // "a""b". A null return raises InvalidArgument.
    char *quoted = PQescapeIdentifier(m_conn, text.constData(), std::size_t(text.size()));
    if (!quoted)
        RaiseEngine(EngineError::InvalidArgument);
    const QString result = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return result;
}

void PgSession::beginWith(const char *outer)
{
    // Depth 0 starts the real transaction. Deeper levels are savepoints named by the depth before
    // the increment, so a second begin makes tlv_1 and a third makes tlv_2.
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

void PgSession::beginSnapshot(bool readOnly)
{
    beginWith(readOnly ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"
                       : "BEGIN ISOLATION LEVEL REPEATABLE READ READ WRITE");
}

void PgSession::commit()
{
    if (m_depth == 0)
        RaiseEngine(EngineError::NotInTransaction);
    // The depth drops before the statement runs, so the level counts as closed even if the
    // statement raises. From depth 2, commit releases tlv_1.
    --m_depth;
    if (m_depth == 0) {
        // The server ends a transaction in which a statement failed with a rollback,
        // even when asked to commit: that is no success.
        ++Trips;
        // PQexec is called directly, not through run, to keep the result for its command tag. The
        // server answers COMMIT of an aborted transaction with tag ROLLBACK and no error status.
        const PgResult result = check(PgResult(PQexec(m_conn, "COMMIT")), SqlAccess::Write, QString());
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
        // Uses the same naming as beginWith: depth 2 to 1 rolls back to tlv_1 and releases it,
        // leaving the outer transaction open.
        const QByteArray savepoint = "tlv_" + QByteArray::number(m_depth);
        run(QByteArray("ROLLBACK TO SAVEPOINT " + savepoint + "; RELEASE SAVEPOINT " + savepoint).constData());
    }
}
