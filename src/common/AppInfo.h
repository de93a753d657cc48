#pragma once

#include <QString>

// The program's version, "2001.1.3": major, minor and revision joined by periods.
QString AppRevision();
// The date of the program file in the medium style "dd-MMM-yy" with English month
// names, or the empty text when the file cannot be read.
QString AppExeDate();
