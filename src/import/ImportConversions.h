#pragma once

#include "Value.h"

#include <QDate>
#include <QString>

// The province code of the earlier product's one-letter province: "A" BC, "B" AB,
// "C" SK, "D" MB, "E" NT, "F" ON, "G" QC, "H" NB, "I" PE, "J" NS, "K" NF, "L" YT. The
// letter is compared exactly; anything else (a lower-case letter, a blank, null)
// gives the empty text. Failures: "Import.ConvertProv", empty text.
QString ConvertProv(const Value &letter);

// A YYMMDD text as a date: years below 50 are 2000 + yy, the others 1900 + yy, and a
// month or day outside its range carries into the next or the previous one (month 13
// is January of the next year, day 0 the last day of the month before). An empty or
// blank text, or null, gives NoDate. Failures: "Import.YMD2Date", 30 December 1899.
QDate YMD2Date(const Value &text);
