#include "RecordCopy.h"

#include "Connection.h"
#include "FieldValue.h"
#include "RecordCopySql.h"
#include "SqlText.h"
#include "StoredAmount.h"

#include <QStringList>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

constexpr qint64 ProgressEvery = 4096;
constexpr const char *ConvertFunction = "tolvane_copied_value";

// What the conversion function needs while the engine runs the copy.
struct CopyState {
    QList<CopiedField> fields;
    RecordCopyResult *result = nullptr;
};

QString Text(const Connection::Argument &value)
{
    const Value text = value.read(FieldType::Text);
    return text.isNull() ? QString() : text.asText();
}

// A stored value converted to its new field; a failure means the field refuses it.
// Money is read as an amount: a text that reads as one ("12,50 $") and a fraction in a
// money field (what the text "12.50" became there) are dollars, and a money field's
// text that is no amount, or any blob, is refused rather than read as 0.
Value CopiedValue(const Connection::Argument &stored, const CopiedField &field)
{
    using Storage = Connection::Argument::Storage;
    const Storage storage = stored.storage();
    if (field.to.type == FieldType::Currency) {
        const bool wasMoney = field.oldType == FieldType::Currency;
        switch (storage) {
        case Storage::Text:
            if (const std::optional<Currency> amount = ReadStoredAmount(Text(stored)))
                return Value(*amount);
            if (wasMoney)
                RaiseEngine(EngineError::ConversionError);
            break;
        case Storage::Real:
            if (wasMoney)
                return ConvertForField(stored.read(FieldType::Double), field.to);
            break;
        case Storage::Blob: RaiseEngine(EngineError::ConversionError);
        default: break;
        }
    }
    // A whole number is read as the number it is, never first cut to its old field's
    // size (70000 in a 16-bit field is refused by a 16-bit field, not read as 4464).
    const bool whole = field.oldType == FieldType::Byte || field.oldType == FieldType::Integer ||
                       field.oldType == FieldType::Long;
    const bool number = storage == Storage::Integer || storage == Storage::Real;
    return ConvertForField(stored.read(whole && number ? 0 : field.oldType), field.to);
}

// The value converted to its field, or the field's default when the field refuses it
// (counted in `result`, naming the record by `record`).
Value ConvertedOrDefault(const Connection::Argument &stored, const CopiedField &field, const QString &record,
                         RecordCopyResult &result)
{
    try {
        return CopiedValue(stored, field);
    } catch (const Failure &) {
        if (result.refused.size() < RecordCopyResult::MaxRefusedListed)
            result.refused.append({field.to.name, record});
        ++result.valuesRefused;
        return field.to.isAutoIncrement() ? Value() : field.to.defaultValue;
    }
}

// tolvane_copied_value(value, field index, record key): the value converted to the
// field, or the field's default when the field refuses it (counted in the result).
Value ConvertInSql(CopyState &state, const Connection::Argument *const *arguments)
{
    const Value index = arguments[1]->read(FieldType::Long);
    if (index.isNull() || index.asLong() < 0 || index.asLong() >= state.fields.size())
        throw std::runtime_error("no such copied field");
    return ConvertedOrDefault(*arguments[0], state.fields[index.asLong()], Text(*arguments[2]), *state.result);
}

// Keeps the conversion function defined on the connection while the copy runs.
class ConversionFunction {
  public:
    ConversionFunction(Connection &connection, CopyState &state) : m_connection(connection)
    {
        connection.addFunction(QString::fromLatin1(ConvertFunction), 3,
                               [&state](const Connection::Argument *const *arguments) {
                                   return ConvertInSql(state, arguments);
                               });
    }
    ~ConversionFunction()
    {
        if (m_connection.isOpen())
            m_connection.removeFunction(QString::fromLatin1(ConvertFunction), 3);
    }
    ConversionFunction(const ConversionFunction &) = delete;
    ConversionFunction &operator=(const ConversionFunction &) = delete;

  private:
    Connection &m_connection;
};

