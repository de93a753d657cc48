/*
 * Converts between engine values and what a SQLite file stores. StoredValue reads a stored value
 * as its field type asks, or by its storage class when the type is 0 or not one it lists;
 * ColumnValue applies it to a result column. BindValue and ResultValue write the same encoding the
 * other way: booleans as 0 or 1, money as its raw count and dates as ISO text. A bound value
 * therefore reads back as the same field value.
 */
#include "SqliteValue.h"

#include "FieldValue.h"

#include <limits>
#include <sqlite3.h>

namespace {

QString ValueText(sqlite3_value *value)
{
    // The text is fetched before its byte count, so the count measures that UTF-8 form; passing
    // the count also keeps a NUL inside the text.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

} // namespace

Value StoredValue(sqlite3_value *value, int type)
{
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL)
        return Value();
    switch (type) {
    // Read as a number, so any nonzero stored value, such as 0.5, is true.
    case FieldType::Boolean: return Value(sqlite3_value_double(value) != 0.0);
    case FieldType::Byte:
    case FieldType::Integer:
        // A real is rounded half to even first: 2.5 becomes 2 and 3.5 becomes 4.
        return Value(std::int16_t(storage == SQLITE_INTEGER ? sqlite3_value_int(value)
                                                            : RoundHalfEven(sqlite3_value_double(value))));
    case FieldType::Long:
        if (storage == SQLITE_INTEGER) {
            const sqlite3_int64 i = sqlite3_value_int64(value);
            // Integers that fit 32 bits stay integers; a larger one, such as 3000000000, comes
            // back as a double.
            if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
                return Value(int(i));
            return Value(double(i));
        }
        return Value(int(RoundHalfEven(sqlite3_value_double(value))));
    case FieldType::Currency:
        if (storage == SQLITE_INTEGER)
            return Value(Currency::fromRaw(sqlite3_value_int64(value)));
        // A real stored where money belongs is rounded half to even to a whole raw count.
        return Value(Currency::fromRaw(RoundHalfEven(sqlite3_value_double(value))));
    case FieldType::Single:
    case FieldType::Double: return Value(sqlite3_value_double(value));
    case FieldType::Date:
        if (storage == SQLITE_TEXT) {
            const QString text = ValueText(value);
            const QDate date = DateFromText(text);
            // Text that does not parse as a date is kept as the text itself; numeric storage is
            // read as a day number.
            return date.isValid() ? Value(date) : Value(text);
        }
        return Value(DateFromDayNumber(sqlite3_value_double(value)));
    case FieldType::Text:
    case FieldType::Memo: return Value(ValueText(value));
    default: break;
    }
    switch (storage) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 i = sqlite3_value_int64(value);
        if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
            return Value(int(i));
        return Value(double(i));
    }
    case SQLITE_FLOAT: return Value(sqlite3_value_double(value));
    // Text and blobs both come back as text.
    default: return Value(ValueText(value));
    }
}

Value ColumnValue(sqlite3_stmt *statement, int column, int type)
{
    return StoredValue(sqlite3_column_value(statement, column), type);
}

void BindValue(sqlite3_stmt *statement, int index, const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null: sqlite3_bind_null(statement, index); break;
    case Value::Kind::Bool: sqlite3_bind_int(statement, index, value.asBool() ? 1 : 0); break;
    case Value::Kind::Integer: sqlite3_bind_int(statement, index, value.asInteger()); break;
    case Value::Kind::Long: sqlite3_bind_int(statement, index, value.asLong()); break;
    case Value::Kind::Money: sqlite3_bind_int64(statement, index, value.asMoney().raw()); break;
    case Value::Kind::Double: sqlite3_bind_double(statement, index, value.asDouble()); break;
    case Value::Kind::Date: {
        const QDate date = value.asDate();
        // A four-digit year is formatted into a stack buffer, sparing a heap string; any other
        // year goes through IsoDate.
        if (FourDigitYear(date)) {
            char text[11];
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which the local buffers here
            // require.
            sqlite3_bind_text(statement, index, text, FormatIsoDate(date, text), SQLITE_TRANSIENT);
            break;
        }
        const QByteArray text = IsoDate(date).toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case Value::Kind::Text: {
        // Most texts are short and plain ASCII: those go across without a UTF-8 copy on the heap.
        const QString &text = value.asText();
        char ascii[128];
        if (text.size() <= qsizetype(sizeof ascii)) {
            qsizetype n = 0;
            for (const QChar c : text) {
                if (c.unicode() >= 0x80)
                    break;
                ascii[n++] = char(c.unicode());
            }
            // Example: "Müller" stops the copy at "ü" with n at 1, short of its length 6, so it
            // takes the UTF-8 way; a text over 128 characters never tries the buffer.
            if (n == text.size()) {
                sqlite3_bind_text(statement, index, ascii, int(n), SQLITE_TRANSIENT);
                break;
            }
        }
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

void ResultValue(sqlite3_context *context, const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null: sqlite3_result_null(context); break;
    case Value::Kind::Bool: sqlite3_result_int(context, value.asBool() ? 1 : 0); break;
    case Value::Kind::Integer: sqlite3_result_int(context, value.asInteger()); break;
    case Value::Kind::Long: sqlite3_result_int(context, value.asLong()); break;
    case Value::Kind::Money: sqlite3_result_int64(context, value.asMoney().raw()); break;
    case Value::Kind::Double: sqlite3_result_double(context, value.asDouble()); break;
    case Value::Kind::Date: {
        // Unlike BindValue, every date and text here goes through a UTF-8 copy.
        const QByteArray text = IsoDate(value.asDate()).toUtf8();
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case Value::Kind::Text: {
        const QByteArray text = value.asText().toUtf8();
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}
