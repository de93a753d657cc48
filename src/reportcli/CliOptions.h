#pragma once

#include "Language.h"
#include "ReportChoices.h"

#include <QString>
#include <QStringList>

// What a run of tolvane-report was asked to do, read from its command line.

enum class OutputFormat { Pdf, Csv };

struct CliOptions {
    // The database file; empty: this year's database in the program's data folder.
    QString database;
    // "all", a company number or a company's name.
    QString company;
    // Report names from the report table, "all" already spread into its reports.
    QStringList reports;
    // 2001 (the current year) or 2002 (the planning year).
    int year = 2001;
    bool combined = false;
    ReportSort sort = ReportSort::Name;
    // Empty: all provinces, all departments.
    QString province;
    QString department;
    // An employee's number or name (employee reports); empty: every employee.
    QString employee;
    OutputFormat format = OutputFormat::Pdf;
    // CSV files begin with the UTF-8 byte-order mark, for spreadsheets.
    bool bom = false;
    // A file, or a folder when several files are written; empty: the working folder.
    QString output;
    // The language of the reports and of the CSV files' header rows (--language en|fr);
    // the locale's by default. CSV values are written the same in both.
    Language language = LanguageOfEnvironment();
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    CliOptions options;
    // Empty when the command line is sound; else a one-line message.
    QString error;
};

// Reads the arguments (without the program's name). Checks every value that can be
// checked without the database: the names of reports, sorts, formats and years, the
// province code and the department's length.
ParsedOptions ParseCliOptions(const QStringList &arguments);

// The text of --help.
QString CliHelpText();
