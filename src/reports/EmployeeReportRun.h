#pragma once

#include "ReportChoices.h"

#include <QList>

class PrintSurface;
class Recordset;
struct ReportCompany;

// The per-employee reports' part of a report run (the detailed computation and the
// data entry form).

// One page of a row: the federal page (the data entry form is always one) or the
// Quebec one, of the current year (bCurr) or the planning year.
struct EmployeePage {
    bool bFed = true;
    bool bCurr = true;
};

// The pages the run draws for the row on which `rows` stands, in their order: for each
// chosen year in which the row's vehicle is available by its dates, the federal detail
// page or the data entry form (unless Quebec only), then for a Quebec employee the
// Quebec detail pages, as the Quebec choices allow. The election forms that may follow
// detail pages are not counted here.
QList<EmployeePage> RowPages(const Recordset &rows, const ReportChoices &choices);

// Draws the chosen report for each row, from the first, for each chosen year in which
// the row's vehicle is available by its dates: the federal detail page or the data
// entry form, then for a Quebec employee the Quebec detail page, as the Quebec choices
// allow. Before each row the run's Cancel is honoured (AskCancelPrint) and pending
// window events are processed; a closed preview (CloseRequested) stops the run after
// the page drawing, and so does the first form when a single blank form is asked for.
void PrintEmployeeReports(PrintSurface &surface, Recordset &rows, const ReportChoices &choices,
                          const ReportCompany &company);
