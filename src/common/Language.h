#pragma once
// The language a person reads: the interface's, and a report's when it is printed in
// the other one. English texts are the source texts; French comes from the catalogue
// translations/tolvane_fr_CA.ts, built into the program.
#include <QLocale>
#include <QString>
#include <optional>

enum class Language { English, French };

// French when LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the first one set, in that order;
// LANGUAGE may list several, the first is taken) names a French locale; otherwise English.
Language LanguageOfEnvironment();

// "en" or "fr" (any case, a region is allowed: "fr_CA", "fr-CA"); nothing for others.
std::optional<Language> LanguageFromCode(const QString &code);
QString LanguageCode(Language language);

// Makes `language` the interface's: installs our catalogue and Qt's own French texts
// (standard buttons, file and print dialogs) when French, removes them when English,
// and sets the default QLocale that numbers and dates are shown and read with
// (French (Canada) in French; in English the system's, unless that is French, then
// English (Canada)). Windows made afterwards show the new language.
void UseLanguage(Language language);
Language CurrentLanguage();

// The locale numbers and dates are written with in `language`.
QLocale LocaleOf(Language language);

// `source` of `context` in `language`, whatever the interface's language is: reports
// printed in the other language use this instead of tr(). English returns the source.
QString TranslateIn(Language language, const char *context, const char *source,
                    const char *disambiguation = nullptr, int n = -1);
