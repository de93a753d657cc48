#pragma once

class PrintSurface;
class Recordset;
struct ReportCompany;

// The taxable benefits per pay period: for each employee of the run's rows the year's
// benefit (bCurr: 2001, else 2002), what was included in pay to date and what remains
// per remaining pay period, federal and, for Quebec employees, Quebec; company totals
// and a footer on every page. Failures: "PrintReports.PrintPayPeriodReport", after
// which the document is ended.
void PrintPayPeriodReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company);
