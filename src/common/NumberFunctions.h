#pragma once

#include "Currency.h"
#include "Value.h"

#include <QLocale>
#include <Qt>
#include <cstdint>

// Conversions and formatters of the shared module `Functions` for numbers and money.
// Each takes a field value (null, yes/no, number, money, date or text) and never
// throws: a failure goes through the standard error tail under "Functions.<name>"
// and the routine returns 0 or the empty text.

// A number, or a text that the locale's number reading accepts (see ParseNumericText).
// Null, dates and other texts are not numeric.
bool IsNumeric(const Value &value);

// Money: not numeric gives 0; above 10^14 gives 10^14; below the money range is
// failure 6 (overflow), reported, giving 0. Halves to even at the fourth decimal.
Currency CCurX(const Value &value);
// Clamped to the 16-/32-bit range, then rounded halves to even; not numeric gives 0.
std::int16_t CIntX(const Value &value);
std::int32_t CLngX(const Value &value);
// Checked when CIntX of the value is -1 (a stored yes/no true), else unchecked.
Qt::CheckState CB2Chk(const Value &value);
// The value as money rounded to whole cents (through a division by 100 in double).
Currency RoundCur(const Value &value);

// The ...In forms write with `locale` rather than the default one (a report printed in
// another language than the interface's).

// Whole dollars, halves to even: "1,234", "(1,234)", "0"; in French "1 234".
QString FormatDollars(const Value &value);
QString FormatDollarsIn(const Value &value, const QLocale &locale);
// Cents: "1,234.50", "(0.13)"; in French "1 234,50".
QString FormatCur(const Value &value);
QString FormatCurIn(const Value &value, const QLocale &locale);
// Money as a report prints it: FormatDollars (or FormatCur with `cents`), followed by
// the dollar sign where the locale writes it after an amount ("1 234 $", "(1 234 $)"
// in French); as FormatDollars or FormatCur elsewhere ("1,234").
QString FormatMoney(const Value &value, const QLocale &locale, bool cents = false);
// Four decimals: "0.0700".
QString FormatCur4(const Value &value);
// "12,345", "-5". A value outside the 16-bit range is failure 6: reported, empty text.
QString FormatInt(const Value &value);
QString FormatIntIn(const Value &value, const QLocale &locale);
// "1,234,567", "(1,234,567)". Outside the 32-bit range: failure 6, reported, empty text.
QString FormatLong(const Value &value);
QString FormatLongIn(const Value &value, const QLocale &locale);

// The range check of an amount box: outside -999,999,999.99 to 999,999,999.99 it
// beeps, shows "Value must be in the range ..." titled "Invalid Entry" and gives false.
bool IsValidCur(const Value &value);
