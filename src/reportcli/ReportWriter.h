#pragma once

#include "CliOptions.h"
#include "ReportChoices.h"

#include <QString>

class CliPrompts;
struct CliReport;
struct ReportCompany;

enum class WriteResult { Written, NothingMatched, Failed };

// The report screen's choices for one report of the command line.
ReportChoices ChoicesFor(const CliOptions &options, const CliReport &report);

// Writes one company's report: selects its rows as the report screen's run does (the
// work table rebuilt, the same query; the Quebec report selected again with Quebec
// employees only) and draws them into a PDF file with the report's own generator, or
// writes their figures as CSV. The file appears whole at `path` or not at all: it is
// written beside it under another name and renamed when complete. NothingMatched
// writes nothing; Failed when the selection or the report reported a failure (through
// `prompts`) or the file could not be written, and then nothing is left at `path`.
WriteResult WriteCompanyReport(const CliReport &report, const ReportChoices &choices, const ReportCompany &company,
                               const QString &companyName, OutputFormat format, const QString &path,
                               const CliPrompts &prompts);
