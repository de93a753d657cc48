/*
 * Prints the slip-amounts report as a column table. Columns lays out the employee columns, the
 * method and the figures, with the Quebec figures only when some employee is in Quebec.
 * SlipAmounts draws the title block and the table. PrintSlipAmountsReport first reads the rows to
 * learn the totals, the column widths and whether any Quebec employee is present. It then draws,
 * either reading the rows again or from rows it built in memory.
 */
#include "SlipAmountsReport.h"

#include "ReportLanguage.h"

#include "ColumnReport.h"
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
// The last Quebec column ends at the right margin, Right.
constexpr double QuebecPerPayRight = 7.8;
constexpr double LastLineY = 9.8;
constexpr double FooterY = 10.1;

using Column = ReportColumn<SlipAmountRow, SlipAmountTotals>;

// A figure column in whole dollars or to the cent, printed for every employee or, with
// `quebecOnly`, for Quebec employees.
Column Figure(const QString &heading, double right, Currency SlipAmountRow::*amount, Currency SlipAmountTotals::*total,
              bool cents, bool quebecOnly)
{
    // Without quebecOnly the column gets no row filter and prints on every row; with it, only
    // Quebec employees' cells are printed.
    Column column = AmountColumn<SlipAmountRow, SlipAmountTotals>(
        {QString(), heading}, right, amount, total,
        quebecOnly ? [](const SlipAmountRow &e) { return e.quebec; } : std::function<bool(const SlipAmountRow &)>(),
        cents ? ReportMoneyCents : ReportMoney);
    // The sample text is sized for cent or whole-dollar totals.
    column.totalSample = cents ? QStringLiteral("99,999.99") : QStringLiteral("999,999");
    return column;
}

// The name over its province, department, file number and method; the benefits for
// the slips, the tax remitted on them, what was included and what remains per pay.
ColumnTable<SlipAmountRow, SlipAmountTotals> Columns(bool quebec)
{
    ColumnTable<SlipAmountRow, SlipAmountTotals> table;
    table.columns = EmployeeColumns<SlipAmountRow, SlipAmountTotals>({Left, ProvColumn, DeptColumn, FileColumn});
    table.columns.append(
        Column{{QString(), ReportText(QT_TRANSLATE_NOOP("Reports", "Method"))},
               MethodColumn,
               ColumnAlign::Left,
               1,
               [](const SlipAmountRow &e) { return Value(ReportText(qUtf8Printable(BenefitMethodText(e.method)))); }});
    // Returns the new column's index, which shifts with the optional Quebec columns, so the spans
    // use these indices rather than fixed ones.
    const auto add = [&](const Column &column) {
        table.columns.append(column);
        return int(table.columns.size() - 1);
    };
    const auto span = [&](const QString &text, int column, double centre) {
        // A span is placed by its centre relative to the column's x: the benefit heading centres
        // at (3.2 + 3.85) / 2 - 0.2 = 3.325 inches.
        table.spans.append({0, text, column, centre - table.columns[column].x, true});
    };
    const int federal = add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "T4 (34)")), FederalRight,
                                   &SlipAmountRow::federal, &SlipAmountTotals::federal, false, false));
    if (quebec)
        add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "RL-1 (A,W)")), QuebecRight, &SlipAmountRow::quebecAmount,
                   &SlipAmountTotals::quebecAmount, false, true));
    const int gst = add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "GST/HST")), GstRight, &SlipAmountRow::gst,
                               &SlipAmountTotals::gst, false, false));
    if (quebec)
        add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "QST")), QstRight, &SlipAmountRow::qst,
                   &SlipAmountTotals::qst, false, true));
    const int federalIncluded =
        add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "To Date")), FederalIncludedRight,
                   &SlipAmountRow::federalIncluded, &SlipAmountTotals::federalIncluded, true, false));
    add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Per Pay")), FederalPerPayRight, &SlipAmountRow::federalPerPay,
               &SlipAmountTotals::federalPerPay, true, false));
    // Without Quebec columns the headings are shorter, since no RL-1 or QST column follows.
    span(quebec ? ReportText(QT_TRANSLATE_NOOP("Reports", "Taxable Benefit"))
                : ReportText(QT_TRANSLATE_NOOP("Reports", "Benefit")),
         federal, (FederalRight + QuebecRight) / 2 - 0.2);
    span(quebec ? ReportText(QT_TRANSLATE_NOOP("Reports", "Remittable Tax"))
                : ReportText(QT_TRANSLATE_NOOP("Reports", "Tax")),
         gst, (GstRight + QstRight) / 2 - 0.2);
    span(ReportText(QT_TRANSLATE_NOOP("Reports", "Federal Per Pay")), federalIncluded,
         (FederalIncludedRight + FederalPerPayRight) / 2 - 0.25);
    // The Quebec pay figures come after the federal ones, out to the right edge.
    if (quebec) {
        const int quebecIncluded =
            add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "To Date")), QuebecIncludedRight,
                       &SlipAmountRow::quebecIncluded, &SlipAmountTotals::quebecIncluded, true, true));
        add(Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Per Pay")), QuebecPerPayRight, &SlipAmountRow::quebecPerPay,
                   &SlipAmountTotals::quebecPerPay, true, true));
        span(ReportText(QT_TRANSLATE_NOOP("Reports", "Quebec Per Pay")), quebecIncluded,
             (QuebecIncludedRight + QuebecPerPayRight) / 2 - 0.25);
    }
    table.rowSize = 8;
    table.rowSteps = {1, 1.5};
    // The totals label starts at the file column, to the left of the figures.
    table.totalsLabelX = FileColumn;
    table.totalsLabelBold = true;
    return table;
}

