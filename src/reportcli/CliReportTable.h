#pragma once

#include "CsvTable.h"
#include "ReportChoices.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PrintSurface;
class Recordset;
struct ReportCompany;

// What a report's figures are written with: the company's number and name, the report
// screen's choices of the run, and its year.
struct CsvContext {
    const ReportCompany &company;
    QString companyName;
    const ReportChoices &choices;
    bool bCurr = true;
};

// The reports tolvane-report writes, each with the generator that draws its pages (the
// report screen's own) and the function that gives its figures as CSV rows.
struct CliReport {
    // As named after --report.
    QString name;
    // The report screen's check box of a company report; empty for employee reports.
    std::optional<CompanyReport> companyReport;
    // The kind of report screen whose choices the report is run with.
    ReportKind kind = ReportKind::CompanySummaries;
    // The detail run's "Print election forms": the election forms.
    bool electionForms = false;
    // Selected again with Quebec employees only, as the report screen does.
    bool quebecOnly = false;
    // Draws the report from the selection's rows; empty while the report is not
    // available in this program.
    std::function<void(PrintSurface &, Recordset &, const ReportChoices &, const ReportCompany &)> draw;
    std::function<void(Recordset &, const CsvContext &, CsvTable &)> csv;
    // Employee reports: how many pages the rows give; none writes no file. Empty for the
    // company reports, which print whatever rows they have.
    std::function<qsizetype(Recordset &, const ReportChoices &, const ReportCompany &)> pageCount;
    // Said when the selection has rows but the report has no page for them; empty: the
    // report screen's own "No employees with vehicles match ..." message.
    QString noPages;

    bool available() const { return draw && csv; }
};

// The report of that name (lower case), or nullptr.
const CliReport *FindCliReport(const QString &name);
// Every report name, in the report screen's order.
QStringList AllReportNames();
// The company reports: what --report all writes.
QStringList CompanyReportNames();

// The columns every CSV row starts with: company number and name, employee number,
// file number, name, province, department.
QStringList CsvLeadingHeader();
// A CSV header of the "ReportCommand" context in the language of the reports being
// written (ReportLanguageScope); mark the source with QT_TRANSLATE_NOOP.
QString CsvHeading(const char *source);
QStringList CsvLeading(const CsvContext &context, int employeeNumber, const QString &fileNumber, const QString &name,
                       const QString &prov, const QString &department);
// The leading columns, "Year", then the report's own columns.
QStringList CsvHeader(const QStringList &columns);
// "2001" or "2002", as the run's year.
QString CsvYear(const CsvContext &context);
