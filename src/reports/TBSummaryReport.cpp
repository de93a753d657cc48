#include "TBSummaryReport.h"

#include "DateFunctions.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintRun.h"
#include "PrintSurface.h"
#include "ReportClock.h"
#include "ReportValues.h"
#include "TBSummaryLines.h"
#include "TextFunctions.h"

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
const QString TotalSample = QStringLiteral("99,999");

bool IsQuebec(const QString &prov)
{
    return prov.compare(QLatin1String("QC"), Qt::CaseInsensitive) == 0;
}

QString SignedNumber(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

class Summary {
  public:
    Summary(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
        : s(surface), rows(rows), bCurr(bCurr), lines(bCurr, company)
    {
    }

    void Draw()
    {
        SetupPrintObj(s, 1, 1);
        quebec = AnyQuebecRow();
        PageStart();
        if (!Body())
            return;
        Totals();
        PageEnd();
    }

  private:
    bool AnyQuebecRow()
    {
        if (rows.RecordCount() == 0)
            return false;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            if (IsQuebec(CStrX(rows.field(QStringLiteral("Prov")))))
                return true;
        }
        return false;
    }

    void PageStart()
    {
        // The printer's font is selected afresh on every sheet.
        if (!s.isPreview()) {
            s.setFontName(QString());
            s.setFontName(QStringLiteral("Arial"));
        }
        ++page;
        y = 0.5;
        PrintStandardLine(s, Left, y, Right, y);
        y += LineHt(s, 0.5);
        s.setFontSize(12);
        s.setFontBold(true);
        PrintText(s, Left, y, Value(QStringLiteral("Automobile Taxable Benefits Summary")));
        PrintTextR(s, Right, y,
                   Value(QStringLiteral("Taxation Year ") + (bCurr ? QStringLiteral("2001") : QStringLiteral("2002"))));
        y += LineHt(s, 1.5);
        PrintStandardLine(s, Left, y, Right, y);
        y += LineHt(s);
        const QString label = QStringLiteral("Company:  ");
        PrintText(s, Left, y, Value(label + CStrX(CompanySet->field(QStringLiteral("Name1")))));
        const Value name2 = CompanySet->field(QStringLiteral("Name2"));
        if (!IsEmptyString(name2)) {
            y += LineHt(s);
            PrintText(s, Left + s.textWidth(label), y, name2);
        }
        y += LineHt(s);
        if (quebec)
            PrintTextC(s, (FederalRight + QuebecRight) / 2 - 0.3, y, Value(QStringLiteral("Taxable Benefit")));
        else
            PrintTextR(s, FederalRight, y, Value(QStringLiteral("Taxable")));
        y += LineHt(s);
        s.setFontBold(true);
        s.setFontUnderline(true);
        PrintText(s, Left, y, Value(QStringLiteral("Employee Name")));
        PrintText(s, FileColumn, y, Value(QStringLiteral("File No.")));
        PrintText(s, ProvColumn, y, Value(QStringLiteral("Prov")));
        PrintText(s, DeptColumn, y, Value(QStringLiteral("Dept")));
        if (quebec) {
            PrintTextR(s, FederalRight, y, Value(QStringLiteral("Federal")));
            PrintTextR(s, QuebecRight, y, Value(QStringLiteral("Quebec")));
        } else {
            PrintTextR(s, FederalRight, y, Value(QStringLiteral("Benefit")));
        }
        s.setFontBold(false);
        s.setFontUnderline(false);
        y += LineHt(s, 1.5);
    }

    // The footer and the page's end; false when the run's Cancel stops the report.
    bool PageEnd()
    {
        s.setFontSize(8);
        const QDateTime now = ReportNow();
        PrintText(s, Left, FooterY,
                  Value(QStringLiteral("Printed on ") + FormatDate(Value(now.date())) + QStringLiteral(" at ") +
                        now.time().toString(QStringLiteral("HH:mm"))));
        PrintTextR(s, Right, FooterY, Value(QStringLiteral("Page") + SignedNumber(page)));
        PrinterNewPage(s);
        return !StatusCancelRequested();
    }

    bool NewPage()
    {
        if (!PageEnd())
            return false;
        PageStart();
        return true;
    }

    // The employee lines; false when the report stopped.
    bool Body()
    {
        if (rows.RecordCount() == 0)
            return true;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            if (y > LastLineY && !NewPage())
                return false;
            if (const std::optional<TBSummaryLine> line = lines.add(rows))
                EmployeeLine(*line);
        }
        EmployeeLine(lines.current());
        return y <= LastLineY || NewPage();
    }

    void EmployeeLine(const TBSummaryLine &line)
    {
        s.setFontSize(10);
        PrintText(s, Left, y, Value(line.name));
        PrintText(s, FileColumn, y, Value(line.fileNumber));
        PrintText(s, ProvColumn, y, Value(line.prov));
        PrintText(s, DeptColumn, y, Value(line.department));
        PrintTextR(s, FederalRight, y, Value(FormatDollars(Value(line.federal))));
        if (line.inQuebec())
            PrintTextR(s, QuebecRight, y, Value(FormatDollars(Value(line.quebec))));
        y += LineHt(s, 1.5);
    }

    void Totals()
    {
        PrintText(s, FileColumn, y, Value(QStringLiteral("COMPANY TOTALS:")));
        Total(FederalRight, lines.totalFederal());
        if (quebec)
            Total(QuebecRight, lines.totalQuebec());
    }

    void Total(double x, Currency amount)
    {
        UnderLine(s, x, y - LineHt(s, 1.5), TotalSample);
        PrintTextR(s, x, y, Value(FormatDollars(Value(amount))));
        UnderLineDbl(s, x, y, TotalSample);
    }

    PrintSurface &s;
    Recordset &rows;
    bool bCurr;
    TBSummaryLines lines;

    bool quebec = false;
    std::int16_t page = 0;
    double y = 0;
};

} // namespace

void PrintTBSummaryReport(PrintSurface &surface, Recordset &rows, bool bCurr, const ReportCompany &company)
{
    try {
        Summary(surface, rows, bCurr, company).Draw();
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintTBSummaryReport"));
        PrinterEndDoc(surface);
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintTBSummaryReport"));
        PrinterEndDoc(surface);
    }
}
