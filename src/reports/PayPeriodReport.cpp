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
    PayPeriodReport(PrintSurface &surface, bool bCurr)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}), bCurr(bCurr)
    {
    }

    void Draw(const PayPeriodReportRows &report)
    {
        SetupPrintObj(s, 1, 1);
        quebec = report.quebecColumns;
        DrawPages(
            report.employees, [this](const PayPeriodRow &employee) { EmployeeLines(employee); },
            [&] { Totals(report.totals); });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(s);
        ++page;
        y = 0.5;
        TitleBetweenRules(QStringLiteral("Automobile Taxable Benefits Per Pay Period"), bCurr);
        y += LineHt(s, 0.5);
        y = PrintCompanyNames(s, Left, y);
        s.setFontSize(9);
        y += LineHt(s, 2);

        s.setFontUnderline(true);
        PrintText(s, Left, y, Value(QStringLiteral("Employee Name")));
        s.setFontUnderline(false);
        PrintTextR(s, PeriodsRight, y, Value(QStringLiteral("Pay Pds")));
        PrintTextR(s, ToDateRight, y, Value(QStringLiteral("Pay Pds")));
        s.setFontUnderline(true);
        PrintTextC(s, FederalIncludedRight - 0.15, y, Value(QStringLiteral("Federal Taxable Benefit")));
        if (quebec)
            PrintTextC(s, QuebecIncludedRight - 0.15, y, Value(QStringLiteral("Quebec Taxable Benefit")));

        y += LineHt(s);
        PrintText(s, ProvColumn, y, Value(QStringLiteral("Prov.")));
        PrintText(s, DeptColumn, y, Value(QStringLiteral("Dept.")));
        PrintText(s, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintTextR(s, PeriodsRight, y, Value(QStringLiteral("Per Yr")));
        PrintTextR(s, ToDateRight, y, Value(QStringLiteral("To Date")));
        PrintTextR(s, FederalTotalRight, y, Value(QStringLiteral("Total")));
        PrintTextR(s, FederalIncludedRight, y, Value(QStringLiteral("To Date")));
        PrintTextR(s, FederalPerPayRight, y, Value(QStringLiteral("Per Pay")));
        if (quebec) {
            PrintTextR(s, QuebecTotalRight, y, Value(QStringLiteral("Total")));
            PrintTextR(s, QuebecIncludedRight, y, Value(QStringLiteral("To Date")));
            PrintTextR(s, QuebecPerPayRight, y, Value(QStringLiteral("Per Pay")));
        }
        s.setFontBold(false);
        s.setFontUnderline(false);
        y += LineHt(s, 1.5);
    }

    void EmployeeLines(const PayPeriodRow &e)
    {
        s.setFontSize(9);
        PrintText(s, Left, y, Value(e.name));
        PrintTextR(s, PeriodsRight, y, Value(FormatDollars(Value(e.payPeriods))));
        PrintTextR(s, ToDateRight, y, Value(FormatDollars(Value(e.periodsToDate))));
        PrintTextR(s, FederalTotalRight, y, Value(FormatDollars(Value(e.federalTotal))));
        PrintTextR(s, FederalIncludedRight, y, Value(FormatDollars(Value(e.federalIncluded))));
        PrintTextR(s, FederalPerPayRight, y, Value(FormatDollars(Value(e.federalPerPay))));
        if (e.quebec) {
            PrintTextR(s, QuebecTotalRight, y, Value(FormatDollars(Value(e.quebecTotal))));
            PrintTextR(s, QuebecIncludedRight, y, Value(FormatDollars(Value(e.quebecIncluded))));
            PrintTextR(s, QuebecPerPayRight, y, Value(FormatDollars(Value(e.quebecPerPay))));
        }
        y += LineHt(s);
        PrintText(s, ProvColumn, y, Value(e.prov));
        PrintText(s, DeptColumn, y, Value(e.department));
        PrintText(s, FileColumn, y, Value(e.fileNumber));
        y += LineHt(s, 1.5);
    }

    void Totals(const PayPeriodTotals &t)
    {
        s.setFontBold(true);
        PrintText(s, FileColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
        s.setFontBold(false);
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
                      [&] { PayPeriodReport(surface, bCurr).Draw(PayPeriodRows(rows, bCurr, company)); });
}
