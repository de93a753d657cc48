/*
 * Turns the program's SQL, with ':name' and '?N' places, into the server's dialect. At
 * construction it has the server describe the statement, to learn its parameter count and result
 * columns. Bound values collect in m_params. The first step runs the statement through the
 * session's kept prepared statement and keeps the whole result, and later steps move m_row through
 * it. reset drops the result and bindings so the next step runs again. Result columns that come
 * from a table are matched back to the connection's field definitions.
 */
#include "PgStatement.h"

#include "PgConnection.h"
#include "PgSession.h"

#include <libpq-fe.h>

namespace {

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

QString NumberNamedPlaces(const QString &sql, QHash<QString, int> &names)
{
    QString out;
    int highest = 0;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        // Quoted text, quoted names and bracketed names are copied unchanged, through the closing
        // mark or to the end if unclosed, so a ':' or '?' inside them is left alone.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype j = sql.indexOf(close, i + 1);
            j = j < 0 ? sql.size() : j + 1;
            out += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('?')) {
            qsizetype j = i + 1;
            while (j < sql.size() && sql[j].isDigit())
                ++j;
            // A numbered '?' raises highest to its number, and a bare '?' takes the next one. For
            // 'a = ? AND b = :x AND c = ?5 AND d = :y' that gives ? = 1, :x = ?2, then highest 5,
            // and :y = ?6.
            highest = j > i + 1 ? std::max(highest, sql.mid(i + 1, j - i - 1).toInt()) : highest + 1;
            out += sql.mid(i, j - i);
            i = j;
            continue;
        }
        // A ':' starts a name only before a letter and not after a name character or another ':',
        // so 'a::int' is untouched. The key keeps its colon, and a repeated name reuses its
        // number.
        if (c == QLatin1Char(':') && i + 1 < sql.size() && sql[i + 1].isLetter() &&
            (i == 0 || (!IsNameChar(sql[i - 1]) && sql[i - 1] != QLatin1Char(':')))) {
            qsizetype j = i + 1;
            while (j < sql.size() && IsNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i, j - i);
            if (!names.contains(name))
                names.insert(name, ++highest);
            out += QLatin1Char('?') + QString::number(names.value(name));
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

PgStatement::PgStatement(PgConnection &connection, const QString &sql, SqlAccess access, const QString &object)
    : m_connection(connection), m_access(access), m_object(object)
{
    // The describe makes any error in the statement raise here, before any value is bound.
    m_sql = connection.serverSql(NumberNamedPlaces(sql, m_named));
    const PgResult description = connection.session().describe(m_sql, access, object);
    const PGresult *raw = description.handle();
    m_parameterCount = PQnparams(raw);
    for (int i = 0; i < PQnfields(raw); ++i)
        m_columns.push_back({QString::fromUtf8(PQfname(raw, i)), unsigned(PQftable(raw, i)), PQftablecol(raw, i)});
}

void PgStatement::describe(SqlAccess access, const QString &object)
{
    m_access = access;
    m_object = object;
}

void PgStatement::bind(int index, const Value &value)
{
    if (index < 1 || index > m_parameterCount)
        RaiseEngine(EngineError::InvalidArgument);
    // Places below index are filled with null, so binding 3 before 1 works.
    while (m_params.size() < index)
        m_params.append(Value());
    m_params[index - 1] = value;
}

void PgStatement::bindKey(int index, qint64 key)
{
    // A money value travels as its bare count: the 64-bit key as it is.
    bind(index, Value(Currency::fromRaw(key)));
}

QString PgStatement::parameterName(int index) const
{
    // A linear search by number, which returns empty for a number that came from a '?' place.
    for (auto i = m_named.constBegin(); i != m_named.constEnd(); ++i) {
        if (i.value() == index)
            return i.key();
    }
    return QString();
}

bool PgStatement::step()
{
    if (!m_ran) {
        // Places never bound are sent as null, padded on a copy so that m_params keeps only what
        // was bound.
        QList<Value> params = m_params;
        while (params.size() < m_parameterCount)
            params.append(Value());
        m_result = m_connection.session().execPrepared(m_sql, params, m_access, m_object);
        m_ran = true;
        m_row = -1;
        const QByteArray command(PQcmdStatus(m_result.handle()));
        // Any command whose tag does not begin with SELECT is reported to the connection as a
        // change, with its row count.
        m_connection.ran(m_result.affectedRows(), !command.startsWith("SELECT"));
    }
    // m_row stops at rows(), so steps after the last row keep returning false.
    if (m_row < m_result.rows())
        ++m_row;
    return m_row < m_result.rows();
}

void PgStatement::reset()
{
    m_result = PgResult();
    m_ran = false;
    m_row = -1;
    m_params.clear();
}

QString PgStatement::columnName(int index) const
{
    return m_columns.at(std::size_t(index)).name;
}

FieldDef PgStatement::columnField(int index) const
{
    const Column &column = m_columns.at(std::size_t(index));
    // An expression has no field type: its values are read as the server gives them.
    FieldDef field;
    field.type = 0;
    // A nonzero tableOid marks a plain table column. The matching stored FieldDef is copied whole,
    // and the result's column name then replaces its name.
    if (column.tableOid != 0) {
        const auto [table, stored] = m_connection.columnOrigin(column.tableOid, column.tableColumn);
        for (const FieldDef &f : m_connection.fieldsOf(table)) {
            if (f.name == stored) {
                field = f;
                break;
            }
        }
        // An alias is known only by its own name.
        if (column.name.compare(stored, Qt::CaseInsensitive) != 0)
            field.sourceTable.clear();
    }
    field.name = column.name;
    return field;
}

Value PgStatement::column(int index, int type) const
{
    if (m_row < 0 || m_row >= m_result.rows())
        RaiseEngine(EngineError::NoCurrentRecord);
    return m_result.value(m_row, index, type);
}

qint64 PgStatement::columnKey(int index) const
{
    if (m_row < 0 || m_row >= m_result.rows())
        RaiseEngine(EngineError::NoCurrentRecord);
    // A null key reads as 0. The text is parsed directly, so an int8 key keeps all 64 bits.
    return m_result.isNull(m_row, index) ? 0 : m_result.text(m_row, index).toLongLong();
}
