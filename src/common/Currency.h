#pragma once

#include <QString>
#include <cstdint>
#include <compare>

// Money: a signed 64-bit count of ten-thousandths, with exact arithmetic.
// Conversions from double round to the nearest ten-thousandth, halves to even.
// Every operation that leaves the 64-bit range raises failure 6 (overflow).
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t units) { Currency c; c.m_units = units; return c; }
    static Currency fromDouble(double value);          // halves to even at the fourth decimal
    static Currency fromInt(std::int64_t whole);
    // Exact reading of a plain number text: an optional "-" or "+", digits with at most
    // one ".", an optional exponent ("1.5e3"). Digits past the fourth decimal round
    // halves to even. Malformed text is failure 13, a value out of range failure 6.
    static Currency fromPlainString(QStringView text);

    constexpr std::int64_t raw() const { return m_units; }
    double toDouble() const;

    // Rounded to whole cents / whole dollars, halves to even.
    Currency roundedToCents() const;
    Currency roundedToDollars() const;

    // Plain text with a point and up to four decimals, no separators ("-1234.5").
    QString toPlainString() const;

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency &operator+=(Currency other) { return *this = *this + other; }
    Currency &operator-=(Currency other) { return *this = *this - other; }
    // Money times a whole count (exact).
    Currency operator*(std::int64_t factor) const;

    constexpr auto operator<=>(const Currency &) const = default;
    constexpr bool operator==(const Currency &) const = default;

private:
    std::int64_t m_units = 0;
};

// Integer division of units by divisor with halves going to the even quotient.
std::int64_t DivideHalfEven(std::int64_t units, std::int64_t divisor);