qint64 CountRecords(Connection &connection, const QString &table)
{
    const std::unique_ptr<Statement> count =
        connection.prepare(QStringLiteral("SELECT count(*) FROM ") + QuoteName(table), SqlAccess::Read, table);
    count->step();
    return count->columnKey(0);
}

// The row keys that end each run of ProgressEvery records, and the last one: computed
// when the keys leave no gaps, else read.
std::vector<qint64> ChunkEnds(Connection &connection, const QString &table, qint64 total)
{
    std::vector<qint64> ends;
    const QString key = connection.rowKeyColumn(table);
    const std::unique_ptr<Statement> range = connection.prepare(
        QStringLiteral("SELECT min(%1), max(%1) FROM ").arg(key) + QuoteName(table), SqlAccess::Read, table);
    range->step();
    const qint64 first = range->columnKey(0);
    const qint64 last = range->columnKey(1);
    if (total <= ProgressEvery || last - first + 1 == total) {
        if (total > ProgressEvery) {
            for (qint64 end = first + ProgressEvery - 1; end < last; end += ProgressEvery)
                ends.push_back(end);
        }
        ends.push_back(last);
        return ends;
    }
    const std::unique_ptr<Statement> keys = connection.prepare(
        QStringLiteral("SELECT %1 FROM ").arg(key) + QuoteName(table) + QStringLiteral(" ORDER BY ") + key,
        SqlAccess::Read, table);
    qint64 seen = 0;
    while (keys->step()) {
        if (++seen % ProgressEvery == 0)
            ends.push_back(keys->columnKey(0));
    }
    if (ends.empty() || ends.back() != last)
        ends.push_back(last);
    return ends;
}

// A value of the record being copied as the conversion function sees it on the file:
// the engine's storage of its old field's kind (yes/no, whole numbers and money as
// integers, fractions as reals, dates and texts as text), read as a field type asks.
class ColumnArgument final : public Connection::Argument {
  public:
    ColumnArgument(const Statement &row, int column, int oldType) : m_row(row), m_column(column), m_oldType(oldType)
    {
    }
    Storage storage() const override
    {
        if (m_row.column(m_column, 0).isNull())
            return Storage::Null;
        switch (m_oldType) {
        case FieldType::Boolean:
        case FieldType::Byte:
        case FieldType::Integer:
        case FieldType::Long:
        case FieldType::Currency: return Storage::Integer;
        case FieldType::Single:
        case FieldType::Double: return Storage::Real;
        default: return Storage::Text;
        }
    }
    Value read(int type) const override { return m_row.column(m_column, type); }

  private:
    const Statement &m_row;
    int m_column;
    int m_oldType;
};

QString InsertSql(const QString &to, const QList<CopiedField> &fields, bool withAutoIncrement)
{
    QStringList targets;
    QStringList places;
    for (const CopiedField &field : fields) {
        if (field.to.isAutoIncrement() && !withAutoIncrement)
            continue;
        targets.append(QuoteName(field.to.name));
        places.append(QStringLiteral("?"));
    }
    if (targets.isEmpty())
        return QStringLiteral("INSERT INTO ") + QuoteName(to) + QStringLiteral(" DEFAULT VALUES");
    return QStringLiteral("INSERT INTO ") + QuoteName(to) + QStringLiteral(" (") + targets.join(QLatin1Char(',')) +
           QStringLiteral(") VALUES (") + places.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Writes one record through `insert`, skipping the auto-increment key when the
// statement leaves it to the table. False when the new table refuses the record whole.
bool Write(Statement &insert, const QList<CopiedField> &fields, const QList<Value> &values, bool withAutoIncrement)
{
    int place = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].to.isAutoIncrement() && !withAutoIncrement)
            continue;
        insert.bind(++place, values[i]);
    }
    try {
        insert.step();
    } catch (const Failure &failure) {
        if (failure.number != EngineError::DuplicateKey && failure.number != EngineError::FieldTooSmall &&
            failure.number != EngineError::ZeroLengthText)
            throw;
        return false;
    }
    insert.reset();
    return true;
}

