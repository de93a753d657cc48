#include "SourceQuery.h"

#include "Connection.h"
#include "Database.h"
#include "EngineError.h"
#include "FieldValue.h"

#include <sqlite3.h>

Value SourceRows::field(const QString &name) const
{
    if (IsEOF())
        RaiseEngine(EngineError::NoCurrentRecord);
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return m_rows[m_position][i];
    }
    RaiseEngine(EngineError::ItemNotFound, name);
}

SourceQuery::SourceQuery(Database &db, QString sql) : m_db(db), m_sql(std::move(sql)) {}

SourceQuery::~SourceQuery()
{
    sqlite3_finalize(m_statement);
}

SourceRows SourceQuery::Run(const QList<Value> &keys)
{
    Connection &connection = m_db.connection();
    if (!m_statement) {
        m_statement = connection.prepare(m_sql, SqlAccess::Read);
        for (int i = 0; i < sqlite3_column_count(m_statement); ++i)
            m_names.append(QString::fromUtf8(sqlite3_column_name(m_statement, i)));
    }
    SourceRows rows;
    rows.m_names = m_names;
    for (qsizetype i = 0; i < keys.size(); ++i)
        BindValue(m_statement, int(i + 1), keys[i]);
    int rc;
    while ((rc = sqlite3_step(m_statement)) == SQLITE_ROW) {
        QList<Value> row;
        row.reserve(m_names.size());
        for (int i = 0; i < m_names.size(); ++i)
            row.append(ColumnValue(m_statement, i, 0));
        rows.m_rows.append(std::move(row));
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(connection.handle()));
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    if (rc != SQLITE_DONE)
        connection.raise(rc, message, SqlAccess::Read, m_sql);
    return rows;
}
