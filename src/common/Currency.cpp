#include "Currency.h"

#include "Failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
constexpr double MaxUnits = 9223372036854775807.0;

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads a run of digits at `at` into `digits`; returns how many were read.
qsizetype ReadDigits(QStringView text, qsizetype &at, QString &digits)
{
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at]))
        digits.append(text[at++]);
    return at - start;
}

// Whether the digits dropped by rounding make the kept part go up one, halves to even.
bool RoundsUp(QStringView dropped, bool keptIsOdd)
{
    if (dropped.isEmpty() || dropped[0] < QLatin1Char('5'))
        return false;
    if (dropped[0] > QLatin1Char('5'))
        return true;
    for (QChar c : dropped.mid(1))
        if (c != QLatin1Char('0'))
            return true;
    return keptIsOdd;
}
} // namespace

Currency Currency::fromPlainString(QStringView text)
{
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
        negative = text[at++] == QLatin1Char('-');
    QString digits;
    qsizetype fractionDigits = 0;
    qsizetype mantissaDigits = ReadDigits(text, at, digits);
    if (at < text.size() && text[at] == QLatin1Char('.')) {
        ++at;
        fractionDigits = ReadDigits(text, at, digits);
        mantissaDigits += fractionDigits;
    }
    if (mantissaDigits == 0)
        RaiseRuntime(RuntimeError::TypeMismatch);
    // The exponent saturates: anything past a few dozen is out of range or rounds to 0.
    qint64 exponent = 0;
    if (at < text.size() && (text[at] == QLatin1Char('e') || text[at] == QLatin1Char('E'))) {
        ++at;
        bool exponentNegative = false;
        if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
            exponentNegative = text[at++] == QLatin1Char('-');
        const qsizetype start = at;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            exponent = std::min<qint64>(exponent * 10 + text[at].digitValue(), 1000000);
        if (at == start)
            RaiseRuntime(RuntimeError::TypeMismatch);
        if (exponentNegative)
            exponent = -exponent;
    }
    if (at != text.size())
        RaiseRuntime(RuntimeError::TypeMismatch);

    // units = digits x 10^shift, the digits past the point of ten-thousandths rounded off.
    const qint64 shift = exponent + 4 - fractionDigits;
    const qint64 keptCount = std::max<qint64>(0, std::min<qint64>(digits.size(), digits.size() + shift));
    const qint64 zerosAfter = std::max<qint64>(0, shift);
    using Wide = unsigned __int128;
    Wide magnitude = 0;
    constexpr Wide Limit = Wide(1) << 63;
    auto push = [&](int digit) {
        magnitude = magnitude * 10 + unsigned(digit);
        if (magnitude > Limit)
            RaiseRuntime(RuntimeError::Overflow);
    };
    for (qint64 i = 0; i < keptCount; ++i)
        push(digits[i].digitValue());
    if (magnitude != 0)
        for (qint64 i = 0; i < zerosAfter; ++i)
            push(0);
    // Digits lying wholly beyond the first dropped place always round down.
    if (digits.size() + shift >= 0 && RoundsUp(QStringView(digits).mid(keptCount), magnitude % 2 != 0)) {
        magnitude += 1;
        if (magnitude > Limit)
            RaiseRuntime(RuntimeError::Overflow);
    }
    if (magnitude == Limit && !negative)
        RaiseRuntime(RuntimeError::Overflow);
    const std::int64_t units = magnitude == Limit ? std::numeric_limits<std::int64_t>::min()
                                                  : std::int64_t(magnitude) * (negative ? -1 : 1);
    return fromRaw(units);
}

Currency Currency::fromDouble(double value)
{
    if (std::isnan(value))
        RaiseRuntime(RuntimeError::Overflow);
    // nearbyint under the default rounding mode rounds halves to even.
    const double scaled = std::nearbyint(value * double(Scale));
    if (!(scaled < MaxUnits && scaled >= -MaxUnits))
        RaiseRuntime(RuntimeError::Overflow);
    return fromRaw(static_cast<std::int64_t>(scaled));
}

Currency Currency::fromInt(std::int64_t whole)
{
    std::int64_t units;
    if (__builtin_mul_overflow(whole, Scale, &units))
        RaiseRuntime(RuntimeError::Overflow);
    return fromRaw(units);
}

double Currency::toDouble() const
{
    // The double nearest the amount, in one rounding: up to 2^53 units the count is
    // exact as a double and the division rounds once; beyond, the decimal text is read,
    // read correctly rounded. Adding the whole part and the fraction would round twice
    // (1.14 would come out one step above the double of 1.14).
    constexpr std::int64_t ExactLimit = std::int64_t(1) << 53;
    if (m_units >= -ExactLimit && m_units <= ExactLimit)
        return double(m_units) / double(Scale);
    const QByteArray text = toPlainString().toLatin1();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

std::int64_t DivideHalfEven(std::int64_t units, std::int64_t divisor)
{
    // A zero divisor is the program's division-by-zero failure, reported like any
    // other, never a crash of the process.
    if (divisor == 0)
        RaiseRuntime(RuntimeError::DivisionByZero);
    std::int64_t q = units / divisor;
    std::int64_t r = units % divisor;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > divisor || (twice == divisor && (q % 2 != 0)))
        q += (units < 0) ? -1 : 1;
    return q;
}

Currency Currency::roundedToCents() const
{
    // Rounding up next to the 64-bit limit overflows like any other money operation.
    return fromRaw(DivideHalfEven(m_units, 100)) * 100;
}

Currency Currency::roundedToDollars() const
{
    return fromRaw(DivideHalfEven(m_units, Scale)) * Scale;
}

QString Currency::toPlainString() const
{
    const bool negative = m_units < 0;
    // Work in unsigned so that the most negative value has a magnitude.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(m_units) : std::uint64_t(m_units);
    QString text = QString::number(magnitude / Scale);
    std::uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

Currency Currency::operator+(Currency other) const
{
    std::int64_t sum;
    if (__builtin_add_overflow(m_units, other.m_units, &sum))
        RaiseRuntime(RuntimeError::Overflow);
    return fromRaw(sum);
}

Currency Currency::operator-(Currency other) const
{
    std::int64_t difference;
    if (__builtin_sub_overflow(m_units, other.m_units, &difference))
        RaiseRuntime(RuntimeError::Overflow);
    return fromRaw(difference);
}

Currency Currency::operator-() const
{
    if (m_units == std::numeric_limits<std::int64_t>::min())
        RaiseRuntime(RuntimeError::Overflow);
    return fromRaw(-m_units);
}

Currency Currency::operator*(std::int64_t factor) const
{
    std::int64_t product;
    if (__builtin_mul_overflow(m_units, factor, &product))
        RaiseRuntime(RuntimeError::Overflow);
    return fromRaw(product);
}
