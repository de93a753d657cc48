#include "Currency.h"

#include "Failure.h"

#include <cmath>
#include <limits>

namespace {
constexpr double MaxUnits = 9223372036854775807.0;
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
    // Whole part and fraction separately, so large values keep their cents.
    return double(m_units / Scale) + double(m_units % Scale) / double(Scale);
}

std::int64_t DivideHalfEven(std::int64_t units, std::int64_t divisor)
{
    std::int64_t q = units / divisor;
    std::int64_t r = units % divisor;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > divisor || (twice == divisor && (q % 2 != 0)))
        q += (units < 0) ? -1 : 1;
    return q;
}

Currency Currency::roundedToCents() const
{
    return fromRaw(DivideHalfEven(m_units, 100) * 100);
}

Currency Currency::roundedToDollars() const
{
    return fromRaw(DivideHalfEven(m_units, Scale) * Scale);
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
