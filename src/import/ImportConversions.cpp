#include "ImportConversions.h"

#include "ErrorHandling.h"

namespace {

// The number at the start of a short text, blanks ignored, as the earlier product
// read its date parts: "07" is 7, " 7" is 7, "7x" is 7, "" and "xx" are 0.
int LeadingNumber(const QString &part)
{
    QString digits = part;
    digits.remove(QLatin1Char(' '));
    int value = 0;
    int i = 0;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
        ++i;
    for (; i < digits.size() && digits[i].isDigit() && digits[i].unicode() < 128; ++i)
        value = value * 10 + digits[i].digitValue();
    return negative ? -value : value;
}

} // namespace

QString ConvertProv(const Value &letter)
{
    return Guarded(QStringLiteral("Import.ConvertProv"), QString(), [&] {
        if (letter.kind() != Value::Kind::Text || letter.asText().size() != 1)
            return QString();
        static const char *const codes[] = {"BC", "AB", "SK", "MB", "NT", "ON", "QC", "NB", "PE", "NS", "NF", "YT"};
        const char16_t c = letter.asText().at(0).unicode();
        if (c < u'A' || c > u'L')
            return QString();
        return QString::fromLatin1(codes[c - u'A']);
    });
}

QDate YMD2Date(const Value &text)
{
    return Guarded(QStringLiteral("Import.YMD2Date"), QDate(1899, 12, 30), [&] {
        const QString s = text.kind() == Value::Kind::Text ? text.asText() : QString();
        if (s.trimmed().isEmpty())
            return NoDate();
        const int yy = LeadingNumber(s.mid(0, 2));
        const int mm = LeadingNumber(s.mid(2, 2));
        const int dd = LeadingNumber(s.mid(4, 2));
        const int year = yy < 50 ? 2000 + yy : 1900 + yy;
        // The calendar carries: months beyond 12 into the next years, days beyond the
        // month into the next months, and 0 or less back into the ones before.
        return QDate(year, 1, 1).addMonths(mm - 1).addDays(dd - 1);
    });
}
