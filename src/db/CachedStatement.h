#pragma once

#include "EngineError.h"
#include "Value.h"

#include <QList>
#include <QString>

class Connection;
struct sqlite3_stmt;

// One use of a statement that the connection keeps prepared: binds, steps and always
// resets it, so that no read lock outlives the use.
class CachedStatement {
  public:
    CachedStatement(Connection &connection, const QString &sql, SqlAccess access, const QString &object = QString());
    // A statement the connection already keeps (Connection::cached).
    CachedStatement(Connection &connection, sqlite3_stmt *statement, SqlAccess access, const QString &object);
    ~CachedStatement();
    CachedStatement(const CachedStatement &) = delete;
    CachedStatement &operator=(const CachedStatement &) = delete;

    void bind(int index, const Value &value);
    void bindAll(const QList<Value> &values);
    // True while there is a row to read; a failure raises the engine's number.
    bool step();
    sqlite3_stmt *get() const { return m_statement; }

  private:
    Connection &m_connection;
    sqlite3_stmt *m_statement;
    SqlAccess m_access;
    QString m_object;
};
