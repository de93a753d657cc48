/*
 * Converts between the program's Value and libpq's text format. ParameterText writes a parameter's
 * text, or null. ValueFromText reads a result cell, choosing the conversion from the requested
 * field type, or else from the column's server type number. Text that does not parse as the chosen
 * type raises a conversion error.
 */
#include "PgValues.h"

#include "EngineError.h"
#include "FieldDef.h"
#include "FieldValue.h"

#include <limits>

namespace {

// The server's built-in type numbers (pg_type.oid) that results carry.
constexpr unsigned BoolOid = 16;
constexpr unsigned Int8Oid = 20;
constexpr unsigned Int2Oid = 21;
constexpr unsigned Int4Oid = 23;
constexpr unsigned Float4Oid = 700;
constexpr unsigned Float8Oid = 701;
constexpr unsigned NumericOid = 1700;
constexpr unsigned DateOid = 1082;

int TypeOfOid(unsigned oid)
{
    switch (oid) {
    case BoolOid: return FieldType::Boolean;
    case Int2Oid: return FieldType::Integer;
    case Int4Oid: return FieldType::Long;
    case Float4Oid: return FieldType::Single;
    case Float8Oid:
    case NumericOid: return FieldType::Double;
    case DateOid: return FieldType::Date;
    default: return FieldType::Text;
    }
}

Value WholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok)
        return Value(text.toDouble());
    // A value that fits 32 bits becomes an int, and a larger one a double, exact up to 2^53. Text
    // that is no integer at all is read as a double.
    if (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
        return Value(int(n));
    return Value(double(n));
}

} // namespace

std::optional<QByteArray> ParameterText(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return std::nullopt;
    case Value::Kind::Bool: return QByteArray(value.asBool() ? "true" : "false");
    case Value::Kind::Integer: return QByteArray::number(value.asInteger());
    case Value::Kind::Long: return QByteArray::number(value.asLong());
    // Money goes as its raw count, matching the bigint domain.
    case Value::Kind::Money: return QByteArray::number(qint64(value.asMoney().raw()));
    // Seventeen significant digits let a double survive the round trip through text exactly.
    case Value::Kind::Double: return QByteArray::number(value.asDouble(), 'g', 17);
    case Value::Kind::Date: return IsoDate(value.asDate()).toLatin1();
    case Value::Kind::Text: return value.asText().toUtf8();
    }
    return std::nullopt;
}

Value ValueFromText(const char *text, int length, int fieldType, unsigned typeOid)
{
    const QString s = QString::fromUtf8(text, length);
    // Type 0 means by the server type, and int8 then reads as a whole number of any size. For
    // example, a bigint count of 12 gives an int Value of 12. Unknown types read as text.
    const int type = fieldType != 0 ? fieldType : (typeOid == Int8Oid ? 0 : TypeOfOid(typeOid));
    bool ok = true;
    switch (type) {
    case 0: return WholeNumber(s);
    // The server writes booleans as 't' or 'f', and 'true' is also taken.
    case FieldType::Boolean: return Value(s == QLatin1String("t") || s == QLatin1String("true"));
    case FieldType::Byte:
    case FieldType::Integer: {
        const int n = s.toInt(&ok);
        // Byte and Integer both accept only the 16-bit range, and anything outside it falls to the
        // conversion error.
        if (ok && n >= std::numeric_limits<qint16>::min() && n <= std::numeric_limits<qint16>::max())
            return Value(std::int16_t(n));
        break;
    }
    case FieldType::Long: {
        const int n = s.toInt(&ok);
        if (ok)
            return Value(n);
        break;
    }
    case FieldType::Currency: {
        const qint64 count = s.toLongLong(&ok);
        if (ok)
            return Value(Currency::fromRaw(count));
        break;
    }
    case FieldType::Single:
    case FieldType::Double: {
        const double d = s.toDouble(&ok);
        if (ok)
            return Value(d);
        break;
    }
    case FieldType::Date: {
        // Only the first ten characters (YYYY-MM-DD) are read, so any time part is ignored.
        const QDate date = QDate::fromString(s.left(10), Qt::ISODate);
        if (date.isValid())
            return Value(date);
        break;
    }
    default: return Value(s);
    }
    RaiseEngine(EngineError::ConversionError);
}
