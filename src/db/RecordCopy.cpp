#include "RecordCopy.h"

#include "Connection.h"
#include "FieldValue.h"
#include "SqlText.h"

#include <QStringList>
#include <cstdint>
#include <sqlite3.h>

namespace {

constexpr qint64 ProgressEvery = 4096;

// A field present in both tables: where to read it and how to store it.
struct CopiedField {
    int oldType;
    FieldDef to;
};

// Owns a statement prepared for one use.
class Statement {
  public:
    Statement(Connection &connection, const QString &sql, SqlAccess access)
        : m_statement(connection.prepare(sql, access))
    {
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_statement; }

  private:
    sqlite3_stmt *m_statement;
};

qint64 CountRecords(Connection &connection, const QString &table)
{
    Statement count(connection, QStringLiteral("SELECT count(*) FROM ") + QuoteName(table), SqlAccess::Read);
    const int rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW)
        connection.raise(rc, SqlAccess::Read, table);
    return sqlite3_column_int64(count.get(), 0);
}

// A value whose field keeps its type and that is stored just as the new field stores
// it (a whole number within the field's range, a text that fits) converts to itself:
// it is bound as it is, without the round trip through a Value. True when it was.
bool BoundAsItIs(sqlite3_stmt *read, int column, sqlite3_stmt *write, const CopiedField &field)
{
    if (field.oldType != field.to.type)
        return false;
    const int storage = sqlite3_column_type(read, column);
    switch (field.to.type) {
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Currency: {
        if (storage != SQLITE_INTEGER)
            return false;
        const sqlite3_int64 number = sqlite3_column_int64(read, column);
        if (field.to.type == FieldType::Integer && (number < -32768 || number > 32767))
            return false;
        if (field.to.type == FieldType::Long && (number < INT32_MIN || number > INT32_MAX))
            return false;
        sqlite3_bind_int64(write, column + 1, number);
        return true;
    }
    case FieldType::Text:
    case FieldType::Memo: {
        // A text of no more bytes than the field has characters fits, whatever it holds.
        if (storage != SQLITE_TEXT)
            return false;
        const int bytes = sqlite3_column_bytes(read, column);
        if (field.to.type == FieldType::Text && bytes > field.to.size)
            return false;
        if (bytes == 0 && !field.to.allowZeroLength)
            return false;
        sqlite3_bind_value(write, column + 1, sqlite3_column_value(read, column));
        return true;
    }
    default: return false;
    }
}

Value Converted(const Value &value, const FieldDef &field, qint64 &refused)
{
    try {
        return ConvertForField(value, field);
    } catch (const Failure &) {
        ++refused;
        return field.isAutoIncrement() ? Value() : field.defaultValue;
    }
}

} // namespace

RecordCopyResult CopyRecords(Connection &connection, const QString &from, const QString &to,
                             const QList<FieldDef> &toFields,
                             const std::function<void(qint64 done, qint64 total)> &progress)
{
    const QList<FieldDef> fromFields = connection.fieldsOf(from);
    QList<CopiedField> fields;
    QStringList readNames;
    QStringList writeNames;
    QStringList places;
    for (const FieldDef &target : toFields) {
        for (const FieldDef &source : fromFields) {
            if (source.name.compare(target.name, Qt::CaseInsensitive) != 0)
                continue;
            fields.append({source.type, target});
            readNames.append(QuoteName(source.name));
            writeNames.append(QuoteName(target.name));
            places.append(QLatin1Char('?') + QString::number(places.size() + 1));
            break;
        }
    }

    RecordCopyResult result;
    const qint64 total = CountRecords(connection, from);
    progress(0, total);
    if (fields.isEmpty()) {
        // Nothing carries over but the records themselves, each with the defaults.
        for (; result.copied < total; ++result.copied)
            connection.exec(QStringLiteral("INSERT INTO ") + QuoteName(to) + QStringLiteral(" DEFAULT VALUES"),
                            SqlAccess::Write, {}, to);
        progress(total, total);
        return result;
    }

    Statement read(connection,
                   QStringLiteral("SELECT ") + readNames.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
                       QuoteName(from),
                   SqlAccess::Read);
    Statement write(connection,
                    QStringLiteral("INSERT INTO ") + QuoteName(to) + QStringLiteral(" (") +
                        writeNames.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                        places.join(QLatin1Char(',')) + QLatin1Char(')'),
                    SqlAccess::Write);
    int rc;
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        for (int i = 0; i < fields.size(); ++i) {
            if (BoundAsItIs(read.get(), i, write.get(), fields[i]))
                continue;
            const Value stored = ColumnValue(read.get(), i, fields[i].oldType);
            BindValue(write.get(), i + 1, Converted(stored, fields[i].to, result.valuesRefused));
        }
        const int written = sqlite3_step(write.get());
        if (written == SQLITE_CONSTRAINT) {
            result.complete = false;
            return result;
        }
        if (written != SQLITE_DONE)
            connection.raise(written, SqlAccess::Write, to);
        sqlite3_reset(write.get());
        if (++result.copied % ProgressEvery == 0)
            progress(result.copied, total);
    }
    if (rc != SQLITE_DONE)
        connection.raise(rc, SqlAccess::Read, from);
    progress(result.copied, total);
    return result;
}