class SlipAmounts : public ColumnReport<SlipAmountRow, SlipAmountTotals> {
  public:
    // Columns(quebec) is rebuilt here and must match the layout whose widths were measured.
    SlipAmounts(PrintSurface &surface, bool bCurr, const ReportCompany &company, bool quebec)
        : ColumnReport(surface, {Left, Right, LastLineY, FooterY}, company, Columns(quebec)), bCurr(bCurr)
    {
    }

    void Draw(const RowSource<SlipAmountRow> &rows, const SlipAmountTotals &totals,
              const ColumnMeasure<SlipAmountRow, SlipAmountTotals> *measured)
    {
        SetupPrintObj(surface, 1, 1);
        DrawTable(rows, totals, measured);
    }

  private:
    void TitleBlock() override
    {
        // Each step advances y, and PrintCompanyNames returns the y below the names.
        y = 0.5;
        TitleBetweenRules(ReportText(QT_TRANSLATE_NOOP("Reports", "Automobile Benefit Slip Amounts")), bCurr);
        y += LineHt(surface, 0.5);
        y = PrintCompanyNames(surface, Left, y, company, Right);
        surface.setFontSize(8);
        y += LineHt(surface, 2);
    }

    // Chooses the year shown in the title.
    bool bCurr;
};

} // namespace

void PrintSlipAmountsReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintSlipAmountsReport"), [&] {
        // The totals and columns first, then the rows as they are drawn; under the cost
        // order an employee's rows are apart and its line needs all of them, so the
        // lines are made first.
        const auto plain = Columns(false);
        const auto quebec = Columns(true);
        ColumnMeasure<SlipAmountRow, SlipAmountTotals> plainWidths(surface, plain), quebecWidths(surface, quebec);
        SlipAmountReportRows report = EachAdjacentSlipAmountRow(rows, bCurr, company, [&](const SlipAmountRow &row) {
            plainWidths.add(row);
            quebecWidths.add(row);
        });
        // Under the cost order the stream gave up, so all rows are summed into memory instead.
        if (!report.adjacent)
            report = SlipAmountRows(rows, bCurr, company);
        // Each draw pass walks the rows again from the first and repeats the sums of the first
        // pass.
        const auto adjacent = [&](const auto &each) { EachAdjacentSlipAmountRow(rows, bCurr, company, each); };
        const auto made = [&](const auto &each) {
            for (const SlipAmountRow &row : report.employees)
                each(row);
        };
        // Quebec columns appear only when some employee is in Quebec. Rows made in memory are
        // drawn without measured widths; otherwise the widths of the matching layout are used.
        SlipAmounts(surface, bCurr, company, report.quebecColumns)
            .Draw(report.adjacent ? RowSource<SlipAmountRow>(adjacent) : RowSource<SlipAmountRow>(made),
                  report.totals,
                  !report.adjacent ? nullptr : report.quebecColumns ? &quebecWidths : &plainWidths);
    });
}
