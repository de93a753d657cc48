/*
 * Implements the number and money conversions and formatters of Functions on top of Value,
 * Currency and NumberPicture. NumberOf is the common reader: numbers come back as doubles, and
 * texts go through ParseNumericText. ToCurrency converts exactly where it can. Each public routine
 * runs its work inside Guarded under its own name, so a raised runtime failure is reported and
 * replaced by the given default. The pictures are built once as function statics; the integer
 * picture has a single section, so its negatives get the locale's minus sign.
 */
#include "NumberFunctions.h"

#include "AmountText.h"
#include "ErrorHandling.h"
#include "NumberPicture.h"
#include "NumericText.h"
#include "TextFunctions.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Currency's raw unit is a ten-thousandth, as AmountLimit's value shows: 99,999,999,999 × 100 raw
// units is 999,999,999.99. MoneyCap is therefore 10^14.
const Currency MoneyCap = Currency::fromRaw(100'000'000'000'000 * Currency::Scale);
const Currency AmountLimit = Currency::fromRaw(99'999'999'999 * 100); // 999,999,999.99

const NumberPicture &DollarsPicture()
{
    static const NumberPicture picture(u"#,##0;(#,##0);0;0");
    return picture;
}

const NumberPicture &CentsPicture()
{
    static const NumberPicture picture(u"#,##0.00;(#,##0.00);0.00;0.00");
    return picture;
}

const NumberPicture &FourDecimalsPicture()
{
    static const NumberPicture picture(u"#,##0.0000;(#,##0.0000);0.0000;0.0000");
    return picture;
}

const NumberPicture &IntegerPicture()
{
    static const NumberPicture picture(u"##,##0");
    return picture;
}

const NumberPicture &LongPicture()
{
    static const NumberPicture picture(u"#,###,###,##0;(#,###,###,##0);#0;#0");
    return picture;
}

std::optional<double> NumberOf(const Value &value)
{
    if (value.isNumber())
        return value.numberAsDouble();
    if (value.kind() == Value::Kind::Text)
        if (const std::optional<NumericText> number = ParseNumericText(value.asText()))
            return number->value;
    return std::nullopt;
}

// A numeric value as money, exactly where it can be (money, integers, texts).
Currency ToCurrency(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Money: return value.asMoney();
    case Value::Kind::Bool:
    case Value::Kind::Integer:
    case Value::Kind::Long: return Currency::fromInt(std::int64_t(value.numberAsDouble()));
    case Value::Kind::Double: return Currency::fromDouble(value.asDouble());
    case Value::Kind::Text:
        if (const std::optional<NumericText> number = ParseNumericText(value.asText()))
            return Currency::fromPlainString(number->plain);
        break;
    default: break;
    }
    RaiseRuntime(RuntimeError::TypeMismatch);
}

// Rounds halves to even; outside [low, high] is failure 6.
template <class Int>
Int RoundedInto(double number)
{
    const double rounded = std::nearbyint(number);
    // The negated test also sends NaN to failure 6, because every comparison with NaN is false.
    if (!(rounded >= double(std::numeric_limits<Int>::min()) && rounded <= double(std::numeric_limits<Int>::max())))
        RaiseRuntime(RuntimeError::Overflow);
    return Int(rounded);
}

