#include "RecordCopy.h"

#include "Connection.h"
#include "FieldValue.h"
#include "RecordCopySql.h"
#include "SqlText.h"
#include "StoredAmount.h"

#include <QStringList>
#include <limits>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr qint64 ProgressEvery = 4096;
constexpr const char *ConvertFunction = "tolvane_copied_value";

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

// What the conversion function needs while SQLite runs the copy.
struct CopyState {
    QList<CopiedField> fields;
    RecordCopyResult *result = nullptr;
};

QString Text(sqlite3_value *value)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// A stored value converted to its new field; a failure means the field refuses it.
// Money is read as an amount: a text that reads as one ("12,50 $") and a fraction in a
// money field (what the text "12.50" became there) are dollars, and a money field's
// text that is no amount, or any blob, is refused rather than read as 0.
Value CopiedValue(sqlite3_value *stored, const CopiedField &field)
{
    if (field.to.type == FieldType::Currency) {
        const bool wasMoney = field.oldType == FieldType::Currency;
        switch (sqlite3_value_type(stored)) {
        case SQLITE_TEXT:
            if (const std::optional<Currency> amount = ReadStoredAmount(Text(stored)))
                return Value(*amount);
            if (wasMoney)
                RaiseEngine(EngineError::ConversionError);
            break;
        case SQLITE_FLOAT:
            if (wasMoney)
                return ConvertForField(Value(sqlite3_value_double(stored)), field.to);
            break;
        case SQLITE_BLOB: RaiseEngine(EngineError::ConversionError);
        default: break;
        }
    }
    // A whole number is read as the number it is, never first cut to its old field's
    // size (70000 in a 16-bit field is refused by a 16-bit field, not read as 4464).
    const int storage = sqlite3_value_type(stored);
    const bool whole = field.oldType == FieldType::Byte || field.oldType == FieldType::Integer ||
                       field.oldType == FieldType::Long;
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    return ConvertForField(StoredValue(stored, whole && number ? 0 : field.oldType), field.to);
}

