#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// Reads the records of one table straight from the pages of a damaged SQLite file,
// where SQLite itself gives up on a page whose header or cell list is damaged. Used
// only to tell which records the repair could not read and, where it can, their names.

// What a record of the table looks like: its number of fields, the field that holds
// the record number (an INTEGER PRIMARY KEY, which SQLite stores as NULL in the record
// itself) and the field that names it (-1 for none).
struct RecordShape {
    int fields = 0;
    int keyField = -1;
    int nameField = -1;
};

// The records found on the pages of the table whose tree starts at `rootPage`, by
// record number, each with its name (empty when it could not be read). A record is
// taken only when every part of it agrees with the shape: the field count, the key
// stored as NULL, and the sizes adding up exactly, so stray bytes are not taken for
// a record. Pages below a damaged inner page cannot be reached and are not read.
QHash<qint64, QString> ScanTablePages(const QString &path, quint32 rootPage, const RecordShape &shape);
