#pragma once

#include "EngineError.h"
#include "Statement.h"
#include "Value.h"

#include <QList>
#include <QString>

class Connection;

// One use of a statement that the connection keeps prepared: binds, steps and always
// resets it, so that no read lock outlives the use.
class CachedStatement {
  public:
    CachedStatement(Connection &connection, const QString &sql, SqlAccess access, const QString &object = QString());
    // A statement the connection already keeps (Connection::cached).
    CachedStatement(Statement &statement, SqlAccess access, const QString &object);
    ~CachedStatement() { m_statement.reset(); }
    CachedStatement(const CachedStatement &) = delete;
    CachedStatement &operator=(const CachedStatement &) = delete;

    void bind(int index, const Value &value) { m_statement.bind(index, value); }
    void bindAll(const QList<Value> &values) { m_statement.bindAll(values); }
    // True while there is a row to read; a failure raises the engine's number.
    bool step() { return m_statement.step(); }
    Value column(int index, int type) const { return m_statement.column(index, type); }
    qint64 key(int index) const { return m_statement.columnKey(index); }
    QString text(int index) const;
    Statement &get() const { return m_statement; }

  private:
    Statement &m_statement;
};
