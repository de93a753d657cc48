/*
 * Stores the choice as a language code under Language in the Settings section of the application's
 * settings; StartingLanguage falls back to the environment.
 */
#include "LanguageChoice.h"

#include "ProgramState.h"
#include "Settings.h"

namespace {
const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("Language");
} // namespace

std::optional<Language> ChosenLanguage()
{
    return LanguageFromCode(GetSetting(ApplicationTitle, Section, Key));
}

void SetChosenLanguage(Language language)
{
    SaveSetting(ApplicationTitle, Section, Key, LanguageCode(language));
}

Language StartingLanguage()
{
    return ChosenLanguage().value_or(LanguageOfEnvironment());
}
