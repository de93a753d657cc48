#pragma once

#include <QString>
#include <QStringList>

// The DOS product wrote its file names in upper case ("TL_CO.DBF"); copied to this
// system they may arrive in any case. These find them whatever their case.

// The path of the file `name` in `folder`, matched without regard to case (an exact
// match first); empty when there is none.
QString FindFileNoCase(const QString &folder, const QString &name);

// The files of `folder` whose names match one of the wildcard patterns (";" between
// them, "*" and "?" as usual), without regard to case, sorted by name.
QStringList FilesMatching(const QString &folder, const QString &patterns);
