#include "DateText.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <utility>

namespace {

enum class Field { Day, Month, Year };
using Order = std::array<Field, 3>;

struct Part {
    QString text;
    bool numeric = false;
};

bool IsSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.') ||
           c == QLatin1Char(',');
}

// Splits into runs of digits and runs of letters; anything but a separator between them
// makes the text no date.
std::optional<QList<Part>> SplitParts(QStringView text)
{
    QList<Part> parts;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (IsSeparator(c)) {
            ++i;
            continue;
        }
        const bool numeric = c.isDigit();
        if (!numeric && !c.isLetter())
            return std::nullopt;
        Part part{QString(), numeric};
        while (i < text.size() && !IsSeparator(text[i])) {
            if ((numeric ? !text[i].isDigit() : !text[i].isLetter()))
                break;
            part.text += text[i++];
        }
        parts.append(part);
    }
    return parts;
}

// The month a name stands for in the locale or in English: full names and
// abbreviations, without regard to case or to the abbreviation's full stop.
int MonthFromName(const QString &name, const QLocale &locale)
{
    for (const QLocale &language : {locale, QLocale::c()})
        for (int month = 1; month <= 12; ++month)
            for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
                QString known = language.monthName(month, type);
                known.remove(QLatin1Char('.'));
                if (known.compare(name, Qt::CaseInsensitive) == 0)
                    return month;
            }
    return 0;
}

// The order of day, month and year in the locale's short date format.
Order NumericOrder(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QList<std::pair<qsizetype, Field>> found{{format.indexOf(QLatin1Char('d')), Field::Day},
                                             {format.indexOf(QLatin1Char('M')), Field::Month},
                                             {format.indexOf(QLatin1Char('y')), Field::Year}};
    for (const auto &entry : found)
        if (entry.first < 0)
            return {Field::Month, Field::Day, Field::Year};
    std::sort(found.begin(), found.end());
    return {found[0].second, found[1].second, found[2].second};
}

int NumberOf(const QString &digits)
{
    return digits.toInt();
}

int FullYear(const QString &digits)
{
    const int year = NumberOf(digits);
    if (digits.size() > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> MakeDate(int year, int month, int day)
{
    if (year < 100 || year > 9999)
        return std::nullopt;
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

std::optional<QDate> ParseDateText(QStringView text, const QLocale &locale)
{
    const std::optional<QList<Part>> split = SplitParts(text);
    if (!split || split->size() != 3)
        return std::nullopt;
    const QList<Part> &parts = *split;
    for (const Part &part : parts)
        if (part.numeric && part.text.size() > 4)
            return std::nullopt;

    const int names = int(!parts[0].numeric) + int(!parts[1].numeric) + int(!parts[2].numeric);
    if (names > 1)
        return std::nullopt;
    if (names == 1) {
        if (!parts[2].numeric)
            return std::nullopt;
        if (!parts[0].numeric) { // "May 31, 1999"
            const int month = MonthFromName(parts[0].text, locale);
            return month ? MakeDate(FullYear(parts[2].text), month, NumberOf(parts[1].text)) : std::nullopt;
        }
        const int month = MonthFromName(parts[1].text, locale);
        if (!month)
            return std::nullopt;
        if (parts[0].text.size() > 2) // "2001-Jan-15"
            return MakeDate(FullYear(parts[0].text), month, NumberOf(parts[2].text));
        return MakeDate(FullYear(parts[2].text), month, NumberOf(parts[0].text));
    }

    const Order order = parts[0].text.size() > 2 ? Order{Field::Year, Field::Month, Field::Day} : NumericOrder(locale);
    int year = 0;
    int month = 0;
    int day = 0;
    for (int i = 0; i < 3; ++i) {
        switch (order[i]) {
        case Field::Day: day = NumberOf(parts[i].text); break;
        case Field::Month: month = NumberOf(parts[i].text); break;
        case Field::Year: year = FullYear(parts[i].text); break;
        }
    }
    return MakeDate(year, month, day);
}
