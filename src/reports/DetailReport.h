#pragma once

class PrintSurface;
class Recordset;
struct ReportCompany;

// The detailed computation of one vehicle's taxable benefit for one employee and one
// year (bCurr: 2001, else 2002) on one Letter page: employer, employee and vehicle, the
// figures entered, the standby charge written out as the product of its factors, the
// operating cost benefit, the reimbursements and the total; with the regular and the
// optional calculation side by side when the optional one gives less. bFed gives the
// federal page, else the provincial (Quebec) one: the amounts are the same, only the
// titles differ. `rows` stands on the row to print (the report query's Employee and
// CVehicle fields); the employer's names come from the current company. With
// electionForms, a page that uses the optional calculation is followed by the
// employee's election form. Failures: "PrintReports.PrintDetailReport", after which
// the document is ended.
void PrintDetailReport(PrintSurface &surface, const Recordset &rows, bool bFed, bool bCurr,
                       const ReportCompany &company, bool electionForms = false);
