#pragma once

#include "ReportValues.h"

#include <QList>
#include <cstdint>

class Database;

// The report work table "CVehicle": the chosen employees' vehicles, copied or combined,
// from which a report run selects its rows.

// Rebuilds "CVehicle", a temporary table of `db`'s own connection with Vehicle's
// fields, so a run never writes to the database file and never sees another
// workstation's selection. Every chosen employee's vehicles are copied unchanged, or,
// with choices.combined and vehicles that can be combined, replaced by one row
// "COMBINED VEHICLES" holding the chosen year's figures of all of them, written into
// both year fields. A vehicle whose dates leave it no day in the chosen year is left
// out whatever its stored day count, as the employee screen gives it nothing.
// Returns the count of employees whose vehicles could not be combined because owned
// and leased vehicles are mixed. Failures: "PrintReports.CreateCV"; the table keeps
// the rows added so far and the count so far is returned.
std::int16_t CreateCV(Database &db, const ReportChoices &choices, const ReportCompany &company);

// True when an employee's vehicles (in vehicle order) can be combined: two or more,
// and none in the chosen year (by its stored days and its dates) differs in Leased
// from the first vehicle, whether or not the first is in that year. When one differs,
// adds 1 to notCombined. Distinct from the employee screen's IsCombined(const Recordset &).
// Failures: "PrintReports.IsCombined", false.
bool IsCombined(const QList<ReportVehicle> &vehicles, const ReportChoices &choices, std::int16_t &notCombined);
