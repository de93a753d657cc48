#include "PayPeriodReport.h"

#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PayPeriodRows.h"
#include "PrintSurface.h"
#include "ReportPageFrame.h"

namespace {

// Page geometry, inches (Letter, portrait).
constexpr double Left = 0.5;
constexpr double Right = 7.8;
constexpr double ProvColumn = 0.7;
constexpr double DeptColumn = 1.2;
constexpr double FileColumn = 1.9;
constexpr double PeriodsRight = 3.0;
constexpr double ToDateRight = 3.6;
constexpr double FederalTotalRight = 4.2;
constexpr double FederalIncludedRight = 4.8;
constexpr double FederalPerPayRight = 5.4;
constexpr double QuebecTotalRight = 6.0;
constexpr double QuebecIncludedRight = 6.6;
constexpr double QuebecPerPayRight = 7.2;
constexpr double LastLineY = 9.8;
constexpr double FooterY = 10.1;
const QString TotalSample = QStringLiteral("999,999");

class PayPeriodReport : public ReportPageFrame {
  public:
    PayPeriodReport(PrintSurface &surface, bool bCurr, const ReportCompany &company)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}, company), bCurr(bCurr)
    {
    }

    void Draw(const PayPeriodReportRows &report)
    {
        SetupPrintObj(surface, 1, 1);
        quebec = report.quebecColumns;
        DrawPages(
            report.employees, [this](const PayPeriodRow &employee) { EmployeeLines(employee); },
            [&] { Totals(report.totals); });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(surface);
        ++page;
        y = 0.5;
        TitleBetweenRules(QStringLiteral("Automobile Taxable Benefits Per Pay Period"), bCurr);
        y += LineHt(surface, 0.5);
        y = PrintCompanyNames(surface, Left, y, company);
        surface.setFontSize(9);
        y += LineHt(surface, 2);

        surface.setFontUnderline(true);
        PrintText(surface, Left, y, Value(QStringLiteral("Employee Name")));
        surface.setFontUnderline(false);
        PrintTextR(surface, PeriodsRight, y, Value(QStringLiteral("Pay Pds")));
        PrintTextR(surface, ToDateRight, y, Value(QStringLiteral("Pay Pds")));
        surface.setFontUnderline(true);
        PrintTextC(surface, FederalIncludedRight - 0.15, y, Value(QStringLiteral("Federal Taxable Benefit")));
        if (quebec)
            PrintTextC(surface, QuebecIncludedRight - 0.15, y, Value(QStringLiteral("Quebec Taxable Benefit")));

        y += LineHt(surface);
        PrintText(surface, ProvColumn, y, Value(QStringLiteral("Prov.")));
        PrintText(surface, DeptColumn, y, Value(QStringLiteral("Dept.")));
        PrintText(surface, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintTextR(surface, PeriodsRight, y, Value(QStringLiteral("Per Yr")));
        PrintTextR(surface, ToDateRight, y, Value(QStringLiteral("To Date")));
        PrintTextR(surface, FederalTotalRight, y, Value(QStringLiteral("Total")));
        PrintTextR(surface, FederalIncludedRight, y, Value(QStringLiteral("To Date")));
        PrintTextR(surface, FederalPerPayRight, y, Value(QStringLiteral("Per Pay")));
        if (quebec) {
            PrintTextR(surface, QuebecTotalRight, y, Value(QStringLiteral("Total")));
            PrintTextR(surface, QuebecIncludedRight, y, Value(QStringLiteral("To Date")));
            PrintTextR(surface, QuebecPerPayRight, y, Value(QStringLiteral("Per Pay")));
        }
        surface.setFontBold(false);
        surface.setFontUnderline(false);
        y += LineHt(surface, 1.5);
    }

    void EmployeeLines(const PayPeriodRow &e)
    {
        surface.setFontSize(9);
        PrintText(surface, Left, y, Value(e.name));
        PrintTextR(surface, PeriodsRight, y, Value(FormatDollars(Value(e.payPeriods))));
        PrintTextR(surface, ToDateRight, y, Value(FormatDollars(Value(e.periodsToDate))));
        PrintTextR(surface, FederalTotalRight, y, Value(FormatDollars(Value(e.federalTotal))));
        PrintTextR(surface, FederalIncludedRight, y, Value(FormatDollars(Value(e.federalIncluded))));
        PrintTextR(surface, FederalPerPayRight, y, Value(FormatDollars(Value(e.federalPerPay))));
        if (e.quebec) {
            PrintTextR(surface, QuebecTotalRight, y, Value(FormatDollars(Value(e.quebecTotal))));
            PrintTextR(surface, QuebecIncludedRight, y, Value(FormatDollars(Value(e.quebecIncluded))));
            PrintTextR(surface, QuebecPerPayRight, y, Value(FormatDollars(Value(e.quebecPerPay))));
        }
        y += LineHt(surface);
        PrintText(surface, ProvColumn, y, Value(e.prov));
        PrintText(surface, DeptColumn, y, Value(e.department));
        PrintText(surface, FileColumn, y, Value(e.fileNumber));
        y += LineHt(surface, 1.5);
    }

    void Totals(const PayPeriodTotals &t)
    {
        surface.setFontBold(true);
        PrintText(surface, FileColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
        surface.setFontBold(false);
        Total(FederalTotalRight, t.federalTotal);
        Total(FederalIncludedRight, t.federalIncluded);
        Total(FederalPerPayRight, t.federalPerPay);
        if (quebec) {
            Total(QuebecTotalRight, t.quebecTotal);
            Total(QuebecIncludedRight, t.quebecIncluded);
            Total(QuebecPerPayRight, t.quebecPerPay);
        }
    }

    void Total(double x, Currency amount) { ReportPageFrame::Total(x, amount, TotalSample); }

    bool bCurr;
    bool quebec = false;
};

} // namespace

void PrintPayPeriodReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintPayPeriodReport"),
                      [&] { PayPeriodReport(surface, bCurr, company).Draw(PayPeriodRows(rows, bCurr, company)); });
}
