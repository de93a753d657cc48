#pragma once

class PrintSurface;
class Recordset;
struct ReportCompany;

// The net remittable GST/HST (bGST) or QST on the automobile benefits: for each
// employee of the rows the standby charge and operating cost benefit before
// reimbursements for the year (bCurr: 2001, else 2002), the tax included in each and
// the employee's total tax; company totals and a footer on every page. The QST report
// is given the Quebec selection. Failures: "PrintReports.PrintTaxReport", after which
// the document is ended.
void PrintTaxReport(PrintSurface &surface, Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company);
