/*
 * Drives the per-employee part of a report run. RowPages decides, for the current row, which pages
 * to draw from the vehicle's availability dates and the run's choices. RowReports turns each page
 * into a detail report or a data entry form and reports when the run must stop.
 * PrintEmployeeReports moves the record set's cursor over every row, honouring Cancel and
 * processing window events before each one. PrintRun().CloseRequested is checked after every page.
 */
#include "EmployeeReportRun.h"

#include "DataEntryForm.h"
#include "DaysAvailable.h"
#include "DetailReport.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "PrintRun.h"
#include "Provinces.h"
#include "Recordset.h"
#include "TextFunctions.h"

#include <QCoreApplication>

namespace {

class RowReports {
  public:
    RowReports(PrintSurface &surface, Recordset &rows, const ReportChoices &choices, const ReportCompany &company)
        : s(surface), rows(rows), choices(choices), company(company)
    {
    }

    // The pages of the current row; false when the run is to stop.
    bool Draw()
    {
        // The first page that asks to stop skips the row's remaining pages. PrintEmployeeReports
        // then ends the whole run.
        for (const EmployeePage &page : RowPages(rows, choices)) {
            if (!(page.bFed ? Federal(page.bCurr) : Provincial(page.bCurr)))
                return false;
        }
        return true;
    }

  private:
    bool Federal(bool bCurr)
    {
        // The detail report prints its own election form when blankForm is set. Every other report
        // kind gets the data entry form.
        if (choices.iReport == ReportKind::EmployeeDetail) {
            PrintDetailReport(s, rows, true, bCurr, company, choices.blankForm);
            return !PrintRun().CloseRequested;
        }
        PrintDEForm(s, rows, bCurr, company, choices.blankForm);
        // When a single blank form is asked for, the first form drawn ends the run.
        return !PrintRun().CloseRequested && !choices.SingleBlankForm();
    }

    // Only detail pages reach here: RowPages adds Quebec pages only for the detail report.
    bool Provincial(bool bCurr)
    {
        PrintDetailReport(s, rows, false, bCurr, company, choices.blankForm);
        return !PrintRun().CloseRequested;
    }

    PrintSurface &s;
    Recordset &rows;
    const ReportChoices &choices;
    const ReportCompany &company;
};

} // namespace

QList<EmployeePage> RowPages(const Recordset &rows, const ReportChoices &choices)
{
    QList<EmployeePage> pages;
    const Value available = rows.field(QStringLiteral("DateAvailable"));
    const Value returned = rows.field(QStringLiteral("DateReturned"));
    // A year counts only when it is chosen and the vehicle has more than zero available days in
    // it. A row with zero days in the current year gets no current-year page.
    const bool inCurrent = choices.currentYear && DaysAvailCur(available, returned) > 0;
    const bool inPlanning = choices.planningYear && DaysAvailNext(available, returned) > 0;
    // The current year is appended before the planning year. Pages come out as federal current,
    // federal planning, Quebec current, Quebec planning.
    const auto years = [&](bool bFed) {
        if (inCurrent)
            pages.append({bFed, true});
        if (inPlanning)
            pages.append({bFed, false});
    };
    // The data entry form has no Quebec version: every row gets its form.
    if (choices.iReport == ReportKind::DataEntryForm || choices.quebec != QuebecReports::QuebecOnly)
        years(true);
    const bool quebec = IsQuebecProv(CStrX(rows.field(QStringLiteral("Prov"))));
    if (quebec && choices.quebec != QuebecReports::FederalOnly && choices.iReport == ReportKind::EmployeeDetail)
        years(false);
    return pages;
}

void PrintEmployeeReports(PrintSurface &surface, Recordset &rows, const ReportChoices &choices,
                          const ReportCompany &company)
{
    RowReports reports(surface, rows, choices, company);
    // The loop moves the shared cursor, and RowReports reads whichever row it stands on. After a
    // stop, the cursor stays on that row.
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        if (AskCancelPrint())
            return;
        QCoreApplication::processEvents();
        if (!reports.Draw())
            return;
    }
}
