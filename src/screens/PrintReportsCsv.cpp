// The report screen's Save CSV: the chosen reports' figures as CSV files, written as
// tolvane-report writes them, in a folder the user chooses.
#include "PrintReports.h"

#include "DbState.h"
#include "ErrorHandling.h"
#include "FolderChoice.h"
#include "ProgramState.h"
#include "ReportCsvFiles.h"
#include "ReportValues.h"
#include "Settings.h"

#include <QDir>
#include <QPushButton>

namespace {

// The folder chosen last, offered first the next time.
const QString FolderKey = QStringLiteral("ReportCsvFolder");

// An OK message with the information icon, for outcomes that are not errors.
void Inform(const QString &text)
{
    MsgBox(text, MsgButtons::OK, MsgIcon::Information);
}

} // namespace

void PrintReports::cmdSaveCsv_Click()
{
    GuardedVoid(QStringLiteral("PrintReports.cmdSaveCsv_Click"), [this] {
        const ReportChoices choices = Choices();
        // With no year chosen there is nothing to write. This is checked before the user is asked
        // for a folder.
        if (!choices.currentYear && !choices.planningYear) {
            Inform(tr("Select either current year or planning year."));
            return;
        }
        // An empty list means no report is checked for company summaries; for the other kinds it
        // means a single blank form.
        if (ChosenCsvReports(choices).isEmpty()) {
            MsgBox(choices.iReport == ReportKind::CompanySummaries
                       ? tr("At least one report must be selected")
                       : tr("A single blank form has no figures to save as CSV."));
            return;
        }
        const QString start = GetSetting(ApplicationTitle, QStringLiteral("Settings"), FolderKey, QDir::homePath());
        const QString folder = ChooseFolder(this, tr("Save Reports as CSV Files"), start);
        // An empty result stops here. The remembered folder changes only after a folder has
        // actually been chosen.
        if (folder.isEmpty())
            return;
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), FolderKey, folder);
        // Print, Preview and Save CSV are disabled while the files are written.
        SetRunning(true);
        const ReportCsvFiles files = WriteReportCsvFiles(choices, CurrentReportCompany(),
                                                         FieldText(CompanySet->field(QStringLiteral("Name1"))), folder);
        SetRunning(false);
        // Outcomes are checked in this order: a file that could not be written, a failed report,
        // no files written, then success.
        if (!files.failedPath.isEmpty())
            MsgBox(CsvNotSavedMessage(files.failedPath, files.reason), MsgButtons::OK, MsgIcon::Exclamation);
        else if (files.reportFailed)
            return; // the report has told its failure
        else if (files.written.isEmpty())
            Inform(tr("No employees with vehicles match the criteria you have selected."));
        else
            MsgBox(tr("Report(s) saved as CSV files in %1.").arg(QDir::toNativeSeparators(folder)));
    });
}
