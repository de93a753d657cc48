/*
 * Builds a table's CREATE TABLE text from its definition. CreateTableSql turns each field into a
 * column clause through ColumnSql. ColumnSql writes the quoted name, then either the row-id form
 * or the declared type, a case-free collation and a default, and then named CHECK constraints that
 * Check and RangeCheck build.
 */
#include "TableSql.h"

#include "EngineError.h"
#include "FieldValue.h"
#include "SqlText.h"

#include <QStringList>
#include <limits>

namespace {

// The constraint's name is the field name and the kind joined by a colon, quoted as one
// identifier, such as Cost:range.
QString Check(const FieldDef &field, const char *kind, const QString &condition)
{
    return QStringLiteral(" CONSTRAINT ") + QuoteName(field.name + QLatin1Char(':') + QLatin1String(kind)) +
           QStringLiteral(" CHECK (") + condition + QLatin1Char(')');
}

QString RangeCheck(const FieldDef &field, qint64 low, qint64 high)
{
    // A Byte field named Age gets the constraint Age:range with the check that the quoted Age is
    // BETWEEN 0 AND 255.
    return Check(field, "range", QuoteName(field.name) + QStringLiteral(" BETWEEN %1 AND %2").arg(low).arg(high));
}

QString ColumnSql(const FieldDef &field)
{
    const QString name = QuoteName(field.name);
    // An auto-increment field must be a Long. It becomes the row id with no default, collation or
    // range check.
    if (field.isAutoIncrement()) {
        if (field.type != FieldType::Long)
            RaiseEngine(EngineError::InvalidFieldType);
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    const QString declared = DeclaredType(field.type, field.size);
    // An empty declared type means this type code and size have no column form, so the definition
    // is refused.
    if (declared.isEmpty())
        RaiseEngine(EngineError::InvalidFieldType);
    QString sql = name + QLatin1Char(' ') + declared;
    const bool text = field.type == FieldType::Text || field.type == FieldType::Memo;
    if (text)
        sql += QStringLiteral(" COLLATE NOCASE");
    // The default is first converted to the field's own type, so the literal written matches what
    // the column stores.
    if (!field.defaultValue.isNull())
        sql += QStringLiteral(" DEFAULT ") + SqlLiteral(ConvertForField(field.defaultValue, field));
    switch (field.type) {
    case FieldType::Text:
        sql += Check(field, "size",
                     QStringLiteral("length(") + name + QStringLiteral(") <= ") +
                         QString::number(field.size > 0 ? field.size : 255));
        break;
    case FieldType::Byte: sql += RangeCheck(field, 0, 255); break;
    case FieldType::Integer:
        sql += RangeCheck(field, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        break;
    case FieldType::Long:
        sql += RangeCheck(field, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        break;
    default: break;
    }
    // Only Text and Memo fields that refuse zero length get this check. A NULL still passes, since
    // a CHECK that yields NULL is not violated.
    if (text && !field.allowZeroLength)
        sql += Check(field, "zls", name + QStringLiteral(" <> ''"));
    return sql;
}

} // namespace

QString CreateTableSql(const TableDef &definition)
{
    // A definition with no fields fails with NoFields before any SQL is built.
    if (definition.fields.isEmpty())
        RaiseEngine(EngineError::NoFields);
    QStringList columns;
    for (const FieldDef &field : definition.fields)
        columns.append(ColumnSql(field));
    // The columns are written one per line and indented two spaces.
    return QStringLiteral("CREATE TABLE ") + QuoteName(definition.name) + QStringLiteral(" (\n  ") +
           columns.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}
