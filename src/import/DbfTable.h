#pragma once

#include "Value.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One field of a dBASE table as its header describes it.
struct DbfField {
    QString name;
    char type = 'C'; // C character, N numeric, F float, L logical, D date
    int width = 0;
    int decimals = 0;
    bool isNumeric() const { return type == 'N' || type == 'F'; }
};

// What a dBASE table's header says, checked against the file: the header is as long as
// its field list, no field is 0 bytes wide, and a record is as long as its fields plus
// the deletion mark. Whether the record count agrees with the file's size is left to
// the reader's caller, who may accept the records the file holds whole.
struct DbfLayout {
    int headerLength = 0;
    int recordLength = 0;
    qint64 countedRecords = 0;  // the record count in the header
    qint64 completeRecords = 0; // the records the file holds whole after the header
    bool partialRecord = false; // bytes after the last whole record (but the end-of-file mark)
    // The file is exactly as long as its header says (an end-of-file mark allowed).
    bool sizeMatchesHeader() const { return completeRecords == countedRecords && !partialRecord; }
    // The file holds more than its header counts.
    bool longerThanHeader() const
    {
        return completeRecords > countedRecords || (completeRecords == countedRecords && partialRecord);
    }
};

// The live records of a dBASE III table, as the import sees them: character fields as
// text without their trailing blank padding and without control characters, numeric
// fields as numbers, blank fields as null. Records marked deleted are left out; the
// rest keep the file's order.
struct DbfTable {
    QList<DbfField> fields;
    QList<QList<Value>> records;
    DbfLayout layout;
    int codePage = 0;       // the code page the texts were read in
    int deletedRecords = 0; // records marked deleted in the file, not in `records`
    // Control characters (a NUL, a line feed ...) taken out of the texts: no name or
    // address holds one, and stored they would reach reports and exported files.
    int controlCharactersDropped = 0;
    // The index of a field by name, without regard to case; -1 when there is none.
    int fieldIndex(const QString &name) const;
};

// Checks the header of a dBASE table. `head` is the start of the file (at least its
// header, which is never longer than 64 KiB plus a field), `fileSize` its whole size and
// `lastByte` its last byte. A header that does not agree with itself or the file fails
// with 3343 (unrecognised database format), its description naming `file` and what is
// wrong with it.
DbfLayout CheckDbfHeader(QByteArrayView head, qint64 fileSize, char lastByte, const QString &file);
// The same for a file on disk; a file that cannot be read fails with 53, naming it and
// the system's reason.
DbfLayout CheckDbfFile(const QString &path);

// Reads a dBASE table from its bytes with shapelib, after CheckDbfHeader: every record
// the file holds whole, however many the header counts (`layout` tells both). The texts
// are decoded from the code page the file's language driver byte names, or else from
// `fallbackCodePage`. Bytes that are not a dBASE table fail with 3343.
DbfTable ReadDbf(const QByteArray &bytes, int fallbackCodePage, const QString &file = QString());
// The same from a file; a file that cannot be read fails with 53.
DbfTable ReadDbfFile(const QString &path, int fallbackCodePage);
