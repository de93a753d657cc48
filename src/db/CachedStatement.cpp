#include "CachedStatement.h"

#include "Connection.h"
#include "FieldValue.h"

#include <sqlite3.h>

CachedStatement::CachedStatement(Connection &connection, const QString &sql, SqlAccess access, const QString &object)
    : m_connection(connection), m_statement(connection.cached(sql, access)), m_access(access),
      m_object(object.isEmpty() ? sql : object)
{
}

CachedStatement::CachedStatement(Connection &connection, sqlite3_stmt *statement, SqlAccess access,
                                 const QString &object)
    : m_connection(connection), m_statement(statement), m_access(access), m_object(object)
{
}

CachedStatement::~CachedStatement()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void CachedStatement::bind(int index, const Value &value)
{
    BindValue(m_statement, index, value);
}

void CachedStatement::bindAll(const QList<Value> &values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        BindValue(m_statement, int(i + 1), values[i]);
}

bool CachedStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_connection.raise(rc, m_access, m_object);
}
