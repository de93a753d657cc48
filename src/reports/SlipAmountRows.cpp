/*
 * Adds up the report rows into one slip-amount line per employee. AddRows walks the rows and asks
 * a callback for the employee's running sums. SlipAmountRows keeps every employee's sums keyed by
 * number, so scattered rows still meet. EachAdjacentSlipAmountRow keeps only the current employee,
 * hands each one on as its rows end, and stops once an employee comes back. Finish rounds the sums
 * into the row, and AddToTotals adds it to the totals.
 */
#include "SlipAmountRows.h"

#include <QCoreApplication>

#include "CompanyReportPage.h"
#include "EmployeeRuns.h"
#include "NumberFunctions.h"
#include "PayPeriodRows.h"
#include "Recordset.h"
#include "ReportValues.h"
#include "TaxReportRows.h"

#include <QHash>
#include <QSet>

namespace {

// An employee's sums over its vehicles, as the summary, the pay-period and the
// remittance reports add them up before rounding.
struct EmployeeSums {
    // Each of the employee's rows overwrites the texts and included amounts, so the last row's
    // values remain.
    SlipAmountRow row;
    Currency benefit; // TBTotal
    Currency standbyCharge;
    Currency operatingCost;
    int payPeriods = 0;
    int periodsToDate = 0;
    // These are set when any vehicle used the regular or the optional calculation, and Finish
    // turns the pair into the method.
    bool regular = false;
    bool optional = false;
};

Currency Cents(Currency amount)
{
    return RoundCur(Value(amount));
}

void Finish(EmployeeSums &sums, HarmonizedProvinces &harmonized)
{
    SlipAmountRow &row = sums.row;
    // Pay periods left in the year: 26 periods with 10 to date leaves 16 for PerPay.
    const auto remaining = std::int16_t(sums.payPeriods - sums.periodsToDate);
    row.federal = sums.benefit.roundedToDollars();
    // PerPay receives the included amount before the next line rounds it to the cent.
    row.federalPerPay = Cents(PerPay(sums.benefit, row.federalIncluded, remaining));
    row.federalIncluded = Cents(row.federalIncluded);
    const bool hst = harmonized(row.prov);
    row.gst = TaxInStandby(sums.standbyCharge, true, hst) + TaxInOperating(sums.operatingCost, true, hst);
    if (row.quebec) {
        // The RL-1 amount copies the federal whole-dollar figure instead of being summed
        // separately.
        row.quebecAmount = row.federal;
        row.quebecPerPay = Cents(PerPay(sums.benefit, row.quebecIncluded, remaining));
        row.quebecIncluded = Cents(row.quebecIncluded);
        row.qst = TaxInStandby(sums.standbyCharge, false, false) + TaxInOperating(sums.operatingCost, false, false);
    }
    // Both flags set, with one vehicle on each calculation, gives Mixed.
    row.method = sums.optional && sums.regular ? BenefitMethod::Mixed
                 : sums.optional               ? BenefitMethod::Optional
                                               : BenefitMethod::Regular;
}

void AddToTotals(SlipAmountTotals &totals, const SlipAmountRow &row)
{
    totals.federal += row.federal;
    totals.quebecAmount += row.quebecAmount;
    totals.gst += row.gst;
    totals.qst += row.qst;
    totals.federalIncluded += row.federalIncluded;
    totals.federalPerPay += row.federalPerPay;
    totals.quebecIncluded += row.quebecIncluded;
    totals.quebecPerPay += row.quebecPerPay;
}

} // namespace

