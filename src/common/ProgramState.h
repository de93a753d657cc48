#pragma once

#include <QString>

// Program-wide state that needs no database: the title, the data folder and the
// files kept in it.

constexpr int CurrentYear = 2001;
constexpr int PlanningYear = 2002;
constexpr int PreviousYear = 2000;

// "Tolvane (2001)": the caption with no company open, and the application name of
// every settings key.
extern QString ApplicationTitle;
// The help document: the user's own copy in the data folder, else the shipped one.
extern QString HelpFilePath;
// Full path of "Tlv01W.ini" in the data folder: no such file is read or written;
// it only names the settings under which the developer switch of the error box lives.
extern QString IniFilePath;

// The data folder, where the databases live: the folder TOLVANE_HOME names; else the
// executable's folder for a build or portable copy; else, installed, the user's
// $XDG_DATA_HOME/Tolvane (see ProgramLayout). The About box names it, and screens that
// look for database files start there.
QString DataFolder();
// A file's full path in the data folder.
QString ProgramFile(const QString &fileName);
// A file the program ships (the rate file, the help document): the user's own copy in
// the data folder, else the one beside the executable, else the installed one.
QString ShippedFile(const QString &fileName);

// Sets ApplicationTitle, HelpFilePath and IniFilePath as start-up does, and creates the
// data folder when it does not exist yet.
void InitProgramState();
