#pragma once

#include "CsvTable.h"
#include "ReportChoices.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PrintSurface;
class Recordset;
struct ReportCompany;

// What a report's figures are written with: the company's number and name, and the year.
struct CsvContext {
    const ReportCompany &company;
    QString companyName;
    bool bCurr = true;
};

// The reports tolvane-report writes, each with the generator that draws its pages (the
// report screen's own) and the function that gives its figures as CSV rows.
struct CliReport {
    // As named after --report.
    QString name;
    // The report screen's check box of a company report; empty for employee reports.
    std::optional<CompanyReport> companyReport;
    // Selected again with Quebec employees only, as the report screen does.
    bool quebecOnly = false;
    // Draws the report from the selection's rows; empty while the report is not
    // available in this program.
    std::function<void(PrintSurface &, Recordset &, bool bCurr, const ReportCompany &)> draw;
    std::function<CsvTable(Recordset &, const CsvContext &)> csv;

    bool available() const { return draw && csv; }
};

// The report of that name (lower case), or nullptr.
const CliReport *FindCliReport(const QString &name);
// Every report name, in the report screen's order.
QStringList AllReportNames();
// The five company reports: what --report all writes.
QStringList CompanyReportNames();

// The columns every CSV row starts with: company number and name, employee number,
// file number, name, province, department.
QStringList CsvLeadingHeader();
QStringList CsvLeading(const CsvContext &context, int employeeNumber, const QString &fileNumber, const QString &name,
                       const QString &prov, const QString &department);
