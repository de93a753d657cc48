/*
 * Wraps one prepared SQLite statement for the engine. Values go in through BindValue and come out
 * through ColumnValue. A failed step is raised by the owning connection, with the access and
 * object given at construction or by describe, so the failure names what the statement worked on.
 */
#include "SqliteStatement.h"

#include "SqliteConnection.h"
#include "SqliteValue.h"

#include <sqlite3.h>

namespace {

QString Utf8Text(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

SqliteStatement::SqliteStatement(const SqliteConnection &connection, sqlite3_stmt *statement, SqlAccess access,
                                 const QString &object)
    : m_connection(connection), m_statement(statement), m_access(access), m_object(object)
{
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::describe(SqlAccess access, const QString &object)
{
    m_access = access;
    m_object = object;
}

void SqliteStatement::bind(int index, const Value &value)
{
    BindValue(m_statement, index, value);
}

void SqliteStatement::bindKey(int index, qint64 key)
{
    sqlite3_bind_int64(m_statement, index, key);
}

int SqliteStatement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement);
}

QString SqliteStatement::parameterName(int index) const
{
    const char *name = sqlite3_bind_parameter_name(m_statement, index);
    // "?" and "?NNN" places count as places without a name.
    return !name || name[0] == '?' ? QString() : QString::fromUtf8(name);
}

int SqliteStatement::parameterIndex(const QString &name) const
{
    // SQLite matches the whole name, so a named place is found only with its prefix character, as
    // in ":id".
    return sqlite3_bind_parameter_index(m_statement, name.toUtf8().constData());
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any code besides a row or the end goes to the connection, which turns a busy or locked file
    // into a lock failure for this statement's access.
    m_connection.raise(rc, m_access, m_object);
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // Bindings are cleared along with the cursor, so a reused statement never runs with a value
    // left from its last use; places not bound again are null.
    sqlite3_clear_bindings(m_statement);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int index) const
{
    return Utf8Text(sqlite3_column_name(m_statement, index));
}

FieldDef SqliteStatement::columnField(int index) const
{
    FieldDef field;
    field.name = columnName(index);
    const QString origin = Utf8Text(sqlite3_column_origin_name(m_statement, index));
    field.sourceTable = Utf8Text(sqlite3_column_table_name(m_statement, index));
    // Example: in "SELECT Name AS Who FROM T" the column is "Who" but its origin is "Name", so no
    // source table is kept.
    if (!origin.isEmpty() && field.name.compare(origin, Qt::CaseInsensitive) != 0)
        field.sourceTable.clear(); // an alias is known only by its own name
    ParseDeclaredType(Utf8Text(sqlite3_column_decltype(m_statement, index)), field.type, field.size);
    return field;
}

Value SqliteStatement::column(int index, int type) const
{
    return ColumnValue(m_statement, index, type);
}

qint64 SqliteStatement::columnKey(int index) const
{
    return sqlite3_column_int64(m_statement, index);
}
