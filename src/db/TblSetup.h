#pragma once

#include "FieldDef.h"

#include <QString>

class Database;

// Brings a table of AppDatabase to its defined structure (TblStruct). A table that
// matches (same fields in order, names compared without regard to case, same type
// codes and text sizes) is left untouched; otherwise the table is rebuilt under the
// name "TEMP", its records copied across with each value converted to its new field's
// type (CopyRecords), and TEMP takes its name. The whole rebuild runs in one
// transaction, so an interruption at any point leaves the old table whole.
//
// Every record arrives, or none: when a record cannot be written (two records share
// a key) the table is left exactly as it was and the message asks the user to check
// the table for duplicate records. An existing table is rebuilt only while no other
// program has the database open (the workstation lock, taken exclusively); the
// rebuild waits for other programs' locks within one allowance for all its
// statements (LockWait) and reports the rebuild's progress through dbHooks().
//
// On a server the rebuild is the same transaction of the server's (whose table
// definitions are transactional too) under the server's workstation lock.
//
// Failures: 3265 is passed over; 3212 (another program keeps the database open or
// locked) shows the structure-upgrade message and ends the program; 3033 (the server
// lets this workstation's role read and write the tables but not change them) shows
// StructureNeedsOwnerMessage and ends the program; others go to the
// Retry/Ignore tail ("TlvW.TblSetup"), where Retry runs the failed step again.
void TblSetup(const QString &tableName);
// True when `db` holds the table with its defined structure, so that opening the
// database in the program would leave it as it is. Changes nothing.
bool TableIsCurrent(Database &db, const QString &tableName);

// TblSetup for each of TableNames in order.
void TblSetupAll();

// The structure-upgrade message shown when another opener blocks a rebuild.
QString StructureLockedMessage();
// The messages shown, before the program ends, when the server refuses the role this
// workstation connects with the right to change the year's tables or to make the
// year: both need the database owner's role. `location` as a message shows it.
QString StructureNeedsOwnerMessage(const QString &location);
QString YearNeedsOwnerMessage(const QString &location);

// The defined structure of a table (TblStruct), under the table's own name, with the
// defaults a rebuild gives its fields.
TableDef DefinedTable(const QString &tableName);
