#pragma once

#include "Value.h"

#include <QDate>
#include <QLocale>
#include <QString>

// Date conversions and formatters of the shared module `Functions`. A failure goes
// through the standard error tail under "Functions.<name>".

// A date, or a text that reads as one (see ParseDateText).
bool IsDate(const Value &value);
// The date a value holds or reads as; anything else gives NoDate().
QDate CDateX(const Value &value);
// The medium date style, "dd-MMM-yy" with the locale's month abbreviations
// ("15-Jan-01", in French "15-déc-01": the abbreviation without its full stop).
// NoDate and anything that is not a date give the empty text.
QString FormatDate(const Value &value);
QString FormatDateIn(const Value &value, const QLocale &locale);
// "dd-MMM-yyyy" ("15-Jan-2001", "15-déc-2001"); NoDate and non-dates give the empty text.
QString FormatDate4(const Value &value);
QString FormatDate4In(const Value &value, const QLocale &locale);
