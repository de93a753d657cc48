#include "ReportWriter.h"

#include "CliPrompts.h"
#include "CliReportTable.h"
#include "DbState.h"
#include "LayoutPrimitives.h"
#include "PrinterSurface.h"
#include "ReportValues.h"
#include "SelectRecords.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

QString PartPath(const QString &path)
{
    return path + QStringLiteral(".part");
}

bool WritePdf(const CliReport &report, Recordset &rows, const ReportChoices &choices, const ReportCompany &company,
              const QString &path)
{
    const QString part = PartPath(path);
    bool sent = false;
    {
        auto printer = PrinterSurface::ForPdf(part);
        report.draw(*printer, rows, choices, company);
        sent = PrinterEndDoc(*printer);
    }
    // Renamed over an older file of the name in one step.
    if (sent && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    QFile::remove(part);
    return false;
}

bool WriteCsv(const CsvTable &table, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(table.text());
    return file.commit();
}

} // namespace

ReportChoices ChoicesFor(const CliOptions &options, const CliReport &report)
{
    ReportChoices choices;
    choices.iReport = report.kind;
    choices.currentEmployeeOnly = report.kind != ReportKind::CompanySummaries && !options.employee.isEmpty();
    choices.provinceSelected = !options.province.isEmpty();
    choices.province = options.province;
    choices.departmentEntered = !options.department.isEmpty();
    choices.department = options.department;
    choices.currentYear = options.year == 2001;
    choices.planningYear = !choices.currentYear;
    choices.combined = options.combined;
    choices.sort = options.sort;
    if (report.companyReport)
        choices.reports[std::size_t(*report.companyReport)] = true;
    // The data entry form has federal forms only.
    choices.quebec = report.kind == ReportKind::DataEntryForm ? QuebecReports::FederalOnly : QuebecReports::Both;
    choices.blankForm = report.electionForms;
    return choices;
}

std::unique_ptr<Recordset> SelectReportRows(const ReportChoices &choices, const ReportCompany &company, bool quebecOnly,
                                            std::int16_t &notCombined)
{
    notCombined = 0;
    return SelectRecords(AppDb(), choices, company, notCombined,
                         quebecOnly ? std::optional<QString>(QStringLiteral("QC")) : std::nullopt);
}

WriteResult WriteReportFile(const CliReport &report, Recordset &rows, const ReportChoices &choices,
                            const ReportCompany &company, const QString &companyName, OutputFormat format,
                            const QString &path, const CliPrompts &prompts)
{
    const int shownBefore = prompts.shownCount();
    bool written = false;
    if (format == OutputFormat::Pdf) {
        written = WritePdf(report, rows, choices, company, path);
    } else {
        const CsvTable table = report.csv(rows, CsvContext{company, companyName, choices, choices.currentYear});
        // A failure inside the rows was reported: its figures are incomplete.
        written = prompts.shownCount() == shownBefore && WriteCsv(table, path);
    }
    if (written && prompts.shownCount() == shownBefore)
        return WriteResult::Written;
    if (written)
        QFile::remove(path);
    else if (prompts.shownCount() == shownBefore)
        CliError(QStringLiteral("cannot write ") + path);
    return WriteResult::Failed;
}
