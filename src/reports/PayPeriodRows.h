#pragma once

#include "Currency.h"

#include <QList>
#include <QString>
#include <functional>
#include <cstdint>

class Recordset;
struct ReportCompany;

// One employee of the benefits per pay period report: the year's benefit, what was
// already included in pay, and what remains per remaining pay period, federal and,
// for a Quebec employee, Quebec. Amounts unrounded (the report prints whole dollars).
struct PayPeriodRow {
    int employeeNumber = 0;
    QString name;
    QString fileNumber;
    QString prov;
    QString department;
    bool quebec = false; // Prov is "QC": the Quebec amounts are printed
    int payPeriods = 0;
    int periodsToDate = 0;
    Currency federalTotal;
    Currency federalIncluded;
    Currency federalPerPay; // (total - included) / remaining periods; 0 when none remain
    Currency quebecTotal;
    Currency quebecIncluded;
    Currency quebecPerPay;
};

struct PayPeriodTotals {
    Currency federalTotal;
    Currency federalIncluded;
    Currency federalPerPay; // the sum of the unrounded per-pay amounts
    Currency quebecTotal;
    Currency quebecIncluded;
    Currency quebecPerPay;
};

struct PayPeriodReportRows {
    // Any row is a Quebec employee's: the report has the Quebec columns.
    bool quebecColumns = false;
    // One per run of adjacent rows of one employee, in the rows' order.
    QList<PayPeriodRow> employees;
    PayPeriodTotals totals;
};

// The report's employees and company totals for the year (bCurr: 2001, else 2002) from
// all of `rows` (the report query's rows). Benefits from CalcTBVars; pay periods, periods
// to date and amounts included from the employee's own fields.
PayPeriodReportRows PayPeriodRows(Recordset &rows, bool bCurr, const ReportCompany &company);
// The same rows handed to `each` one at a time, none kept (the result's employees stay
// empty): a report of many employees is drawn or written without holding all of them.
PayPeriodReportRows EachPayPeriodRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                    const std::function<void(const PayPeriodRow &)> &each);

// What remains of the year's benefit after the amount included, spread over the
// remaining periods, unrounded; 0 when no period remains. Negative when more was included.
Currency PerPay(Currency total, Currency included, std::int16_t remaining);
