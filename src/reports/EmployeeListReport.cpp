#include "EmployeeListReport.h"

#include "CompanyReportPage.h"
#include "EmployeeListRows.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintSurface.h"
#include "ReportPageFrame.h"

namespace {

// Page geometry, inches (Letter, landscape).
constexpr double Left = 0.3;
constexpr double Right = 10.3;
constexpr double ProvColumn = 0.5;
constexpr double DeptColumn = 0.9;
constexpr double FileColumn = 1.5;
constexpr double DescriptionColumn = 2.8;
constexpr double CostRight = 6.8;
constexpr double DaysRight = 7.3;
constexpr double TotalKmRight = 7.9;
constexpr double PersonalKmRight = 8.4;
constexpr double SbcReimbRight = 8.9;
constexpr double OpCostReimbRight = 9.4;
constexpr double ActualCostRight = 9.9;
constexpr double LastLineY = 7.15;
constexpr double FooterY = 7.6;

struct Heading {
    double x;
    const char *first;
    const char *second;
};
constexpr Heading Headings[] = {
    {CostRight, "*Total", "Cost"},       {DaysRight, "Days", "Avail."},     {TotalKmRight, "Total", "Km"},
    {PersonalKmRight, "Pers.", "Km"},    {SbcReimbRight, "Reimb.", "S.C."}, {OpCostReimbRight, "Reimb.", "O.C."},
    {ActualCostRight, "Actual", "O.C."},
};

class EmployeeList : public ReportPageFrame {
  public:
    EmployeeList(PrintSurface &surface, bool bCurr, const ReportCompany &company)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}, company), bCurr(bCurr)
    {
    }

    void Draw(const QList<EmployeeListRow> &rows)
    {
        SetupPrintObj(surface, 1, 2);
        DrawPages(rows, [this](const EmployeeListRow &row) { Line(row); });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(surface);
        ++page;
        y = 0.3;
        TitleBetweenRules(QStringLiteral(" Employee and Vehicle List"), bCurr);
        y += LineHt(surface);
        surface.setFontSize(9);
        y = PrintCompanyNames(surface, Left, y, company);
        surface.setFontSize(8);
        PrintTextR(surface, Right, y, Value(QStringLiteral("* including taxes")));
        surface.setFontSize(9);
        y += LineHt(surface, 1.5);
        surface.setFontBold(false);
        surface.setFontUnderline(true);
        PrintText(surface, Left, y, Value(QStringLiteral("Employee Name")));
        surface.setFontUnderline(false);
        for (const Heading &h : Headings)
            PrintTextR(surface, h.x, y, Value(QLatin1String(h.first)));
        y += LineHt(surface);
        surface.setFontUnderline(true);
        PrintText(surface, ProvColumn, y, Value(QStringLiteral("Prov.")));
        PrintText(surface, DeptColumn, y, Value(QStringLiteral("Dept.")));
        PrintText(surface, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintText(surface, DescriptionColumn, y, Value(QStringLiteral("Vehicle Description")));
        for (const Heading &h : Headings)
            PrintTextR(surface, h.x, y, Value(QLatin1String(h.second)));
        surface.setFontBold(false);
        surface.setFontUnderline(false);
        y += LineHt(surface);
    }

    // One vehicle; the first of a run of an employee's rows also names the employee,
    // with its province, department and file number on the line below.
    void Line(const EmployeeListRow &row)
    {
        if (row.newEmployee)
            y += LineHt(surface);
        surface.setFontSize(9);
        if (row.newEmployee) {
            PrintText(surface, Left, y, Value(row.name));
            const double below = y + LineHt(surface);
            PrintText(surface, ProvColumn, below, Value(row.prov));
            PrintText(surface, DeptColumn, below, Value(row.department));
            PrintText(surface, FileColumn, below, Value(row.fileNumber));
        }
        PrintText(surface, DescriptionColumn, y, Value(row.description));
        PrintTextR(surface, CostRight, y, Value(FormatDollars(Value(row.cost))));
        PrintTextR(surface, DaysRight, y, Value(row.daysAvailable));
        PrintTextR(surface, TotalKmRight, y, Value(FormatDollars(Value(row.totalKm))));
        PrintTextR(surface, PersonalKmRight, y, Value(FormatDollars(Value(row.personalKm))));
        // Reimbursements and actual costs as plain numbers: no separators, decimals
        // only when they have any.
        PrintTextR(surface, SbcReimbRight, y, Value(row.sbcReimb));
        PrintTextR(surface, OpCostReimbRight, y, Value(row.opCostReimb));
        PrintTextR(surface, ActualCostRight, y, Value(row.actualCost));
        y += LineHt(surface);
    }

    bool bCurr;
};

} // namespace

void PrintEmployeeList(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintEmployeeList"),
                      [&] { EmployeeList(surface, bCurr, company).Draw(EmployeeListRows(rows, bCurr, company)); });
}
