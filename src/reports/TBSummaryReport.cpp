#include "TBSummaryReport.h"

#include "ReportLanguage.h"

#include "ColumnReport.h"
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

// One line per employee; with Quebec employees among them, a Quebec column under a
// shared "Taxable Benefit" heading.
ColumnTable<SummaryRow, SummaryReportRows> Columns(bool quebec)
{
    ColumnTable<SummaryRow, SummaryReportRows> table;
    table.columns = EmployeeColumns<SummaryRow, SummaryReportRows>({Left, ProvColumn, DeptColumn, FileColumn, 0,
                                                                    ReportText(QT_TRANSLATE_NOOP("Reports", "Prov")),
                                                                    ReportText(QT_TRANSLATE_NOOP("Reports", "Dept"))});
    // Drawn in the order they stand on the line: the file number before the codes.
    table.columns.move(3, 1);
    table.columns.append(AmountColumn<SummaryRow, SummaryReportRows>(
        quebec ? QStringList{QString(), ReportText(QT_TRANSLATE_NOOP("Reports", "Federal"))}
               : QStringList{ReportText(QT_TRANSLATE_NOOP("Reports", "Taxable")),
                             ReportText(QT_TRANSLATE_NOOP("Reports", "Benefit"))},
        FederalRight, &SummaryRow::federal, &SummaryReportRows::federalTotal));
    if (quebec) {
        table.columns.append(AmountColumn<SummaryRow, SummaryReportRows>(
            {QString(), ReportText(QT_TRANSLATE_NOOP("Reports", "Quebec"))}, QuebecRight, &SummaryRow::quebecAmount,
            &SummaryReportRows::quebecTotal, [](const SummaryRow &e) { return e.quebec; }));
        // Centred a little left of the middle of the two amounts.
        table.spans = {{0, ReportText(QT_TRANSLATE_NOOP("Reports", "Taxable Benefit")), 5,
                        (FederalRight - QuebecRight) / 2 - 0.3, false}};
    }
    table.rowSize = 10;
    table.rowSteps = {1.5};
    table.totalsLabelX = FileColumn;
    table.totalSample = QStringLiteral("99,999");
    return table;
}

class Summary : public ColumnReport<SummaryRow, SummaryReportRows> {
  public:
    Summary(PrintSurface &surface, bool bCurr, const ReportCompany &company, bool quebec)
        : ColumnReport(surface, {Left, Right, LastLineY, FooterY}, company, Columns(quebec)), bCurr(bCurr)
    {
    }

    void Draw(const RowSource<SummaryRow> &rows, const SummaryReportRows &report,
              const ColumnMeasure<SummaryRow, SummaryReportRows> &measured)
    {
        SetupPrintObj(surface, 1, 1);
        DrawTable(rows, report, &measured);
    }

  private:
    void TitleBlock() override
    {
        y = 0.5;
        TitleBetweenRules(ReportText(QT_TRANSLATE_NOOP("Reports", "Automobile Taxable Benefits Summary")), bCurr);
        y += LineHt(surface);
        y = PrintCompanyNames(surface, Left, y, company, Right);
        y += LineHt(surface);
    }

    bool bCurr;
};

} // namespace

void PrintTBSummaryReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintTBSummaryReport"), [&] {
        // The totals and the figures' widths first (those of the table without the Quebec
        // column are the first of the table with it), then the rows as they are drawn.
        const auto plain = Columns(false);
        const auto quebec = Columns(true);
        ColumnMeasure<SummaryRow, SummaryReportRows> quebecWidths(surface, quebec);
        const SummaryReportRows report =
            EachSummaryRow(rows, bCurr, company, [&](const SummaryRow &row) { quebecWidths.add(row); });
        Summary(surface, bCurr, company, report.quebecColumns)
            .Draw([&](const auto &each) { EachSummaryRow(rows, bCurr, company, each); }, report,
                  report.quebecColumns ? quebecWidths : quebecWidths.forPrefix(plain));
    });
}
