/*
 * Prints the remittable GST/HST or QST report with one line per employee, in two passes over the
 * same rows. Columns describes the table: employee columns, then five amount columns, under a
 * shared heading over the tax columns. PrintTaxReport first runs EachTaxRow to total the figures
 * and measure every row's widths. It then runs EachTaxRow again inside TaxReport::Draw, so the
 * rows are drawn as they are produced and none are kept. TitleBlock picks the GST/HST or the QST
 * title by bGST and prints the company names with the asterisk note.
 */
#include "TaxReport.h"

#include "ReportLanguage.h"

#include "ColumnReport.h"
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

// Binds one row member and its matching totals member to a two-line heading and a right edge, so
// the five figures below stay in step with TaxReportTotals.
ReportColumn<TaxReportRow, TaxReportTotals> Figure(const QString &first, const QString &second, double right,
                                                   Currency TaxReportRow::*amount, Currency TaxReportTotals::*total)
{
    return AmountColumn<TaxReportRow, TaxReportTotals>({first, second}, right, amount, total);
}

// The name over its province, department and file number; the benefits before
// reimbursements, the tax included in each and the employee's total tax.
ColumnTable<TaxReportRow, TaxReportTotals> Columns()
{
    ColumnTable<TaxReportRow, TaxReportTotals> table;
    table.columns = EmployeeColumns<TaxReportRow, TaxReportTotals>({Left, ProvColumn, DeptColumn, FileColumn});
    // The pair carries the source text and its disambiguating comment, so "Cost" under "*Oper."
    // can be translated apart from any other "Cost".
    static const char *const operatingCost[] = QT_TRANSLATE_NOOP3("Reports", "Cost", "under *Oper.");
    // The order here is the left-to-right order of the figures. Their right edges ascend from
    // StandbyRight to TotalTaxRight.
    table.columns += {
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "*Standby")), ReportText(QT_TRANSLATE_NOOP("Reports", "Charge")),
               StandbyRight, &TaxReportRow::standbyCharge, &TaxReportTotals::standbyCharge),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "*Oper.")), ReportText(operatingCost[0], operatingCost[1]),
               OperatingRight, &TaxReportRow::operatingCost, &TaxReportTotals::operatingCost),
        Figure(QString(), ReportText(QT_TRANSLATE_NOOP("Reports", "S.C.")), StandbyTaxRight, &TaxReportRow::standbyTax,
               &TaxReportTotals::standbyTax),
        Figure(QString(), ReportText(QT_TRANSLATE_NOOP("Reports", "O.C.")), OperatingTaxRight,
               &TaxReportRow::operatingTax, &TaxReportTotals::operatingTax),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Total")), ReportText(QT_TRANSLATE_NOOP("Reports", "Tax Incl.")),
               TotalTaxRight, &TaxReportRow::totalTax, &TaxReportTotals::totalTax),
    };
    // A single heading spans the tax columns, which have empty first heading lines for it to sit
    // on.
    table.spans = {{0, ReportText(QT_TRANSLATE_NOOP("Reports", "Tax Included In")), 6, 0.2, true}};
    table.rowSize = 10;
    table.rowSteps = {1, 1.5};
    // The totals label starts at the department column and is bold.
    table.totalsLabelX = DeptColumn;
    table.totalsLabelBold = true;
    table.totalSample = QStringLiteral("999,999");
    return table;
}

class TaxReport : public ColumnReport<TaxReportRow, TaxReportTotals> {
  public:
    TaxReport(PrintSurface &surface, bool bCurr, bool bGST, const ReportCompany &company)
        : ColumnReport(surface, {Left, Right, LastLineY, FooterY}, company, Columns()), bCurr(bCurr), bGST(bGST)
    {
    }

    void Draw(const RowSource<TaxReportRow> &rows, const TaxReportTotals &totals,
              const ColumnMeasure<TaxReportRow, TaxReportTotals> &measured)
    {
        SetupPrintObj(surface, 1, 1);
        DrawTable(rows, totals, &measured);
    }

  private:
    void TitleBlock() override
    {
        y = 0.5;
        TitleBetweenRules(
            bGST ? ReportText(QT_TRANSLATE_NOOP("Reports", "Net Remittable GST/HST Re. Automobile Taxable Benefits"))
                 : ReportText(QT_TRANSLATE_NOOP("Reports", "Net Remittable QST Re. Automobile Taxable Benefits")),
            bCurr);
        // Half a line of space between the title and the company names.
        y += LineHt(surface, 0.5);
        y = PrintCompanyNamesAndNote(surface, Left, y, company, Right,
                                     ReportText(QT_TRANSLATE_NOOP("Reports", "* before reimbursements")));
        // The table rows are drawn in 10-point type, matching rowSize, so the title block leaves
        // the font at that size.
        surface.setFontSize(10);
        y += LineHt(surface, 2);
    }

    bool bCurr;
    bool bGST;
};

} // namespace

void PrintTaxReport(PrintSurface &surface, Recordset &rows, bool bCurr, bool bGST, const ReportCompany &company)
{
    // Any failure inside is reported under this name.
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintTaxReport"), [&] {
        // The totals and the figures' widths first, then the rows as they are drawn.
        const auto table = Columns();
        // The widths are gathered from the first pass, which is the only one that sees every row
        // before drawing starts.
        ColumnMeasure<TaxReportRow, TaxReportTotals> widths(surface, table);
        const TaxReportRows report =
            EachTaxRow(rows, bCurr, bGST, company, [&](const TaxReportRow &row) { widths.add(row); });
        // The second pass re-reads the rows with the same arguments, so it yields the same rows
        // the widths were measured on.
        TaxReport(surface, bCurr, bGST, company)
            .Draw([&](const auto &each) { EachTaxRow(rows, bCurr, bGST, company, each); }, report.totals, widths);
    });
}
