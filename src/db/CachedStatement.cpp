/*
 * Wraps a kept prepared statement for one use: it describes the statement for failure messages and
 * reads text columns.
 */
#include "CachedStatement.h"

#include "Connection.h"

CachedStatement::CachedStatement(Connection &connection, const QString &sql, SqlAccess access, const QString &object)
    : m_statement(connection.cached(sql, access))
{
    // Failure messages name `object`, or the SQL itself when no object is given.
    m_statement.describe(access, object.isEmpty() ? sql : object);
}

CachedStatement::CachedStatement(Statement &statement, SqlAccess access, const QString &object)
    : m_statement(statement)
{
    m_statement.describe(access, object);
}

QString CachedStatement::text(int index) const
{
    const Value value = m_statement.column(index, FieldType::Text);
    // A null column gives the empty text, not null.
    return value.isNull() ? QString() : value.asText();
}
