#pragma once

#include "Currency.h"

#include <QList>
#include <QString>
#include <functional>

class Recordset;
struct ReportCompany;

// One employee of the taxable benefits summary: its federal and, for a Quebec
// employee, Quebec benefit for the year, summed over its vehicles (TBTotal).
struct SummaryRow {
    int employeeNumber = 0;
    QString name;
    QString fileNumber;
    QString prov;
    QString department;
    bool quebec = false; // Prov is "QC": the Quebec amount is printed
    Currency federal;
    Currency quebecAmount;
};

struct SummaryReportRows {
    // Any row is a Quebec employee's: the report has the Quebec column.
    bool quebecColumns = false;
    // One per run of adjacent rows of one employee, in the rows' order.
    QList<SummaryRow> employees;
    Currency federalTotal;
    Currency quebecTotal;
};

// The summary's employees and company totals for the year (bCurr: 2001, else 2002)
// from all of `rows` (the report query's rows).
SummaryReportRows SummaryRows(Recordset &rows, bool bCurr, const ReportCompany &company);
// The same rows handed to `each` one at a time, none kept (the result's employees stay
// empty): a report of many employees is drawn or written without holding all of them.
SummaryReportRows EachSummaryRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                    const std::function<void(const SummaryRow &)> &each);
