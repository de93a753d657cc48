#include "SlipAmountsCsv.h"

#include "CliReportTable.h"
#include "SlipAmountRows.h"

namespace {

QString QuebecMoney(bool quebec, Currency amount)
{
    return quebec ? CsvMoney(amount) : QString();
}

} // namespace

CsvTable SlipAmountsCsv(Recordset &rows, const CsvContext &context)
{
    CsvTable table;
    table.header = CsvHeader({QStringLiteral("Federal taxable benefit (T4 code 34)"),
                              QStringLiteral("Quebec taxable benefit (RL-1 boxes A and W)"),
                              QStringLiteral("GST/HST remitted"), QStringLiteral("QST remitted"),
                              QStringLiteral("Federal included to date"),
                              QStringLiteral("Federal per remaining pay period"),
                              QStringLiteral("Quebec included to date"),
                              QStringLiteral("Quebec per remaining pay period"), QStringLiteral("Method")});
    for (const SlipAmountRow &line : SlipAmountRows(rows, context.bCurr, context.company).employees) {
        table.append(CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov,
                                     line.department)
                          << CsvYear(context) << CsvMoney(line.federal) << QuebecMoney(line.quebec, line.quebecAmount)
                          << CsvMoney(line.gst) << QuebecMoney(line.quebec, line.qst) << CsvMoney(line.federalIncluded)
                          << CsvMoney(line.federalPerPay) << QuebecMoney(line.quebec, line.quebecIncluded)
                          << QuebecMoney(line.quebec, line.quebecPerPay) << BenefitMethodText(line.method));
    }
    return table;
}
