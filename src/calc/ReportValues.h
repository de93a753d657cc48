#pragma once

#include "CombinedVehicles.h"
#include "Currency.h"
#include "EmployeeBenefit.h"
#include "ReportChoices.h"
#include "Value.h"

#include <QList>
#include <cstdint>

class Database;
class Recordset;

// The figures the reports print, computed afresh from the rows a report run selects,
// and the work table "CVehicle" those rows come from.

// The report values of one row for one year. Money fields are Currency.
struct TBVars {
    Currency SBCRateUsed;          // 0.015 salesperson, 0.02 owned, else 0.6667
    float SBCMonthsUsed = 0;       // months of the year's days available
    float RednFactor = 0;          // reduction factor for low personal use
    Currency RednDividend;         // personal km when the reduction applies, else 0
    Currency RednDivisor;          // 1000 x months
    Currency SBCGross;             // standby charge before reimbursements
    Currency SBCNet;               // standby charge after reimbursements
    bool OpCostIsZero = false;     // reimbursements cover the personal share of the actual costs
    Currency OpCostGross;          // operating cost benefit before reimbursements
    Currency OpCostNet;            // operating cost benefit after reimbursements
    Currency TBTotal;              // SBCNet + OpCostNet
    Currency PerKmOpCost;          // per-km operating cost benefit before reimbursements
    Currency PerKmOpCostNet;       // PerKmOpCost less reimbursements, not below 0
    Currency PerKmTBTotal;         // SBCNet + PerKmOpCostNet
    bool OptionalCalcUsed = false; // half the standby charge is strictly lower than PerKmOpCost
};

// The company a report run covers: its number and average costs, and the current
// employee (for the screens that report on one employee).
struct ReportCompany {
    int companyNumber = 0;
    int currentEmployeeNumber = -9999;
    Currency aveCostCurr;
    Currency aveCostPlan;
};

// The current company and employee as CompanySet and EmployeeSet stand.
ReportCompany CurrentReportCompany();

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

// The report values of the row on which `rows` stands (a row of the report query:
// Employee's and CVehicle's fields), for the current year when bCurr, else the
// planning year. bFed selects the federal or Quebec report at the caller's side and
// changes no value. Failures: "PrintReports.CalcTBVars"; the values computed so far
// are returned.
TBVars CalcTBVars(const Recordset &rows, bool bFed, bool bCurr, const ReportCompany &company);
