#include "CliReportTable.h"

#include "ReportValues.h"
#include "TBSummaryLines.h"
#include "TBSummaryReport.h"

namespace {

QString YearText(bool bCurr)
{
    return bCurr ? QStringLiteral("2001") : QStringLiteral("2002");
}

// The summary's employee lines; the Quebec amount only for Quebec employees, as printed.
CsvTable SummaryCsv(Recordset &rows, const CsvContext &context)
{
    CsvTable table;
    table.header = CsvLeadingHeader() << QStringLiteral("Year") << QStringLiteral("Federal benefit")
                                      << QStringLiteral("Quebec benefit");
    for (const TBSummaryLine &line : TBSummaryRows(rows, context.bCurr, context.company)) {
        table.rows.append(
            CsvLeading(context, line.employeeNumber, line.fileNumber, line.name, line.prov, line.department)
            << YearText(context.bCurr) << CsvAmount(line.federal)
            << (line.inQuebec() ? CsvAmount(line.quebec) : QString()));
    }
    return table;
}

const QList<CliReport> &Reports()
{
    static const QList<CliReport> reports = [] {
        QList<CliReport> list;
        list.append({QStringLiteral("summary"), CompanyReport::TBSummary, false, PrintTBSummaryReport, SummaryCsv});
        list.append({QStringLiteral("list"), CompanyReport::EmployeeList, false, {}, {}});
        list.append({QStringLiteral("pay-period"), CompanyReport::PayPeriod, false, {}, {}});
        list.append({QStringLiteral("gst"), CompanyReport::RemittableGST, false, {}, {}});
        list.append({QStringLiteral("qst"), CompanyReport::RemittableQST, true, {}, {}});
        list.append({QStringLiteral("detail"), std::nullopt, false, {}, {}});
        list.append({QStringLiteral("entry-form"), std::nullopt, false, {}, {}});
        list.append({QStringLiteral("election"), std::nullopt, false, {}, {}});
        return list;
    }();
    return reports;
}

} // namespace

const CliReport *FindCliReport(const QString &name)
{
    for (const CliReport &report : Reports()) {
        if (report.name == name)
            return &report;
    }
    return nullptr;
}

QStringList AllReportNames()
{
    QStringList names;
    for (const CliReport &report : Reports())
        names.append(report.name);
    return names;
}

QStringList CompanyReportNames()
{
    QStringList names;
    for (const CliReport &report : Reports()) {
        if (report.companyReport)
            names.append(report.name);
    }
    return names;
}

QStringList CsvLeadingHeader()
{
    return {QStringLiteral("Company number"), QStringLiteral("Company"), QStringLiteral("Employee number"),
            QStringLiteral("File number"),    QStringLiteral("Name"),    QStringLiteral("Province"),
            QStringLiteral("Department")};
}

QStringList CsvLeading(const CsvContext &context, int employeeNumber, const QString &fileNumber, const QString &name,
                       const QString &prov, const QString &department)
{
    return {QString::number(context.company.companyNumber),
            context.companyName,
            QString::number(employeeNumber),
            fileNumber,
            name,
            prov,
            department};
}
