#pragma once

#include <QStringList>

class CliPrompts;

// The exit statuses of tolvane-report.
namespace CliExit {
constexpr int Written = 0;
constexpr int NothingMatched = 1;
constexpr int Refused = 2; // bad arguments, or a database that cannot be opened or read
constexpr int Failed = 3;  // a report failed, or a file could not be written
} // namespace CliExit

// Runs tolvane-report with its arguments (without the program's name): opens the
// database for reading only, checks every choice against it before writing anything,
// then writes each company's reports. Messages go to standard error, one line each;
// --help and --version to standard output. Returns the exit status.
int RunReportCommand(const QStringList &arguments, const CliPrompts &prompts);
