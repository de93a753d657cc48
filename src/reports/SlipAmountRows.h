#pragma once

#include "Currency.h"

#include <QList>
#include <QString>
#include <functional>

class Recordset;
struct ReportCompany;

// What goes on each employee's T4 and RL-1 slips for the automobile benefit, one row
// per employee whatever the order of the rows (an employee whose vehicles are not
// adjacent, as under the cost order, still gets one row).

// How the operating cost benefit was worked out: the regular per-km calculation, the
// optional one (half the standby charge), or both on different vehicles.
enum class BenefitMethod { Regular, Optional, Mixed };

struct SlipAmountRow {
    int employeeNumber = 0;
    QString name;
    QString fileNumber;
    QString prov;
    QString department;
    bool quebec = false; // Prov is "QC": the Quebec amounts apply
    // The year's benefit in whole dollars, as the summary prints it: the federal one
    // for the T4 (code 34, also in box 14), the Quebec one for the RL-1 (boxes A and W).
    Currency federal;
    Currency quebecAmount;
    // The GST/HST and, for a Quebec employee, the QST the employer remits on the
    // benefit, in whole dollars, as the remittance reports print them.
    Currency gst;
    Currency qst;
    // Already included in pay, and what remains per remaining pay period (the pay-period
    // report's figure), both rounded to the cent.
    Currency federalIncluded;
    Currency federalPerPay;
    Currency quebecIncluded;
    Currency quebecPerPay;
    BenefitMethod method = BenefitMethod::Regular;
};

struct SlipAmountTotals {
    Currency federal;
    Currency quebecAmount;
    Currency gst;
    Currency qst;
    Currency federalIncluded;
    Currency federalPerPay;
    Currency quebecIncluded;
    Currency quebecPerPay;
};

struct SlipAmountReportRows {
    // Any row is a Quebec employee's: the report has the Quebec columns.
    bool quebecColumns = false;
    // One per employee, in the order of the employee's first row.
    QList<SlipAmountRow> employees;
    // The sums of the rows' amounts.
    SlipAmountTotals totals;
    // Each employee's rows are adjacent (every order but the cost order).
    bool adjacent = true;
};

// The slip amounts of every employee of `rows` (the report query's rows, every
// province) for the year (bCurr: 2001, else 2002).
SlipAmountReportRows SlipAmountRows(Recordset &rows, bool bCurr, const ReportCompany &company);
// The same rows handed to `each` one at a time as each employee's rows end, none kept
// (the result's employees stay empty), when each employee's rows are adjacent. When
// they are not (the cost order), the result says so (adjacent false) and its totals
// and rows are not to be used: SlipAmountRows then gives them.
SlipAmountReportRows EachAdjacentSlipAmountRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                                               const std::function<void(const SlipAmountRow &)> &each);

// "regular", "optional" or "mixed".
QString BenefitMethodText(BenefitMethod method);
