#pragma once

#include "Language.h"

#include <optional>

// The interface language the user chose with File > Language, kept in the settings.
// It wins over the language the environment names, from the next start on.

// The language chosen; nothing when none was ever chosen (or the stored value is not
// one we know).
std::optional<Language> ChosenLanguage();
void SetChosenLanguage(Language language);

// The language the program starts in: the one chosen, otherwise the environment's.
Language StartingLanguage();
