/*
 * Converts values to the form a field of a given type stores, raising the engine's conversion and
 * size failures, and writes stored values as SQL text. ConvertForField leads every conversion,
 * using NumberOf to read numbers, TextOf to write text and WholeNumber to range-check the integer
 * types. DefaultFromSql reads a column's default back through ConvertForField.
 */
#include "FieldValue.h"

#include "EngineError.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The day numbers of dates stored as numbers count from 30 December 1899.
const QDate DateZero(1899, 12, 30);

// Text that is neither a number nor True or False has no number, and callers turn that into
// ConversionError.
std::optional<double> NumberOf(const Value &value)
{
    if (value.isNumber())
        return value.numberAsDouble();
    if (value.kind() == Value::Kind::Text) {
        bool ok = false;
        const double d = value.asText().trimmed().toDouble(&ok);
        if (ok)
            return d;
        // True text reads as -1 and False as 0, matched without regard to case after trimming.
        if (value.asText().trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1.0;
        if (value.asText().trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0.0;
    }
    if (value.kind() == Value::Kind::Date)
        return double(DateZero.daysTo(value.asDate()));
    return std::nullopt;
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
    // The first test keeps out-of-range doubles, and NaN, which fails both comparisons, from
    // reaching RoundHalfEven; the half-unit margin lets 255.4 round into a Byte while 255.6 fails.
    if (!(*number >= double(low) - 0.5 && *number <= double(high) + 0.5))
        RaiseEngine(EngineError::FieldTooSmall);
    const std::int64_t whole = RoundHalfEven(*number);
    // Rounding can still leave the range at the margin: 255.5 rounds to 256 and fails here, while
    // -0.5 rounds to 0.
    if (whole < low || whole > high)
        RaiseEngine(EngineError::FieldTooSmall);
    return Value(int(whole));
}

} // namespace

QDate DateFromText(const QString &text)
{
    // Only the first ten characters are read, so "2001-03-15 08:30" gives 15 March 2001; anything
    // else gives an invalid date.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date;
}

bool FourDigitYear(QDate date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

// Writes the date into an eleven-character buffer as YYYY-MM-DD with a closing zero and returns
// 10; the year must have four digits, which IsoDate checks first.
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

QDate DateFromDayNumber(double days)
{
    // Fractions of a day are dropped by flooring: 2.75 and 2.0 both give 1 January 1900, and -0.5
    // gives 29 December 1899.
    return DateZero.addDays(qint64(std::floor(days)));
}

QString IsoDate(QDate date)
{
    // Invalid dates and years outside 1 to 9999 go through Qt's number formatting instead of the
    // fixed buffer.
    if (!FourDigitYear(date))
        return QStringLiteral("%1-%2-%3")
            .arg(date.year(), 4, 10, QLatin1Char('0'))
            .arg(date.month(), 2, 10, QLatin1Char('0'))
            .arg(date.day(), 2, 10, QLatin1Char('0'));
    char text[11];
    return QString::fromLatin1(text, FormatIsoDate(date, text));
}

Value ConvertForField(const Value &value, const FieldDef &field)
{
    // Null passes through for every field type.
    if (value.isNull())
        return value;
    switch (field.type) {
    case FieldType::Boolean: {
        const std::optional<double> number = NumberOf(value);
        if (!number)
            RaiseEngine(EngineError::ConversionError);
        // Any non-zero number, or True text, becomes Yes: "2" and -1 both give true.
        return Value(*number != 0.0);
    }
    case FieldType::Byte: return WholeNumber(value, 0, 255);
    case FieldType::Integer: {
        const Value whole =
            WholeNumber(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
        // Checked against the 16-bit range, then narrowed, so 40000 fails with 3163 and "12.5"
        // gives 12 by half-even rounding.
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
            // A number that Currency::fromDouble refuses is reported as the field being too small.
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
            // Text is read only as an ISO date; number-like text such as "36892" is not a date
            // here and fails with 3421.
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
        // Length is checked only for Text with a positive size; Memo and sizeless Text take any
        // length.
        if (field.type == FieldType::Text && field.size > 0 && text.asText().size() > field.size)
            RaiseEngine(EngineError::FieldTooSmall);
        if (!field.allowZeroLength && text.asText().isEmpty())
            RaiseEngine(EngineError::ZeroLengthText, field.name);
        return text;
    }
    default: return value;
    }
}

Value DefaultFromSql(const QString &sqlText, int type)
{
    QString text = sqlText.trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return Value();
    // A quoted default is unquoted and its doubled quotes undone: 'O''Brien' gives O'Brien.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        text = text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    // Currency defaults are the raw count of ten-thousandths, so 12500 gives 1.25.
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
    // Booleans are written as 1 and 0, Money as its raw count and dates as quoted ISO text, the
    // forms the field types and DefaultFromSql read back.
    case Value::Kind::Bool: return value.asBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Value::Kind::Integer: return QString::number(value.asInteger());
    case Value::Kind::Long: return QString::number(value.asLong());
    case Value::Kind::Money: return QString::number(value.asMoney().raw());
    case Value::Kind::Double: return QString::number(value.asDouble(), 'g', 17);
    case Value::Kind::Date: return QLatin1Char('\'') + IsoDate(value.asDate()) + QLatin1Char('\'');
    case Value::Kind::Text: {
        QString text = value.asText();
        // Quotes inside text are doubled, the form DefaultFromSql undoes.
        return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    }
    }
    return QStringLiteral("NULL");
}
