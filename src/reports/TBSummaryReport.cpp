#include "TBSummaryReport.h"

#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintSurface.h"
#include "ReportPageFrame.h"
#include "SummaryRows.h"

namespace {

// Page geometry, inches.
constexpr double Left = 0.5;
constexpr double Right = 7.7;
constexpr double FileColumn = 3.3;
constexpr double ProvColumn = 4.6;
constexpr double DeptColumn = 5.2;
constexpr double FederalRight = 6.7;
constexpr double QuebecRight = 7.7;
constexpr double LastLineY = 9.8;
constexpr double FooterY = 10;
const QString TotalSample = QStringLiteral("99,999");

class Summary : public ReportPageFrame {
  public:
    Summary(PrintSurface &surface, bool bCurr, const ReportCompany &company)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}, company), bCurr(bCurr)
    {
    }

    void Draw(const SummaryReportRows &report)
    {
        SetupPrintObj(surface, 1, 1);
        quebec = report.quebecColumns;
        DrawPages(
            report.employees, [this](const SummaryRow &employee) { EmployeeLine(employee); },
            [&] {
                PrintText(surface, FileColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
                Total(FederalRight, report.federalTotal, TotalSample);
                if (quebec)
                    Total(QuebecRight, report.quebecTotal, TotalSample);
            });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(surface);
        ++page;
        y = 0.5;
        PrintStandardLine(surface, Left, y, Right, y);
        y += LineHt(surface, 0.5);
        surface.setFontSize(12);
        surface.setFontBold(true);
        PrintText(surface, Left, y, Value(QStringLiteral("Automobile Taxable Benefits Summary")));
        PrintTextR(surface, Right, y, Value(TaxationYearText(bCurr)));
        y += LineHt(surface, 1.5);
        PrintStandardLine(surface, Left, y, Right, y);
        y += LineHt(surface);
        y = PrintCompanyNames(surface, Left, y, company);
        y += LineHt(surface);
        if (quebec)
            PrintTextC(surface, (FederalRight + QuebecRight) / 2 - 0.3, y, Value(QStringLiteral("Taxable Benefit")));
        else
            PrintTextR(surface, FederalRight, y, Value(QStringLiteral("Taxable")));
        y += LineHt(surface);
        surface.setFontBold(true);
        surface.setFontUnderline(true);
        PrintText(surface, Left, y, Value(QStringLiteral("Employee Name")));
        PrintText(surface, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintText(surface, ProvColumn, y, Value(QStringLiteral("Prov")));
        PrintText(surface, DeptColumn, y, Value(QStringLiteral("Dept")));
        if (quebec) {
            PrintTextR(surface, FederalRight, y, Value(QStringLiteral("Federal")));
            PrintTextR(surface, QuebecRight, y, Value(QStringLiteral("Quebec")));
        } else {
            PrintTextR(surface, FederalRight, y, Value(QStringLiteral("Benefit")));
        }
        surface.setFontBold(false);
        surface.setFontUnderline(false);
        y += LineHt(surface, 1.5);
    }

    void EmployeeLine(const SummaryRow &e)
    {
        surface.setFontSize(10);
        PrintText(surface, Left, y, Value(e.name));
        PrintText(surface, FileColumn, y, Value(e.fileNumber));
        PrintText(surface, ProvColumn, y, Value(e.prov));
        PrintText(surface, DeptColumn, y, Value(e.department));
        PrintTextR(surface, FederalRight, y, Value(FormatDollars(Value(e.federal))));
        if (e.quebec)
            PrintTextR(surface, QuebecRight, y, Value(FormatDollars(Value(e.quebecAmount))));
        y += LineHt(surface, 1.5);
    }

    bool bCurr;
    bool quebec = false;
};

} // namespace

void PrintTBSummaryReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintTBSummaryReport"),
                      [&] { Summary(surface, bCurr, company).Draw(SummaryRows(rows, bCurr, company)); });
}
