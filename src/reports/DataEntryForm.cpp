/*
 * Draws the one-page automobile benefit input form. DEForm keeps a y cursor in inches that each
 * section moves down before it prints, so the order of calls in Draw is the order on the page.
 * Values come through Text, Amount and Date, which give an entry line instead of a value on a
 * blank form or when the row holds nothing. On a blank form these return before reading, so the
 * row is never read. InputLine makes the entry lines, and PrintDEForm runs the drawing under a
 * failure handler that ends the document.
 */
#include "DataEntryForm.h"

#include "ReportLanguage.h"

#include "ColumnLayout.h"
#include "DateFunctions.h"
#include "DbState.h"
#include "DetailFigures.h"
#include "ErrorHandling.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintSurface.h"
#include "ReportValues.h"
#include "TextFunctions.h"

namespace {

// Page geometry, inches.
constexpr double LineStart = 0.7;
constexpr double LineEnd = 7.8;
constexpr double LabelColumn = 0.9;
constexpr double FieldColumn = 1.7;
constexpr double ValueColumn = 4.3;
// Suffixes start one inch right of the value column, at 5.3.
constexpr double SuffixColumn = ValueColumn + 1;
constexpr double RightLabelColumn = 5.1;
constexpr double RightValueColumn = 6.1;
constexpr double Centre = 4.25;

// Only a fully checked value counts as set; every other state reads as false.
bool IsFlag(const Value &value)
{
    return CB2Chk(value) == Qt::Checked;
}

class DEForm {
  public:
    DEForm(PrintSurface &surface, const Recordset &row, bool bCurr, const ReportCompany &company, bool blank)
        : s(surface), row(row), bCurr(bCurr), company(company), blank(blank)
    {
    }

