/*
 * Formats integers and four-decimal Currency values with a picture of up to four ";"-separated
 * sections: positive, negative, zero and null. The constructor parses each section once into
 * prefix, digit counts, grouping and suffix. format picks a section by sign and zero, and
 * formatSection rounds to that section's decimals and lays out the digits with the locale's
 * separators.
 */
#include "NumberPicture.h"

#include <QStringList>

namespace {

std::uint64_t PowerOfTen(int exponent)
{
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

QString Grouped(const QString &digits, const QString &separator)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it, so
        // "1234567" gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result;
}

} // namespace

NumberPicture::NumberPicture(QStringView picture)
{
    for (QStringView section : picture.split(QLatin1Char(';')).mid(0, 4))
        m_sections.append(parseSection(section));
}

NumberPicture::Section NumberPicture::parseSection(QStringView text)
{
    enum class Part { Prefix, Whole, Fraction, Suffix };
    Part part = Part::Prefix;
    Section section;
    for (QChar c : text) {
        // Characters before the first digit form the prefix. After the digits, any character other
        // than a comma in the whole part or the first point starts the suffix. For example,
        // "(#,##0.00)" gives prefix "(" and suffix ")".
        const bool digit = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (part == Part::Suffix) {
            section.suffix += c;
        } else if (digit && part == Part::Fraction) {
            ++section.maxDecimals;
            section.minDecimals += c == QLatin1Char('0');
        } else if (digit) {
            part = Part::Whole;
            section.minWholeDigits += c == QLatin1Char('0');
        } else if (c == QLatin1Char(',') && part == Part::Whole) {
            section.grouping = true;
        } else if (c == QLatin1Char('.') && part != Part::Fraction) {
            part = Part::Fraction;
        } else if (part == Part::Prefix) {
            section.prefix += c;
        } else {
            part = Part::Suffix;
            section.suffix += c;
        }
    }
    return section;
}

QString NumberPicture::format(Currency value, const QLocale &locale) const
{
    const std::int64_t units = value.raw();
    // Unsigned, so that the most negative amount has a magnitude too.
    const std::uint64_t magnitude = units < 0 ? std::uint64_t(0) - std::uint64_t(units) : std::uint64_t(units);
    return format(units < 0, magnitude, 4, locale);
}

QString NumberPicture::format(std::int64_t value, const QLocale &locale) const
{
    const std::uint64_t magnitude = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    return format(value < 0, magnitude, 0, locale);
}

QString NumberPicture::formatNull(const QLocale &locale) const
{
    return m_sections.size() >= 4 ? formatSection(m_sections[3], 0, 0, locale) : QString();
}

QString NumberPicture::format(bool negative, std::uint64_t units, int scale, const QLocale &locale) const
{
    // Zero uses the third section when there is one, otherwise the first. m_sections is never
    // empty, because splitting always yields at least one part.
    if (units == 0)
        return formatSection(m_sections.value(m_sections.size() >= 3 ? 2 : 0), 0, scale, locale);
    if (negative && m_sections.size() < 2)
        return locale.negativeSign() + formatSection(m_sections.first(), units, scale, locale);
    return formatSection(m_sections[negative ? 1 : 0], units, scale, locale);
}

QString NumberPicture::formatSection(const Section &section, std::uint64_t units, int scale, const QLocale &locale)
{
    int decimals = scale;
    if (section.maxDecimals < scale) {
        const std::uint64_t divisor = PowerOfTen(scale - section.maxDecimals);
        // Halves round up in magnitude. With scale 4 and two decimals the divisor is 100: 12345
        // (1.2345) leaves 45 < 55, giving 1.23, and 12350 leaves 50 >= 50, giving 1.24.
        const bool up = units % divisor >= divisor - units % divisor;
        units = units / divisor + (up ? 1 : 0);
        decimals = section.maxDecimals;
    }
    const std::uint64_t unit = PowerOfTen(decimals);
    const std::uint64_t whole = units / unit;

    // A zero whole part writes no digits, so "#.00" shows ".50", while "0.00" pads it to "0.50"
    // through minWholeDigits.
    QString wholeDigits = whole == 0 ? QString() : QString::number(whole);
    if (wholeDigits.size() < section.minWholeDigits)
        wholeDigits.prepend(QString(section.minWholeDigits - wholeDigits.size(), QLatin1Char('0')));
    if (section.grouping)
        wholeDigits = Grouped(wholeDigits, ThousandsSeparator(locale));

    QString fraction = decimals > 0 ? QStringLiteral("%1").arg(units % unit, decimals, 10, QLatin1Char('0')) : QString();
    fraction = fraction.leftJustified(section.maxDecimals, QLatin1Char('0'));
    // Trailing zeros beyond the section's minimum are dropped, so "0.0#" writes 1.50 as "1.5".
    while (fraction.size() > section.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    QString text = section.prefix + wholeDigits;
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    return text + section.suffix;
}

QString ThousandsSeparator(const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    // A space or narrow no-break space used as the group separator becomes a no-break space, so a
    // grouped amount never wraps across lines.
    if (group.size() == 1 && (group.at(0).isSpace() || group.at(0) == QChar(0x202f)))
        return QStringLiteral("\u00a0");
    return group;
}