template <class Int>
Int ClampedInto(const Value &value)
{
    const std::optional<double> number = NumberOf(value);
    if (!number)
        return 0;
    if (*number > double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    if (*number < double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return RoundedInto<Int>(*number);
}

// The cent rounding of RoundCur: a division by 100 in double, so an amount exactly
// halfway between two cents goes where its floating-point quotient lies.
Currency RoundedToCents(Currency amount)
{
    // Dividing by 100 moves the cents to Currency's fourth decimal, where fromDouble has to round.
    // For example, 12.345 becomes 0.12345, which is kept as 0.1234 or 0.1235, and multiplying by
    // 100 gives 12.34 or 12.35.
    return Currency::fromDouble(amount.toDouble() / 100.0) * 100;
}

// On a system that writes decimals with a comma, a text typed or stored with a point
// is read with a comma instead.
Value DecimalCommaStep(const Value &value, const QString &onePicture, const QLocale &locale = QLocale())
{
    if (value.kind() != Value::Kind::Text)
        return value;
    // The decimal mark is found by formatting 1 with the given picture and looking for a comma.
    // French (Canada) gives "1,00", so "12.50" is read as "12,50".
    const bool decimalComma = NumberPicture(onePicture).format(Currency::fromInt(1), locale).contains(QLatin1Char(','));
    return decimalComma ? Value(StrTran(value, QStringLiteral("."), QStringLiteral(","))) : value;
}

// Whether the locale writes the currency sign after an amount, as French does ("1,00 $").
// Asked for every amount of a report: the last locale's answer is kept.
bool DollarSignAfter(const QLocale &locale)
{
    static QLocale last = QLocale::c();
    static bool after = false;
    // Only one locale is remembered, so reports that alternate between two locales recompute on
    // every call.
    if (!(locale == last)) {
        const QString written = locale.toCurrencyString(1);
        const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
        // The symbol must end the written amount and not also start it. An empty symbol, which
        // every text ends with, counts as written before the amount.
        after = !symbol.isEmpty() && written.endsWith(symbol) && !written.startsWith(symbol);
        last = locale;
    }
    return after;
}

} // namespace

bool IsNumeric(const Value &value)
{
    return NumberOf(value).has_value();
}

Currency CCurX(const Value &value)
{
    return Guarded(QStringLiteral("Functions.CCurX"), Currency(), [&] {
        const std::optional<double> number = NumberOf(value);
        if (!number)
            return Currency();
        // Values above 10^14 return the cap without any exact conversion.
        if (*number > 1e14)
            return MoneyCap;
        return std::min(ToCurrency(value), MoneyCap);
    });
}

std::int16_t CIntX(const Value &value)
{
    return Guarded(QStringLiteral("Functions.CIntX"), std::int16_t(0), [&] { return ClampedInto<std::int16_t>(value); });
}

std::int32_t CLngX(const Value &value)
{
    return Guarded(QStringLiteral("Functions.CLngX"), std::int32_t(0), [&] { return ClampedInto<std::int32_t>(value); });
}

Qt::CheckState CB2Chk(const Value &value)
{
    return Guarded(QStringLiteral("Functions.CB2Chk"), Qt::Unchecked,
                   [&] { return CIntX(value) == -1 ? Qt::Checked : Qt::Unchecked; });
}

Currency RoundCur(const Value &value)
{
    return Guarded(QStringLiteral("Functions.RoundCur"), Currency(), [&] {
        return IsNumeric(value) ? RoundedToCents(ToCurrency(value)) : Currency();
    });
}

QString FormatDollars(const Value &value)
{
    return FormatDollarsIn(value, QLocale());
}

QString FormatDollarsIn(const Value &value, const QLocale &locale)
{
    return Guarded(QStringLiteral("Functions.FormatDollars"), QString(), [&] {
        // A text is read in the interface's locale, where it was typed.
        const Value input = DecimalCommaStep(value, QStringLiteral("0.00"));
        // A value that cannot be read as a number prints as the zero section, "0", rather than
        // failing.
        const Currency amount = IsNumeric(input) ? CCurX(input).roundedToDollars() : Currency();
        return DollarsPicture().format(amount, locale);
    });
}

QString FormatCur(const Value &value)
{
    return FormatCurIn(value, QLocale());
}

QString FormatCurIn(const Value &value, const QLocale &locale)
{
    return Guarded(QStringLiteral("Functions.FormatCur"), QString(), [&] {
        const Value input = DecimalCommaStep(value, QStringLiteral("0.00"));
        const Currency amount = IsNumeric(input) ? RoundedToCents(CCurX(input)) : Currency();
        return CentsPicture().format(amount, locale);
    });
}

QString FormatMoney(const Value &value, const QLocale &locale, bool cents)
{
    QString text = cents ? FormatCurIn(value, locale) : FormatDollarsIn(value, locale);
    if (text.isEmpty() || !DollarSignAfter(locale))
        return text;
    // A no-break space keeps the sign on the same line as the amount. A negative in parentheses
    // gets the sign inside them: "(1 234 $)".
    const QString sign = QStringLiteral("\u00a0$");
    if (text.endsWith(QLatin1Char(')')))
        return text.insert(text.size() - 1, sign);
    return text + sign;
}

QString FormatCur4(const Value &value)
{
    return Guarded(QStringLiteral("Functions.FormatCur4"), QString(), [&] {
        const Value input = DecimalCommaStep(value, QStringLiteral("0.0000"));
        const Currency amount = IsNumeric(input) ? CCurX(input) : Currency();
        return FourDecimalsPicture().format(amount);
    });
}

QString FormatInt(const Value &value)
{
    return FormatIntIn(value, QLocale());
}

QString FormatIntIn(const Value &value, const QLocale &locale)
{
    return Guarded(QStringLiteral("Functions.FormatInt"), QString(), [&] {
        const std::optional<double> number = NumberOf(value);
        // The value is rounded into 16 bits, not clamped, so 40000 raises failure 6 and gives
        // empty text. The result is then widened to 64 bits for the picture.
        return IntegerPicture().format(std::int64_t(number ? RoundedInto<std::int16_t>(*number) : 0), locale);
    });
}

QString FormatLong(const Value &value)
{
    return FormatLongIn(value, QLocale());
}

QString FormatLongIn(const Value &value, const QLocale &locale)
{
    return Guarded(QStringLiteral("Functions.FormatLong"), QString(), [&] {
        const std::optional<double> number = NumberOf(value);
        return LongPicture().format(std::int64_t(number ? RoundedInto<std::int32_t>(*number) : 0), locale);
    });
}

bool IsValidCur(const Value &value)
{
    return Guarded(QStringLiteral("Functions.IsValidCur"), true, [&] {
        const Currency amount = CCurX(value);
        // Both ends are inclusive: exactly 999,999,999.99 passes, and one cent more warns.
        if (amount <= AmountLimit && amount >= -AmountLimit)
            return true;
        AmountRangeWarning();
        return false;
    });
}
