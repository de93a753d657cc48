/*
 * Declares the SQLite form of Statement: it owns one prepared statement handle and refers to the
 * connection that raises its failures, so that connection must outlive it.
 */
#pragma once

#include "Statement.h"

struct sqlite3_stmt;
class SqliteConnection;

// A statement of a SQLite file (see Statement). It finalizes the SQLite statement when
// it goes; a kept one goes with its connection.
class SqliteStatement final : public Statement {
  public:
    SqliteStatement(const SqliteConnection &connection, sqlite3_stmt *statement, SqlAccess access,
                    const QString &object);
    ~SqliteStatement() override;
    // Not copyable: two copies would each finalize the same handle.
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    void describe(SqlAccess access, const QString &object) override;
    void bind(int index, const Value &value) override;
    void bindKey(int index, qint64 key) override;
    int parameterCount() const override;
    QString parameterName(int index) const override;
    int parameterIndex(const QString &name) const override;
    bool step() override;
    void reset() override;
    int columnCount() const override;
    QString columnName(int index) const override;
    FieldDef columnField(int index) const override;
    Value column(int index, int type) const override;
    qint64 columnKey(int index) const override;

    // The raw handle, still owned here; the caller must not finalize it.
    sqlite3_stmt *get() const { return m_statement; }

  private:
    const SqliteConnection &m_connection;
    sqlite3_stmt *m_statement;
    // The access and object handed to the connection when a step fails.
    SqlAccess m_access;
    QString m_object;
};
