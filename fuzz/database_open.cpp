// Opening this year's database at start-up when the file holds arbitrary bytes: the
// input is the whole file "Tlv2001.mdb". Opening never ends the program. When it fails
// it says so and leaves the file exactly as it was, with no journal beside it. When it
// opens the file (and brings it to the program's table structure), routines that then
// find damage report it themselves; a file that opened without any report opens again
// without one.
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

struct Opening {
    int boxes = 0;       // boxes shown
    bool failed = false; // the opening itself reported a failure
    bool open = false;   // whether the program went on with the database open
};

Opening OpenAsStartUp()
{
    FuzzPrompts &prompts = Fuzz::Prompts();
    const int before = prompts.boxesShown;
    prompts.titles.clear();
    try {
        OpenDatabase();
    } catch (const ProgramEnded &) {
        Fuzz::Fail("opening the database ended the program", prompts.lastTitle);
    }
    const Opening opening{prompts.boxesShown - before, prompts.titles.contains(QStringLiteral("TlvW.OpenDatabase")),
                          AppDatabase && AppDatabase->IsOpen()};
    CloseAppDatabase();
    return opening;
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

    const Opening first = OpenAsStartUp();
    if (first.failed || !first.open) {
        FUZZ_CHECK(first.boxes > 0, QStringLiteral("a file that did not open was not reported"));
        FUZZ_CHECK(Fuzz::FileBytes(path) == bytes, QStringLiteral("the file was changed by a failed opening"));
        // A journal left behind would be played back into the file at the next opening.
        FUZZ_CHECK(!QFile::exists(path + QStringLiteral("-journal")), QStringLiteral("a journal was left behind"));
    } else if (first.boxes == 0) {
        const Opening second = OpenAsStartUp();
        FUZZ_CHECK(second.open && second.boxes == 0, Fuzz::Prompts().lastTitle);
    }
    RemoveDatabaseFiles(path);
    return 0;
}
