#include "TaxReport.h"

#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintSurface.h"
#include "ReportPageFrame.h"
#include "TaxReportRows.h"

namespace {

// Page geometry, inches (Letter, portrait).
constexpr double Left = 0.5;
constexpr double Right = 7.8;
constexpr double ProvColumn = 0.7;
constexpr double DeptColumn = 1.3;
constexpr double FileColumn = 2.1;
constexpr double StandbyRight = 3.7;
constexpr double OperatingRight = 4.4;
constexpr double StandbyTaxRight = 5.1;
constexpr double OperatingTaxRight = 5.8;
constexpr double TotalTaxRight = 6.5;
constexpr double LastLineY = 9.8;
constexpr double FooterY = 10.1;
const QString TotalSample = QStringLiteral("999,999");

class TaxReport : public ReportPageFrame {
  public:
    TaxReport(PrintSurface &surface, bool bCurr, bool bGST)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}), bCurr(bCurr), bGST(bGST)
    {
    }

    void Draw(const TaxReportRows &report)
    {
        SetupPrintObj(s, 1, 1);
        DrawPages(
            report.employees, [this](const TaxReportRow &employee) { EmployeeLines(employee); },
            [&] { Totals(report.totals); });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(s);
        ++page;
        y = 0.5;
        TitleBetweenRules(QStringLiteral("Net Remittable ") +
                              (bGST ? QStringLiteral("GST/HST") : QStringLiteral("QST")) +
                              QStringLiteral(" Re. Automobile Taxable Benefits"),
                          bCurr);
        y += LineHt(s, 0.5);
        y = PrintCompanyNames(s, Left, y);
        s.setFontSize(8);
        PrintTextR(s, Right, y, Value(QStringLiteral("* before reimbursements")));
        s.setFontSize(10);

        y += LineHt(s, 2);
        s.setFontUnderline(true);
        PrintText(s, Left, y, Value(QStringLiteral("Employee Name")));
        s.setFontUnderline(false);
        PrintTextR(s, StandbyRight, y, Value(QStringLiteral("*Standby")));
        PrintTextR(s, OperatingRight, y, Value(QStringLiteral("*Oper.")));
        s.setFontUnderline(true);
        PrintTextC(s, StandbyTaxRight + 0.2, y, Value(QStringLiteral("Tax Included In")));
        s.setFontUnderline(false);
        PrintTextR(s, TotalTaxRight, y, Value(QStringLiteral("Total")));

        y += LineHt(s);
        s.setFontUnderline(true);
        PrintText(s, ProvColumn, y, Value(QStringLiteral("Prov.")));
        PrintText(s, DeptColumn, y, Value(QStringLiteral("Dept.")));
        PrintText(s, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintTextR(s, StandbyRight, y, Value(QStringLiteral("Charge")));
        PrintTextR(s, OperatingRight, y, Value(QStringLiteral("Cost")));
        PrintTextR(s, StandbyTaxRight, y, Value(QStringLiteral("S.C.")));
        PrintTextR(s, OperatingTaxRight, y, Value(QStringLiteral("O.C.")));
        PrintTextR(s, TotalTaxRight, y, Value(QStringLiteral("Tax Incl.")));
        s.setFontBold(false);
        s.setFontUnderline(false);
        y += LineHt(s, 1.5);
    }

    void EmployeeLines(const TaxReportRow &e)
    {
        s.setFontSize(10);
        PrintText(s, Left, y, Value(e.name));
        PrintTextR(s, StandbyRight, y, Value(FormatDollars(Value(e.standbyCharge))));
        PrintTextR(s, OperatingRight, y, Value(FormatDollars(Value(e.operatingCost))));
        PrintTextR(s, StandbyTaxRight, y, Value(FormatDollars(Value(e.standbyTax))));
        PrintTextR(s, OperatingTaxRight, y, Value(FormatDollars(Value(e.operatingTax))));
        PrintTextR(s, TotalTaxRight, y, Value(FormatDollars(Value(e.totalTax))));
        y += LineHt(s);
        PrintText(s, ProvColumn, y, Value(e.prov));
        PrintText(s, DeptColumn, y, Value(e.department));
        PrintText(s, FileColumn, y, Value(e.fileNumber));
        y += LineHt(s, 1.5);
    }

    void Totals(const TaxReportTotals &t)
    {
        s.setFontBold(true);
        PrintText(s, DeptColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
        s.setFontBold(false);
        Total(StandbyRight, t.standbyCharge);
        Total(OperatingRight, t.operatingCost);
        Total(StandbyTaxRight, t.standbyTax);
        Total(OperatingTaxRight, t.operatingTax);
        Total(TotalTaxRight, t.totalTax);
    }

    void Total(double x, Currency amount) { ReportPageFrame::Total(x, amount, TotalSample); }

    bool bCurr;
    bool bGST;
};

} // namespace

void PrintTaxReport(PrintSurface &surface, Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintTaxReport"),
                      [&] { TaxReport(surface, bCurr, bGST).Draw(TaxRows(rows, bCurr, bGST, company)); });
}
