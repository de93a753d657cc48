#pragma once

// What the fuzz targets share. Each target is one file defining LLVMFuzzerTestOneInput;
// libFuzzer drives it in the fuzz build, and ReplayMain.cpp drives it over the
// committed inputs in every build.

#include "FuzzPrompts.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace Fuzz {

// Once per process: a QCoreApplication, a data folder (TOLVANE_HOME) and a settings
// store of their own in a temporary folder, the program state as start-up sets it,
// and the FuzzPrompts service installed.
void SetUp();
FuzzPrompts &Prompts();

// One of a few locales with different separators, signs, date orders and month
// names, chosen by a byte of the input.
QLocale LocaleFor(std::uint8_t selector);

// Reads a little-endian 64-bit number from the front of the input and moves past it;
// missing bytes read as 0.
std::uint64_t TakeU64(const std::uint8_t *&data, std::size_t &size);

void WriteFile(const QString &path, const QByteArray &bytes);
QByteArray FileBytes(const QString &path);
void RemoveFile(const QString &path);

// A property of the reader that does not hold: prints it and aborts, which libFuzzer
// and the replay test both count as a fault.
[[noreturn]] void Fail(const char *what, const QString &detail = QString());

} // namespace Fuzz

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            Fuzz::Fail(#condition, detail);                                                                            \
    } while (false)
