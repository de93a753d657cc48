#include "DetailReport.h"

#include "ReportLanguage.h"

#include "ColumnLayout.h"
#include "DateFunctions.h"
#include "DbState.h"
#include "DetailFigures.h"
#include "ElectionForm.h"
#include "ErrorHandling.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintRun.h"
#include "PrintSurface.h"
#include "ReportClock.h"
#include "ReportValues.h"
#include "TextFunctions.h"

#include <QLocale>

namespace {

// Page geometry, inches.
constexpr double Margin = 0.7;
constexpr double RightEdge = 7.8;
constexpr double IdentityValue = 1.7;
constexpr double IdentityLabel2 = 5.2;
constexpr double IdentityValue2 = 6.2;
constexpr double Figures = 5.0;
constexpr double Suffix = 5.2;
constexpr double C1 = 1.5; // rate, "Less:" labels, per-km kilometres, total label
constexpr double C2 = 2.5; // cost, per-km rate
constexpr double C3 = 3.2; // months
constexpr double C4 = 4.1; // reduction fraction
constexpr double C5 = 5.6; // regular: gross amounts and reimbursements
constexpr double C6 = 6.3; // regular: net amounts and total
constexpr double C7 = 7.0; // optional: gross amounts and reimbursements
constexpr double C8 = 7.7; // optional: net amounts and total
constexpr double FooterY = 10;
const QString RuleSample = QStringLiteral("9,999");

// A factor printed as a plain number: as many digits as its single-precision value
// holds, without trailing zeros ("12", "0.67", "1.5", "0.16").
QString PlainNumber(double value)
{
    return ReportLocale().toString(value, 'g', 7).remove(ReportLocale().groupSeparator());
}

// A line that multiplies out to an amount: signs and right-aligned factors, each at its
// place or, when what stands before it reaches that far, a blank after it, so that a
// long figure never runs into its sign.
class Product {
  public:
    Product(PrintSurface &surface, double end) : s(surface), end(end) {}

    // A sign ("x", "=") at x, moved right as far as the factors before it moved.
    void Sign(double x, double y, const QString &sign)
    {
        x = qMax(x + shift, end + Blank());
        PrintText(s, x, y, Value(sign));
        end = x + s.textWidth(sign);
    }
    // Right-aligned at `right`, or further right when the widest of `texts` needs it;
    // prints the first of `texts` and gives the right edge used.
    double Factor(double right, double y, const QStringList &texts)
    {
        double width = 0;
        for (const QString &text : texts)
            width = qMax(width, s.textWidth(text));
        const double at = qMax(right + shift, end + Blank() + width);
        shift = at - right;
        PrintTextR(s, at, y, Value(texts.first()));
        // A negative amount's ")" stands past its right edge.
        end = at + (texts.first().endsWith(QLatin1Char(')')) ? s.textWidth(QStringLiteral(")")) : 0);
        return at;
    }
    // The amount the line comes to, at its column unless the sign before it reaches it.
    void Result(double right, double y, const QString &amount)
    {
        PrintTextR(s, qMax(right, end + Blank() + s.textWidth(amount)), y, Value(amount));
    }

  private:
    double Blank() const { return s.textWidth(QStringLiteral(" ")); }

    PrintSurface &s;
    double end;
    double shift = 0;
};

class Detail {
  public:
    Detail(PrintSurface &surface, const Recordset &row, bool bFed, bool bCurr, const ReportCompany &company)
        : s(surface), row(row), bFed(bFed), bCurr(bCurr), company(company)
    {
    }

