/*
 * Builds the fixed table of reports tolvane-report can write, plus helpers the CSV writers share.
 * Reports() fills a static list once, on first use: six company reports, each with a draw and a
 * CSV function, then three employee reports that also count their pages. The lookups walk that
 * list in order, so AllReportNames and CompanyReportNames keep the table's order. The CSV helpers
 * start every row with the same company and employee columns, headed in the reports' language.
 */
#include "CliReportTable.h"

#include "ReportLanguage.h"

#include "CompanyReportCsv.h"
#include "EmployeeListReport.h"
#include "EmployeeReportCsv.h"
#include "EmployeeReportDraw.h"
#include "PayPeriodReport.h"
#include "ReportValues.h"
#include "SlipAmountsCsv.h"
#include "SlipAmountsReport.h"
#include "TBSummaryReport.h"
#include "TaxReport.h"

namespace {

// A company report's generator, for the run's year.
template <void (*Print)(PrintSurface &, Recordset &, bool, const ReportCompany &)>
void Yearly(PrintSurface &surface, Recordset &rows, const ReportChoices &choices, const ReportCompany &company)
{
    // Adapts a generator that takes the year as a flag to the table's draw signature, passing
    // choices.currentYear as that flag.
    Print(surface, rows, choices.currentYear, company);
}

// PrintTaxReport's fourth argument picks GST when true and QST when false; DrawGst and DrawQst fix
// it so both fit the table's draw signature.
void DrawGst(PrintSurface &surface, Recordset &rows, const ReportChoices &choices, const ReportCompany &company)
{
    PrintTaxReport(surface, rows, choices.currentYear, true, company);
}

void DrawQst(PrintSurface &surface, Recordset &rows, const ReportChoices &choices, const ReportCompany &company)
{
    PrintTaxReport(surface, rows, choices.currentYear, false, company);
}

void GstCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    TaxCsv(rows, context, true, table);
}

void QstCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    TaxCsv(rows, context, false, table);
}

CliReport CompanyEntry(const QString &name, CompanyReport report, bool quebecOnly,
                       const decltype(CliReport::draw) &draw, const decltype(CliReport::csv) &csv)
{
    CliReport entry;
    entry.name = name;
    entry.companyReport = report;
    entry.quebecOnly = quebecOnly;
    entry.draw = draw;
    entry.csv = csv;
    return entry;
}

CliReport EmployeeEntry(const QString &name, ReportKind kind, const decltype(CliReport::draw) &draw,
                        const decltype(CliReport::csv) &csv, const decltype(CliReport::pageCount) &pageCount,
                        const QString &noPages = QString())
{
    CliReport entry;
    entry.name = name;
    entry.kind = kind;
    entry.draw = draw;
    entry.csv = csv;
    entry.pageCount = pageCount;
    entry.noPages = noPages;
    return entry;
}

const QList<CliReport> &Reports()
{
    static const QList<CliReport> reports = [] {
        QList<CliReport> list;
        list.append(CompanyEntry(QStringLiteral("summary"), CompanyReport::TBSummary, false,
                                 Yearly<PrintTBSummaryReport>, SummaryCsv));
        list.append(CompanyEntry(QStringLiteral("list"), CompanyReport::EmployeeList, false, Yearly<PrintEmployeeList>,
                                 EmployeeListCsv));
        list.append(CompanyEntry(QStringLiteral("pay-period"), CompanyReport::PayPeriod, false,
                                 Yearly<PrintPayPeriodReport>, PayPeriodCsv));
        list.append(CompanyEntry(QStringLiteral("gst"), CompanyReport::RemittableGST, false, DrawGst, GstCsv));
        // qst is the only entry marked Quebec-only.
        list.append(CompanyEntry(QStringLiteral("qst"), CompanyReport::RemittableQST, true, DrawQst, QstCsv));
        list.append(CompanyEntry(QStringLiteral("slips"), CompanyReport::SlipAmounts, false,
                                 Yearly<PrintSlipAmountsReport>, SlipAmountsCsv));
        list.append(EmployeeEntry(QStringLiteral("detail"), ReportKind::EmployeeDetail, DrawEmployeePages, DetailCsv,
                                  EmployeePageCount));
        list.append(EmployeeEntry(QStringLiteral("entry-form"), ReportKind::DataEntryForm, DrawEmployeePages,
                                  EntryFormCsv, EmployeePageCount));
        // election shares ReportKind::EmployeeDetail with detail. The electionForms flag, its own
        // drawer and CSV, ElectionFormCount and its noPages message set it apart.
        CliReport election = EmployeeEntry(
            QStringLiteral("election"), ReportKind::EmployeeDetail, DrawElectionForms, ElectionCsv, ElectionFormCount,
            QStringLiteral("No election forms: the optional calculation applies to none of the vehicles selected."));
        election.electionForms = true;
        list.append(election);
        return list;
    }();
    return reports;
}

} // namespace

const CliReport *FindCliReport(const QString &name)
{
    for (const CliReport &report : Reports()) {
        // The match is exact and case-sensitive; the options parser passes names already trimmed
        // and lower-cased.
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

QString CsvHeading(const char *source)
{
    // Headings are translated into the language ReportLanguage returns, so --language fr gives
    // French headers while the values stay the same.
    return TranslateIn(ReportLanguage(), "ReportCommand", source);
}

QStringList CsvLeadingHeader()
{
    return {CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Company number")),
            CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Company")),
            CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Employee number")),
            CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "File number")),
            CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Name")),
            CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Province")),
            CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Department"))};
}

QStringList CsvLeading(const CsvContext &context, int employeeNumber, const QString &fileNumber, const QString &name,
                       const QString &prov, const QString &department)
{
    // The values follow CsvLeadingHeader's seven headings in the same order; the company number is
    // written as a plain integer.
    return {QString::number(context.company.companyNumber),
            context.companyName,
            QString::number(employeeNumber),
            fileNumber,
            name,
            prov,
            department};
}

QStringList CsvHeader(const QStringList &columns)
{
    // A header is the seven leading headings, then Year, then the report's own columns.
    return CsvLeadingHeader() << CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Year")) << columns;
}

QString CsvYear(const CsvContext &context)
{
    // A true bCurr gives 2001 and a false one 2002, the two years --year accepts.
    return context.bCurr ? QStringLiteral("2001") : QStringLiteral("2002");
}
