#pragma once

class PrintSurface;
class Recordset;
struct ReportCompany;

// The slip amounts: for each employee of the run's rows, once, the year's (bCurr: 2001,
// else 2002) federal benefit for the T4 and, for Quebec employees, the Quebec benefit
// for the RL-1, in whole dollars; the GST/HST and QST the employer remits on them; what
// was included in pay to date and what remains per remaining pay period, to the cent;
// the method of the operating cost benefit. Company totals and a footer on every page.
// Failures: "PrintReports.PrintSlipAmountsReport", after which the document is ended.
void PrintSlipAmountsReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company);
