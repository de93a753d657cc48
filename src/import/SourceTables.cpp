/*
 * Turns the source DBF tables into temporary tables of the connection. SourceTablePath finds the
 * file whatever the case of its name, and ReadSourceTable reads it. LoadSourceTable then declares
 * a temporary table with one column per field, inserts every record through one prepared
 * statement, and indexes the table on the leading look-up keys it has. AttachSourceTable runs
 * those steps in a row. AttachEmptySourceTable builds a record-less table of key fields and loads
 * it the same way. DeleteTableDef removes a temporary table and takes ItemNotFound as success.
 */
#include "SourceTables.h"

#include <QCoreApplication>

#include "Connection.h"
#include "Database.h"
#include "DbfTable.h"
#include "DosFiles.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "FieldValue.h"
#include "SqlText.h"

#include <QDir>
#include <QHash>
#include <QScopeGuard>

namespace {

// The engine's error number for a missing object, which SourceTablePath fails with when no file
// matches.
constexpr int ObjectNotFound = 3011;

// The columns the import looks records up by, per table.
const QHash<QString, QStringList> &LookupKeys()
{
    // LoadSourceTable matches these keys against the fields in list order, so the order also sets
    // the index's column order; a table not listed here, such as CO, gets no index.
    static const QHash<QString, QStringList> keys = {
        {QStringLiteral("CM"), {QStringLiteral("CM_NO"), QStringLiteral("CM_YEAR")}},
        {QStringLiteral("EMP"), {QStringLiteral("EMP_C_NO")}},
        {QStringLiteral("PL"), {QStringLiteral("PL_E_NO"), QStringLiteral("PL_YEAR")}},
        {QStringLiteral("CAR"), {QStringLiteral("CAR_E_NO")}},
        {QStringLiteral("AN"),
         {QStringLiteral("AN_E_NO"), QStringLiteral("AN_C_NO"), QStringLiteral("AN_YEAR"), QStringLiteral("AN_TYPE")}},
    };
    return keys;
}

FieldDef ColumnOf(const DbfField &field)
{
    FieldDef column;
    column.name = field.name;
    // A numeric field becomes a Double column whatever its decimals; any other becomes Text of the
    // field's width, at least 1, so a zero-width field still declares a column.
    if (field.isNumeric()) {
        column.type = FieldType::Double;
    } else {
        column.type = FieldType::Text;
        column.size = std::max(1, field.width);
    }
    return column;
}

// Writes the records through one statement, prepared once for the table.
void LoadRecords(Database &db, const QString &insert, const QList<QList<Value>> &records)
{
    Connection &connection = db.connection();
    // The statement is prepared once and reset after each step, so one statement serves every
    // record instead of one statement per record.
    const std::unique_ptr<Statement> statement = connection.prepare(insert, SqlAccess::Write);
    for (const QList<Value> &record : records) {
        statement->bindAll(record);
        statement->step();
        statement->reset();
    }
}

} // namespace

QStringList SourceTableNames()
{
    return {QStringLiteral("CO"), QStringLiteral("CM"),  QStringLiteral("EMP"),
            QStringLiteral("PL"), QStringLiteral("CAR"), QStringLiteral("AN")};
}

QString SourceTablePath(const QString &folder, const QString &name)
{
    const QString fileName = QStringLiteral("TL_") + name + QStringLiteral(".DBF");
    const QString path = FindFileNoCase(folder, fileName);
    if (path.isEmpty()) {
        throw Failure(ObjectNotFound,
                      QCoreApplication::translate("Import", "Could not find object '%1' in the folder %2.")
                          .arg(fileName, QDir::toNativeSeparators(folder)));
    }
    return path;
}

DbfTable ReadSourceTable(const QString &folder, const QString &name, int codePage)
{
    return ReadDbfFile(SourceTablePath(folder, name), codePage);
}

int AttachSourceTable(Database &db, const QString &folder, const QString &name, int codePage)
{
    const DbfTable table = ReadSourceTable(folder, name, codePage);
    LoadSourceTable(db, name, table);
    return table.controlCharactersDropped;
}

void LoadSourceTable(Database &db, const QString &name, const DbfTable &table)
{
    TableDef definition;
    definition.name = name;
    QStringList columns;
    QStringList places;
    for (const DbfField &field : table.fields) {
        definition.fields.append(ColumnOf(field));
        columns.append(QuoteName(field.name));
        // Each place is numbered from the list's size before the append, so a table of three
        // fields gets ?1,?2,?3 in field order, matching the column list.
        places.append(QLatin1Char('?') + QString::number(places.size() + 1));
    }
    db.AppendTempTableDef(definition);
    db.LightenTempTables(true);

    LoadRecords(db, QStringLiteral("INSERT INTO temp.") + QuoteName(name) + QStringLiteral(" (") +
                        columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + places.join(QLatin1Char(',')) +
                        QLatin1Char(')'),
                table.records);

    QStringList indexed;
    // The index stops at the first key the table lacks: a CM table with CM_NO but no CM_YEAR is
    // indexed on CM_NO alone, and one without CM_NO gets no index even if CM_YEAR is there.
    for (const QString &key : LookupKeys().value(name)) {
        if (table.fieldIndex(key) < 0)
            break; // a look-up without this key fails anyway; the index stops at the keys there are
        indexed.append(QuoteName(key));
    }
    if (!indexed.isEmpty()) {
        // The index is named after the table plus _Lookup, in the temp schema, so each table has
        // its own and loading two tables gives no clash of names.
        db.ExecuteRepeated(QStringLiteral("CREATE INDEX temp.") + QuoteName(name + QStringLiteral("_Lookup")) +
                               QStringLiteral(" ON ") + QuoteName(name) + QStringLiteral(" (") +
                               indexed.join(QLatin1Char(',')) + QLatin1Char(')'),
                           {});
    }
}

void AttachEmptySourceTable(Database &db, const QString &name)
{
    DbfTable empty;
    QStringList keys = LookupKeys().value(name);
    if (keys.isEmpty())
        keys.append(name + QStringLiteral("_NO")); // a table needs a field
    for (const QString &key : keys)
        empty.fields.append(DbfField{key, 'N', 10, 0});
    LoadSourceTable(db, name, empty);
}

void DeleteTableDef(Database &db, const QString &name)
{
    // Any failure other than ItemNotFound is rethrown out of the lambda, so GuardedVoid handles it
    // under this routine name.
    GuardedVoid(QStringLiteral("Import.DeleteTableDef"), [&] {
        try {
            db.DeleteTempTableDef(name);
        } catch (const Failure &failure) {
            if (failure.number != EngineError::ItemNotFound)
                throw;
        }
    });
}
