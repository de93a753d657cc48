/*
 * Keeps the chosen language in a file-level variable and maps it to translators and a default
 * locale. Two translators are loaded lazily, once each, and kept for the program's life: the
 * program's French catalogue and Qt's own French texts. UseLanguage installs or removes them and
 * sets the default QLocale. TranslateIn asks the French catalogue directly, so a report can be
 * French whatever is installed.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

Language current = Language::English;

// The catalogue is loaded once and kept, so that a report can be printed in French
// from an English interface.
QTranslator &FrenchCatalogue()
{
    static QTranslator catalogue;
    static const bool loaded = catalogue.load(QStringLiteral(":/i18n/tolvane_fr_CA.qm"));
    Q_UNUSED(loaded);
    return catalogue;
}

QTranslator &QtFrench()
{
    static QTranslator qtTexts;
    static const bool loaded = qtTexts.load(QStringLiteral("qtbase_fr"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Q_UNUSED(loaded);
    return qtTexts;
}

bool NamesFrench(const QByteArray &value)
{
    // The character after "fr" must not be a letter. So "fr", "fr_ca" and "fr-ca.utf8" count as
    // French, but "fra" and "french" do not.
    return value.startsWith("fr") && (value.size() == 2 || !QChar::isLetter(value.at(2)));
}

} // namespace

Language LanguageOfEnvironment()
{
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        // LANGUAGE is a list of preferences ("fr_CA:en"); the first one counts.
        const QByteArray first = value.split(':').constFirst().toLower();
        if (first.isEmpty())
            continue;
        return NamesFrench(first) ? Language::French : Language::English;
    }
    return Language::English;
}

std::optional<Language> LanguageFromCode(const QString &code)
{
    const QByteArray lowered = code.trimmed().toLower().toLatin1();
    if (lowered == "en" || (lowered.startsWith("en") && lowered.size() > 2 && !QChar::isLetter(lowered.at(2))))
        return Language::English;
    if (NamesFrench(lowered))
        return Language::French;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::French ? QStringLiteral("fr") : QStringLiteral("en");
}

QLocale LocaleOf(Language language)
{
    if (language == Language::French)
        return QLocale(QLocale::French, QLocale::Canada);
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::French)
        return QLocale(QLocale::English, QLocale::Canada);
    return system;
}

void UseLanguage(Language language)
{
    // Both translators are removed first, so each call starts with no French translators
    // installed.
    QCoreApplication::removeTranslator(&FrenchCatalogue());
    QCoreApplication::removeTranslator(&QtFrench());
    if (language == Language::French) {
        QCoreApplication::installTranslator(&QtFrench());
        // Qt searches the most recently installed translator first. Installing the catalogue last
        // lets the program's own texts win over Qt's.
        QCoreApplication::installTranslator(&FrenchCatalogue());
    }
    QLocale::setDefault(LocaleOf(language));
    current = language;
}

Language CurrentLanguage()
{
    return current;
}

QString TranslateIn(Language language, const char *context, const char *source,
                    const char *disambiguation, int n)
{
    if (language == Language::French) {
        const QString french = FrenchCatalogue().translate(context, source, disambiguation, n);
        if (!french.isEmpty())
            return french;
    }
    return QString::fromUtf8(source);
}
