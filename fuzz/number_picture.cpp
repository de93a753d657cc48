// Number pictures: the first byte picks the locale, the next eight give an amount, the
// rest is the picture (UTF-8). Any picture formats any amount, any whole number and the
// null value; digits are never lost.
#include "Currency.h"
#include "FuzzSupport.h"
#include "NumberPicture.h"

#include <limits>

namespace {

// A picture with a digit place shows at least the whole part's significant digits.
void CheckDigits(const QString &picture, const QString &formatted, std::uint64_t whole)
{
    if (whole == 0 || picture.contains(QLatin1Char(';')))
        return;
    const bool hasDigitPlace = picture.contains(QLatin1Char('0')) || picture.contains(QLatin1Char('#'));
    if (!hasDigitPlace || picture.contains(QLatin1Char('.')))
        return;
    QString digits;
    for (QChar c : formatted)
        if (c.isDigit())
            digits += c;
    FUZZ_CHECK(digits.contains(QString::number(whole)), picture + QStringLiteral(" -> ") + formatted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    Fuzz::SetUp();
    const QLocale locale = Fuzz::LocaleFor(data[0]);
    ++data;
    --size;
    const std::int64_t raw = std::int64_t(Fuzz::TakeU64(data, size));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const NumberPicture picture(text);

    (void)picture.format(Currency::fromRaw(raw), locale);
    (void)picture.format(Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), locale);
    (void)picture.format(Currency::fromRaw(0), locale);
    (void)picture.formatNull(locale);
    const QString whole = picture.format(raw, locale);
    (void)picture.format(std::numeric_limits<std::int64_t>::min(), locale);
    (void)picture.format(std::numeric_limits<std::int64_t>::max(), locale);
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    CheckDigits(text, whole, magnitude);
    return 0;
}
