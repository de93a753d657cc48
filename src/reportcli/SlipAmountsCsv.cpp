/*
 * Writes the slip amounts report as CSV: one header, then one line per employee built by the line
 * lambda. Its Quebec cells stay empty unless the row's quebec flag is set. The rows are either
 * streamed employee by employee or, for the cost sort, gathered whole first.
 */
#include "SlipAmountsCsv.h"

#include "CliReportTable.h"
#include "SlipAmountRows.h"

namespace {

QString QuebecMoney(bool quebec, Currency amount)
{
    return quebec ? CsvMoney(amount) : QString();
}

} // namespace

void SlipAmountsCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    table.header =
        CsvHeader({CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal taxable benefit (T4 code 34)")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec taxable benefit (RL-1 boxes A and W)")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "GST/HST remitted")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "QST remitted")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal included to date")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal per remaining pay period")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec included to date")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec per remaining pay period")),
                   CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Method"))});
    const auto line = [&](const SlipAmountRow &line) {
        table.append(CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
                     << CsvYear(context) << CsvMoney(line.federal) << QuebecMoney(line.quebec, line.quebecAmount)
                     << CsvMoney(line.gst) << QuebecMoney(line.quebec, line.qst) << CsvMoney(line.federalIncluded)
                     << CsvMoney(line.federalPerPay) << QuebecMoney(line.quebec, line.quebecIncluded)
                     << QuebecMoney(line.quebec, line.quebecPerPay) << BenefitMethodText(line.method));
    };
    // Every order but the cost order keeps an employee's rows together: its line is
    // written as they end, none kept.
    if (context.choices.sort != ReportSort::Cost) {
        // Relies on each employee's rows being adjacent, so a line is written as soon as its rows
        // end and no employee is held in memory.
        EachAdjacentSlipAmountRow(rows, context.bCurr, context.company, line);
        return;
    }
    // Under the cost sort an employee's rows may lie apart, so all employees are gathered before
    // any line is written.
    for (const SlipAmountRow &employee : SlipAmountRows(rows, context.bCurr, context.company).employees)
        line(employee);
}
