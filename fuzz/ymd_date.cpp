// The earlier product's YYMMDD dates, as the import converts them: the input is the
// text (UTF-8). Every text gives a date without a reported failure: a blank one
// NoDate, any other a valid date within the two digits' century window carried by at
// most a few years, and six digits that name a real day that very day.
#include "FuzzSupport.h"
#include "ImportConversions.h"

namespace {

bool SixDigits(const QString &text)
{
    if (text.size() != 6)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::SetUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const int boxesBefore = Fuzz::Prompts().boxesShown;
    const QDate date = YMD2Date(Value(text));
    FUZZ_CHECK(Fuzz::Prompts().boxesShown == boxesBefore, text);
    if (text.trimmed().isEmpty()) {
        FUZZ_CHECK(date == NoDate(), text);
        return 0;
    }
    FUZZ_CHECK(date.isValid() && date.year() >= 1940 && date.year() <= 2060,
               text + QStringLiteral(" -> ") + date.toString(Qt::ISODate));
    if (SixDigits(text)) {
        const int yy = text.mid(0, 2).toInt();
        const QDate named(yy < 50 ? 2000 + yy : 1900 + yy, text.mid(2, 2).toInt(), text.mid(4, 2).toInt());
        FUZZ_CHECK(!named.isValid() || named == date, text + QStringLiteral(" -> ") + date.toString(Qt::ISODate));
    }
    return 0;
}
