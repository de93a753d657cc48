#pragma once

class PrintSurface;
class Recordset;
struct ReportCompany;

// The employee and vehicle list, on Letter paper in landscape: for each employee of the
// run's rows its province, department and file number, and for each of its vehicles
// the cost including taxes, days available, kilometres, reimbursements and actual
// operating costs of the year (bCurr: 2001, else 2002). No totals; a footer on every
// page. Failures: "PrintReports.PrintEmployeeList", after which the document is ended.
void PrintEmployeeList(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company);
