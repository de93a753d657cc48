// Typed and stored dates: the first byte picks the locale, the rest is the text (UTF-8).
// A text that reads as a date gives a valid date in the years 100 to 9999, which reads
// back as itself when written year first.
#include "DateText.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    Fuzz::SetUp();
    const QLocale locale = Fuzz::LocaleFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const std::optional<QDate> date = ParseDateText(text, locale);
    if (!date)
        return 0;
    FUZZ_CHECK(date->isValid() && date->year() >= 100 && date->year() <= 9999, text);
    const QString isoText = date->toString(u"yyyy-MM-dd");
    FUZZ_CHECK(ParseDateText(isoText, locale) == date, text + QStringLiteral(" -> ") + isoText);
    return 0;
}
