#pragma once

#include <QString>

#include <QList>
#include <QStringList>

// What the low-level repair could read of one table.
struct TableSalvage {
    QString table;
    qint64 kept = 0;
    // The records known to have been in the table that could not be read: found on a
    // damaged page, or named by the number another table's records refer to. Each as
    // "Acme Leasing (number 3)", or "number 3" when its name was lost as well.
    QStringList lost;
};

// What the low-level repair found and did.
struct RepairOutcome {
    bool damaged = false;   // the file failed the integrity check and was rebuilt
    QString damagedCopy;    // where the damaged original now is
    qint64 recordsKept = 0; // the records read back into the rebuilt file
    QList<TableSalvage> tables;
    // The companies and employees made to hold the employees and vehicles whose own
    // company or employee could not be read, by name ("Recovered company 3").
    QStringList recovered;
};

// The work file in which the damaged file's records are gathered: "_REPAIR.MDB" in its folder.
QString SalvageWorkFile(const QString &path);

// Where the damaged original of `path` is kept: "Tlv2001-damaged.mdb" beside it.
QString DamagedCopyFor(const QString &path);

// The low-level repair of a database that this program does not have open. Holds its
// workstation lock exclusively (3196/3356 when another program has it open). A sound
// file is left as it is. A damaged one is rebuilt: every record that can still be read
// goes into a fresh file, which one rename puts in its place, and the damaged original
// is kept beside it (DamagedCopyFor). No record saved is left out of reach: an
// employee or vehicle whose company could not be read is filed under a new company
// "Recovered company N", and a vehicle whose employee could not be read under a new
// employee "Recovered employee N" (N the number they refer to). A file that is not a database fails with 3049,
// one whose table list cannot be read with 3056; both are left untouched.
RepairOutcome RepairDatabaseFile(const QString &path);
