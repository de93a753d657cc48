/*
 * Prints the employee and vehicle list on landscape Letter. Columns builds the table: the
 * employee's name and codes with only the first of its vehicles, then the description and seven
 * right-aligned figures. EmployeeList, a ColumnReport, supplies the title block and lets DrawTable
 * lay out headings, rows and footers inside the frame {Left, Right, LastLineY, FooterY}.
 * PrintEmployeeList feeds DrawTable from EachEmployeeListRow one line at a time, and
 * DrawReportGuarded reports failures under "PrintReports.PrintEmployeeList".
 */
#include "EmployeeListReport.h"

#include "ReportLanguage.h"

#include "ColumnReport.h"
#include "EmployeeListRows.h"

namespace {

// Page geometry, inches (Letter, landscape).
constexpr double Left = 0.3;
// The figure columns below are right edges, mostly 0.5 inch apart (TotalKmRight is 0.6 past
// DaysRight). Moving one edge without its neighbours can make two figures overlap.
constexpr double Right = 10.3;
constexpr double ProvColumn = 0.5;
constexpr double DeptColumn = 0.9;
constexpr double FileColumn = 1.5;
constexpr double DescriptionColumn = 2.8;
constexpr double CostRight = 6.8;
constexpr double DaysRight = 7.3;
constexpr double TotalKmRight = 7.9;
constexpr double PersonalKmRight = 8.4;
constexpr double SbcReimbRight = 8.9;
constexpr double OpCostReimbRight = 9.4;
constexpr double ActualCostRight = 9.9;
// Table lines stop at LastLineY. The footer is drawn lower, at FooterY.
constexpr double LastLineY = 7.15;
constexpr double FooterY = 7.6;

// The list has no totals.
struct NoTotals {};
using Column = ReportColumn<EmployeeListRow, NoTotals>;

// Builds a right-aligned figure column with a two-line heading whose text ends at `right`.
Column Figure(const QString &first, const QString &second, double right,
              std::function<Value(const EmployeeListRow &)> value)
{
    return Column{{first, second}, right, ColumnAlign::Right, 0, std::move(value)};
}

// One vehicle a line; the first of an employee's vehicles also names the employee, with
// its province, department and file number on the line below (beside the employee's
// next vehicle). Reimbursements and actual costs as plain numbers: no separators,
// decimals only when they have any.
ColumnTable<EmployeeListRow, NoTotals> Columns()
{
    ColumnTable<EmployeeListRow, NoTotals> table;
    // The employee's name and codes with the first of its vehicles only.
    table.columns = EmployeeColumns<EmployeeListRow, NoTotals>(
        {Left, ProvColumn, DeptColumn, FileColumn}, [](const EmployeeListRow &row) { return row.newEmployee; });
    // QT_TRANSLATE_NOOP3 yields the source text and its disambiguation. Passing both to ReportText
    // lets this "Cost" be translated on its own, apart from other uses of the word.
    static const char *const totalCost[] = QT_TRANSLATE_NOOP3("Reports", "Cost", "under *Total");
    table.columns += {
        Column{{QString(), ReportText(QT_TRANSLATE_NOOP("Reports", "Vehicle Description"))},
               DescriptionColumn,
               ColumnAlign::Left,
               0,
               [](const EmployeeListRow &row) { return ReportDescription(Value(row.description)); }},
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "*Total")), ReportText(totalCost[0], totalCost[1]), CostRight,
               [](const EmployeeListRow &row) { return Value(ReportDollars(Value(row.cost))); }),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Days")), ReportText(QT_TRANSLATE_NOOP("Reports", "Avail.")),
               DaysRight, [](const EmployeeListRow &row) { return Value(row.daysAvailable); }),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Total")), ReportText(QT_TRANSLATE_NOOP("Reports", "Km")),
               TotalKmRight, [](const EmployeeListRow &row) { return Value(ReportDollars(Value(row.totalKm))); }),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Pers.")), ReportText(QT_TRANSLATE_NOOP("Reports", "Km")),
               PersonalKmRight, [](const EmployeeListRow &row) { return Value(ReportDollars(Value(row.personalKm))); }),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Reimb.")), ReportText(QT_TRANSLATE_NOOP("Reports", "S.C.")),
               SbcReimbRight, [](const EmployeeListRow &row) { return Value(ReportPlain(Value(row.sbcReimb))); }),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Reimb.")), ReportText(QT_TRANSLATE_NOOP("Reports", "O.C.")),
               OpCostReimbRight, [](const EmployeeListRow &row) { return Value(ReportPlain(Value(row.opCostReimb))); }),
        Figure(ReportText(QT_TRANSLATE_NOOP("Reports", "Actual")), ReportText(QT_TRANSLATE_NOOP("Reports", "O.C.")),
               ActualCostRight, [](const EmployeeListRow &row) { return Value(ReportPlain(Value(row.actualCost))); }),
    };
    table.afterHeadings = 1;
    table.rowSize = 9;
    // Puts a blank line ahead of each employee's first vehicle, so the runs of one employee stand
    // apart.
    table.blankLineBefore = [](const EmployeeListRow &row) { return row.newEmployee; };
    table.rowSteps = {1};
    table.rowsMeet = true;
    return table;
}

class EmployeeList : public ColumnReport<EmployeeListRow, NoTotals> {
  public:
    EmployeeList(PrintSurface &surface, bool bCurr, const ReportCompany &company)
        : ColumnReport(surface, {Left, Right, LastLineY, FooterY}, company, Columns()), bCurr(bCurr)
    {
    }

    void Draw(const RowSource<EmployeeListRow> &rows)
    {
        // Sets Arial and the paper before DrawTable measures any text.
        SetupPrintObj(surface, 1, 2);
        DrawTable(rows, NoTotals());
    }

  private:
    void TitleBlock() override
    {
        // Each page's title block restarts y at 0.3.
        y = 0.3;
        TitleBetweenRules(ReportText(QT_TRANSLATE_NOOP("Reports", " Employee and Vehicle List")), bCurr);
        y += LineHt(surface);
        surface.setFontSize(9);
        // PrintCompanyNamesAndNote returns the y below what it printed. The font is set to 9-point
        // again afterwards, so the headings that follow are 9-point whatever size the call leaves.
        y = PrintCompanyNamesAndNote(surface, Left, y, company, Right,
                                     ReportText(QT_TRANSLATE_NOOP("Reports", "* including taxes")));
        surface.setFontSize(9);
        y += LineHt(surface, 1.5);
        surface.setFontBold(false);
    }

    bool bCurr;
};

} // namespace

void PrintEmployeeList(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    DrawReportGuarded(surface, QStringLiteral("PrintReports.PrintEmployeeList"),
                      [&] {
        // The report object lives only for this call. Its Draw gets a row source that walks `rows`
        // with EachEmployeeListRow, so lines are built as DrawTable takes them and none are kept.
        EmployeeList(surface, bCurr, company).Draw([&](const auto &each) {
            EachEmployeeListRow(rows, bCurr, company, each);
        });
    });
}
