/*
 * Keeps the optional report language set by the live ReportLanguageScope, and formats report
 * texts, amounts and dates with the locale it selects. With no scope, or with a scope in the
 * interface's language, the default QLocale is used.
 */
#include "ReportLanguage.h"

#include "DateFunctions.h"
#include "NumberFunctions.h"
#include "TextFunctions.h"
#include "Value.h"

#include <QCoreApplication>
#include <optional>

namespace {

std::optional<Language> chosen;

} // namespace

Language ReportLanguage()
{
    return chosen.value_or(CurrentLanguage());
}

QLocale ReportLocale()
{
    // The interface's own locale when the report is in its language, so that English
    // reports keep the system's writing exactly.
    return chosen && *chosen != CurrentLanguage() ? LocaleOf(*chosen) : QLocale();
}

// Saves whether a language was set and which one, so that a nested scope restores the outer one;
// m_before is not read when m_had is false.
ReportLanguageScope::ReportLanguageScope(Language language) : m_had(chosen.has_value()), m_before(chosen.value_or(Language::English))
{
    chosen = language;
}

ReportLanguageScope::~ReportLanguageScope()
{
    if (m_had)
        chosen = m_before;
    else
        chosen.reset();
}

QString ReportText(const char *source, const char *disambiguation)
{
    return TranslateIn(ReportLanguage(), "Reports", source, disambiguation);
}

Value ReportDescription(const Value &description)
{
    static const char *const combined = QT_TRANSLATE_NOOP("Reports", "COMBINED VEHICLES");
    // Compares against the untranslated source text and returns its translation; any other value
    // passes unchanged.
    if (description.kind() == Value::Kind::Text && description.asText() == QLatin1String(combined))
        return Value(ReportText(combined));
    return description;
}

QString ReportDollars(const Value &value)
{
    return FormatDollarsIn(value, ReportLocale());
}

QString ReportCents(const Value &value)
{
    return FormatCurIn(value, ReportLocale());
}

QString ReportInt(const Value &value)
{
    return FormatIntIn(value, ReportLocale());
}

QString ReportLong(const Value &value)
{
    return FormatLongIn(value, ReportLocale());
}

QString ReportMoney(const Value &value)
{
    return FormatMoney(value, ReportLocale());
}

QString ReportMoneyCents(const Value &value)
{
    return FormatMoney(value, ReportLocale(), true);
}

QString ReportPlain(const Value &value)
{
    QString text = CStrX(value);
    const QString decimal = ReportLocale().decimalPoint();
    const QString written = QLocale().decimalPoint();
    // Replaces the default locale's decimal point in CStrX's text with the report locale's: with
    // '.' and ',', "1234.5" becomes "1234,5".
    return decimal == written ? text : text.replace(written, decimal);
}

QString ReportDate(const Value &value)
{
    return FormatDateIn(value, ReportLocale());
}

QString ReportDate4(const Value &value)
{
    return FormatDate4In(value, ReportLocale());
}
