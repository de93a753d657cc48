// Opening this year's database at start-up when the file holds arbitrary bytes: the
// input is the whole file "Tlv2001.mdb". Opening either succeeds, or reports the
// failure and leaves the file exactly as it was; it never ends the program. A file it
// opened (and brought to the program's table structure) opens again without a report.
#include "DbState.h"
#include "FuzzSupport.h"
#include "OpenDatabase.h"
#include "ProgramState.h"

#include <QFile>

namespace {

// Files a previous input may have left beside the database.
void RemoveDatabaseFiles(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm", ".lock"})
        Fuzz::RemoveFile(path + QLatin1String(suffix));
}

// Opens as start-up does; returns the number of boxes shown.
int OpenAsStartUp()
{
    FuzzPrompts &prompts = Fuzz::Prompts();
    const int before = prompts.boxesShown;
    try {
        OpenDatabase();
    } catch (const ProgramEnded &) {
        Fuzz::Fail("opening the database ended the program", prompts.lastTitle);
    }
    const int shown = prompts.boxesShown - before;
    CloseAppDatabase();
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::SetUp();
    CloseAppDatabase();
    const QString path = ProgramFile(QStringLiteral("Tlv2001.mdb"));
    RemoveDatabaseFiles(path);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Fuzz::WriteFile(path, bytes);

    if (OpenAsStartUp() > 0) {
        FUZZ_CHECK(Fuzz::Prompts().lastTitle == QStringLiteral("TlvW.OpenDatabase"), Fuzz::Prompts().lastTitle);
        FUZZ_CHECK(Fuzz::FileBytes(path) == bytes, QStringLiteral("the file was changed by a failed opening"));
        // A journal left behind would be played back into the file at the next opening.
        FUZZ_CHECK(!QFile::exists(path + QStringLiteral("-journal")), QStringLiteral("a journal was left behind"));
    } else {
        FUZZ_CHECK(OpenAsStartUp() == 0, Fuzz::Prompts().lastTitle);
    }
    RemoveDatabaseFiles(path);
    return 0;
}
