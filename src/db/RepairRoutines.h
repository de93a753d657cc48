#pragma once

#include "Salvage.h"

#include <QString>
#include <memory>

class Database;

// The steps of Database Repair, each reporting its own failures; the screen runs them
// in order and stops at the first that gives false (or null).

// Opens the file exclusively. Another program with it open is reported as
// "Repair.OpenDbExclusive" with the advice to have it closed; null after a failure.
std::unique_ptr<Database> OpenDbExclusive(const QString &path);

// Probes the key fields of Company, Employee and Vehicle. A missing table, or an
// Employee or Vehicle table that lost its key field, is passed over (the structure
// check rebuilds it later); a Company table that lost its key field cannot be mended
// and ends the run. False after a failure, which is reported.
bool DeleteBadRecords(const QString &path);

// The low-level repair of the closed file (RepairDatabaseFile); what it found and did
// goes to `outcome`, for the account at the end of the run. False after a failure,
// reported as "Functions.RepairDb".
bool RepairDb(const QString &path, RepairOutcome &outcome);

// Compacts the closed file (CompactDatabaseFile). False after a failure, reported as
// "Functions.CompactDb"; the file then stays as it was.
bool CompactDb(const QString &path);

// The account of a damaged file's repair, table by table: the records kept and those
// that could not be read, the records made to hold the ones left without their company
// or employee, and where the damaged original was kept. Empty for a sound file.
QString RepairAccountText(const QString &path, const RepairOutcome &outcome);
// Whether a record was lost: the account is then a warning.
bool RecordsLost(const RepairOutcome &outcome);

// The extra sentences of the repair's messages.
QString UnrecoverableCompanyDamage();
QString RepairDbAdvice(int failureNumber);
