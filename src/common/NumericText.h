#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// A text that reads as a number under a locale, brought to one plain form.
struct NumericText {
    // "-1234.5e3": an optional "-", digits, ".", digits and an optional exponent,
    // whatever the locale's separators were. Currency::fromPlainString reads it exactly.
    QString plain;
    // The same number as a double (infinite when the exponent is out of range).
    double value = 0.0;
};

// Reads `text` as a number the way the locale writes and people type them: blanks
// around it, one sign before or after it, a negative number in parentheses, the
// locale's thousands separators in the whole part, one decimal separator, the locale's
// currency symbol before or after it, and an exponent ("1.5E3"). A locale whose
// thousands separator is a no-break space also takes a plain blank there.
// Anything else, the empty text included, is not a number.
std::optional<NumericText> ParseNumericText(QStringView text, const QLocale &locale = QLocale());