    // Draws the page; true when it used the optional calculation.
    bool Draw()
    {
        f = ReadDetailFigures(row, bFed, bCurr, company);
        v = f.v;
        SetupPrintObj(s, 1, 1);
        y = 0.5;
        Rule();
        y += LineHt(s, 0.5);
        s.setFontSize(12);
        PrintText(
            s, Margin, y,
            Value(bFed
                      ? ReportText(QT_TRANSLATE_NOOP("Reports", "Federal Automobile Taxable Benefit Calculation"))
                      : ReportText(QT_TRANSLATE_NOOP("Reports", "Provincial Automobile Taxable Benefit Calculation"))));
        PrintTextR(s, RightEdge, y, Value(ReportText(QT_TRANSLATE_NOOP("Reports", "Taxation Year %1")).arg(Year())));
        y += LineHt(s, 1.5);
        Rule();
        y += LineHt(s, 2);
        Identity();
        y += LineHt(s, 1.5);
        Rule();
        y += LineHt(s);
        FiguresSection();
        y += LineHt(s, 1.5);
        Rule();
        y += LineHt(s, 1.5);
        s.setFontBold(true);
        if (v.OptionalCalcUsed) {
            PrintTextR(s, C6, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Regular")));
            PrintTextR(s, C8, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Optional")));
            y += LineHt(s);
            // French puts the kind of calculation second: "Calcul" over "normal".
            static const char *const regular[] = QT_TRANSLATE_NOOP3("Reports", "Calculation", "under Regular");
            static const char *const optional[] = QT_TRANSLATE_NOOP3("Reports", "Calculation", "under Optional");
            PrintTextR(s, C6, y, ReportText(regular[0], regular[1]));
            PrintTextR(s, C8, y, ReportText(optional[0], optional[1]));
            y += LineHt(s);
        }
        StandbyCharge();
        OperatingCosts();
        Total();
        const QDateTime now = ReportNow();
        PrintText(s, Margin, FooterY,
                  Value(ReportText(QT_TRANSLATE_NOOP("Reports", "Printed on %1 at %2"))
                            .arg(ReportDate(Value(now.date())), now.time().toString(QStringLiteral("HH:mm")))));
        PrintTextR(s, RightEdge, FooterY, "Tolvane");
        PrinterNewPage(s);
        return v.OptionalCalcUsed;
    }

  private:
    Value Field(const char *name) const { return row.field(QLatin1String(name)); }
    // The year's field: "TotalKmCur" or "TotalKmPlan".
    Value YearField(const char *stem) const
    {
        return row.field(QLatin1String(stem) + (bCurr ? QStringLiteral("Cur") : QStringLiteral("Plan")));
    }
    QString Year() const { return bCurr ? QStringLiteral("2001") : QStringLiteral("2002"); }
    bool Leased() const { return f.leased; }

    void Rule() { PrintStandardLine(s, Margin, y, RightEdge, y); }

    // The names and texts end before the next label on their line, or at the right edge.
    void Identity()
    {
        PrintText(s, Margin, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Employer:")));
        PrintTextFit(s, IdentityValue, y, company.name1, RightEdge);
        if (!IsEmptyString(company.name2)) {
            y += LineHt(s);
            PrintTextFit(s, IdentityValue, y, company.name2, RightEdge);
        }
        y += LineHt(s);
        IdentityLine(ReportText(QT_TRANSLATE_NOOP("Reports", "Employee:")), Field("Name"),
                     ReportText(QT_TRANSLATE_NOOP("Reports", "File No.:")), Field("FileNumber"));
        y += LineHt(s);
        IdentityLine(ReportText(QT_TRANSLATE_NOOP("Reports", "Vehicle: ")), ReportDescription(Field("Description")),
                     ReportText(QT_TRANSLATE_NOOP("Reports", "Province:")), Field("Prov"));
        y += LineHt(s);
        IdentityLine(ReportText(QT_TRANSLATE_NOOP("Reports", "Ser. no.: ")), Field("SerialNumber"),
                     ReportText(QT_TRANSLATE_NOOP("Reports", "Department:")), Field("Department"));
    }

    void IdentityLine(const QString &label, const Value &value, const QString &label2, const Value &value2)
    {
        PrintText(s, Margin, y, label);
        PrintTextFit(s, IdentityValue, y, value, IdentityLabel2 - ColumnGap);
        PrintText(s, IdentityLabel2, y, label2);
        PrintTextFit(s, IdentityValue2, y, value2, RightEdge);
    }

    // The vehicle's figures, right-aligned at one edge: Figures, or further right when
    // a figure would otherwise reach back into its label. The suffix follows the edge.
    void FiguresSection()
    {
        struct Line {
            QString label;
            QString value;
            bool withSuffix = false;
        };
        const QList<Line> lines = {
            {Leased() ? ReportText(QT_TRANSLATE_NOOP("Reports", "Lease cost"))
                      : ReportText(QT_TRANSLATE_NOOP("Reports", "Acquisition cost")),
             ReportDollars(Value(f.cost)), true},
            {Leased() ? ReportText(QT_TRANSLATE_NOOP("Reports", "GST/HST on lease"))
                      : ReportText(QT_TRANSLATE_NOOP("Reports", "GST/HST on acquisition")),
             ReportDollars(Field("GST")), true},
            {Leased() ? ReportText(QT_TRANSLATE_NOOP("Reports", "PST on lease"))
                      : ReportText(QT_TRANSLATE_NOOP("Reports", "PST on acquisition")),
             ReportDollars(Field("PST")), true},
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Number of days vehicle available")),
             ReportInt(YearField("DaysAvailable"))},
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Number of months vehicle available")),
             ReportCents(Value(double(v.SBCMonthsUsed)))},
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Total kilometres driven")), ReportLong(YearField("TotalKm"))},
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Personal kilometres driven")),
             ReportLong(YearField("PersonalKm"))},
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Employee reimbursements re. standby charge")),
             ReportDollars(YearField("SBCReimb"))},
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Employee reimbursements re. operating costs")),
             ReportDollars(YearField("OpCostReimb"))},
            {ReportText(QT_TRANSLATE_NOOP("Reports", "Actual operating costs")),
             ReportDollars(YearField("ActualCost"))},
        };
        double right = Figures;
        for (const Line &line : lines) {
            const double closing = line.value.endsWith(QLatin1Char(')')) ? s.textWidth(QStringLiteral(")")) : 0;
            right =
                qMax(right, Margin + s.textWidth(line.label + QLatin1Char(' ')) + s.textWidth(line.value) - closing);
        }
        const QString suffix = f.periodSuffix.isEmpty() ? QString() : ReportText(qUtf8Printable(f.periodSuffix));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                y += LineHt(s);
            PrintText(s, Margin, y, Value(lines[i].label));
            PrintTextR(s, right, y, Value(lines[i].value));
            if (lines[i].withSuffix && !suffix.isEmpty())
                PrintText(s, right + (Suffix - Figures), y, Value(suffix));
        }
    }

    // A section's heading, bold and underlined, `before` lines below the current line.
    void Heading(const QString &text, double before)
    {
        s.setFontBold(true);
        s.setFontUnderline(true);
        y += LineHt(s, before);
        PrintText(s, Margin, y, text);
        y += LineHt(s, 2);
        s.setFontBold(false);
        s.setFontUnderline(false);
    }

    void Amount(double x, Currency amount) { PrintTextR(s, x, y, Value(ReportDollars(Value(amount)))); }

    void StandbyCharge()
    {
        Heading(ReportText(QT_TRANSLATE_NOOP("Reports", "Standby Charge")), 1);
        const double half = LineHt(s, 0.5);
        const double rate = v.SBCRateUsed.toDouble();
        if (qRound(rate * 100) == 67) {
            // Two thirds, as a stacked fraction.
            s.setFontUnderline(true);
            PrintTextR(s, C1, y - half, "2");
            s.setFontUnderline(false);
            PrintTextR(s, C1, y + half, "3");
        } else {
            PrintTextR(s, C1, y, Value(PlainNumber(rate * 100) + QLatin1Char('%')));
        }
        // Every factor of the amount is printed, so the line multiplies out to it. Each
        // stands at its place unless the sign before it would touch it; then it and
        // everything after it on the line move right.
        Product product{s, C1};
        product.Sign(C1 + 0.2, y, QStringLiteral("x"));
        product.Factor(C2, y, {ReportDollars(Value(f.costWithTaxes))});
        if (f.byTheMonth) {
            product.Sign(C2 + 0.2, y, QStringLiteral("x"));
            product.Factor(C3, y, {PlainNumber(v.SBCMonthsUsed)});
        }
        if (v.RednFactor != 1.0f) {
            product.Sign(C3 + 0.2, y, QStringLiteral("x"));
            const QString divisor = ReportDollars(Value(v.RednDivisor));
            const double right = product.Factor(C4, y - half, {ReportDollars(Value(v.RednDividend)), divisor});
            PrintStandardLine(s, right - s.textWidth(divisor), y + half, right, y + half);
            PrintTextR(s, right, y + half, Value(divisor));
        }
        product.Sign(C4 + 0.2, y, QStringLiteral("="));
        product.Result(C5, y, ReportDollars(Value(v.SBCGross)));

        y += LineHt(s, 2.5);
        PrintText(s, C1, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Less: Amount reimbursed by employee:")));
        Amount(C5, -CCurX(YearField("SBCReimb")));
        UnderLine(s, C5, y, RuleSample);
        y += LineHt(s, 1.5);
        Amount(C6, v.SBCNet);
        if (v.OptionalCalcUsed)
            Amount(C8, v.SBCNet);
        y += LineHt(s);
    }

    void OperatingCosts()
    {
        Heading(ReportText(QT_TRANSLATE_NOOP("Reports", "Operating Costs")), 0);
        if (v.OpCostIsZero) {
            y += LineHt(s);
            PrintText(
                s, C1, y,
                ReportText(QT_TRANSLATE_NOOP("Reports", "Note: Employee reimbursements exceed operating costs ")));
            y += LineHt(s);
            PrintText(s, C1, y, ReportText(QT_TRANSLATE_NOOP("Reports", "attributable to personal kilometres driven")));
            return;
        }
        // The kilometres start no further left than the margin.
        Product product{s, Margin - s.textWidth(QStringLiteral(" "))};
        product.Factor(C1, y, {ReportLong(YearField("PersonalKm"))});
        product.Sign(C1 + 0.1, y, QStringLiteral("x"));
        product.Factor(C2, y, {PlainNumber(f.opCostRate.toDouble())});
        product.Sign(C2 + 0.1, y, QStringLiteral("="));
        product.Result(C5, y, ReportDollars(Value(v.PerKmOpCost)));
        if (v.OptionalCalcUsed)
            Amount(C7, v.OpCostGross);

        y += LineHt(s, 2);
        PrintText(s, C1, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Less: amount reimbursed by employee:")));
        const Currency reimbursed = -CCurX(YearField("OpCostReimb"));
        Amount(C5, reimbursed);
        UnderLine(s, C5, y, RuleSample);
        if (v.OptionalCalcUsed) {
            Amount(C7, reimbursed);
            UnderLine(s, C7, y, RuleSample);
        }
        y += LineHt(s);
        Amount(C6, v.PerKmOpCostNet);
        UnderLine(s, C6, y, RuleSample);
        if (v.OptionalCalcUsed) {
            Amount(C8, v.OpCostNet);
            UnderLine(s, C8, y, RuleSample);
        }
    }

    void Total()
    {
        y += LineHt(s, 2);
        PrintText(s, C1, y,
                  Value(bFed ? ReportText(QT_TRANSLATE_NOOP("Reports", "TOTAL FEDERAL TAXABLE BENEFITS"))
                             : ReportText(QT_TRANSLATE_NOOP("Reports", "TOTAL PROVINCIAL TAXABLE BENEFITS"))));
        TotalAmount(C6, v.PerKmTBTotal);
        if (v.OptionalCalcUsed)
            TotalAmount(C8, v.TBTotal);
    }

    void TotalAmount(double x, Currency amount)
    {
        const QString text = ReportDollars(Value(amount));
        PrintTextR(s, x, y, Value(text));
        UnderLineDbl(s, x, y, text);
    }

    PrintSurface &s;
    const Recordset &row;
    bool bFed;
    bool bCurr;
    const ReportCompany &company;
    DetailFigures f;
    TBVars v;
    double y = 0;
};

} // namespace

void PrintDetailReport(PrintSurface &surface, const Recordset &rows, bool bFed, bool bCurr,
                       const ReportCompany &company, bool electionForms)
{
    bool optional = false;
    try {
        optional = Detail(surface, rows, bFed, bCurr, company).Draw();
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintDetailReport"));
        PrinterEndDoc(surface);
        return;
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintDetailReport"));
        PrinterEndDoc(surface);
        return;
    }
    if (!StatusCancelRequested() && electionForms && optional)
        PrintElectionForm(surface, rows, bFed, bCurr, company);
}
