#pragma once

#include <QString>

// Opens this year's database "Tlv2001.mdb" in the program folder as AppDatabase,
// shared. When the file is missing it is created empty, or copied from last year's
// "Tlv2000.mdb" and brought forward (RollForward); a bring-forward that fails is
// reported and the program goes on without a database, offering it again at the next
// start. Every permanent table is brought to
// its defined structure (TblSetupAll), then CompanySet is opened in name order and the
// company saved at the last exit becomes current (the first when the saved number is
// 0, negative or gone), which opens EmployeeSet and VehicleSet.
//
// A folder (or file) that cannot be written is named in a message, and the program
// ends: it could never save. A file held exclusively by another opener, or kept
// locked beyond the opening's wait (LockWait), shows the engine's description with
// the advice to start again, and ends the program. A file that is damaged (SQLite's
// quick check, before any table is read or rebuilt) or is not a database is reported
// as 3049 under "TlvW.OpenDatabase" with UnreadableDatabaseAdvice; any other failure
// under the same name without it. In both cases the program goes on without a
// database and the file is left as it is.
//
// Before opening, the work files of a compaction, repair or bring-forward that did not
// finish are removed, unless another program holds the database exclusively.
void OpenDatabase();

// What the opening says of this year's file at `path` when it cannot be read: that it
// is damaged and Database Repair can mend it, or that it is not a database at all.
QString UnreadableDatabaseAdvice(const QString &path);

// The company number saved at the last exit; 0 when absent or not a number.
int SavedCompanyNumber();
