#pragma once

class PrintSurface;
class Recordset;
struct ReportCompany;

// The employee's written request to have the operating cost benefit computed by the
// optional calculation, ready for signing, for one year (bCurr: 2001, else 2002):
// under the federal rules when bFed, else under the Quebec rules. The employer's names
// come from `company`, the employee's name from the row on which `rows` stands; the
// record set is not moved. Failures: "PrintReports.PrintElectionForm",
// after which the document is ended.
void PrintElectionForm(PrintSurface &surface, const Recordset &rows, bool bFed, bool bCurr,
                       const ReportCompany &company);
