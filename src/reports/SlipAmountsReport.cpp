#include "SlipAmountsReport.h"

#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintSurface.h"
#include "ReportPageFrame.h"
#include "SlipAmountRows.h"

namespace {

// Page geometry, inches (Letter, portrait).
constexpr double Left = 0.5;
constexpr double Right = 7.8;
constexpr double ProvColumn = 0.7;
constexpr double DeptColumn = 1.1;
constexpr double FileColumn = 1.6;
constexpr double MethodColumn = 2.2;
constexpr double FederalRight = 3.2;
constexpr double QuebecRight = 3.85;
constexpr double GstRight = 4.45;
constexpr double QstRight = 5.0;
constexpr double FederalIncludedRight = 5.75;
constexpr double FederalPerPayRight = 6.4;
constexpr double QuebecIncludedRight = 7.15;
constexpr double QuebecPerPayRight = 7.8;
constexpr double LastLineY = 9.8;
constexpr double FooterY = 10.1;
const QString DollarsSample = QStringLiteral("999,999");
const QString CentsSample = QStringLiteral("99,999.99");

QString Dollars(Currency amount)
{
    return FormatDollars(Value(amount));
}

QString Cents(Currency amount)
{
    return FormatCur(Value(amount));
}

class SlipAmounts : public ReportPageFrame {
  public:
    SlipAmounts(PrintSurface &surface, bool bCurr, const ReportCompany &company)
        : ReportPageFrame(surface, {Left, Right, LastLineY, FooterY}, company), bCurr(bCurr)
    {
    }

    void Draw(const SlipAmountReportRows &report)
    {
        SetupPrintObj(surface, 1, 1);
        quebec = report.quebecColumns;
        DrawPages(
            report.employees, [this](const SlipAmountRow &employee) { EmployeeLines(employee); },
            [&] { Totals(report.totals); });
    }

  private:
    void PageStart() override
    {
        StartReportSheet(surface);
        ++page;
        y = 0.5;
        TitleBetweenRules(QStringLiteral("Automobile Benefit Slip Amounts"), bCurr);
        y += LineHt(surface, 0.5);
        y = PrintCompanyNames(surface, Left, y, company);
        surface.setFontSize(8);
        y += LineHt(surface, 2);

        surface.setFontUnderline(true);
        PrintText(surface, Left, y, Value(QStringLiteral("Employee Name")));
        PrintTextC(surface, (FederalRight + QuebecRight) / 2 - 0.2, y,
                   Value(quebec ? QStringLiteral("Taxable Benefit") : QStringLiteral("Benefit")));
        PrintTextC(surface, (GstRight + QstRight) / 2 - 0.2, y,
                   Value(quebec ? QStringLiteral("Remittable Tax") : QStringLiteral("Tax")));
        PrintTextC(surface, (FederalIncludedRight + FederalPerPayRight) / 2 - 0.25, y,
                   Value(QStringLiteral("Federal Per Pay")));
        if (quebec)
            PrintTextC(surface, (QuebecIncludedRight + QuebecPerPayRight) / 2 - 0.25, y,
                       Value(QStringLiteral("Quebec Per Pay")));

        y += LineHt(surface);
        PrintText(surface, ProvColumn, y, Value(QStringLiteral("Prov.")));
        PrintText(surface, DeptColumn, y, Value(QStringLiteral("Dept.")));
        PrintText(surface, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintText(surface, MethodColumn, y, Value(QStringLiteral("Method")));
        PrintTextR(surface, FederalRight, y, Value(QStringLiteral("T4 (34)")));
        PrintTextR(surface, GstRight, y, Value(QStringLiteral("GST/HST")));
        PrintTextR(surface, FederalIncludedRight, y, Value(QStringLiteral("To Date")));
        PrintTextR(surface, FederalPerPayRight, y, Value(QStringLiteral("Per Pay")));
        if (quebec) {
            PrintTextR(surface, QuebecRight, y, Value(QStringLiteral("RL-1 (A,W)")));
            PrintTextR(surface, QstRight, y, Value(QStringLiteral("QST")));
            PrintTextR(surface, QuebecIncludedRight, y, Value(QStringLiteral("To Date")));
            PrintTextR(surface, QuebecPerPayRight, y, Value(QStringLiteral("Per Pay")));
        }
        surface.setFontBold(false);
        surface.setFontUnderline(false);
        y += LineHt(surface, 1.5);
    }

    void EmployeeLines(const SlipAmountRow &e)
    {
        surface.setFontSize(8);
        PrintText(surface, Left, y, Value(e.name));
        PrintTextR(surface, FederalRight, y, Value(Dollars(e.federal)));
        PrintTextR(surface, GstRight, y, Value(Dollars(e.gst)));
        PrintTextR(surface, FederalIncludedRight, y, Value(Cents(e.federalIncluded)));
        PrintTextR(surface, FederalPerPayRight, y, Value(Cents(e.federalPerPay)));
        if (e.quebec) {
            PrintTextR(surface, QuebecRight, y, Value(Dollars(e.quebecAmount)));
            PrintTextR(surface, QstRight, y, Value(Dollars(e.qst)));
            PrintTextR(surface, QuebecIncludedRight, y, Value(Cents(e.quebecIncluded)));
            PrintTextR(surface, QuebecPerPayRight, y, Value(Cents(e.quebecPerPay)));
        }
        y += LineHt(surface);
        PrintText(surface, ProvColumn, y, Value(e.prov));
        PrintText(surface, DeptColumn, y, Value(e.department));
        PrintText(surface, FileColumn, y, Value(e.fileNumber));
        PrintText(surface, MethodColumn, y, Value(BenefitMethodText(e.method)));
        y += LineHt(surface, 1.5);
    }

    void Totals(const SlipAmountTotals &t)
    {
        surface.setFontBold(true);
        PrintText(surface, FileColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
        surface.setFontBold(false);
        Total(FederalRight, t.federal, DollarsSample);
        Total(GstRight, t.gst, DollarsSample);
        CentsTotal(FederalIncludedRight, t.federalIncluded);
        CentsTotal(FederalPerPayRight, t.federalPerPay);
        if (quebec) {
            Total(QuebecRight, t.quebecAmount, DollarsSample);
            Total(QstRight, t.qst, DollarsSample);
            CentsTotal(QuebecIncludedRight, t.quebecIncluded);
            CentsTotal(QuebecPerPayRight, t.quebecPerPay);
        }
    }

    // A total to the cent, ruled as the whole-dollar totals are.
    void CentsTotal(double x, Currency amount)
    {
        UnderLine(surface, x, y - LineHt(surface, 1.5), CentsSample);
        PrintTextR(surface, x, y, Value(Cents(amount)));
        UnderLineDbl(surface, x, y, CentsSample);
    }

    bool bCurr;
    bool quebec = false;
};

} // namespace

void PrintSlipAmountsReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintSlipAmountsReport"),
                      [&] { SlipAmounts(surface, bCurr, company).Draw(SlipAmountRows(rows, bCurr, company)); });
}
