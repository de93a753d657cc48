#pragma once

#include "FieldDef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The few forms of the program's SQL that SQLite reads differently, translated
// explicitly before a statement runs:
// - "DELETE * FROM t" becomes "DELETE FROM t";
// - "INSERT INTO t SELECT * FROM s ..." copies by field name, as the engine's own
//   statement does, so a source with a field the target lacks fails with 3127;
// - a number compared with or assigned to a Currency field ("Cost= 25000") is the
//   amount in dollars and becomes the stored count of ten-thousandths.
// True and False are read by SQLite as 1 and 0, which is how Yes/No fields are stored.

// The fields of a table, empty when there is no such table.
using FieldsOfTable = std::function<QList<FieldDef>(const QString &table)>;

QString TranslateSql(const QString &sql, const FieldsOfTable &fieldsOf);

// An identifier quoted for SQLite.
QString QuoteName(const QString &name);

// A query over exactly one table with plain field names, which a dynaset can keep
// as a set of row ids. A bare table name counts as "SELECT * FROM" it.
struct SingleTableQuery {
    QString table;
    QStringList columns; // empty for "*"
    QString tail;        // the WHERE and ORDER BY clauses, as written
};
std::optional<SingleTableQuery> ParseSingleTableQuery(const QString &sql);

// The first keyword of a statement, upper-cased ("SELECT", "CREATE").
QString LeadingKeyword(const QString &sql);
