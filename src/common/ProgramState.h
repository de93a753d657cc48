#pragma once

#include <QString>

// Program-wide state that needs no database: the title, the program folder and the
// files kept in it.

constexpr int CurrentYear = 2001;
constexpr int PlanningYear = 2002;
constexpr int PreviousYear = 2000;

// "Tolvane (2001)": the caption with no company open, and the application name of
// every settings key.
extern QString ApplicationTitle;
// The help document in the program folder.
extern QString HelpFilePath;
// Full path of "Tlv01W.ini" in the program folder: no such file is read or written;
// it only names the settings under which the developer switch of the error box lives.
extern QString IniFilePath;

// The folder of the executable, or the folder that TOLVANE_HOME names.
QString ProgramFolder();
// A file's full path in the program folder.
QString ProgramFile(const QString &fileName);
// A file the program ships (the rate file, the help document): the one in the program
// folder, or the one beside the executable when TOLVANE_HOME names a folder that has
// no copy of its own.
QString ShippedFile(const QString &fileName);

// Sets ApplicationTitle, HelpFilePath and IniFilePath as start-up does.
void InitProgramState();
