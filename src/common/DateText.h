#pragma once

#include <QDate>
#include <QLocale>
#include <QStringView>
#include <optional>

// Reads a typed or stored date: day, month and year as three parts separated by
// blanks, "-", "/", "." or ",". The month may be a name or its abbreviation in the
// locale's language or in English, in any case ("31-may-99", "15-Jan-2001",
// "May 31, 1999"); all-numeric dates follow the order of the locale's short date
// format ("5/31/99" month first in the United States, "31/05/99" day first in
// Britain), except that a four-digit first part is a year ("2001-01-15").
// Years of one or two digits fall in 1930 to 2029. The result lies in the years
// 100 to 9999; anything else is not a date.
std::optional<QDate> ParseDateText(QStringView text, const QLocale &locale = QLocale());
