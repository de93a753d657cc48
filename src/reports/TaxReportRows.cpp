#include "TaxReportRows.h"

#include "NumberFunctions.h"
#include "ProvinceRates.h"
#include "Recordset.h"
#include "ReportValues.h"
#include "TextFunctions.h"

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

} // namespace

Currency TaxIncludedInStandby(Currency standbyCharge, bool bGST, const QString &prov)
{
    const float fraction = !bGST ? QstStandby : IsHSTProv(prov) ? HarmonizedStandby : GstStandby;
    return Currency::fromDouble(standbyCharge.toDouble() * double(fraction)).roundedToDollars();
}

Currency TaxIncludedInOperating(Currency operatingCost, bool bGST, const QString &prov)
{
    const std::int64_t fraction = !bGST ? QstOperating : IsHSTProv(prov) ? HarmonizedOperating : GstOperating;
    return Currency::fromRaw(DivideHalfEven(operatingCost.raw() * fraction, Currency::Scale)).roundedToDollars();
}

TaxReportRows TaxRows(Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company)
{
    TaxReportRows report;
    if (rows.RecordCount() == 0)
        return report;
    TaxReportTotals &totals = report.totals;

    TaxReportRow employee;
    bool open = false;
    // The tax is worked out on the employee's sums over all its vehicles, rounded once.
    const auto finish = [&] {
        employee.standbyTax = TaxIncludedInStandby(employee.standbyCharge, bGST, employee.prov);
        employee.operatingTax = TaxIncludedInOperating(employee.operatingCost, bGST, employee.prov);
        employee.totalTax = employee.standbyTax + employee.operatingTax;
        totals.standbyCharge += employee.standbyCharge;
        totals.operatingCost += employee.operatingCost;
        totals.standbyTax += employee.standbyTax;
        totals.operatingTax += employee.operatingTax;
        totals.totalTax += employee.totalTax;
        report.employees.append(employee);
    };

    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const int number = CLngX(rows.field(QStringLiteral("Employee.EmployeeNumber")));
        if (open && number != employee.employeeNumber) {
            finish();
            employee = TaxReportRow();
        }
        open = true;
        employee.employeeNumber = number;
        employee.name = CStrX(rows.field(QStringLiteral("Name")));
        employee.fileNumber = CStrX(rows.field(QStringLiteral("FileNumber")));
        employee.prov = CStrX(rows.field(QStringLiteral("Prov")));
        employee.department = CStrX(rows.field(QStringLiteral("Department")));
        const TBVars values = CalcTBVars(rows, bGST, bCurr, company);
        employee.standbyCharge += values.SBCGross;
        employee.operatingCost += values.OpCostGross;
    }
    finish();
    return report;
}
