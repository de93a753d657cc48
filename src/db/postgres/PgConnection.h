#pragma once

#include "Connection.h"

#include <QHash>
#include <QSet>
#include <memory>

class PgSession;
class PgStatement;
class PgWorkstationLock;

// A year's database on a PostgreSQL server (see Connection): the year's schema of the
// server's database, read through one session. Its workstation lock is the server's
// advisory lock of the schema (PgWorkstationLock), which the server lets go of when the
// session ends, however the program ends.
//
// Every statement is the program's SQL as the server reads it (ServerDialect),
// with every value a parameter. Opening: Create makes the schema (3204 when it exists);
// the other modes need it (3024 naming the location when it is missing). ReadOnly runs
// the session's transactions read-only; the temporary tables it makes for itself are
// made in a read-write transaction of their own.
class PgConnection final : public Connection {
  public:
    PgConnection(const ServerLocation &location, Mode mode, int busyTimeoutMs);
    ~PgConnection() override;

    void close() override;
    bool isOpen() const override { return m_session != nullptr; }
    // The session; failure 3420 once closed.
    PgSession &session() const;
    const QString &schema() const { return m_schema; }
    WorkstationLock &workstationLock() const override;

    Statement &cached(const QString &sql, SqlAccess access) override;
    std::unique_ptr<Statement> prepare(const QString &sql, SqlAccess access,
                                       const QString &object = QString()) override;
    qint64 exec(const QString &sql, SqlAccess access, const QList<Value> &params = {},
                const QString &object = QString()) override;
    qint64 rowsChanged() const override;
    qint64 lastInsertKey() const override;
    QString rowKeyColumn(const QString &table) override;
    QString tableSql(const TableDef &definition, bool temporary) override;
    QString typedPlace(const QString &place, const FieldDef &field) const override;
    qint64 spool(const QString &table, int columns, const QString &sql, const QList<Value> &params) override;
    // Each read is a trip to the server: a dynaset reads this many rows at a time, and a
    // snapshot looks at the first rows of a result before it moves the rest into a
    // temporary table on the server, so no large result ever travels whole.
    int rowBatch() const override { return 128; }
    QString firstRowsSql(const QString &sql, int rows) const override;

    QStringList tableNames() override;
    bool isSystemTable(const QString &) const override { return false; }
    QList<FieldDef> fieldsOf(const QString &table) override;
    QString tableName(const QString &table) override;
    QString tempTableName(const QString &table) override;
    void schemaChanged() override;
    qint64 changeStamp() const override { return m_stamp; }

    void begin(bool immediate = false) override;
    void commit() override;
    void rollback() override;
    bool beginConsistentRead() override;
    void releaseReadLocks() override;
    // The server's temporary tables already skip its write-ahead log: nothing to lighten.
    void lightenTempTables(bool) override {}

    // The server cannot call the program's own code: adding a function fails with 3085
    // and a message that says so; there is never one to remove.
    void addFunction(const QString &name, int arguments, Function function) override;
    void removeFunction(const QString &, int) override {}
    bool callsProgramFunctions() const override { return false; }
    void followWrittenKeys(const QString &table) override;

    // The program's SQL in the server's dialect, kept per text until a table definition changes.
    QString serverSql(const QString &sql);
    // After a statement ran: the rows it changed, and whether it was a write.
    void ran(qint64 changed, bool wrote);
    // The table and field that a result column comes from (the server's numbers of
    // both), as stored; empty when unknown.
    std::pair<QString, QString> columnOrigin(unsigned tableOid, int column);

  protected:
    void busyTimeoutChanged() override;

  private:
    struct TableInfo {
        QString name;
        QList<FieldDef> fields;
    };
    const TableInfo &tableInfo(const QString &table);
    QString tempSchema();
    void lockWorkstation(Mode mode);
    void openSchema(Mode mode);
    void forgetDefinitions();
    // Runs `body` in a read-write transaction of its own when the connection is
    // read-only and none is open: the connection's own temporary tables.
    template <typename Body> auto writingTemporary(Body body);

    std::unique_ptr<PgSession> m_session;
    std::unique_ptr<PgWorkstationLock> m_workstation;
    QString m_schema;
    QString m_shown;
    bool m_readOnly = false;
    QString m_tempSchema;
    QHash<QString, PgStatement *> m_statements;
    QHash<QString, TableInfo> m_tables; // by lower-case name
    QHash<QString, QString> m_translated;
    QSet<QString> m_native; // statements made in the server's own terms (tableSql)
    QHash<qint64, std::pair<QString, QString>> m_origins;
    qint64 m_changes = 0;
    qint64 m_stamp = 0;
};
