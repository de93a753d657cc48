/*
 * Prints the automobile taxable benefits per pay period report as a column table. Columns builds
 * the table: the employee columns, the two pay-period counts, and three federal amounts under one
 * spanning heading, plus three Quebec amounts under a second heading when asked.
 * PrintPayPeriodReport reads the rows twice. The first pass gathers the totals, the Quebec flag
 * and the figures' widths. The second pass runs inside PayPeriodReport::Draw, which sets up the
 * page and then hands a row callback to DrawTable. TitleBlock supplies each page's heading above
 * the table.
 */
#include "PayPeriodReport.h"

#include "ReportLanguage.h"

#include "ColumnReport.h"
#include "PayPeriodRows.h"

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

using Column = ReportColumn<PayPeriodRow, PayPeriodTotals>;

// A Quebec column gets the row's quebec flag as its row test; the others get an empty
// std::function. The lambda is wrapped because both branches of the conditional need one common
// type.
Column Amount(const QString &heading, double right, Currency PayPeriodRow::*amount, Currency PayPeriodTotals::*total,
              bool quebecOnly = false)
{
    // Six amounts share the line: no room for a dollar sign after each in French.
    return AmountColumn<PayPeriodRow, PayPeriodTotals>({QString(), heading}, right, amount, total,
                                                       quebecOnly ? [](const PayPeriodRow &e) { return e.quebec; }
                                                                  : std::function<bool(const PayPeriodRow &)>(),
                                                       ReportDollars);
}

// The name over its province, department and file number; the pay periods; the
// federal figures and, with Quebec employees among them, the Quebec figures.
ColumnTable<PayPeriodRow, PayPeriodTotals> Columns(bool quebec)
{
    ColumnTable<PayPeriodRow, PayPeriodTotals> table;
    // The four employee columns stand at the page's left margin and at the province, department
    // and file positions.
    table.columns = EmployeeColumns<PayPeriodRow, PayPeriodTotals>({Left, ProvColumn, DeptColumn, FileColumn});
    table.columns += {
        Column{
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Pay Pds")), ReportText(QT_TRANSLATE_NOOP("Reports", "Per Yr"))},
            PeriodsRight,
            ColumnAlign::Right,
            0,
            [](const PayPeriodRow &e) { return Value(ReportDollars(Value(e.payPeriods))); }},
        Column{
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Pay Pds")), ReportText(QT_TRANSLATE_NOOP("Reports", "To Date"))},
            ToDateRight,
            ColumnAlign::Right,
            0,
            [](const PayPeriodRow &e) { return Value(ReportDollars(Value(e.periodsToDate))); }},
        Amount(ReportText(QT_TRANSLATE_NOOP("Reports", "Total")), FederalTotalRight, &PayPeriodRow::federalTotal,
               &PayPeriodTotals::federalTotal),
        Amount(ReportText(QT_TRANSLATE_NOOP("Reports", "To Date")), FederalIncludedRight,
               &PayPeriodRow::federalIncluded, &PayPeriodTotals::federalIncluded),
        Amount(ReportText(QT_TRANSLATE_NOOP("Reports", "Per Pay")), FederalPerPayRight, &PayPeriodRow::federalPerPay,
               &PayPeriodTotals::federalPerPay),
    };
    // The federal heading is the table's only span unless the Quebec columns are added, which
    // appends a second.
    table.spans = {{0, ReportText(QT_TRANSLATE_NOOP("Reports", "Federal Taxable Benefit")), 7, -0.15, true}};
    if (quebec) {
        table.columns += {
            Amount(ReportText(QT_TRANSLATE_NOOP("Reports", "Total")), QuebecTotalRight, &PayPeriodRow::quebecTotal,
                   &PayPeriodTotals::quebecTotal, true),
            Amount(ReportText(QT_TRANSLATE_NOOP("Reports", "To Date")), QuebecIncludedRight,
                   &PayPeriodRow::quebecIncluded, &PayPeriodTotals::quebecIncluded, true),
            Amount(ReportText(QT_TRANSLATE_NOOP("Reports", "Per Pay")), QuebecPerPayRight, &PayPeriodRow::quebecPerPay,
                   &PayPeriodTotals::quebecPerPay, true),
        };
        table.spans.append({0, ReportText(QT_TRANSLATE_NOOP("Reports", "Quebec Taxable Benefit")), 10, -0.15, true});
    }
    // The rows' font size matches the 9 points TitleBlock sets before the table starts.
    table.rowSize = 9;
    table.rowSteps = {1, 1.5};
    table.totalsLabelX = FileColumn;
    table.totalsLabelBold = true;
    table.totalSample = QStringLiteral("999,999");
    return table;
}

class PayPeriodReport : public ColumnReport<PayPeriodRow, PayPeriodTotals> {
  public:
    // Columns(quebec) is rebuilt here with the same flag as the measured table, so the widths
    // handed to Draw line up with these columns.
    PayPeriodReport(PrintSurface &surface, bool bCurr, const ReportCompany &company, bool quebec)
        : ColumnReport(surface, {Left, Right, LastLineY, FooterY}, company, Columns(quebec)), bCurr(bCurr)
    {
    }

    void Draw(const RowSource<PayPeriodRow> &rows, const PayPeriodTotals &totals,
              const ColumnMeasure<PayPeriodRow, PayPeriodTotals> &measured)
    {
        // Paper 1 and orientation 1 are Letter portrait, as the geometry above assumes. The set-up
        // must come before DrawTable draws anything.
        SetupPrintObj(surface, 1, 1);
        DrawTable(rows, totals, &measured);
    }

  private:
    void TitleBlock() override
    {
        // Every page's heading starts half an inch from the top.
        y = 0.5;
        TitleBetweenRules(ReportText(QT_TRANSLATE_NOOP("Reports", "Automobile Taxable Benefits Per Pay Period")),
                          bCurr);
        y += LineHt(surface, 0.5);
        // PrintCompanyNames returns the y below the names, which becomes the new position.
        y = PrintCompanyNames(surface, Left, y, company, Right);
        // The font size is set before LineHt so that the two-line gap is measured in the table's
        // 9-point font.
        surface.setFontSize(9);
        y += LineHt(surface, 2);
    }

    bool bCurr;
};

} // namespace

void PrintPayPeriodReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    // Failures in either pass are reported under this name.
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintPayPeriodReport"), [&] {
        // The totals and the figures' widths first (those of the table without the Quebec
        // columns are the first of the table with them), then the rows as they are drawn.
        const auto plain = Columns(false);
        // Only the table with the Quebec columns is measured, since its first columns are those of
        // the plain table.
        const auto quebec = Columns(true);
        ColumnMeasure<PayPeriodRow, PayPeriodTotals> quebecWidths(surface, quebec);
        const PayPeriodReportRows report =
            EachPayPeriodRow(rows, bCurr, company, [&](const PayPeriodRow &row) { quebecWidths.add(row); });
        // Without Quebec employees the plain table is drawn, and forPrefix keeps only the widths
        // of its columns. The second EachPayPeriodRow call walks the same rows again and passes
        // each row to the drawing callback.
        PayPeriodReport(surface, bCurr, company, report.quebecColumns)
            .Draw([&](const auto &each) { EachPayPeriodRow(rows, bCurr, company, each); }, report.totals,
                  report.quebecColumns ? quebecWidths : quebecWidths.forPrefix(plain));
    });
}
