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

// The live records of a dBASE III table, as the import sees them: character fields as
// text without their trailing blank padding, numeric fields as numbers, blank fields
// as null. Records marked deleted are left out; the rest keep the file's order.
struct DbfTable {
    QList<DbfField> fields;
    QList<QList<Value>> records;
    int codePage = 0;       // the code page the texts were read in
    int deletedRecords = 0; // records marked deleted in the file, not in `records`
    // The index of a field by name, without regard to case; -1 when there is none.
    int fieldIndex(const QString &name) const;
};

// Reads a dBASE table from its bytes with shapelib. The texts are decoded from the
// code page the file's language driver byte names, or else from `fallbackCodePage`.
// Bytes that are not a dBASE table fail with 3343 (unrecognised database format).
DbfTable ReadDbf(const QByteArray &bytes, int fallbackCodePage);
// The same from a file; a file that cannot be read fails with 53 (file not found).
DbfTable ReadDbfFile(const QString &path, int fallbackCodePage);
