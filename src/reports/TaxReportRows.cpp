/*
 * Works out, for each run of adjacent rows of one employee, the standby charge and operating cost
 * benefit before reimbursements, summed over the run, together with the tax included in each. The
 * tax is GST at the harmonized or the ordinary fraction by the employee's province, or QST.
 * Standby tax multiplies by a float fraction. Operating tax multiplies the raw amount by a
 * fraction in ten-thousandths and divides half-even by Currency::Scale. Both are then rounded to
 * dollars. EachTaxRow streams the employees to a callback while summing company totals, and
 * TaxRows collects them into a list.
 */
#include "TaxReportRows.h"

#include "EmployeeRuns.h"
#include "NumberFunctions.h"
#include "ProvinceRates.h"
#include "Recordset.h"
#include "ReportValues.h"
#include "TextFunctions.h"

#include <QHash>

namespace {

// The fractions of tax included in a tax-included amount. Those on the standby charge
// are single-precision values; those on the operating cost benefit exact decimals, in
// ten-thousandths.
constexpr float HarmonizedStandby = 0.12280702f;   // 14 / 114
constexpr float GstStandby = 0.056603774f;         // 6 / 106
constexpr float QstStandby = 0.069767445f;         // 7.5 / 107.5
constexpr std::int64_t HarmonizedOperating = 1100; // 0.11
constexpr std::int64_t GstOperating = 500;         // 0.05
constexpr std::int64_t QstOperating = 570;         // 0.057

// The float fraction is widened to double before the multiply. For example, 1,140.00 at the
// harmonized fraction gives about 140.00, and then 140 after rounding.
Currency StandbyTax(Currency standbyCharge, bool bGST, bool harmonized)
{
    // QST takes no notice of harmonized.
    const float fraction = !bGST ? QstStandby : harmonized ? HarmonizedStandby : GstStandby;
    return Currency::fromDouble(standbyCharge.toDouble() * double(fraction)).roundedToDollars();
}

Currency OperatingTax(Currency operatingCost, bool bGST, bool harmonized)
{
    const std::int64_t fraction = !bGST ? QstOperating : harmonized ? HarmonizedOperating : GstOperating;
    // Halving ties are sent to the even neighbour before the result is rounded to whole dollars.
    return Currency::fromRaw(DivideHalfEven(operatingCost.raw() * fraction, Currency::Scale)).roundedToDollars();
}

} // namespace

Currency TaxIncludedInStandby(Currency standbyCharge, bool bGST, const QString &prov)
{
    // The province is looked up only for GST/HST. A QST call never reads the rate file.
    return StandbyTax(standbyCharge, bGST, bGST && IsHSTProv(prov));
}

Currency TaxIncludedInOperating(Currency operatingCost, bool bGST, const QString &prov)
{
    return OperatingTax(operatingCost, bGST, bGST && IsHSTProv(prov));
}

bool HarmonizedProvinces::operator()(const QString &prov)
{
    const auto found = m_known.constFind(prov);
    // The first question for a province calls IsHSTProv and stores the answer. Later ones return
    // the stored value, and insert hands back an iterator to the value just stored.
    return found != m_known.cend() ? *found : *m_known.insert(prov, IsHSTProv(prov));
}

Currency TaxInStandby(Currency standbyCharge, bool bGST, bool harmonized)
{
    // A true harmonized flag is dropped for QST, so the caller need not test bGST itself.
    return StandbyTax(standbyCharge, bGST, bGST && harmonized);
}

Currency TaxInOperating(Currency operatingCost, bool bGST, bool harmonized)
{
    return OperatingTax(operatingCost, bGST, bGST && harmonized);
}

TaxReportRows EachTaxRow(Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company,
                    const std::function<void(const TaxReportRow &)> &each)
{
    TaxReportRows report;
    TaxReportTotals &totals = report.totals;

    // The cache lasts only for this one pass over the rows.
    HarmonizedProvinces isHarmonized;

    TaxReportRow employee;
    // The field bindings are built once for the whole recordset rather than per row.
    const ReportRowFields fields(rows, bCurr);
    // The tax is worked out on the employee's sums over all its vehicles, rounded once.
    const auto finish = [&] {
        const bool hst = bGST && isHarmonized(employee.prov);
        employee.standbyTax = StandbyTax(employee.standbyCharge, bGST, hst);
        employee.operatingTax = OperatingTax(employee.operatingCost, bGST, hst);
        employee.totalTax = employee.standbyTax + employee.operatingTax;
        totals.standbyCharge += employee.standbyCharge;
        totals.operatingCost += employee.operatingCost;
        totals.standbyTax += employee.standbyTax;
        totals.operatingTax += employee.operatingTax;
        totals.totalTax += employee.totalTax;
        // The totals are gathered even when no callback is given.
        if (each)
            each(employee);
        // The reset keeps the next employee's sums from starting at this one's.
        employee = TaxReportRow();
    };
    const auto row = [&](const ReportEmployee &e) {
        SetEmployee(employee, e);
        const TBVars values = CalcTBVars(rows, fields, bGST, bCurr, company);
        // The gross amounts are summed here, and the tax is left to finish.
        employee.standbyCharge += values.SBCGross;
        employee.operatingCost += values.OpCostGross;
    };
    ForEachEmployeeRun(rows, row, finish);
    return report;
}

TaxReportRows TaxRows(Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company)
{
    QList<TaxReportRow> employees;
    // Collects each employee that EachTaxRow hands over, because EachTaxRow itself leaves
    // report.employees empty.
    TaxReportRows report = EachTaxRow(rows, bCurr, bGST, company, [&](const TaxReportRow &employee) { employees.append(employee); });
    report.employees = std::move(employees);
    return report;
}
