#include "DateText.h"

#include <QCoreApplication>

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

// Where the day of the month, the month and the year first stand in a date format
// (-1 when absent). "d" and "dd" are the day; "ddd" and "dddd" name the weekday.
// Quoted text is passed over.
struct FieldPlaces {
    qsizetype day = -1;
    qsizetype month = -1;
    qsizetype year = -1;
};

FieldPlaces PlacesIn(const QString &format)
{
    FieldPlaces places;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('d') && run <= 2 && places.day < 0)
            places.day = i;
        else if (!quoted && c == QLatin1Char('M') && places.month < 0)
            places.month = i;
        else if (!quoted && c == QLatin1Char('y') && places.year < 0)
            places.year = i;
        i += run;
    }
    return places;
}

// Whether the format puts the day before the month, when it has both.
std::optional<bool> DayFirstIn(const QString &format)
{
    const FieldPlaces places = PlacesIn(format);
    if (places.day < 0 || places.month < 0)
        return std::nullopt;
    return places.day < places.month;
}

bool YearFirstIn(const QString &format)
{
    const FieldPlaces places = PlacesIn(format);
    return places.year >= 0 && places.year < places.day && places.year < places.month;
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

    const Order order = parts[0].text.size() > 2 ? Order{Field::Year, Field::Month, Field::Day}
                        : DayBeforeMonth(locale) ? Order{Field::Day, Field::Month, Field::Year}
                                                 : Order{Field::Month, Field::Day, Field::Year};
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

bool DayBeforeMonth(const QLocale &locale)
{
    // A year-first short format ("y-MM-dd" in Canada) is the ISO form, read as such in
    // every locale; the order of day and month then comes from the long format
    // ("MMMM d, y" in English Canada, "d MMMM y" in French Canada).
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!YearFirstIn(shortFormat))
        if (const std::optional<bool> dayFirst = DayFirstIn(shortFormat))
            return *dayFirst;
    return DayFirstIn(locale.dateFormat(QLocale::LongFormat)).value_or(false);
}

QString DateEntryExamples(const QLocale &locale)
{
    // 31 May 1999 as the locale writes it with digits, then with the month named.
    const bool dayFirst = DayBeforeMonth(locale);
    const QString first = YearFirstIn(locale.dateFormat(QLocale::ShortFormat))
                              ? QStringLiteral("1999-05-31")
                              : (dayFirst ? QStringLiteral("31-5-99") : QStringLiteral("5-31-99"));
    const QString slashed = dayFirst ? QStringLiteral("31/5/99") : QStringLiteral("5/31/99");
    // The month named in the locale's language when the interface is French.
    return QCoreApplication::translate("Formats", "%1, %2, 31-may-99 or 31/may/99").arg(first, slashed);
}
