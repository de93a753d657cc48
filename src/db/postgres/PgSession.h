#pragma once

#include "EngineError.h"
#include "PgResult.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

struct pg_conn;

// One connection to a PostgreSQL server, opened from a libpq connection string: a URI
// ("postgresql://clerk@server:5432/tolvane?sslmode=verify-full", a socket folder as
// "?host=/run/postgresql") or keywords ("host=/run/postgresql dbname=tolvane").
// Passwords come from libpq's own password or service file, never from us.
//
// Every value goes to the server as a parameter ($1, $2 ...), never inside the SQL
// text. Inside a transaction a statement that fails undoes itself alone, as on the
// file: the transaction goes on and can still be committed. A refusal raises the engine failure the file would raise
// (PgError); a server that cannot be reached raises 3051 naming the server and the database, and one lost later 3043
// with the same message.
class PgSession {
  public:
    explicit PgSession(const QString &connection);
    ~PgSession();
    PgSession(const PgSession &) = delete;
    PgSession &operator=(const PgSession &) = delete;

    pg_conn *handle() const { return m_conn; }
    // "server:port" (or the socket folder) and the database, for messages.
    const QString &server() const { return m_server; }
    const QString &database() const { return m_database; }

    // Runs one statement with its parameters. `object` names what a failure's
    // description mentions (the table); the failure numbers depend on `access` as on
    // the file.
    PgResult exec(const QString &sql, const QList<Value> &params = {}, SqlAccess access = SqlAccess::Read,
                  const QString &object = QString());
    // The same through a statement the server prepared once for this session and keeps
    // until the session ends.
    PgResult execPrepared(const QString &sql, const QList<Value> &params = {}, SqlAccess access = SqlAccess::Read,
                          const QString &object = QString());
    int preparedCount() const { return int(m_prepared.size()); }
    // What the server makes of a statement without running it: its parameters and result
    // columns (libpq's description), or the failure it would raise.
    PgResult describe(const QString &sql, SqlAccess access = SqlAccess::Read, const QString &object = QString());

    // The year's schema that unqualified table names refer to.
    void useSchema(const QString &schema);
    // An identifier quoted by libpq for this server.
    QString quoteName(const QString &name) const;

    // Transactions nest: the outer level is BEGIN/COMMIT, inner ones savepoints. 3034
    // for a commit or rollback with none open.
    void begin();
    // An outer transaction that reads one consistent snapshot (REPEATABLE READ): a
    // report never mixes before and after a save. Read-only, unless it is to make
    // temporary tables, which a read-only transaction may not.
    void beginSnapshot(bool readOnly = true);
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // The trips to the server and back that every session of this program has made so
    // far (a pipeline of statements sent together is one), for the benchmarks.
    static qint64 roundTrips();

  private:
    PgResult check(PgResult result, SqlAccess access, const QString &object, bool *stalePlan = nullptr);
    // Sends the statements (the last one's result is the caller's) and raises the
    // failure of any of them.
    PgResult submit(const QList<std::function<bool()>> &sends, SqlAccess access, const QString &what,
                    bool *stalePlan = nullptr);
    [[noreturn]] void raiseLost();
    void run(const char *sql);
    // Begins the outer transaction with `outer`, an inner one with a savepoint.
    void beginWith(const char *outer);

    pg_conn *m_conn = nullptr;
    QString m_server;
    QString m_database;
    QHash<QString, QByteArray> m_prepared; // SQL text -> statement name
    int m_preparedNames = 0;
    int m_depth = 0;
};
