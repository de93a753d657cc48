/*
 * Turns the rows of the summary, employee list, pay-period and tax reports into CSV tables. Each
 * function sets its header and then hands rows to table.append. The list writes one row per
 * vehicle row, as EachEmployeeListRow gives them. The others go through EachEmployeeRow, which
 * streams rows straight from the report's row function unless the run is sorted by cost. In that
 * case it collects the rows and merges each employee's runs with OnePerEmployee and a
 * report-specific add function. Money goes through CsvMoney, and Quebec columns stay empty for
 * employees without a Quebec benefit.
 */
#include "CompanyReportCsv.h"

#include "CliReportTable.h"
#include "EmployeeListRows.h"
#include "PayPeriodRows.h"
#include "ReportValues.h"
#include "SummaryRows.h"
#include "TaxReportRows.h"

#include <QHash>

namespace {

// Gives an empty column rather than "0.00" for an employee without a Quebec benefit, as the pages
// leave that amount blank.
QString QuebecMoney(bool quebec, Currency amount)
{
    return quebec ? CsvMoney(amount) : QString();
}

// Under the cost order a report prints an employee once per run of adjacent vehicles;
// its CSV has one row per employee: each later run is added into the employee's first
// with `add`, in the order of the employees' first runs.
template <class Row, class Add> QList<Row> OnePerEmployee(const QList<Row> &runs, Add add)
{
    QList<Row> rows;
    // Maps an employee number to the index of that employee's row in `rows`.
    QHash<int, qsizetype> first;
    for (const Row &run : runs) {
        const auto found = first.constFind(run.employeeNumber);
        if (found == first.cend()) {
            first.insert(run.employeeNumber, rows.size());
            rows.append(run);
        } else {
            // Example: runs for employees 5, 7 and 5 give two rows, 5 then 7, with the second run
            // of 5 added into the first.
            add(rows[*found], run);
        }
    }
    return rows;
}

// Hands `each` the CSV's rows, one per employee. Every order but the cost order keeps
// an employee's rows together, one run each: `each` gets the runs from `source` as they
// come, none kept. Under the cost order, the runs `collect` gives are added up by
// OnePerEmployee first.
template <class Row, class Source, class Collect, class Add, class Each>
void EachEmployeeRow(const CsvContext &context, Source source, Collect collect, Add add, Each each)
{
    if (context.choices.sort != ReportSort::Cost) {
        // Rows reach `each` as the source produces them; no list of the whole run is built.
        source(std::function<void(const Row &)>(each));
        return;
    }
    // Under the cost order, collect() builds the whole list first, because an employee's runs need
    // not be adjacent there.
    for (const Row &row : OnePerEmployee(collect(), add))
        each(row);
}

// The remaining periods share what remains of the employee's whole benefit.
void AddPayPeriodRun(PayPeriodRow &row, const PayPeriodRow &run)
{
    // The periods not yet paid come from the first run's counts: 26 periods with 20 to date leave
    // 6 to share the summed total.
    const auto remaining = std::int16_t(row.payPeriods - row.periodsToDate);
    row.federalTotal += run.federalTotal;
    // The per-pay amount is recomputed from the summed total rather than added up, so it divides
    // what remains of the whole benefit.
    row.federalPerPay = PerPay(row.federalTotal, row.federalIncluded, remaining);
    // The Quebec flag is the first run's; for a row without it, the Quebec figures are left as
    // they are.
    if (row.quebec) {
        row.quebecTotal += run.quebecTotal;
        row.quebecPerPay = PerPay(row.quebecTotal, row.quebecIncluded, remaining);
    }
}

// The tax is worked out on the employee's sums, as for an employee printed once.
void AddTaxRun(TaxReportRow &row, const TaxReportRow &run, bool bGST)
{
    row.standbyCharge += run.standbyCharge;
    row.operatingCost += run.operatingCost;
    // The tax is derived from the summed charge and cost, not added up from each run's tax.
    row.standbyTax = TaxIncludedInStandby(row.standbyCharge, bGST, row.prov);
    row.operatingTax = TaxIncludedInOperating(row.operatingCost, bGST, row.prov);
    row.totalTax = row.standbyTax + row.operatingTax;
}

} // namespace

void SummaryCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    // The header is set before any row is appended, because a table written to a file sends the
    // header out with its first row.
    table.header = CsvHeader({CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal benefit")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec benefit"))});
    EachEmployeeRow<SummaryRow>(
        context, [&](const auto &each) { EachSummaryRow(rows, context.bCurr, context.company, each); },
        [&] { return SummaryRows(rows, context.bCurr, context.company).employees; },
        [](SummaryRow &row, const SummaryRow &run) {
            // Summary runs merge by plain addition, since no figure here is derived from another.
            row.federal += run.federal;
            row.quebecAmount += run.quebecAmount;
        },
        [&](const SummaryRow &line) {
            table.append(
                CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
                << CsvYear(context) << CsvMoney(line.federal) << QuebecMoney(line.quebec, line.quebecAmount));
        });
}

void EmployeeListCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    table.header = CsvHeader({CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Vehicle")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Cost including taxes")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Days available")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Total km")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Personal km")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Standby charge reimbursements")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Operating cost reimbursements")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Actual operating cost"))});
    // No merging here: the list's CSV keeps one row per vehicle row, as the employee list prints
    // it.
    EachEmployeeListRow(rows, context.bCurr, context.company, [&](const EmployeeListRow &line) {
        table.append(CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
                     << CsvYear(context) << line.description << CsvMoney(line.cost)
                     << QString::number(line.daysAvailable) << QString::number(line.totalKm)
                     << QString::number(line.personalKm) << CsvMoney(line.sbcReimb) << CsvMoney(line.opCostReimb)
                     << CsvMoney(line.actualCost));
    });
}

void PayPeriodCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    table.header =
        CsvHeader({CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Pay periods")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Pay periods to date")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal year total")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal included to date")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal per remaining pay period")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec year total")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec included to date")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec per remaining pay period")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal per remaining pay period (unrounded)")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec per remaining pay period (unrounded)"))});
    // The two unrounded columns apply CsvAmount to the same per-pay values that the rounded
    // columns pass through CsvMoney, so the cents dropped by rounding stay visible.
    EachEmployeeRow<PayPeriodRow>(
        context, [&](const auto &each) { EachPayPeriodRow(rows, context.bCurr, context.company, each); },
        [&] { return PayPeriodRows(rows, context.bCurr, context.company).employees; }, AddPayPeriodRun,
        [&](const PayPeriodRow &line) {
            table.append(
                CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
                << CsvYear(context) << QString::number(line.payPeriods) << QString::number(line.periodsToDate)
                << CsvMoney(line.federalTotal) << CsvMoney(line.federalIncluded) << CsvMoney(line.federalPerPay)
                << QuebecMoney(line.quebec, line.quebecTotal) << QuebecMoney(line.quebec, line.quebecIncluded)
                << QuebecMoney(line.quebec, line.quebecPerPay) << CsvAmount(line.federalPerPay)
                << (line.quebec ? CsvAmount(line.quebecPerPay) : QString()));
        });
}

void TaxCsv(Recordset &rows, const CsvContext &context, bool bGST, CsvTable &table)
{
    table.header = CsvHeader({CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Standby charge")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Operating cost benefit")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Tax in standby charge")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Tax in operating cost benefit")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Total tax")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Tax"))});
    // GST/HST and QST share one header, so this column names the tax that the rows hold.
    const QString tax = bGST ? QStringLiteral("GST/HST") : QStringLiteral("QST");
    // bGST is captured by value in the add function, so each merge works out the tax that this run
    // was asked for.
    EachEmployeeRow<TaxReportRow>(
        context, [&](const auto &each) { EachTaxRow(rows, context.bCurr, bGST, context.company, each); },
        [&] { return TaxRows(rows, context.bCurr, bGST, context.company).employees; },
        [bGST](TaxReportRow &row, const TaxReportRow &run) { AddTaxRun(row, run, bGST); },
        [&](const TaxReportRow &line) {
            table.append(
                CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
                << CsvYear(context) << CsvMoney(line.standbyCharge) << CsvMoney(line.operatingCost)
                << CsvMoney(line.standbyTax) << CsvMoney(line.operatingTax) << CsvMoney(line.totalTax) << tax);
        });
}
