#pragma once

#include <QString>

// The program's version, "2001.1.3": major, minor and revision joined by periods.
QString AppRevision();
// The date stamp of the running program's file in the medium date style, or the empty
// text when the file cannot be read.
QString AppExeDate();
// Whether the program runs inside its development environment: never, once built.
bool AppInIDE();
