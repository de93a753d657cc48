#pragma once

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
// the advice to start again, and ends the program. Any other failure (a file that is not a
// database or is damaged, for one) is reported as "TlvW.OpenDatabase"; the program
// goes on without a database and the file is left as it is.
void OpenDatabase();

// The company number saved at the last exit; 0 when absent or not a number.
int SavedCompanyNumber();
