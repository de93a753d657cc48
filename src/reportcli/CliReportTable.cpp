#include "CliReportTable.h"

#include "CompanyReportCsv.h"
#include "EmployeeListReport.h"
#include "PayPeriodReport.h"
#include "ReportValues.h"
#include "TBSummaryReport.h"
#include "TaxReport.h"

namespace {

void DrawGst(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    PrintTaxReport(surface, rows, bCurr, true, company);
}

void DrawQst(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    PrintTaxReport(surface, rows, bCurr, false, company);
}

CsvTable GstCsv(Recordset &rows, const CsvContext &context)
{
    return TaxCsv(rows, context, true);
}

CsvTable QstCsv(Recordset &rows, const CsvContext &context)
{
    return TaxCsv(rows, context, false);
}

const QList<CliReport> &Reports()
{
    static const QList<CliReport> reports = [] {
        QList<CliReport> list;
        list.append({QStringLiteral("summary"), CompanyReport::TBSummary, false, PrintTBSummaryReport, SummaryCsv});
        list.append({QStringLiteral("list"), CompanyReport::EmployeeList, false, PrintEmployeeList, EmployeeListCsv});
        list.append(
            {QStringLiteral("pay-period"), CompanyReport::PayPeriod, false, PrintPayPeriodReport, PayPeriodCsv});
        list.append({QStringLiteral("gst"), CompanyReport::RemittableGST, false, DrawGst, GstCsv});
        list.append({QStringLiteral("qst"), CompanyReport::RemittableQST, true, DrawQst, QstCsv});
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