    void Draw()
    {
        SetupPrintObj(s, 1, 1);
        // The cursor starts half an inch down; every later position is reached by adding to it.
        y = 0.5;
        Rule();
        y += LineHt(s, 0.5);
        s.setFontSize(12);
        s.setFontBold(true);
        PrintTextC(s, Centre, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Automobile Taxable Benefit Input Form")));
        s.setFontBold(false);
        y += LineHt(s);
        PrintTextC(s, Centre, y,
                   Value(ReportText(QT_TRANSLATE_NOOP("Reports", "Taxation Year %1"))
                             .arg(bCurr ? QStringLiteral("2001") : QStringLiteral("2002"))));
        y += LineHt(s, 1.5);
        Rule();
        Identity();
        y += LineHt(s, 2);
        Rule();
        Vehicle();
        Usage();
        Reimbursements();
        y += LineHt(s, 2);
        Rule();
        // A fixed 1.2-inch gap, not a multiple of the line height, leaves space above the
        // signature line.
        y += 1.2;
        PrintText(s, 3.5, y, Value(InputLine(s, 3)));
        y += LineHt(s, 2);
        // Centred at 5.0, the middle of the 3-inch line that starts at 3.5.
        PrintTextC(s, 5.0, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Employee's signature")));
        y += 0.5;
        PrintText(s, 3.5, y, Value(InputLine(s, 3)));
        s.setFontSize(10);
        // Placed at a fixed 10 inches down in 10 points, wherever y has reached.
        PrintTextR(s, LineEnd, 10, "Tolvane");
        PrinterNewPage(s);
    }

  private:
    void Rule() { PrintStandardLine(s, LineStart, y, LineEnd, y); }

    Value Field(const char *name) const { return row.field(QLatin1String(name)); }

    // A text of the database, or its entry line when it is empty (always on a blank form).
    Value Text(const char *name, double width)
    {
        // Returning before Field keeps a blank form from reading the row at all.
        if (blank)
            return Value(InputLine(s, width));
        const Value value = Field(name);
        return IsEmptyString(value) ? Value(InputLine(s, width)) : value;
    }
    // An amount in whole dollars, or its entry line when it is 0.
    Value Amount(Currency amount, double width)
    {
        // A zero amount is taken as not entered; on a blank form the amount passed is ignored.
        if (blank || amount == Currency())
            return Value(InputLine(s, width));
        return Value(ReportDollars(Value(amount)));
    }
    // A date, or its entry line when there is none.
    Value Date(const char *name, double width)
    {
        if (blank)
            return Value(InputLine(s, width));
        const QDate date = CDateX(Field(name));
        // NoDate marks a missing date, which gets the entry line rather than a printed date.
        return date == NoDate() ? Value(InputLine(s, width)) : Value(ReportDate(Value(date)));
    }

    // Where the employer's and the employee's names start: the field column, or a space
    // after the wider of their labels when a label reaches that far, so that a label
    // never runs into its value and the names stay aligned.
    double NameColumn() const
    {
        // Both labels are measured in the current font, so a longer translation moves the names
        // right. For example, a widest label of 0.9 inch gives 0.9 + 0.9 + a blank, past 1.7,
        // while a 0.7-inch label leaves the column at 1.7.
        const double labels = qMax(s.textWidth(ReportText(QT_TRANSLATE_NOOP("Reports", "Employer:"))),
                                   s.textWidth(ReportText(QT_TRANSLATE_NOOP("Reports", "Employee:"))));
        return qMax(FieldColumn, LabelColumn + labels + s.textWidth(QStringLiteral(" ")));
    }

    void Identity()
    {
        y += LineHt(s, 1.5);
        const double names = NameColumn();
        // A name ends before the label on its right; a value at the right edge.
        const double namesEnd = RightLabelColumn - ColumnGap;
        PrintText(s, LabelColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Employer:")));
        PrintTextFit(s, names, y, blank ? Value(InputLine(s, 3)) : company.name1, namesEnd);
        PrintText(s, RightLabelColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "File No.:")));
        PrintTextFit(s, RightValueColumn, y, Text("FileNumber", 1.5), LineEnd);
        y += LineHt(s);
        // A blank form leaves this line empty but still advances y, so Province and Department
        // keep their places.
        if (!blank)
            PrintTextFit(s, names, y, company.name2, namesEnd);
        PrintText(s, RightLabelColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Province:")));
        PrintTextFit(s, RightValueColumn, y, Text("Prov", 1), LineEnd);
        y += LineHt(s);
        PrintText(s, LabelColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Employee:")));
        PrintTextFit(s, names, y, Text("Name", 3), namesEnd);
        PrintText(s, RightLabelColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Department:")));
        PrintTextFit(s, RightValueColumn, y, Text("Department", 1), LineEnd);
    }

    void SectionHead(const QString &text)
    {
        // Underline is switched off right after, so only the heading carries it.
        s.setFontUnderline(true);
        PrintText(s, LabelColumn, y, text);
        s.setFontUnderline(false);
    }

    // A row of the field column with its value at the value column.
    void Row(double lines, const QString &label, const Value &value, const QString &suffix = QString())
    {
        // `lines` is a multiple of the line height: 2 opens a group after a blank line, and 1
        // follows straight on.
        y += LineHt(s, lines);
        PrintText(s, FieldColumn, y, Value(label));
        PrintTextFit(s, ValueColumn, y, value, LineEnd);
        // An entry line is a little wider than the space before the suffix column; the
        // suffix then follows it after a blank rather than running into it.
        if (!suffix.isEmpty())
            PrintText(s, qMax(SuffixColumn, s.currentX() + s.textWidth(QStringLiteral(" "))), y, Value(suffix));
    }

    void Vehicle()
    {
        y += LineHt(s);
        SectionHead(ReportText(QT_TRANSLATE_NOOP("Reports", "Vehicle Information")));
        Row(2, ReportText(QT_TRANSLATE_NOOP("Reports", "Description: ")), ReportDescription(Text("Description", 3)));
        Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "Serial no.: ")), Text("SerialNumber", 2));
        // On a blank form the row is not read, so neither the lease nor the acquisition wording
        // can be chosen: plain labels, entry lines and no suffix are printed.
        if (blank) {
            Row(2, ReportText(QT_TRANSLATE_NOOP("Reports", "Cost")), Amount(Currency(), 1));
            Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "GST/HST")), Amount(Currency(), 1));
            Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "PST")), Amount(Currency(), 1));
            return;
        }
        const bool leased = IsFlag(Field("Leased"));
        // An empty suffix skips the translation, and Row then prints nothing after the value.
        const QString suffix = PeriodSuffix(row).isEmpty() ? QString() : ReportText(qUtf8Printable(PeriodSuffix(row)));
        Row(2,
            leased ? ReportText(QT_TRANSLATE_NOOP("Reports", "Lease cost (excl. insurance)"))
                   : ReportText(QT_TRANSLATE_NOOP("Reports", "Acquisition cost")),
            Amount(PageCost(row, bCurr, company), 1), suffix);
        Row(1,
            leased ? ReportText(QT_TRANSLATE_NOOP("Reports", "GST/HST on lease"))
                   : ReportText(QT_TRANSLATE_NOOP("Reports", "GST/HST on acquisition")),
            Amount(CCurX(Field("GST")), 1), suffix);
        Row(1,
            leased ? ReportText(QT_TRANSLATE_NOOP("Reports", "PST on lease"))
                   : ReportText(QT_TRANSLATE_NOOP("Reports", "PST on acquisition")),
            Amount(CCurX(Field("PST")), 1), suffix);
    }

    void Usage()
    {
        y += LineHt(s, 2);
        SectionHead(ReportText(QT_TRANSLATE_NOOP("Reports", "Usage Information")));
        Row(2, ReportText(QT_TRANSLATE_NOOP("Reports", "Date vehicle made available")), Date("DateAvailable", 1));
        Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "Date vehicle returned")), Date("DateReturned", 1));
        // Days and kilometres are always entry lines, even on a filled form.
        Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "Days available, if not entire period")),
            Value(InputLine(s, 1)));
        Row(2, ReportText(QT_TRANSLATE_NOOP("Reports", "Total kilometres driven")), Value(InputLine(s, 1)));
        Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "Personal kilometres driven")), Value(InputLine(s, 1)));
    }

    void Reimbursements()
    {
        y += LineHt(s, 2);
        SectionHead(ReportText(QT_TRANSLATE_NOOP("Reports", "Reimbursements")));
        Row(2, ReportText(QT_TRANSLATE_NOOP("Reports", "Re. standby charge")), Value(InputLine(s, 1)));
        Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "Re. operating costs")), Value(InputLine(s, 1)));
        Row(1, ReportText(QT_TRANSLATE_NOOP("Reports", "Actual operating costs")), Value(InputLine(s, 1)));
        // The asterisk stands just left of the field column on the actual operating costs row and
        // matches the starred note at the end of the section.
        PrintText(s, FieldColumn - 0.1, y, "*");
        y += LineHt(s);
        // The font stays at 8 points after this section. Draw spaces the signature lines at that
        // size until it sets 10 points for its last text.
        s.setFontSize(8);
        PrintText(s, FieldColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "(including GST/HST and PST)")));
        y += LineHt(s, 2);
        PrintText(s, LabelColumn, y, "*");
        PrintText(
            s, 1.0, y,
            ReportText(QT_TRANSLATE_NOOP(
                "Reports",
                "Only applicable where employee made reimbursements with respect to personal use of the vehicle")));
    }

    PrintSurface &s;
    const Recordset &row;
    bool bCurr;
    const ReportCompany &company;
    bool blank;
    // The vertical cursor in inches, shared by all sections; each section moves it down before
    // printing.
    double y = 0;
};

} // namespace

QString InputLine(PrintSurface &surface, double width)
{
    QString run;
    GuardedVoid(QStringLiteral("PrintReports.InputLine"), [&] {
        // A do-while, so even a width of 0 or less gives one underscore. For example, with a
        // 0.08-inch underscore, a width of 1 gives 13, since 12 reach only 0.96.
        do
            run += QLatin1Char('_');
        while (surface.textWidth(run) < width);
    });
    return run;
}

void PrintDEForm(PrintSurface &surface, const Recordset &rows, bool bCurr, const ReportCompany &company, bool blankForm)
{
    try {
        // A temporary form; the references it holds are used only during this call.
        DEForm(surface, rows, bCurr, company, blankForm).Draw();
    } catch (const Failure &) {
        // Both handlers act alike: the message first, then the document is ended with whatever the
        // page already holds.
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintDEForm"));
        PrinterEndDoc(surface);
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintDEForm"));
        PrinterEndDoc(surface);
    }
}
