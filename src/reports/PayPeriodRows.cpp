/*
 * Turns the report query's rows into one benefits row per employee, plus company totals.
 * EachPayPeriodRow looks up the field positions once, then lets ForEachEmployeeRun call `row` for
 * each record and `finish` at the end of each employee's run. `row` takes the texts and counts
 * from the latest record and adds up the benefits. `finish` works out the per-pay amounts, adds to
 * the totals, hands the employee to `each` and resets it. PayPeriodRows keeps every employee in a
 * list.
 */
#include "PayPeriodRows.h"

#include "CompanyReportPage.h"
#include "EmployeeRuns.h"
#include "NumberFunctions.h"
#include "Recordset.h"
#include "ReportValues.h"
#include "TextFunctions.h"

#include <cstdint>

Currency PerPay(Currency total, Currency included, std::int16_t remaining)
{
    // Zero and negative remaining periods both give 0, so there is no division by zero.
    if (remaining < 1)
        return Currency();
    // Worked in double: a total of 1200, 300 included and 6 periods remaining give 150.
    return Currency::fromDouble((total - included).toDouble() / remaining);
}

PayPeriodReportRows EachPayPeriodRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                    const std::function<void(const PayPeriodRow &)> &each)
{
    PayPeriodReportRows report;
    // The suffix picks the year's fields, for example "TBIncludedCur" or "TBIncludedPlan".
    const QString year = bCurr ? QStringLiteral("Cur") : QStringLiteral("Plan");
    PayPeriodTotals &totals = report.totals;

    PayPeriodRow employee;
    const ReportRowFields fields(rows, bCurr);
    const int payPeriods = rows.PositionOf(QStringLiteral("PayPeriods"));
    const int periodsToDate = rows.PositionOf(QStringLiteral("PayPeriodsToDate") + year);
    const int included = rows.PositionOf(QStringLiteral("TBIncluded") + year);
    const int includedQ = rows.PositionOf(QStringLiteral("TBIncludedQ") + year);
    const auto finish = [&] {
        // For example, 26 pay periods with 10 to date leave 16.
        const auto remaining = std::int16_t(employee.payPeriods - employee.periodsToDate);
        employee.federalPerPay = PerPay(employee.federalTotal, employee.federalIncluded, remaining);
        employee.quebecPerPay =
            employee.quebec ? PerPay(employee.quebecTotal, employee.quebecIncluded, remaining) : Currency();
        // The totals add unrounded amounts, so a total can differ from the sum of the printed
        // whole dollars.
        totals.federalIncluded += employee.federalIncluded;
        totals.quebecIncluded += employee.quebecIncluded;
        totals.federalTotal += employee.federalTotal;
        totals.quebecTotal += employee.quebecTotal;
        totals.federalPerPay += employee.federalPerPay;
        totals.quebecPerPay += employee.quebecPerPay;
        // `each` may be empty; the totals are gathered anyway.
        if (each)
            each(employee);
        // The reset matters because the benefit totals use +=; without it the next employee would
        // start from this one's sums.
        employee = PayPeriodRow();
    };
    const auto row = [&](const ReportEmployee &e) {
        // The texts and pay figures come from the employee's latest row.
        SetEmployee(employee, e);
        employee.quebec = IsQuebecProv(e.prov);
        // Once any employee is from Quebec, the flag stays set.
        report.quebecColumns = report.quebecColumns || employee.quebec;
        employee.payPeriods = CIntX(rows.field(payPeriods));
        employee.periodsToDate = CIntX(rows.field(periodsToDate));
        employee.federalIncluded = CCurX(rows.field(included));
        employee.quebecIncluded = employee.quebec ? CCurX(rows.field(includedQ)) : Currency();
        // The benefits are summed over every record of the employee's run, while the other fields
        // keep only the last record's values.
        if (employee.quebec)
            employee.quebecTotal += CalcTBVars(rows, fields, false, bCurr, company).TBTotal;
        employee.federalTotal += CalcTBVars(rows, fields, true, bCurr, company).TBTotal;
    };
    ForEachEmployeeRun(rows, row, finish);
    return report;
}

PayPeriodReportRows PayPeriodRows(Recordset &rows, bool bCurr, const ReportCompany &company)
{
    QList<PayPeriodRow> employees;
    // Each employee is copied into the list as it is finished, in the rows' order.
    PayPeriodReportRows report = EachPayPeriodRow(rows, bCurr, company, [&](const PayPeriodRow &employee) { employees.append(employee); });
    report.employees = std::move(employees);
    return report;
}
