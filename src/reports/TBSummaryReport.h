#pragma once

class PrintSurface;
class Recordset;
struct ReportCompany;

// The taxable benefits summary: one line per employee of the run's rows with the
// employee's federal and, for Quebec employees, Quebec taxable benefit for the year
// (bCurr: 2001, else 2002), company totals, and a footer on every page. The rows are
// the report query's (Employee and CVehicle fields); the company's names come from
// the current company. Failures: "PrintReports.PrintTBSummaryReport", after which the
// document is ended.
void PrintTBSummaryReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company);
