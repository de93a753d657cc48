#pragma once

#include "Currency.h"
#include "ReportValues.h"

#include <QString>
#include <cstdint>

class Recordset;

// What the per-employee pages print about a row's vehicle, computed once for the
// detailed computation page, the data entry form and the command's CSV alike.

// The cost the pages print for the vehicle of the row on which `rows` stands: for a
// salesperson the company's average cost of the year (bCurr: 2001, else 2002), for
// anyone else the vehicle's cost without its taxes.
Currency PageCost(const Recordset &rows, bool bCurr, const ReportCompany &company);

// What the cost is paid per: "/ Month" for a leased vehicle with cost type "M",
// "/ Period" for any other leased vehicle, empty for an owned one.
QString PeriodSuffix(const Recordset &rows);

// The figures of the detailed computation page of the row on which `rows` stands, for
// one year and the federal (bFed) or Quebec page, before they are formatted: the
// report values, the costs the standby charge is worked from, the per-km rate, and
// the year's entered figures as stored.
struct DetailFigures {
    TBVars v;
    bool leased = false;
    QString periodSuffix;
    Currency cost; // PageCost
    Currency gst;
    Currency pst;
    Currency costWithTaxes; // what the rate is applied to: a salesperson's average cost alone
    bool byTheMonth = true; // the standby charge is multiplied by the months
    Currency opCostRate;    // per personal km
    std::int16_t daysAvailable = 0;
    std::int32_t totalKm = 0;
    std::int32_t personalKm = 0;
    Currency sbcReimb;
    Currency opCostReimb;
    Currency actualCost;
};
DetailFigures ReadDetailFigures(const Recordset &rows, bool bFed, bool bCurr, const ReportCompany &company);
