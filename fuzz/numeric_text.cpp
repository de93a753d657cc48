// Typed numbers: the first byte picks the locale, the rest is the text (UTF-8).
// A text that reads as a number gives a plain form that the exact money reader takes
// (or finds out of range), and whose amount agrees with the double reading.
#include "Currency.h"
#include "Failure.h"
#include "FuzzSupport.h"
#include "NumericText.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    Fuzz::SetUp();
    const QLocale locale = Fuzz::LocaleFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const std::optional<NumericText> number = ParseNumericText(text, locale);
    if (!number)
        return 0;
    try {
        const Currency amount = Currency::fromPlainString(number->plain);
        if (std::isfinite(number->value)) {
            // The amount is the value rounded to four decimals.
            const double difference = std::fabs(amount.toDouble() - number->value);
            FUZZ_CHECK(difference <= 0.00005 * 1.000001 + std::fabs(number->value) * 1e-15,
                       text + QStringLiteral(" -> ") + number->plain);
        }
    } catch (const Failure &failure) {
        FUZZ_CHECK(failure.number == RuntimeError::Overflow, text + QStringLiteral(" -> ") + number->plain);
    }
    return 0;
}