// tolvane_copied_value(value, field index, record key): the value converted to the
// field, or the field's default when the field refuses it (counted in the result).
void ConvertInSql(sqlite3_context *context, int, sqlite3_value **arguments)
{
    CopyState &state = *static_cast<CopyState *>(sqlite3_user_data(context));
    const int index = sqlite3_value_int(arguments[1]);
    if (index < 0 || index >= state.fields.size()) {
        sqlite3_result_error(context, "no such copied field", -1);
        return;
    }
    const CopiedField &field = state.fields[index];
    try {
        try {
            ResultValue(context, CopiedValue(arguments[0], field));
        } catch (const Failure &) {
            RecordCopyResult &result = *state.result;
            if (result.refused.size() < RecordCopyResult::MaxRefusedListed)
                result.refused.append({field.to.name, Text(arguments[2])});
            ++result.valuesRefused;
            ResultValue(context, field.to.isAutoIncrement() ? Value() : field.to.defaultValue);
        }
    } catch (const std::exception &error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (...) {
        // Nothing may unwind through SQLite: the copy fails with SQLite's error instead.
        sqlite3_result_error(context, "internal error", -1);
    }
}

// Keeps the conversion function registered on the connection while the copy runs.
class ConversionFunction {
  public:
    ConversionFunction(Connection &connection, CopyState &state) : m_connection(connection)
    {
        const int rc = sqlite3_create_function_v2(connection.handle(), ConvertFunction, 3, SQLITE_UTF8, &state,
                                                  ConvertInSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            connection.raise(rc, SqlAccess::Write);
    }
    ~ConversionFunction()
    {
        if (m_connection.isOpen())
            sqlite3_create_function_v2(m_connection.handle(), ConvertFunction, 3, SQLITE_UTF8, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
    }
    ConversionFunction(const ConversionFunction &) = delete;
    ConversionFunction &operator=(const ConversionFunction &) = delete;

  private:
    Connection &m_connection;
};

qint64 CountRecords(Connection &connection, const QString &table)
{
    Statement count(connection, QStringLiteral("SELECT count(*) FROM ") + QuoteName(table), SqlAccess::Read);
    const int rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW)
        connection.raise(rc, SqlAccess::Read, table);
    return sqlite3_column_int64(count.get(), 0);
}

// The row ids that end each run of ProgressEvery records, and the last one: computed
// when the ids leave no gaps, else read.
std::vector<qint64> ChunkEnds(Connection &connection, const QString &table, qint64 total)
{
    std::vector<qint64> ends;
    Statement range(connection, QStringLiteral("SELECT min(rowid), max(rowid) FROM ") + QuoteName(table),
                    SqlAccess::Read);
    int rc = sqlite3_step(range.get());
    if (rc != SQLITE_ROW)
        connection.raise(rc, SqlAccess::Read, table);
    const qint64 first = sqlite3_column_int64(range.get(), 0);
    const qint64 last = sqlite3_column_int64(range.get(), 1);
    if (total <= ProgressEvery || last - first + 1 == total) {
        if (total > ProgressEvery) {
            for (qint64 end = first + ProgressEvery - 1; end < last; end += ProgressEvery)
                ends.push_back(end);
        }
        ends.push_back(last);
        return ends;
    }
    Statement ids(connection, QStringLiteral("SELECT rowid FROM ") + QuoteName(table) + QStringLiteral(" ORDER BY rowid"),
                  SqlAccess::Read);
    qint64 seen = 0;
    while ((rc = sqlite3_step(ids.get())) == SQLITE_ROW) {
        if (++seen % ProgressEvery == 0)
            ends.push_back(sqlite3_column_int64(ids.get(), 0));
    }
    if (rc != SQLITE_DONE)
        connection.raise(rc, SqlAccess::Read, table);
    if (ends.empty() || ends.back() != last)
        ends.push_back(last);
    return ends;
}

} // namespace

RecordCopyResult CopyRecords(Connection &connection, const QString &from, const QString &to,
                             const QList<FieldDef> &toFields,
                             const std::function<void(qint64 done, qint64 total)> &progress)
{
    const QList<FieldDef> fromFields = connection.fieldsOf(from);
    CopyState state;
    QStringList readNames;
    for (const FieldDef &target : toFields) {
        for (const FieldDef &source : fromFields) {
            if (source.name.compare(target.name, Qt::CaseInsensitive) != 0)
                continue;
            state.fields.append({source.type, target});
            readNames.append(source.name);
            break;
        }
    }

    RecordCopyResult result;
    state.result = &result;
    const qint64 total = CountRecords(connection, from);
    progress(0, total);
    if (state.fields.isEmpty()) {
        // Nothing carries over but the records themselves, each with the defaults.
        for (; result.copied < total; ++result.copied)
            connection.exec(QStringLiteral("INSERT INTO ") + QuoteName(to) + QStringLiteral(" DEFAULT VALUES"),
                            SqlAccess::Write, {}, to);
        progress(total, total);
        return result;
    }
    if (total == 0) {
        progress(0, 0);
        return result;
    }

    ConversionFunction function(connection, state);
    Statement copy(connection,
                   CopySql(from, to, state.fields, readNames, QString::fromLatin1(ConvertFunction)) +
                       QStringLiteral(" WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid"),
                   SqlAccess::Write);
    const std::vector<qint64> ends = ChunkEnds(connection, from, total);
    qint64 start = std::numeric_limits<qint64>::min();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        sqlite3_bind_int64(copy.get(), 1, start);
        sqlite3_bind_int64(copy.get(), 2, ends[i]);
        const int rc = sqlite3_step(copy.get());
        if (rc == SQLITE_CONSTRAINT) {
            result.complete = false;
            return result;
        }
        if (rc != SQLITE_DONE)
            connection.raise(rc, SqlAccess::Write, to);
        result.copied += sqlite3_changes64(connection.handle());
        sqlite3_reset(copy.get());
        start = ends[i] + 1;
        if (i + 1 < ends.size())
            progress(result.copied, total);
    }
    progress(result.copied, total);
    return result;
}
