#pragma once

#include <QString>

// What the low-level repair found and did.
struct RepairOutcome {
    bool damaged = false;   // the file failed the integrity check and was rebuilt
    QString damagedCopy;    // where the damaged original now is
    qint64 recordsKept = 0; // the records read back into the rebuilt file
};

// Where the damaged original of `path` is kept: "Tlv2001-damaged.mdb" beside it.
QString DamagedCopyFor(const QString &path);

// The low-level repair of a database that this program does not have open. Holds its
// workstation lock exclusively (3196/3356 when another program has it open). A sound
// file is left as it is. A damaged one is rebuilt: every record that can still be read
// goes into a fresh file, which one rename puts in its place, and the damaged original
// is kept beside it (DamagedCopyFor). A file that is not a database fails with 3049,
// one whose table list cannot be read with 3056; both are left untouched.
RepairOutcome RepairDatabaseFile(const QString &path);
