#pragma once

#include "EmployeeReportRun.h"
#include "ReportChoices.h"

#include <QList>

class PrintSurface;
class Recordset;
struct ReportCompany;

// The pages of the per-employee reports of tolvane-report, on the selection's rows
// with the report screen's choices of its kind 2 (detailed computation) or 3 (data
// entry form).

// The detailed computation pages or the data entry forms: the report screen's own run
// of them, without its count question and progress window.
void DrawEmployeePages(PrintSurface &surface, Recordset &rows, const ReportChoices &choices,
                       const ReportCompany &company);
// How many pages DrawEmployeePages draws for the rows.
qsizetype EmployeePageCount(Recordset &rows, const ReportChoices &choices, const ReportCompany &company);

// The detail pages of the row on which `rows` stands that use the optional
// calculation: each is followed by its election form when the screen's "Print
// election forms" is ticked.
QList<EmployeePage> ElectionPages(const Recordset &rows, const ReportChoices &choices, const ReportCompany &company);
// The election forms alone, in the order in which the report screen's detail run with
// "Print election forms" prints them between its detail pages.
void DrawElectionForms(PrintSurface &surface, Recordset &rows, const ReportChoices &choices,
                       const ReportCompany &company);
qsizetype ElectionFormCount(Recordset &rows, const ReportChoices &choices, const ReportCompany &company);