namespace {

// Walks `rows` from the first to the last, adding each row into its employee's sums
// found by `sumsOf` (given the employee's number and whether the row is its first).
template <class SumsOf> void AddRows(Recordset &rows, bool bCurr, const ReportCompany &company, SumsOf sumsOf)
{
    // With no rows there is nothing to move to, and the sums callback is never called.
    if (rows.RecordCount() == 0)
        return;
    const QString year = bCurr ? QStringLiteral("Cur") : QStringLiteral("Plan");
    const ReportEmployeeFields employeeFields(rows);
    const ReportRowFields fields(rows, bCurr);
    const int payPeriods = rows.PositionOf(QStringLiteral("PayPeriods"));
    const int periodsToDate = rows.PositionOf(QStringLiteral("PayPeriodsToDate") + year);
    const int included = rows.PositionOf(QStringLiteral("TBIncluded") + year);
    const int includedQ = rows.PositionOf(QStringLiteral("TBIncludedQ") + year);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const ReportEmployee e = ReadReportEmployee(rows, employeeFields);
        EmployeeSums *found = sumsOf(e.number);
        // A null from the callback stops the walk at this row; EachAdjacentSlipAmountRow uses this
        // to give up on rows that are not adjacent.
        if (!found)
            return;
        EmployeeSums &sums = *found;
        // The texts and pay figures come from the employee's latest row, as on the
        // pay-period report.
        SetEmployee(sums.row, e);
        sums.row.quebec = IsQuebecProv(e.prov);
        sums.payPeriods = CIntX(rows.field(payPeriods));
        sums.periodsToDate = CIntX(rows.field(periodsToDate));
        sums.row.federalIncluded = CCurX(rows.field(included));
        sums.row.quebecIncluded = sums.row.quebec ? CCurX(rows.field(includedQ)) : Currency();
        // The federal and the Quebec values of a row are the same.
        const TBVars values = CalcTBVars(rows, fields, true, bCurr, company);
        sums.benefit += values.TBTotal;
        sums.standbyCharge += values.SBCGross;
        sums.operatingCost += values.OpCostGross;
        sums.optional = sums.optional || values.OptionalCalcUsed;
        sums.regular = sums.regular || !values.OptionalCalcUsed;
    }
}

} // namespace

SlipAmountReportRows SlipAmountRows(Recordset &rows, bool bCurr, const ReportCompany &company)
{
    QList<EmployeeSums> employees;
    QHash<int, qsizetype> found;
    // The returned pointer is used only until the next call, since appending may move the list's
    // elements.
    AddRows(rows, bCurr, company, [&](int number) {
        auto at = found.constFind(number);
        if (at == found.cend()) {
            at = found.insert(number, employees.size());
            employees.append(EmployeeSums());
        }
        return &employees[*at];
    });
    SlipAmountReportRows report;
    HarmonizedProvinces harmonized;
    for (EmployeeSums &sums : employees) {
        Finish(sums, harmonized);
        report.quebecColumns = report.quebecColumns || sums.row.quebec;
        AddToTotals(report.totals, sums.row);
        report.employees.append(sums.row);
    }
    return report;
}

SlipAmountReportRows EachAdjacentSlipAmountRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                                               const std::function<void(const SlipAmountRow &)> &each)
{
    SlipAmountReportRows report;
    HarmonizedProvinces harmonized;
    EmployeeSums current;
    int currentNumber = 0;
    bool started = false;
    // The employees already handed on: one that comes again has rows apart.
    QSet<int> done;
    // Rounds and hands on the finished employee, records its number as done, then clears the sums
    // for the next one.
    const auto finish = [&] {
        Finish(current, harmonized);
        report.quebecColumns = report.quebecColumns || current.row.quebec;
        AddToTotals(report.totals, current.row);
        if (each)
            each(current.row);
        done.insert(currentNumber);
        current = EmployeeSums();
    };
    AddRows(rows, bCurr, company, [&](int number) -> EmployeeSums * {
        // Rows 5, 5, 7, 5 finish employee 5 at the 7 and employee 7 at the second 5. Employee 5 is
        // already done, so the walk stops with adjacent false.
        if (started && number != currentNumber) {
            finish();
            if (done.contains(number)) {
                report.adjacent = false;
                return nullptr;
            }
        }
        started = true;
        currentNumber = number;
        return &current;
    });
    // After a stop the last employee is not finished, so the totals stay partial.
    if (started && report.adjacent)
        finish();
    return report;
}

QString BenefitMethodText(BenefitMethod method)
{
    switch (method) {
    // QT_TRANSLATE_NOOP only marks the text for translation; the untranslated word is returned.
    case BenefitMethod::Optional: return QString::fromUtf8(QT_TRANSLATE_NOOP("Reports", "optional"));
    case BenefitMethod::Mixed: return QString::fromUtf8(QT_TRANSLATE_NOOP("Reports", "mixed"));
    case BenefitMethod::Regular: break;
    }
    return QString::fromUtf8(QT_TRANSLATE_NOOP("Reports", "regular"));
}