// The copy where the engine cannot call the conversion function (a server): each run
// of records is read, converted here value by value and written through a prepared
// INSERT. A record without a key of its own gets the table's next number after the
// highest key written before it, as on the file.
void CopyRecordByRecord(Connection &connection, const QString &from, const QString &to, const QList<CopiedField> &fields,
                        const QStringList &readNames, qint64 total,
                        const std::function<void(qint64 done, qint64 total)> &progress, RecordCopyResult &result)
{
    const QString key = connection.rowKeyColumn(from);
    qsizetype autoIncrement = -1;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].to.isAutoIncrement())
            autoIncrement = i;
    }
    QStringList columns{key};
    for (const QString &name : readNames)
        columns.append(QuoteName(name));
    const std::unique_ptr<Statement> read = connection.prepare(
        QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + QuoteName(from) +
            QStringLiteral(" WHERE %1 BETWEEN ? AND ? ORDER BY %1").arg(key),
        SqlAccess::Read, from);
    const std::unique_ptr<Statement> insert = connection.prepare(InsertSql(to, fields, true), SqlAccess::Write, to);
    std::unique_ptr<Statement> numbered;
    const std::vector<qint64> ends = ChunkEnds(connection, from, total);
    // Below every key, and within the range of a 32-bit key that the server compares it with.
    qint64 start = std::numeric_limits<qint32>::min();
    for (std::size_t chunk = 0; chunk < ends.size(); ++chunk) {
        read->bindKey(1, start);
        read->bindKey(2, ends[chunk]);
        while (read->step()) {
            // A refused value names its record by its number where the table has one.
            const int recordColumn = autoIncrement >= 0 ? int(autoIncrement) + 1 : 0;
            const Value recordKey = read->column(recordColumn, FieldType::Text);
            const QString record = recordKey.isNull() ? QString() : recordKey.asText();
            QList<Value> values;
            for (qsizetype i = 0; i < fields.size(); ++i) {
                const ColumnArgument stored(*read, int(i) + 1, fields[i].oldType);
                values.append(stored.storage() == Connection::Argument::Storage::Null
                                  ? Value()
                                  : ConvertedOrDefault(stored, fields[i], record, result));
            }
            const bool keyless = autoIncrement >= 0 && values[autoIncrement].isNull();
            if (keyless && !numbered)
                numbered = connection.prepare(InsertSql(to, fields, false), SqlAccess::Write, to);
            if (keyless)
                connection.followWrittenKeys(to);
            if (!Write(keyless ? *numbered : *insert, fields, values, !keyless)) {
                result.complete = false;
                return;
            }
            ++result.copied;
        }
        read->reset();
        start = ends[chunk] + 1;
        if (chunk + 1 < ends.size())
            progress(result.copied, total);
    }
    connection.followWrittenKeys(to);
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

    if (!connection.callsProgramFunctions()) {
        CopyRecordByRecord(connection, from, to, state.fields, readNames, total, progress, result);
        if (result.complete)
            progress(result.copied, total);
        return result;
    }
    ConversionFunction function(connection, state);
    const QString key = connection.rowKeyColumn(from);
    const std::unique_ptr<Statement> copy = connection.prepare(
        CopySql(from, to, state.fields, readNames, QString::fromLatin1(ConvertFunction)) +
            QStringLiteral(" WHERE %1 BETWEEN ?1 AND ?2 ORDER BY %1").arg(key),
        SqlAccess::Write, to);
    const std::vector<qint64> ends = ChunkEnds(connection, from, total);
    qint64 start = std::numeric_limits<qint64>::min();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        copy->bindKey(1, start);
        copy->bindKey(2, ends[i]);
        try {
            copy->step();
        } catch (const Failure &failure) {
            if (failure.number != EngineError::DuplicateKey && failure.number != EngineError::FieldTooSmall &&
                failure.number != EngineError::ZeroLengthText)
                throw;
            // A record the new definition refuses as a whole: the copy stops there.
            result.complete = false;
            return result;
        }
        result.copied += connection.rowsChanged();
        copy->reset();
        start = ends[i] + 1;
        if (i + 1 < ends.size())
            progress(result.copied, total);
    }
    progress(result.copied, total);
    return result;
}
