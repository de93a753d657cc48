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

// The figures the reports print, computed afresh from the rows a report run selects
// (the work table "CVehicle" those rows come from is ReportWorkTable.h's).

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
    // The company's names as stored (Name1, Name2): the reports print them.
    Value name1;
    Value name2;
    int currentEmployeeNumber = -9999;
    Currency aveCostCurr;
    Currency aveCostPlan;
};

// The company on whose row `companies` stands (number, names, average costs), with no
// current employee.
ReportCompany ReportCompanyOf(const Recordset &companies);
// The current company and employee as CompanySet and EmployeeSet stand.
ReportCompany CurrentReportCompany();

// Where the fields the report values read stand in a set of the report query's rows,
// for one year, found once for the set.
struct ReportRowFields {
    ReportRowFields(const Recordset &rows, bool bCurr);
    int salesperson, useOptionalCalc;
    VehicleYearFields vehicle;
};

// The report values of the row on which `rows` stands (a row of the report query:
// Employee's and CVehicle's fields), for the current year when bCurr, else the
// planning year. bFed selects the federal or Quebec report at the caller's side and
// changes no value. Failures: "PrintReports.CalcTBVars"; the values computed so far
// are returned.
TBVars CalcTBVars(const Recordset &rows, bool bFed, bool bCurr, const ReportCompany &company);
// The same, reading the row by the positions of `fields` (found for `rows` and bCurr).
TBVars CalcTBVars(const Recordset &rows, const ReportRowFields &fields, bool bFed, bool bCurr,
                  const ReportCompany &company);
