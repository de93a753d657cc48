#pragma once

#include "ReportChoices.h"

#include <QString>
#include <QStringList>

struct ReportCompany;

// The report screen's "Save CSV": the figures of the reports its choices name, written
// by the same code and under the same names as tolvane-report writes them, each file
// with the UTF-8 byte-order mark, so that a spreadsheet reads its accents right.

// The names (as after --report) of the reports the choices name: for the company
// reports those ticked, in the screen's order; for the detailed computation the detail
// and, with "Print election forms", the election forms; for the data entry form the
// entry form, but nothing for a single blank form, which has no figures.
QStringList ChosenCsvReports(const ReportChoices &choices);

struct ReportCsvFiles {
    // The files written, in the reports' order.
    QStringList written;
    // A report failed and told so through the prompts: its file was not written.
    bool reportFailed = false;
    // The file that could not be written and the system's reason; empty when none.
    QString failedPath;
    QString reason;
};

// Writes the chosen reports of the company (`companyName` is its Name1) into `folder`:
// the rows selected as the report screen's run selects them, one file per report that
// has rows (and pages, for the employee reports). Stops at the first report that fails
// or file that cannot be written; the files written before it stay.
ReportCsvFiles WriteReportCsvFiles(const ReportChoices &choices, const ReportCompany &company,
                                   const QString &companyName, const QString &folder);

// What the report screen says when `path` could not be saved, with the system's reason.
QString CsvNotSavedMessage(const QString &path, const QString &reason);
