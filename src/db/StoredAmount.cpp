#include "StoredAmount.h"

#include "NumericText.h"

#include <QLocale>

namespace {

// True when the text's decimal separator is a comma: it has no point, and its last
// comma is followed by a run of digits other than three long.
bool DecimalComma(QStringView text)
{
    if (text.contains(QLatin1Char('.')))
        return false;
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    qsizetype digits = 0;
    while (comma + 1 + digits < text.size() && text[comma + 1 + digits].isDigit())
        ++digits;
    return digits != 3;
}

} // namespace

std::optional<Currency> ReadStoredAmount(QStringView text)
{
    static const QLocale english(QLocale::English, QLocale::Canada);
    static const QLocale french(QLocale::French, QLocale::Canada);
    const std::optional<NumericText> number = ParseNumericText(text, DecimalComma(text) ? french : english);
    if (!number)
        return std::nullopt;
    return Currency::fromPlainString(number->plain);
}
