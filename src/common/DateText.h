#pragma once

#include <QDate>
#include <QLocale>
#include <QStringView>
#include <optional>

// Reads a typed or stored date: day, month and year as three parts separated by
// blanks, "-", "/", "." or ",". The month may be a name or its abbreviation in the
// locale's language or in English, in any case ("31-may-99", "15-Jan-2001",
// "May 31, 1999"). A first part of three or four digits is a year, in every locale
// ("2001-01-15"); other all-numeric dates end with the year and put day and month in
// the locale's order (see DayBeforeMonth). Years of one or two digits fall in 1930 to
// 2029. The result lies in the years 100 to 9999; anything else is not a date.
std::optional<QDate> ParseDateText(QStringView text, const QLocale &locale = QLocale());

// Whether the locale writes the day before the month ("31/05/99" in Britain and French
// Canada, "5/31/99" in the United States and English Canada). A locale whose short
// format begins with the year takes the order of its long format.
bool DayBeforeMonth(const QLocale &locale = QLocale());

// How to type 31 May 1999 so that ParseDateText reads it in the locale, for the date
// boxes' error message: "5-31-99, 5/31/99, 31-may-99 or 31/may/99" where the month
// comes first, "31-5-99, 31/5/99, ..." where the day does, and "1999-05-31" first
// where the locale writes the year first.
QString DateEntryExamples(const QLocale &locale = QLocale());
