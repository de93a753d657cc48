#pragma once

#include <QList>
#include <QStringList>

// The fields of each of `tables` in the database file at `path`, lower-cased, read from
// the file itself without a lock file or any other trace beside it. A table the file
// lacks, or a file that is no database, gives an empty list.
QList<QStringList> FieldsInFile(const QString &path, const QStringList &tables);
