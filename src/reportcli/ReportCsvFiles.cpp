/*
 * Writes CSV files for the report screen's choices and detects failed reports. ChosenCsvReports
 * turns the choices into report names. WriteReportCsvFiles selects rows for those reports and
 * writes one file per report that has pages. A CountingPrompts installed for the whole call counts
 * the messages shown, and this count is how a failure during selection or writing is noticed,
 * since a failing report signals it only through an error box. CsvNotSavedMessage words the
 * failed-save case for the screen.
 */
#include "ReportCsvFiles.h"

#include "CliReportTable.h"
#include "FileSave.h"
#include "OutputNames.h"
#include "Prompts.h"
#include "Recordset.h"
#include "ReportValues.h"
#include "ReportWriter.h"

#include <QDir>
#include <memory>

namespace {

// Counts the messages shown while it is installed, passing each on to the service it
// replaced: a report that fails tells it through an error box, and its figures are then
// incomplete.
class CountingPrompts : public Prompts {
  public:
    // Installs itself on construction and restores the captured service on destruction, so
    // counting lasts exactly as long as this object; copying is deleted because a copy would
    // restore the service a second time.
    CountingPrompts() : m_inner(prompts()) { SetPrompts(this); }
    ~CountingPrompts() override { SetPrompts(&m_inner); }
    CountingPrompts(const CountingPrompts &) = delete;
    CountingPrompts &operator=(const CountingPrompts &) = delete;

    // Only messages are counted; input, beeps and the rest pass through uncounted.
    int message(const MessageRequest &request) override
    {
        ++m_shown;
        return m_inner.message(request);
    }
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        return m_inner.input(prompt, title, defaultText);
    }
    void beep() override { m_inner.beep(); }
    void endProgram(int exitStatus) override { m_inner.endProgram(exitStatus); }
    void debugBreak() override { m_inner.debugBreak(); }

    int shown() const { return m_shown; }

  private:
    Prompts &m_inner;
    int m_shown = 0;
};

} // namespace

QStringList ChosenCsvReports(const ReportChoices &choices)
{
    switch (choices.iReport) {
    case ReportKind::EmployeeDetail:
        return choices.blankForm ? QStringList{QStringLiteral("detail"), QStringLiteral("election")}
                                 : QStringList{QStringLiteral("detail")};
    case ReportKind::DataEntryForm:
        return choices.blankForm ? QStringList() : QStringList{QStringLiteral("entry-form")};
    // Company summaries fall through to the loop below, which keeps the order of
    // CompanyReportNames.
    case ReportKind::CompanySummaries:
        break;
    }
    QStringList names;
    for (const QString &name : CompanyReportNames()) {
        const CliReport *report = FindCliReport(name);
        // Every name from CompanyReportNames must have a companyReport, since it is dereferenced
        // here.
        if (choices.Report(*report->companyReport))
            names.append(name);
    }
    return names;
}

ReportCsvFiles WriteReportCsvFiles(const ReportChoices &choices, const ReportCompany &company,
                                   const QString &companyName, const QString &folder)
{
    CountingPrompts counting;
    ReportCsvFiles result;
    const int year = choices.currentYear ? 2001 : 2002;
    // One selection serves every report but the Quebec one, as in the screen's run.
    std::unique_ptr<Recordset> selections[2];
    for (const QString &name : ChosenCsvReports(choices)) {
        const CliReport *report = FindCliReport(name);
        // Slot 1 holds the Quebec-only selection and slot 0 every other report's; each slot is
        // selected at first need and then reused, so two non-Quebec reports share one selection.
        std::unique_ptr<Recordset> &rows = selections[report->quebecOnly ? 1 : 0];
        // Taken before the selection, so a message shown while selecting also counts as a failure.
        const int shownBefore = counting.shown();
        if (!rows) {
            std::int16_t notCombined = 0;
            rows = SelectReportRows(choices, company, report->quebecOnly, notCombined);
        }
        if (!rows || counting.shown() != shownBefore) {
            result.reportFailed = true; // the selection has told its failure
            return result;
        }
        // A report with no rows, or an employee report with no pages for them, writes no file and
        // the loop moves on.
        if (rows->RecordCount() == 0 || (report->pageCount && report->pageCount(*rows, choices, company) == 0))
            continue;
        const QString path =
            QDir(folder).filePath(ReportFileName(company.companyNumber, companyName, name, year, OutputFormat::Csv));
        WholeFileWriter file(path);
        CsvTable table(&file, true);
        WriteReportCsv(*report, *rows, choices, company, companyName, table);
        // A message during writing means the figures are incomplete, so the file is abandoned
        // rather than committed.
        if (counting.shown() != shownBefore) {
            file.abandon();
            result.reportFailed = true;
            return result;
        }
        // commit gives an empty reason on success; otherwise the path is kept and the run stops,
        // leaving earlier files in place.
        result.reason = file.commit();
        if (!result.reason.isEmpty()) {
            result.failedPath = path;
            return result;
        }
        result.written.append(path);
    }
    return result;
}

QString CsvNotSavedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The report could not be saved in ") + path + QStringLiteral(": ") + reason +
           QStringLiteral(". No file was written there; save again once the cause is put right, or choose another "
                          "folder.");
}
