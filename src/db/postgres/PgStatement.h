#pragma once

#include "PgResult.h"
#include "Statement.h"

#include <QHash>
#include <QStringList>
#include <vector>

class PgConnection;

// A statement of a year on the server (see Statement). Made, the server describes it
// (its parameters and result columns, or the failure it would raise); its first step
// runs it, through the session's kept prepared statement of the same text, and the
// steps read the rows of that one result.
//
// Named places (":c0") are numbered as the file numbers them: in order of appearance,
// a bare "?" after the highest number so far.
class PgStatement final : public Statement {
  public:
    PgStatement(PgConnection &connection, const QString &sql, SqlAccess access, const QString &object);

    void describe(SqlAccess access, const QString &object) override;
    void bind(int index, const Value &value) override;
    void bindKey(int index, qint64 key) override;
    int parameterCount() const override { return m_parameterCount; }
    QString parameterName(int index) const override;
    int parameterIndex(const QString &name) const override { return m_named.value(name, 0); }
    bool step() override;
    void reset() override;
    int columnCount() const override { return int(m_columns.size()); }
    QString columnName(int index) const override;
    FieldDef columnField(int index) const override;
    Value column(int index, int type) const override;
    qint64 columnKey(int index) const override;

  private:
    struct Column {
        QString name;
        unsigned tableOid = 0;
        int tableColumn = 0;
    };

    PgConnection &m_connection;
    QString m_sql; // in the server's dialect
    SqlAccess m_access;
    QString m_object;
    int m_parameterCount = 0;
    QHash<QString, int> m_named;
    std::vector<Column> m_columns;
    QList<Value> m_params;
    // The whole result of the run, read at the first step. Reading it in batches
    // (a cursor, or libpq's chunked rows) goes here, behind step().
    PgResult m_result;
    bool m_ran = false;
    int m_row = -1;
};

// The program's named places (":name") as numbered places ("?N") the way the file
// numbers them; `names` gets each name's number.
QString NumberNamedPlaces(const QString &sql, QHash<QString, int> &names);
