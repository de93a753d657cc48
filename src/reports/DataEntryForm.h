#pragma once

class PrintSurface;
class QString;
class Recordset;
struct ReportCompany;

// The data entry form: a one-page questionnaire for one vehicle and one year (bCurr:
// 2001, else 2002) that the employer hands to the employee. It prints what the
// database knows of the employer, the employee and the vehicle of the row on which
// `rows` stands, and an entry line for everything the employee must supply, with a
// signature line. With blankForm every value is an entry line and `rows` is not read.
// The record set is neither moved nor closed. Failures: "PrintReports.PrintDEForm",
// after which the document is ended.
void PrintDEForm(PrintSurface &surface, const Recordset &rows, bool bCurr, const ReportCompany &company,
                 bool blankForm = false);

// An entry line at least `width` inches wide in the surface's current font: the
// shortest run of "_" whose width is not less than `width`. Failures:
// "PrintReports.InputLine", the run built so far.
QString InputLine(PrintSurface &surface, double width);
