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
    TaxReport(PrintSurface &surface, bool bCurr, bool bGST, const ReportCompany &company)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}, company), bCurr(bCurr), bGST(bGST)
    {
    }

    void Draw(const TaxReportRows &report)
    {
        SetupPrintObj(surface, 1, 1);
        DrawPages(
            report.employees, [this](const TaxReportRow &employee) { EmployeeLines(employee); },
            [&] { Totals(report.totals); });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(surface);
        ++page;
        y = 0.5;
        TitleBetweenRules(QStringLiteral("Net Remittable ") +
                              (bGST ? QStringLiteral("GST/HST") : QStringLiteral("QST")) +
                              QStringLiteral(" Re. Automobile Taxable Benefits"),
                          bCurr);
        y += LineHt(surface, 0.5);
        y = PrintCompanyNames(surface, Left, y, company);
        surface.setFontSize(8);
        PrintTextR(surface, Right, y, Value(QStringLiteral("* before reimbursements")));
        surface.setFontSize(10);

        y += LineHt(surface, 2);
        surface.setFontUnderline(true);
        PrintText(surface, Left, y, Value(QStringLiteral("Employee Name")));
        surface.setFontUnderline(false);
        PrintTextR(surface, StandbyRight, y, Value(QStringLiteral("*Standby")));
        PrintTextR(surface, OperatingRight, y, Value(QStringLiteral("*Oper.")));
        surface.setFontUnderline(true);
        PrintTextC(surface, StandbyTaxRight + 0.2, y, Value(QStringLiteral("Tax Included In")));
        surface.setFontUnderline(false);
        PrintTextR(surface, TotalTaxRight, y, Value(QStringLiteral("Total")));

        y += LineHt(surface);
        surface.setFontUnderline(true);
        PrintText(surface, ProvColumn, y, Value(QStringLiteral("Prov.")));
        PrintText(surface, DeptColumn, y, Value(QStringLiteral("Dept.")));
        PrintText(surface, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintTextR(surface, StandbyRight, y, Value(QStringLiteral("Charge")));
        PrintTextR(surface, OperatingRight, y, Value(QStringLiteral("Cost")));
        PrintTextR(surface, StandbyTaxRight, y, Value(QStringLiteral("S.C.")));
        PrintTextR(surface, OperatingTaxRight, y, Value(QStringLiteral("O.C.")));
        PrintTextR(surface, TotalTaxRight, y, Value(QStringLiteral("Tax Incl.")));
        surface.setFontBold(false);
        surface.setFontUnderline(false);
        y += LineHt(surface, 1.5);
    }

    void EmployeeLines(const TaxReportRow &e)
    {
        surface.setFontSize(10);
        PrintText(surface, Left, y, Value(e.name));
        PrintTextR(surface, StandbyRight, y, Value(FormatDollars(Value(e.standbyCharge))));
        PrintTextR(surface, OperatingRight, y, Value(FormatDollars(Value(e.operatingCost))));
        PrintTextR(surface, StandbyTaxRight, y, Value(FormatDollars(Value(e.standbyTax))));
        PrintTextR(surface, OperatingTaxRight, y, Value(FormatDollars(Value(e.operatingTax))));
        PrintTextR(surface, TotalTaxRight, y, Value(FormatDollars(Value(e.totalTax))));
        y += LineHt(surface);
        PrintText(surface, ProvColumn, y, Value(e.prov));
        PrintText(surface, DeptColumn, y, Value(e.department));
        PrintText(surface, FileColumn, y, Value(e.fileNumber));
        y += LineHt(surface, 1.5);
    }

    void Totals(const TaxReportTotals &t)
    {
        surface.setFontBold(true);
        PrintText(surface, DeptColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
        surface.setFontBold(false);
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
                      [&] { TaxReport(surface, bCurr, bGST, company).Draw(TaxRows(rows, bCurr, bGST, company)); });
}
