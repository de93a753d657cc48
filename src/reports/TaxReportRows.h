#pragma once

#include "Currency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class Recordset;
struct ReportCompany;

// One employee of the remittable GST/HST or QST report: the standby charge and the
// operating cost benefit before reimbursements, summed over the employee's vehicles,
// and the tax included in each, rounded once per employee to whole dollars.
struct TaxReportRow {
    int employeeNumber = 0;
    QString name;
    QString fileNumber;
    QString prov;
    QString department;
    Currency standbyCharge;
    Currency operatingCost;
    Currency standbyTax;
    Currency operatingTax;
    Currency totalTax;
};

struct TaxReportTotals {
    Currency standbyCharge;
    Currency operatingCost;
    Currency standbyTax;
    Currency operatingTax;
    Currency totalTax;
};

struct TaxReportRows {
    // One per run of adjacent rows of one employee, in the rows' order.
    QList<TaxReportRow> employees;
    TaxReportTotals totals;
};

// The tax included in an amount: GST/HST (bGST) at the harmonized or the other
// provinces' fraction by `prov`, else QST; rounded to whole dollars, halves to even.
Currency TaxIncludedInStandby(Currency standbyCharge, bool bGST, const QString &prov);
Currency TaxIncludedInOperating(Currency operatingCost, bool bGST, const QString &prov);

// Whether a province is harmonized (HST), from the rate file, read once per province
// for the life of the value: a report's rows ask it once per employee.
class HarmonizedProvinces {
  public:
    bool operator()(const QString &prov);

  private:
    QHash<QString, bool> m_known;
};
// The same taxes, for a province whose harmonized flag the caller has.
Currency TaxInStandby(Currency standbyCharge, bool bGST, bool harmonized);
Currency TaxInOperating(Currency operatingCost, bool bGST, bool harmonized);

// The report's employees and company totals for the year (bCurr: 2001, else 2002) from
// all of `rows` (the report query's rows; for QST, the Quebec selection).
TaxReportRows TaxRows(Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company);
// The same rows handed to `each` one at a time, none kept (the result's employees stay
// empty): a report of many employees is drawn or written without holding all of them.
TaxReportRows EachTaxRow(Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company,
                    const std::function<void(const TaxReportRow &)> &each);
