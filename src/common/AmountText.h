#pragma once

#include "Currency.h"
#include "Value.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// The amounts the program's amount boxes hold, as typed, shown and checked.

// Reads an amount of money the ways people write one, exactly (never through a
// double): blanks around it; a "$" (or the locale's currency symbol) before or after
// it; one minus sign before or after it, or parentheses around it, for a negative
// amount; the locale's thousands separator between groups of three digits; and at most
// two decimals (cents) after the locale's decimal separator. Where the locale's
// thousands separator is a space, an ordinary, a no-break or a narrow no-break space
// all count; where its decimal separator is a comma, a point is read as one too.
//
// "1,234.56", "$1,234.56", " 1234 " and, in French Canada, "1 234,56" and "1234.56"
// are amounts. Text that is not plainly one amount gives nothing: the empty text,
// letters, misplaced separators ("1,23,4"), two decimal separators ("12.3.4"), another
// country's writing ("1.234,56" in English), more than two decimals, or more than 14
// digits before the decimals.
std::optional<Currency> ReadAmount(QStringView text, const QLocale &locale = QLocale());

// Whether `c` may be typed into an amount box: a digit, a blank, a thousands or decimal
// separator, "$", and where the box takes negative amounts "-", "(" and ")". What the
// whole text means is judged when the box is left (ReadAmount).
bool IsAmountKey(QChar c, bool negativeAllowed, const QLocale &locale = QLocale());

// An amount as an amount box shows it: whole dollars as FormatDollars writes them
// ("1,234", "(500)"), an amount with cents with its cents ("1,234.56", "(0.50)"), so
// that what the box shows reads back as the amount it holds. Rounded to cents; not
// numeric gives 0. Failures: "Functions.FormatAmount", the empty text.
QString FormatAmount(const Value &value);
// What an amount box shows once the focus has left it: the amount typed (ReadAmount)
// as FormatAmount shows it, "0" for a blank box; text that is no amount stays as typed.
QString AmountShown(const QString &typed);

// Whether an amount box's text may stand: blank (0), or an amount (ReadAmount) within
// -999,999,999.99 to 999,999,999.99 that is not negative unless the box takes negatives.
bool IsAmountEntry(const QString &text, bool negativeAllowed);
// The check of an amount box before the focus leaves it: IsAmountEntry, and when it
// refuses, AmountRangeWarning and false. Failures: "Functions.IsValidAmount", true.
bool IsValidAmount(const QString &text, bool negativeAllowed);
// The warning sound and "Value must be in the range -999,999,999.99 to 999,999,999.99",
// titled "Invalid Entry", of an amount the boxes cannot take (IsValidCur's).
void AmountRangeWarning();
