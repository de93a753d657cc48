/*
 * Draws and counts the per-employee pages and the election forms. CountPages moves the record set
 * from its first row to its end and adds up a per-row page count, so each count leaves `rows` past
 * its last row. ElectionPages is shared by DrawElectionForms and ElectionFormCount, so the count
 * matches what is drawn.
 */
#include "EmployeeReportDraw.h"

#include "DetailFigures.h"
#include "ElectionForm.h"
#include "Recordset.h"

#include <functional>

namespace {

qsizetype CountPages(Recordset &rows, const std::function<qsizetype()> &pagesOfRow)
{
    qsizetype count = 0;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
        count += pagesOfRow();
    return count;
}

} // namespace

void DrawEmployeePages(PrintSurface &surface, Recordset &rows, const ReportChoices &choices,
                       const ReportCompany &company)
{
    PrintEmployeeReports(surface, rows, choices, company);
}

qsizetype EmployeePageCount(Recordset &rows, const ReportChoices &choices, const ReportCompany &)
{
    // The lambda reads whichever row CountPages has just moved to, so it must capture that same
    // record set.
    return CountPages(rows, [&] { return RowPages(rows, choices).size(); });
}

QList<EmployeePage> ElectionPages(const Recordset &rows, const ReportChoices &choices, const ReportCompany &company)
{
    QList<EmployeePage> pages;
    for (const EmployeePage &page : RowPages(rows, choices)) {
        // A page is kept only when the figures read for the current row use the optional
        // calculation; a row with no such page adds nothing.
        if (ReadDetailFigures(rows, page.bFed, page.bCurr, company).v.OptionalCalcUsed)
            pages.append(page);
    }
    return pages;
}

void DrawElectionForms(PrintSurface &surface, Recordset &rows, const ReportChoices &choices,
                       const ReportCompany &company)
{
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        for (const EmployeePage &page : ElectionPages(rows, choices, company))
            PrintElectionForm(surface, rows, page.bFed, page.bCurr, company);
    }
}

qsizetype ElectionFormCount(Recordset &rows, const ReportChoices &choices, const ReportCompany &company)
{
    return CountPages(rows, [&] { return ElectionPages(rows, choices, company).size(); });
}
