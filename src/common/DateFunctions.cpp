/*
 * Converts and formats shared-module Values as dates. DateOf accepts a valid Date value, or Text
 * that ParseDateText reads in the default locale; any other kind is not a date. The public
 * functions run inside Guarded, so a failure is reported under "Functions.<name>" and yields
 * NoDate() or the empty text.
 */
#include "DateFunctions.h"

#include "DateText.h"
#include "ErrorHandling.h"

#include <QLocale>
#include <optional>

namespace {

std::optional<QDate> DateOf(const Value &value)
{
    // An invalid Date value falls through to std::nullopt, the same result as a non-date.
    if (value.kind() == Value::Kind::Date && value.asDate().isValid())
        return value.asDate();
    if (value.kind() == Value::Kind::Text)
        return ParseDateText(value.asText());
    return std::nullopt;
}

QString Formatted(const Value &value, const QString &format, const QLocale &locale)
{
    const std::optional<QDate> date = DateOf(value);
    // A value equal to NoDate() prints as empty text, like a value that is not a date at all.
    if (!date || *date == NoDate())
        return QString();
    // The medium form has no full stops: French abbreviations ("déc.") lose theirs.
    return locale.toString(*date, format).remove(QLatin1Char('.'));
}

} // namespace

bool IsDate(const Value &value)
{
    return DateOf(value).has_value();
}

QDate CDateX(const Value &value)
{
    return Guarded(QStringLiteral("Functions.CDateX"), NoDate(), [&] { return DateOf(value).value_or(NoDate()); });
}

QString FormatDate(const Value &value)
{
    // QLocale() is the program's default locale at the moment of the call.
    return FormatDateIn(value, QLocale());
}

QString FormatDateIn(const Value &value, const QLocale &locale)
{
    return Guarded(QStringLiteral("Functions.FormatDate"), QString(),
                   [&] { return Formatted(value, QStringLiteral("dd-MMM-yy"), locale); });
}

QString FormatDate4(const Value &value)
{
    return FormatDate4In(value, QLocale());
}

QString FormatDate4In(const Value &value, const QLocale &locale)
{
    return Guarded(QStringLiteral("Functions.FormatDate4"), QString(),
                   [&] { return Formatted(value, QStringLiteral("dd-MMM-yyyy"), locale); });
}
