#pragma once

#include <QString>
#include <QStringList>

// Reading initialisation files laid out in sections: a line holding "[name]" opens a
// section, and the lines after it read key=value. The program's rate file is read this
// way on every call, so a changed file takes effect at once.

// The value of `key` in the first section called `section` of the file, or the empty
// text when the section or key is absent. Section and key compare without regard to
// case; the key must stand at the start of its line (after blanks) immediately followed
// by "="; the value is everything after the first "=", trailing blanks included. A line
// holding both "[" and "]" ends the section. Lines may end in CR LF.
// A file that cannot be read is reported through ErrorMsg as "TlvW.GetIniSetting" and
// gives the empty text.
QString GetIniSetting(const QString &filePath, const QString &section, const QString &key);

// Appends `value` to `list` (the first value of an empty list lands at position 0).
void ListSetup(QStringList &list, const QString &value);
