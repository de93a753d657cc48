#include "CompanyReportCsv.h"

#include "CliReportTable.h"
#include "EmployeeListRows.h"
#include "PayPeriodRows.h"
#include "ReportValues.h"
#include "SummaryRows.h"
#include "TaxReportRows.h"

namespace {

QString QuebecAmount(bool quebec, Currency amount)
{
    return quebec ? CsvAmount(amount) : QString();
}

} // namespace

CsvTable SummaryCsv(Recordset &rows, const CsvContext &context)
{
    CsvTable table;
    table.header = CsvHeader({QStringLiteral("Federal benefit"), QStringLiteral("Quebec benefit")});
    for (const SummaryRow &line : SummaryRows(rows, context.bCurr, context.company).employees) {
        table.rows.append(
            CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
            << CsvYear(context) << CsvAmount(line.federal) << QuebecAmount(line.quebec, line.quebecAmount));
    }
    return table;
}

CsvTable EmployeeListCsv(Recordset &rows, const CsvContext &context)
{
    CsvTable table;
    table.header = CsvHeader(
        {QStringLiteral("Vehicle"), QStringLiteral("Cost including taxes"), QStringLiteral("Days available"),
         QStringLiteral("Total km"), QStringLiteral("Personal km"), QStringLiteral("Standby charge reimbursements"),
         QStringLiteral("Operating cost reimbursements"), QStringLiteral("Actual operating cost")});
    for (const EmployeeListRow &line : EmployeeListRows(rows, context.bCurr, context.company)) {
        table.rows.append(
            CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
            << CsvYear(context) << line.description << CsvAmount(line.cost) << QString::number(line.daysAvailable)
            << QString::number(line.totalKm) << QString::number(line.personalKm) << CsvAmount(line.sbcReimb)
            << CsvAmount(line.opCostReimb) << CsvAmount(line.actualCost));
    }
    return table;
}

CsvTable PayPeriodCsv(Recordset &rows, const CsvContext &context)
{
    CsvTable table;
    table.header =
        CsvHeader({QStringLiteral("Pay periods"), QStringLiteral("Pay periods to date"),
                   QStringLiteral("Federal year total"), QStringLiteral("Federal included to date"),
                   QStringLiteral("Federal per remaining pay period"), QStringLiteral("Quebec year total"),
                   QStringLiteral("Quebec included to date"), QStringLiteral("Quebec per remaining pay period")});
    for (const PayPeriodRow &line : PayPeriodRows(rows, context.bCurr, context.company).employees) {
        table.rows.append(
            CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
            << CsvYear(context) << QString::number(line.payPeriods) << QString::number(line.periodsToDate)
            << CsvAmount(line.federalTotal) << CsvAmount(line.federalIncluded) << CsvAmount(line.federalPerPay)
            << QuebecAmount(line.quebec, line.quebecTotal) << QuebecAmount(line.quebec, line.quebecIncluded)
            << QuebecAmount(line.quebec, line.quebecPerPay));
    }
    return table;
}

CsvTable TaxCsv(Recordset &rows, const CsvContext &context, bool bGST)
{
    const QString tax = bGST ? QStringLiteral("GST/HST") : QStringLiteral("QST");
    CsvTable table;
    table.header = CsvHeader({QStringLiteral("Standby charge"), QStringLiteral("Operating cost benefit"),
                              tax + QStringLiteral(" in standby charge"),
                              tax + QStringLiteral(" in operating cost benefit"), QStringLiteral("Total ") + tax});
    for (const TaxReportRow &line : TaxRows(rows, context.bCurr, bGST, context.company).employees) {
        table.rows.append(
            CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
            << CsvYear(context) << CsvAmount(line.standbyCharge) << CsvAmount(line.operatingCost)
            << CsvAmount(line.standbyTax) << CsvAmount(line.operatingTax) << CsvAmount(line.totalTax));
    }
    return table;
}
