// Opens this year's database in the folder that TOLVANE_HOME names, as the program
// does at start-up, and prints each message it shows as "title|text" (line breaks as
// "\n"), then "ended STATUS" when the program ended, else "open".
//
//   db_opener [--as-nobody]
//
// With --as-nobody, a helper started by root gives up root first, so that folder and
// file permissions apply to it as they do to any user.
#include "OpenDatabase.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <grp.h>
#include <iostream>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

bool GiveUpRoot()
{
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--as-nobody" && !GiveUpRoot()) {
        std::cout << "cannot give up root" << std::endl;
        return 2;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir settings;
    SetSettingsFolder(settings.path());
    InitProgramState();
    ScriptedPrompts prompts;
    for (int i = 0; i < 5; ++i)
        prompts.answer(MsgAnswer::OK);
    bool ended = false;
    try {
        OpenDatabase();
    } catch (const ProgramEnded &) {
        ended = true;
    }
    for (const MessageRequest &shown : std::as_const(prompts.shown)) {
        QString text = shown.text;
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        std::cout << qPrintable(shown.title) << '|' << qPrintable(text) << std::endl;
    }
    if (ended)
        std::cout << "ended " << prompts.exitStatus << std::endl;
    else
        std::cout << "open" << std::endl;
    return 0;
}
