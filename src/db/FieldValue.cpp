#include "FieldValue.h"

#include "EngineError.h"

#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace {

// The day numbers of dates stored as numbers count from 30 December 1899.
const QDate DateZero(1899, 12, 30);

QString ValueText(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

std::int64_t RoundHalfEven(double d)
{
    return static_cast<std::int64_t>(std::nearbyint(d));
}

std::optional<double> NumberOf(const Value &value)
{
    if (value.isNumber())
        return value.numberAsDouble();
    if (value.kind() == Value::Kind::Text) {
        bool ok = false;
        const double d = value.asText().trimmed().toDouble(&ok);
        if (ok)
            return d;
        if (value.asText().trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1.0;
        if (value.asText().trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0.0;
    }
    if (value.kind() == Value::Kind::Date)
        return double(DateZero.daysTo(value.asDate()));
    return std::nullopt;
}

QDate DateFromText(const QString &text)
{
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date;
}

Value TextOf(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Text: return value;
    case Value::Kind::Bool: return QString(value.asBool() ? QStringLiteral("True") : QStringLiteral("False"));
    case Value::Kind::Integer: return QString::number(value.asInteger());
    case Value::Kind::Long: return QString::number(value.asLong());
    case Value::Kind::Money: return value.asMoney().toPlainString();
    case Value::Kind::Double: return QString::number(value.asDouble(), 'g', 15);
    case Value::Kind::Date: return IsoDate(value.asDate());
    case Value::Kind::Null: return value;
    }
    return value;
}

Value WholeNumber(const Value &value, std::int64_t low, std::int64_t high)
{
    const std::optional<double> number = NumberOf(value);
    if (!number)
        RaiseEngine(EngineError::ConversionError);
    if (!(*number >= double(low) - 0.5 && *number <= double(high) + 0.5))
        RaiseEngine(EngineError::FieldTooSmall);
    const std::int64_t whole = RoundHalfEven(*number);
    if (whole < low || whole > high)
        RaiseEngine(EngineError::FieldTooSmall);
    return Value(int(whole));
}

} // namespace

namespace {

// A date of years 1 to 9999, which FormatIsoDate writes.
bool FourDigitYear(QDate date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

// "YYYY-MM-DD" into `text` (11 bytes with the terminating zero), without the cost of
// formatting through QString; returns the length.
int FormatIsoDate(QDate date, char *text)
{
    int year = date.year();
    const int month = date.month();
    const int day = date.day();
    for (int i = 3; i >= 0; --i, year /= 10)
        text[i] = char('0' + year % 10);
    text[4] = '-';
    text[5] = char('0' + month / 10);
    text[6] = char('0' + month % 10);
    text[7] = '-';
    text[8] = char('0' + day / 10);
    text[9] = char('0' + day % 10);
    text[10] = '\0';
    return 10;
}

} // namespace

QString IsoDate(QDate date)
{
    if (!FourDigitYear(date))
        return QStringLiteral("%1-%2-%3")
            .arg(date.year(), 4, 10, QLatin1Char('0'))
            .arg(date.month(), 2, 10, QLatin1Char('0'))
            .arg(date.day(), 2, 10, QLatin1Char('0'));
    char text[11];
    return QString::fromLatin1(text, FormatIsoDate(date, text));
}

Value StoredValue(sqlite3_value *value, int type)
{
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL)
        return Value();
    switch (type) {
    case FieldType::Boolean: return Value(sqlite3_value_double(value) != 0.0);
    case FieldType::Byte:
    case FieldType::Integer:
        return Value(std::int16_t(storage == SQLITE_INTEGER ? sqlite3_value_int(value)
                                                            : RoundHalfEven(sqlite3_value_double(value))));
    case FieldType::Long:
        if (storage == SQLITE_INTEGER) {
            const sqlite3_int64 i = sqlite3_value_int64(value);
            if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
                return Value(int(i));
            return Value(double(i));
        }
        return Value(int(RoundHalfEven(sqlite3_value_double(value))));
    case FieldType::Currency:
        if (storage == SQLITE_INTEGER)
            return Value(Currency::fromRaw(sqlite3_value_int64(value)));
        return Value(Currency::fromRaw(RoundHalfEven(sqlite3_value_double(value))));
    case FieldType::Single:
    case FieldType::Double: return Value(sqlite3_value_double(value));
    case FieldType::Date:
        if (storage == SQLITE_TEXT) {
            const QString text = ValueText(value);
            const QDate date = DateFromText(text);
            return date.isValid() ? Value(date) : Value(text);
        }
        return Value(DateZero.addDays(qint64(std::floor(sqlite3_value_double(value)))));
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
    default: return Value(ValueText(value));
    }
}

Value ColumnValue(sqlite3_stmt *statement, int column, int type)
{
    return StoredValue(sqlite3_column_value(statement, column), type);
}

Value ConvertForField(const Value &value, const FieldDef &field)
{
    if (value.isNull())
        return value;
    switch (field.type) {
    case FieldType::Boolean: {
        const std::optional<double> number = NumberOf(value);
        if (!number)
            RaiseEngine(EngineError::ConversionError);
        return Value(*number != 0.0);
    }
    case FieldType::Byte: return WholeNumber(value, 0, 255);
    case FieldType::Integer: {
        const Value whole =
            WholeNumber(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
        return Value(std::int16_t(whole.asLong()));
    }
    case FieldType::Long:
        return WholeNumber(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    case FieldType::Currency: {
        if (value.kind() == Value::Kind::Money)
            return value;
        const std::optional<double> number = NumberOf(value);
        if (!number)
            RaiseEngine(EngineError::ConversionError);
        try {
            return Value(Currency::fromDouble(*number));
        } catch (const Failure &) {
            RaiseEngine(EngineError::FieldTooSmall);
        }
    }
    case FieldType::Single:
    case FieldType::Double: {
        const std::optional<double> number = NumberOf(value);
        if (!number)
            RaiseEngine(EngineError::ConversionError);
        return Value(*number);
    }
    case FieldType::Date: {
        if (value.kind() == Value::Kind::Date)
            return value;
        if (value.kind() == Value::Kind::Text) {
            const QDate date = DateFromText(value.asText().trimmed());
            if (!date.isValid())
                RaiseEngine(EngineError::ConversionError);
            return Value(date);
        }
        const std::optional<double> number = NumberOf(value);
        if (!number)
            RaiseEngine(EngineError::ConversionError);
        return Value(DateZero.addDays(qint64(std::floor(*number))));
    }
    case FieldType::Text:
    case FieldType::Memo: {
        const Value text = TextOf(value);
        if (field.type == FieldType::Text && field.size > 0 && text.asText().size() > field.size)
            RaiseEngine(EngineError::FieldTooSmall);
        if (!field.allowZeroLength && text.asText().isEmpty())
            RaiseEngine(EngineError::ZeroLengthText, field.name);
        return text;
    }
    default: return value;
    }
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
        if (FourDigitYear(date)) {
            char text[11];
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

Value DefaultFromSql(const QString &sqlText, int type)
{
    QString text = sqlText.trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return Value();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        text = text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    if (type == FieldType::Currency) {
        bool ok = false;
        const qint64 count = text.toLongLong(&ok);
        return ok ? Value(Currency::fromRaw(count)) : Value(text);
    }
    FieldDef field;
    field.type = type;
    field.size = 0;
    try {
        return ConvertForField(Value(text), field);
    } catch (const Failure &) {
        return Value(text);
    }
}

QString SqlLiteral(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return QStringLiteral("NULL");
    case Value::Kind::Bool: return value.asBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Value::Kind::Integer: return QString::number(value.asInteger());
    case Value::Kind::Long: return QString::number(value.asLong());
    case Value::Kind::Money: return QString::number(value.asMoney().raw());
    case Value::Kind::Double: return QString::number(value.asDouble(), 'g', 17);
    case Value::Kind::Date: return QLatin1Char('\'') + IsoDate(value.asDate()) + QLatin1Char('\'');
    case Value::Kind::Text: {
        QString text = value.asText();
        return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    }
    }
    return QStringLiteral("NULL");
}
