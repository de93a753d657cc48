/*
 * Provides the process-wide setup and small helpers that the fuzz targets share. SetUp runs its
 * body only on its first call and must come before a target touches program state. It builds a
 * QCoreApplication and a temporary folder holding home and settings folders. It then sets up the
 * program state and installs the single FuzzPrompts that Prompts returns.
 */
#include "FuzzSupport.h"

#include "ProgramState.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {

// QCoreApplication keeps a reference to argc and uses argv for its whole life, so these live for
// the whole process and not on SetUp's stack.
int appArgc = 1;
char appName[] = "tolvane_fuzz";
char *appArgv[] = {appName, nullptr};

} // namespace

void SetUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static QCoreApplication app(appArgc, appArgv);
    // The folder is static, so TOLVANE_HOME and the settings stay valid across all inputs; it is
    // removed at process exit.
    static QTemporaryDir folder;
    if (!folder.isValid())
        Fail("a temporary folder can be made");
    const QString home = QDir(folder.path()).filePath(QStringLiteral("home"));
    const QString settings = QDir(folder.path()).filePath(QStringLiteral("settings"));
    QDir().mkpath(home);
    QDir().mkpath(settings);
    qputenv("TOLVANE_HOME", QFile::encodeName(home));
    SetSettingsFolder(settings);
    InitProgramState();
    SetPrompts(&Prompts());
}

FuzzPrompts &Prompts()
{
    static FuzzPrompts service;
    return service;
}

QLocale LocaleFor(std::uint8_t selector)
{
    static const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::Canada),       QLocale(QLocale::French, QLocale::Canada),
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::Switzerland),   QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Hindi, QLocale::India),          QLocale::c(),
    };
    // Any byte wraps onto the eight locales; for example, selector 10 gives index 2, English in
    // the United States.
    return locales[selector % (sizeof locales / sizeof locales[0])];
}

std::uint64_t TakeU64(const std::uint8_t *&data, std::size_t &size)
{
    std::uint64_t value = 0;
    // Byte i fills bits 8i and up, and running out of size leaves the high bytes 0, so the bytes
    // 01 02 03 read as 0x030201.
    for (int i = 0; i < 8 && size > 0; ++i, ++data, --size)
        value |= std::uint64_t(*data) << (8 * i);
    return value;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("the input file can be written", path);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RemoveFile(const QString &path)
{
    QFile::remove(path);
}

void Fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

} // namespace Fuzz
