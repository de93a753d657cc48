/*
 * Turns the command line into the report screen's choices, selects the rows and writes one
 * company's report. SelectQuebecRowsAgain reads the work table that the last SelectReportRows
 * built, so it must follow that call with the same choices and company. WriteReportFile makes the
 * document into a WholeFileWriter. It detects a failure by comparing how many prompts were shown
 * before and after drawing, and commits the file only when none appeared and the PDF was finished.
 */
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

// The file a document is written to as it is made: the one at `path`, or what goes to
// standard output for "-".
std::unique_ptr<WholeFileWriter> OutputFile(const QString &path)
{
    if (path == StandardOutputPath)
        return std::make_unique<WholeFileWriter>(STDOUT_FILENO);
    return std::make_unique<WholeFileWriter>(path);
}

// Says why the file could not be written, naming it.
void TellNotSaved(const QString &path, const QString &reason)
{
    CliError(QStringLiteral("cannot write ") +
             (path == StandardOutputPath ? QStringLiteral("to standard output") : path) + QStringLiteral(": ") +
             reason);
}

} // namespace

ReportChoices ChoicesFor(const CliOptions &options, const CliReport &report)
{
    ReportChoices choices;
    choices.iReport = report.kind;
    // The company summaries always cover the whole company; --employee narrows the other kinds
    // only.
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
    // Each call's count starts at zero, whatever the caller's variable held.
    notCombined = 0;
    return SelectRecords(AppDb(), choices, company, notCombined,
                         quebecOnly ? std::optional<QString>(QStringLiteral("QC")) : std::nullopt);
}

std::unique_ptr<Recordset> SelectQuebecRowsAgain(const ReportChoices &choices, const ReportCompany &company)
{
    return SelectWorkTableRecords(AppDb(), choices, company, QStringLiteral("QC"));
}

void WriteReportCsv(const CliReport &report, Recordset &rows, const ReportChoices &choices,
                    const ReportCompany &company, const QString &companyName, CsvTable &table)
{
    const ReportLanguageScope language(choices.language);
    report.csv(rows, CsvContext{company, companyName, choices, choices.currentYear}, table);
    table.finish();
}

WriteResult WriteReportFile(const CliReport &report, Recordset &rows, const ReportChoices &choices,
                            const ReportCompany &company, const QString &companyName, OutputFormat format,
                            bool bom, const QString &path, const CliPrompts &prompts, PrinterSurface &pdf)
{
    const ReportLanguageScope language(choices.language);
    const int shownBefore = prompts.shownCount();
    std::unique_ptr<WholeFileWriter> file = OutputFile(path);
    // The writer is reached through this reference after the unique_ptr moves into pdf. From then
    // on, pdf owns it until commitPdf or abandonPdf.
    WholeFileWriter &output = *file;
    bool drawn = true;
    if (format == OutputFormat::Pdf) {
        pdf.holdPdfFor(std::move(file));
        report.draw(pdf, rows, choices, company);
        drawn = PrinterEndDoc(pdf);
    } else {
        CsvTable table(&output, bom);
        WriteReportCsv(report, rows, choices, company, companyName, table);
    }
    // A failure inside the report was told: its pages or figures are incomplete, and
    // nothing is written.
    const bool failed = prompts.shownCount() != shownBefore || !drawn;
    if (failed) {
        // In the CSV case the writer is simply never committed. Only a PDF needs abandoning, so
        // that the surface drops the file it holds.
        if (format == OutputFormat::Pdf)
            pdf.abandonPdf();
        // The report has already said why, so only a silent drawing failure gets a message here.
        if (prompts.shownCount() != shownBefore)
            return WriteResult::Failed;
        CliError(QStringLiteral("cannot write ") + path + QStringLiteral(": the PDF pages could not be drawn"));
        return WriteResult::Failed;
    }
    // An empty reason means the commit succeeded; for a PDF, the surface commits the file it
    // holds.
    const QString reason = format == OutputFormat::Pdf ? pdf.commitPdf() : output.commit();
    if (reason.isEmpty())
        return WriteResult::Written;
    TellNotSaved(path, reason);
    return WriteResult::NotSaved;
}
