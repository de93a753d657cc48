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
    Summary(PrintSurface &surface, bool bCurr)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}), bCurr(bCurr)
    {
    }

    void Draw(const SummaryReportRows &report)
    {
        SetupPrintObj(s, 1, 1);
        quebec = report.quebecColumns;
        DrawPages(
            report.employees, [this](const SummaryRow &employee) { EmployeeLine(employee); },
            [&] {
                PrintText(s, FileColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
                Total(FederalRight, report.federalTotal, TotalSample);
                if (quebec)
                    Total(QuebecRight, report.quebecTotal, TotalSample);
            });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(s);
        ++page;
        y = 0.5;
        PrintStandardLine(s, Left, y, Right, y);
        y += LineHt(s, 0.5);
        s.setFontSize(12);
        s.setFontBold(true);
        PrintText(s, Left, y, Value(QStringLiteral("Automobile Taxable Benefits Summary")));
        PrintTextR(s, Right, y, Value(TaxationYearText(bCurr)));
        y += LineHt(s, 1.5);
        PrintStandardLine(s, Left, y, Right, y);
        y += LineHt(s);
        y = PrintCompanyNames(s, Left, y);
        y += LineHt(s);
        if (quebec)
            PrintTextC(s, (FederalRight + QuebecRight) / 2 - 0.3, y, Value(QStringLiteral("Taxable Benefit")));
        else
            PrintTextR(s, FederalRight, y, Value(QStringLiteral("Taxable")));
        y += LineHt(s);
        s.setFontBold(true);
        s.setFontUnderline(true);
        PrintText(s, Left, y, Value(QStringLiteral("Employee Name")));
        PrintText(s, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintText(s, ProvColumn, y, Value(QStringLiteral("Prov")));
        PrintText(s, DeptColumn, y, Value(QStringLiteral("Dept")));
        if (quebec) {
            PrintTextR(s, FederalRight, y, Value(QStringLiteral("Federal")));
            PrintTextR(s, QuebecRight, y, Value(QStringLiteral("Quebec")));
        } else {
            PrintTextR(s, FederalRight, y, Value(QStringLiteral("Benefit")));
        }
        s.setFontBold(false);
        s.setFontUnderline(false);
        y += LineHt(s, 1.5);
    }

    void EmployeeLine(const SummaryRow &e)
    {
        s.setFontSize(10);
        PrintText(s, Left, y, Value(e.name));
        PrintText(s, FileColumn, y, Value(e.fileNumber));
        PrintText(s, ProvColumn, y, Value(e.prov));
        PrintText(s, DeptColumn, y, Value(e.department));
        PrintTextR(s, FederalRight, y, Value(FormatDollars(Value(e.federal))));
        if (e.quebec)
            PrintTextR(s, QuebecRight, y, Value(FormatDollars(Value(e.quebecAmount))));
        y += LineHt(s, 1.5);
    }

    bool bCurr;
    bool quebec = false;
};

} // namespace

void PrintTBSummaryReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintTBSummaryReport"),
                      [&] { Summary(surface, bCurr).Draw(SummaryRows(rows, bCurr, company)); });
}
