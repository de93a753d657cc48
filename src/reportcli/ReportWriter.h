#pragma once

#include "CliOptions.h"
#include "ReportChoices.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class PrinterSurface;
class Recordset;

class CliPrompts;
struct CliReport;
struct CsvTable;
struct ReportCompany;

// Written; Failed: the report failed (said), the run goes on with the next; NotSaved:
// its file could not be written (said), nor could any other be.
enum class WriteResult { Written, Failed, NotSaved };

// The --output that stands for standard output.
inline const QString StandardOutputPath = QStringLiteral("-");

// The report screen's choices for one report of the command line: for a company report
// its check box; for the detail and the election forms kind 2 with both the federal and
// the Quebec pages for a Quebec employee (the screen's default), and "Print election
// forms" for the election forms; for the data entry form kind 3, filled forms. With
// --employee, that employee alone (the screen's current employee); else the entire
// company.
ReportChoices ChoicesFor(const CliOptions &options, const CliReport &report);

// The rows of a company's reports, selected as the report screen's run selects them:
// the work table rebuilt and the report query run; with quebecOnly, the Quebec
// employees alone, as for the Quebec report. nullptr when the selection failed (it has
// reported its failure through the prompts). notCombined: how many employees' vehicles
// could not be combined.
std::unique_ptr<Recordset> SelectReportRows(const ReportChoices &choices, const ReportCompany &company, bool quebecOnly,
                                            std::int16_t &notCombined);
// The Quebec employees' rows from the work table as the last SelectReportRows left it
// for the same choices and company, without rebuilding it.
std::unique_ptr<Recordset> SelectQuebecRowsAgain(const ReportChoices &choices, const ReportCompany &company);

// The report's figures from its selected rows written into `table` (a file's or one
// in memory), finished.
void WriteReportCsv(const CliReport &report, Recordset &rows, const ReportChoices &choices,
                    const ReportCompany &company, const QString &companyName, CsvTable &table);

// Writes one company's report from its selected rows (at least one): drawn into a PDF
// file with the report's own generator, or its figures as CSV (with the byte-order mark
// first when `bom`), to the file at `path`
// or, for StandardOutputPath, to standard output. The document goes to its file as it
// is made, and the file appears whole at `path` or not at all (WholeFileWriter). Failed when the
// report reported a failure (through `prompts`); NotSaved when the file could not be
// written: the message names the file and the system's reason. Nothing is then left
// at `path`. A PDF is drawn on `pdf`, the run's one PDF surface (PrinterSurface::ForPdf
// without a path), which is ready for the next file afterwards.
WriteResult WriteReportFile(const CliReport &report, Recordset &rows, const ReportChoices &choices,
                            const ReportCompany &company, const QString &companyName, OutputFormat format,
                            bool bom, const QString &path, const CliPrompts &prompts, PrinterSurface &pdf);
