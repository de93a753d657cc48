#include "ReportWriter.h"

#include "ReportLanguage.h"

#include "CliPrompts.h"
#include "CliReportTable.h"
#include "DbState.h"
#include "FileSave.h"
#include "LayoutPrimitives.h"
#include "PrinterSurface.h"
#include "ReportValues.h"
#include "SelectRecords.h"

#include <unistd.h>

namespace {

// Writes the finished file, or to standard output for "-"; else says why it could not
// be written, naming the file.
bool SaveOutput(const QString &path, const QByteArray &data)
{
    const bool toOutput = path == StandardOutputPath;
    const QString reason = toOutput ? WriteAllTo(STDOUT_FILENO, data) : SaveWholeFile(path, data);
    if (reason.isEmpty())
        return true;
    CliError(QStringLiteral("cannot write ") + (toOutput ? QStringLiteral("to standard output") : path) +
             QStringLiteral(": ") + reason);
    return false;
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
    choices.language = options.language;
    return choices;
}

std::unique_ptr<Recordset> SelectReportRows(const ReportChoices &choices, const ReportCompany &company, bool quebecOnly,
                                            std::int16_t &notCombined)
{
    notCombined = 0;
    return SelectRecords(AppDb(), choices, company, notCombined,
                         quebecOnly ? std::optional<QString>(QStringLiteral("QC")) : std::nullopt);
}

std::unique_ptr<Recordset> SelectQuebecRowsAgain(const ReportChoices &choices, const ReportCompany &company)
{
    return SelectWorkTableRecords(AppDb(), choices, company, QStringLiteral("QC"));
}

QByteArray ReportCsvBytes(const CliReport &report, Recordset &rows, const ReportChoices &choices,
                          const ReportCompany &company, const QString &companyName, bool bom)
{
    const ReportLanguageScope language(choices.language);
    return report.csv(rows, CsvContext{company, companyName, choices, choices.currentYear}).text(bom);
}

WriteResult WriteReportFile(const CliReport &report, Recordset &rows, const ReportChoices &choices,
                            const ReportCompany &company, const QString &companyName, OutputFormat format,
                            bool bom, const QString &path, const CliPrompts &prompts, PrinterSurface &pdf)
{
    const ReportLanguageScope language(choices.language);
    const int shownBefore = prompts.shownCount();
    QByteArray data;
    bool drawn = true;
    if (format == OutputFormat::Pdf) {
        report.draw(pdf, rows, choices, company);
        drawn = PrinterEndDoc(pdf);
        data = pdf.pdfData();
    } else {
        data = ReportCsvBytes(report, rows, choices, company, companyName, bom);
    }
    // A failure inside the report was told: its pages or figures are incomplete, and
    // nothing is written.
    if (prompts.shownCount() != shownBefore)
        return WriteResult::Failed;
    if (!drawn) {
        CliError(QStringLiteral("cannot write ") + path + QStringLiteral(": the PDF pages could not be drawn"));
        return WriteResult::Failed;
    }
    return SaveOutput(path, data) ? WriteResult::Written : WriteResult::NotSaved;
}
