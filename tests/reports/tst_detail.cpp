// The employee detailed computation drawn on the recording surface from a real
// database, one vehicle per case, and once printed to a PDF file read back with
// pdftotext. Every amount is worked out by hand in the case's comment.
#include "../db/EngineTestSupport.h"
#include "EmployeeReportDataFixture.h"

#include "DetailReport.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintRun.h"
#include "PrinterSurface.h"
#include "ScriptedPrompts.h"

#include <cmath>

using Align = EmployeeReportDataFixture::Align;

// A text expected (or not) on the page, anchored at x; dy: its line relative to the
// standby charge line, in 12-point lines (NaN: any line); underline: -1 any.
struct Expect {
    // Compared whole against each printed text, so an expectation for "x" or "=" matches only a
    // text that is exactly that sign.
    QString text;
    // The anchor position in inches from the page's left edge. A printed text matches when its
    // anchor, taken by align, is within 1e-4 inch of it.
    double x = 0;
    // Chooses which point of a printed text is compared with x: the left edge, the right edge
    // (left + measured width) or the middle.
    Align align = Align::Left;
    // A number of 12-point lines below the "=" of the standby line, or above it when negative, and
    // it may be fractional: 2.5 means 2.5 x lineHt(12) lower. NaN skips the vertical check, so a
    // text on any line matches.
    double dy = NAN;
    // When false, the case fails if any text matches. With dy left at NaN, that means no such text
    // anywhere on the page at that anchor.
    bool present = true;
    // 1 requires the matched text's font to be underlined and 0 requires it not to be. Any other
    // value leaves the underline unchecked.
    int underline = -1;
};
// Registers QList<Expect> with Qt's meta-type system, so QTest::addColumn can hold the list as a
// data column and QFETCH can read it back.
Q_DECLARE_METATYPE(QList<Expect>)

namespace {

// Columns of the computation, inches.
constexpr double Fig = 5.0, C1 = 1.5, C2 = 2.5, C3 = 3.2, C4 = 4.1, C5 = 5.6, C6 = 6.3, C7 = 7.0, C8 = 7.7;

// An expected text, left-anchored at x. The aggregate initialiser leaves present true and
// underline -1, so the font's underline is not checked.
Expect L(const char *text, double x, double dy = NAN)
{
    return {QLatin1String(text), x, Align::Left, dy};
}
// As L, but x is the text's right edge, as for numbers ending on a column.
Expect R(const char *text, double x, double dy = NAN)
{
    return {QLatin1String(text), x, Align::Right, dy};
}
// A left-anchored text that must not appear at x on any line.
Expect NotL(const char *text, double x)
{
    return {QLatin1String(text), x, Align::Left, NAN, false};
}
// A right-anchored text that must not appear at x on any line.
Expect NotR(const char *text, double x)
{
    return {QLatin1String(text), x, Align::Right, NAN, false};
}
// An amount whose digits end at x: a negative one keeps its ")" beyond x.
Expect Amt(const char *text, double x, double dy = NAN)
{
    // Starts as a right-anchored expectation at x, then moves the anchor for negative amounts.
    Expect e = R(text, x, dy);
    // A negative amount is printed in parentheses and its closing ")" hangs past the column. The
    // expected right edge is therefore x plus the width of ")" at 12 points. "(500)" at C5 is
    // looked for with its right edge at C5 + width(")"), which leaves the "0" ending at C5.
    if (QLatin1String(text).endsWith(QLatin1Char(')')))
        e.x = x + ReportDataFixture::widthOf(QStringLiteral(")"), 12);
    // A positive amount keeps its anchor at x unchanged.
    return e;
}

} // namespace

// Each case builds a company, one or two employees and their vehicles, draws the detailed
// computation onto a RecordingSurface and checks the texts and rules by where they are anchored.
// Vertical positions are measured from the standby line's "=" sign or from a layout worked out
// line by line.
class TestDetail : public QObject {
    Q_OBJECT

    EmployeeReportDataFixture f;
    // Holds the year created for theServerPrintsTheSameAsTheFile. It lives as long as the test
    // object, so the location stays valid through the rest of that case.
    QTemporaryDir m_dir;

    // The company is always named "Acme Leasing" in Ontario. aveCurr and avePlan are whole-dollar
    // company average costs for the current and planning years. The salesperson cases are charged
    // on these averages rather than on the vehicle's cost.
    int addCompany(const QString &name2 = QStringLiteral("Eastern Division"), int aveCurr = 0, int avePlan = 0)
    {
        // Returns the new company's number, which the employee and vehicle records point to
        // through CompanyNumber.
        return f.add(QStringLiteral("Company"), {{QStringLiteral("Name1"), Value(QStringLiteral("Acme Leasing"))},
                                                 {QStringLiteral("Name2"), Value(name2)},
                                                 {QStringLiteral("Prov"), Value(QStringLiteral("ON"))},
                                                 {QStringLiteral("AveCostCurr"), Value(Currency::fromInt(aveCurr))},
                                                 {QStringLiteral("AveCostPlan"), Value(Currency::fromInt(avePlan))}});
    }

    // bFed picks the federal or the provincial computation. bCurr picks the current or the
    // planning year, both for row selection and for printing. electionForms is passed through to
    // the generator.
    RecordingSurface draw(bool bFed, bool bCurr, bool electionForms = false)
    {
        // Every employee of the current report company with a detail row for the chosen year,
        // ordered by name.
        auto rows = f.selectCompany(ReportKind::EmployeeDetail, bCurr);
        // A surface that only records what is drawn, so the tests can read texts, lines and page
        // breaks back.
        RecordingSurface surface;
        // With no rows nothing is drawn and the surface has no pages. The cases that index
        // pages()[0] therefore always add at least one employee with a vehicle first.
        if (rows->RecordCount() > 0)
            PrintDetailReport(surface, *rows, bFed, bCurr, CurrentReportCompany(), electionForms);
        // Returned by value to the caller, which reads its pages directly.
        return surface;
    }

  private slots:
    // Runs once, before the first case. Expected texts such as "25,000" and the parsing in
    // standbyChargeLineMultipliesOut rely on the fixture's pinned locale.
    void initTestCase() { ReportDataFixture::pinLocale(); }
    // Each case starts from a fresh fixture with the fixed report clock, which the footer expected
    // in pageLayout depends on.
    void init() { f.setUpReports(); }
    // Tears the fixture down after every case, including one switched to a server year by
    // setUpReportsOnServer, so the next init starts again.
    void cleanup() { f.tearDown(); }

    // Each row gives the vehicle's changed fields, extra employee fields, the year to draw and the
    // texts expected or forbidden. The company's averages are fixed in computation: 25,000 for the
    // current year and 0 for the planning year.
    void computation_data()
    {
        // Overrides applied on top of addVehicleWith's default owned vehicle: 30,000 cost, 365
        // days, 30,000 km of which 20,000 personal.
        QTest::addColumn<Fields>("vehicle");
        // Extra employee fields such as Salesperson or UseOptionalCalc. An empty list gives a
        // regular employee.
        QTest::addColumn<Fields>("employee");
        // true draws the current year, false the planning year.
        QTest::addColumn<bool>("bCurr");
        // Checked in order, each against the first printed text that fits its text, anchor and
        // line.
        QTest::addColumn<QList<Expect>>("expected");

        // Used for rows that add nothing to the employee.
        const Fields none;
        // Turns whole dollars into a currency value, so 25000 stores 25,000.00.
        const auto money = [](int dollars) { return Value(Currency::fromInt(dollars)); };

        // Owned, 25,000 + 1,750 + 2,000 = 28,750 with taxes: 2 % x 28,750 x 12 = 6,900;
        // 20,000 personal km x 0.16 = 3,200; total 10,100.
        QTest::newRow("owned, no reduction") << Fields{{QStringLiteral("Cost"), money(25000)},
                                                       {QStringLiteral("GST"), money(1750)},
                                                       {QStringLiteral("PST"), money(2000)}}
                                             << none << true
                                             << QList<Expect>{L("Acquisition cost", 0.7),
                                                              R("25,000", Fig),
                                                              L("GST/HST on acquisition", 0.7),
                                                              R("1,750", Fig),
                                                              L("PST on acquisition", 0.7),
                                                              R("2,000", Fig),
                                                              L("Number of days vehicle available", 0.7),
                                                              R("365", Fig),
                                                              R("12.00", Fig),
                                                              R("30,000", Fig),
                                                              R("20,000", Fig),
                                                              R("2%", C1, 0),
                                                              L("x", C1 + 0.2, 0),
                                                              R("28,750", C2, 0),
                                                              L("x", C2 + 0.2, 0),
                                                              R("12", C3, 0),
                                                              NotL("x", C3 + 0.2),
                                                              L("=", C4 + 0.2, 0),
                                                              Amt("6,900", C5, 0),
                                                              Amt("0", C5, 2.5),
                                                              Amt("6,900", C6, 4),
                                                              R("20,000", C1, 7),
                                                              L("x", C1 + 0.1, 7),
                                                              R("0.16", C2, 7),
                                                              L("=", C2 + 0.1, 7),
                                                              Amt("3,200", C5, 7),
                                                              Amt("0", C5, 9),
                                                              Amt("3,200", C6, 10),
                                                              Amt("10,100", C6, 12),
                                                              L("TOTAL FEDERAL TAXABLE BENEFITS", C1, 12),
                                                              NotL("/ Month", 5.2),
                                                              NotL("/ Period", 5.2),
                                                              NotR("Regular", C6),
                                                              NotR("Optional", C8)};

        // Leased for the period: 2/3 x 6,000 = 4,000 with no months; total 7,200.
        QTest::newRow("leased, period payment") << Fields{{QStringLiteral("Leased"), Value(true)},
                                                          {QStringLiteral("CostType"), Value(QStringLiteral("P"))},
                                                          {QStringLiteral("Cost"), money(6000)}}
                                                << none << true
                                                << QList<Expect>{L("Lease cost", 0.7),
                                                                 R("6,000", Fig),
                                                                 L("/ Period", 5.2),
                                                                 L("GST/HST on lease", 0.7),
                                                                 L("PST on lease", 0.7),
                                                                 {QStringLiteral("2"), C1, Align::Right, -0.5, true, 1},
                                                                 {QStringLiteral("3"), C1, Align::Right, 0.5, true, 0},
                                                                 NotR("2%", C1),
                                                                 R("6,000", C2, 0),
                                                                 NotL("x", C2 + 0.2),
                                                                 NotR("12", C3),
                                                                 L("=", C4 + 0.2, 0),
                                                                 Amt("4,000", C5, 0),
                                                                 Amt("7,200", C6, 12)};

        // Leased by the month: 2/3 x 500 x 12 = 4,000; total 7,200.
        QTest::newRow("leased, monthly payment")
            << Fields{{QStringLiteral("Leased"), Value(true)},
                      {QStringLiteral("CostType"), Value(QStringLiteral("M"))},
                      {QStringLiteral("Cost"), money(500)}}
            << none << true
            << QList<Expect>{L("Lease cost", 0.7),
                             R("500", Fig),
                             L("/ Month", 5.2),
                             NotL("/ Period", 5.2),
                             {QStringLiteral("2"), C1, Align::Right, -0.5, true, 1},
                             R("500", C2, 0),
                             L("x", C2 + 0.2, 0),
                             R("12", C3, 0),
                             Amt("4,000", C5, 0),
                             Amt("7,200", C6, 12)};

        // Salesperson in 2002 with no 2002 average cost: the 2001 average 25,000 is the
        // cost, without the vehicle's taxes: 1.5 % x 25,000 x 12 = 4,500;
        // 20,000 km x 0.13 = 2,600; total 7,100.
        QTest::newRow("salesperson, planning year")
            << Fields{{QStringLiteral("GST"), money(2100)}, {QStringLiteral("PST"), money(2400)}}
            << Fields{{QStringLiteral("Salesperson"), Value(true)}} << false
            << QList<Expect>{R("Taxation Year 2002", 7.8),
                             R("25,000", Fig),
                             R("2,100", Fig),
                             R("2,400", Fig),
                             R("1.5%", C1, 0),
                             R("25,000", C2, 0),
                             Amt("4,500", C5, 0),
                             R("0.13", C2, 7),
                             Amt("2,600", C5, 7),
                             Amt("7,100", C6, 12)};

        // 2,000 personal km of 30,000: factor 2,000 / 12,000;
        // 600 x 0.1667 x 12 = 1,200.24, so 1,200; 2,000 x 0.16 = 320; total 1,520.
        QTest::newRow("reduction for low personal use")
            << Fields{{QStringLiteral("PersonalKmCur"), Value(2000)}} << none << true
            << QList<Expect>{R("2%", C1, 0),       R("30,000", C2, 0),   L("x", C3 + 0.2, 0),
                             R("2,000", C4, -0.5), R("12,000", C4, 0.5), L("=", C4 + 0.2, 0),
                             Amt("1,200", C5, 0),  Amt("320", C5, 7),    Amt("1,520", C6, 12)};

        // Not driven: factor 0 over 12,000, no standby charge and no operating cost.
        QTest::newRow("no kilometres") << Fields{{QStringLiteral("TotalKmCur"), Value(0)},
                                                 {QStringLiteral("PersonalKmCur"), Value(0)}}
                                       << none << true
                                       << QList<Expect>{R("0", C4, -0.5), R("12,000", C4, 0.5), Amt("0", C5, 0),
                                                        Amt("0", C6, 12)};

        // Reimbursements of 1,000 cover 5,000 / 20,000 x 4,000 of operating costs: the
        // note replaces the per-km lines; 7,200 - 500 = 6,700 is the total.
        QTest::newRow("reimbursements cover operating costs")
            << Fields{{QStringLiteral("TotalKmCur"), Value(20000)},
                      {QStringLiteral("PersonalKmCur"), Value(5000)},
                      {QStringLiteral("ActualCostCur"), money(4000)},
                      {QStringLiteral("OpCostReimbCur"), money(1000)},
                      {QStringLiteral("SBCReimbCur"), money(500)}}
            << none << true
            << QList<Expect>{Amt("7,200", C5, 0),
                             Amt("(500)", C5, 2.5),
                             Amt("6,700", C6, 4),
                             L("Note: Employee reimbursements exceed operating costs ", C1, 8),
                             L("attributable to personal kilometres driven", C1, 9),
                             NotR("0.16", C2),
                             Amt("6,700", C6, 11),
                             L("TOTAL FEDERAL TAXABLE BENEFITS", C1, 11)};

        // Optional calculation: 10,000 car, 2,400 standby charge; half of it, 1,200, is
        // below 10,000 km x 0.16 = 1,600. Less 200 reimbursed: regular 2,400 + 1,400 =
        // 3,800, optional 2,400 + 1,000 = 3,400.
        QTest::newRow("optional calculation")
            << Fields{{QStringLiteral("Cost"), money(10000)},
                      {QStringLiteral("PersonalKmCur"), Value(10000)},
                      {QStringLiteral("OpCostReimbCur"), money(200)}}
            << Fields{{QStringLiteral("UseOptionalCalc"), Value(true)}} << true
            << QList<Expect>{R("Regular", C6, -5),     R("Optional", C8, -5), R("Calculation", C6, -4),
                             R("Calculation", C8, -4), Amt("2,400", C5, 0),   Amt("2,400", C6, 4),
                             Amt("2,400", C8, 4),      Amt("1,600", C5, 7),   Amt("1,200", C7, 7),
                             Amt("(200)", C5, 9),      Amt("(200)", C7, 9),   Amt("1,400", C6, 10),
                             Amt("1,000", C8, 10),     Amt("3,800", C6, 12),  Amt("3,400", C8, 12)};
    }
    // Builds one employee with one vehicle per row and draws the federal computation. Every
    // expectation is then checked by text, horizontal anchor and, when dy is given, its line
    // relative to the standby charge's "=".
    void computation()
    {
        QFETCH(Fields, vehicle);
        QFETCH(Fields, employee);
        QFETCH(bool, bCurr);
        QFETCH(QList<Expect>, expected);
        // With the current-year average at 25,000 and the planning-year average at 0, the
        // salesperson row can show that the planning year falls back to 25,000.
        const int company = addCompany(QStringLiteral("Eastern Division"), 25000, 0);
        // The employee's extra fields come from the row, so the same code covers regular
        // employees, salespeople and the optional calculation.
        const int e = f.addEmployeeWith(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), employee);
        // The vehicle's defaults are replaced field by field by the row's changes; fields the row
        // does not name keep their defaults.
        f.addVehicleWith(company, e, vehicle);
        // Called after the records are written and before the report reads them, as in every case
        // here.
        f.reopen();

        // Records any prompt the report would show. The case requires that none is shown, so a
        // prompt in an unattended run fails here.
        ScriptedPrompts prompts;
        const RecordingSurface surface = draw(true, bCurr);
        // A row whose data made the generator ask for anything fails this check.
        QCOMPARE(prompts.shown.size(), 0);
        // One employee with one vehicle must fill exactly one page.
        QCOMPARE(surface.pages().size(), 1);
        // The single page must also have ended with exactly one page break.
        QCOMPARE(surface.pageBreaks(), 1);
        const PrintedPage &page = surface.pages()[0];
        // The "=" at C4 + 0.2 sits on the standby charge line and is the origin for every dy. If
        // it is missing the case stops here, before equals->y is read.
        const PrintedText *equals = EmployeeReportDataFixture::findAt(page, QStringLiteral("="), C4 + 0.2, Align::Left);
        QVERIFY(equals);
        // One 12-point line in inches. e.g. dy 7 puts the operating-cost line seven of these below
        // the standby line.
        const double h = ReportDataFixture::lineHt(12);
        // Every text of the page, joined with "|", added to a failure message to show what was
        // actually drawn.
        const QString all = ReportDataFixture::texts(page).join(QLatin1Char('|'));
        for (const Expect &e : expected) {
            // Names the expectation in failure messages by its text and anchor.
            const QString what = QStringLiteral("%1 at %2").arg(e.text).arg(e.x);
            const PrintedText *t = nullptr;
            // Takes the first text that fits. Two equal texts, such as "25,000" at Fig and at C2,
            // are told apart by their anchors.
            for (const PrintedText &candidate : page.texts) {
                if (candidate.text == e.text &&
                    Near(EmployeeReportDataFixture::anchor(candidate, e.align), e.x, 1e-4) &&
                    (std::isnan(e.dy) || Near(candidate.y, equals->y + e.dy * h, 1e-4))) {
                    t = &candidate;
                    break;
                }
            }
            // An absent expectation passes only if no text fitted. A match at another anchor does
            // not count against it.
            if (!e.present) {
                QVERIFY2(!t, qPrintable(what + QStringLiteral(" should be absent")));
                continue;
            }
            // On failure prints the whole page's texts after the expected one.
            QVERIFY2(t, qPrintable(what + QChar('\n') + all));
            // Every expected text, labels and amounts alike, must be drawn at 12 points.
            QCOMPARE(t->font.size, 12.0);
            // Only an expectation built with an explicit 0 or 1 checks the underline, as the "2"
            // over "3" of the lease fraction does.
            if (e.underline >= 0)
                QCOMPARE(t->font.underline, e.underline == 1);
        }
    }

    // Every factor the standby charge is worked from is printed on its line, so the
    // printed rate x cost x months x reduction, rounded to whole dollars, is the printed
    // amount, for each cost type and kind of employee. The salespeople are charged on
    // the company's average cost of 32,700, by the month, whatever the vehicle.
    void standbyChargeLineMultipliesOut_data()
    {
        // Fields that set the vehicle's ownership, cost type and cost, plus the low-use fields in
        // the last three rows.
        QTest::addColumn<Fields>("vehicle");
        // Sets the employee's Salesperson field.
        QTest::addColumn<bool>("salesperson");
        // The standby charge as it must be printed at C5, in whole dollars with thousands
        // separators.
        QTest::addColumn<QString>("amount");
        // Builds the three fields that decide the kind of vehicle: "C" owned at cost, "M" leased
        // by the month, "P" leased for the period.
        const auto kind = [](bool leased, const char *costType, int cost) {
            return Fields{{QStringLiteral("Leased"), Value(leased)},
                          {QStringLiteral("CostType"), Value(QLatin1String(costType))},
                          {QStringLiteral("Cost"), Value(Currency::fromInt(cost))}};
        };
        // 182 days (6 months), 3,000 or 3,600 personal km of 60,000: reductions 3,000 /
        // 6,000 = 0.5 and 3,600 / 6,000 = 0.6.
        const auto lowUse = [](int personalKm) {
            // Half a year available and 60,000 km, with personalKm personal. Two rows combine this
            // with kind using + on the field lists.
            return Fields{{QStringLiteral("DaysAvailableCur"), Value(std::int16_t(182))},
                          {QStringLiteral("TotalKmCur"), Value(60000)},
                          {QStringLiteral("PersonalKmCur"), Value(personalKm)}};
        };
        // 2 % x 32,700 x 12.
        QTest::newRow("owned") << kind(false, "C", 32700) << false << QStringLiteral("7,848");
        // 2/3 x 600 x 12.
        QTest::newRow("monthly lease") << kind(true, "M", 600) << false << QStringLiteral("4,800");
        // 2/3 x 32,700, once for the period.
        QTest::newRow("period lease") << kind(true, "P", 32700) << false << QStringLiteral("21,800");
        // 1.5 % x 32,700 x 12 = 5,886, whatever the vehicle.
        QTest::newRow("salesperson, owned") << kind(false, "C", 99999) << true << QStringLiteral("5,886");
        // A salesperson's charge does not depend on the lease either: 1.5 % x 32,700 x 12 gives
        // the same 5,886.
        QTest::newRow("salesperson, monthly lease") << kind(true, "M", 600) << true << QStringLiteral("5,886");
        // Even a period lease is charged monthly on the company average for a salesperson, so
        // again 5,886.
        QTest::newRow("salesperson, period lease") << kind(true, "P", 32700) << true << QStringLiteral("5,886");
        // 2 % x 32,700 x 6 x 0.5.
        QTest::newRow("owned, low personal use")
            << kind(false, "C", 32700) + lowUse(3000) << false << QStringLiteral("1,962");
        // 2/3 x 600 x 6 x 0.5.
        QTest::newRow("monthly lease, low personal use")
            << kind(true, "M", 600) + lowUse(3000) << false << QStringLiteral("1,200");
        // 1.5 % x 32,700 x 6 x 0.6 = 1,765.80.
        QTest::newRow("salesperson, period lease, low personal use")
            << kind(true, "P", 32700) + lowUse(3600) << true << QStringLiteral("1,766");
    }
    // Reads the factors the page printed on the standby line back from fixed columns, multiplies
    // them and rounds. The result must equal the printed amount. e.g. "2%" at C1, "32,700" at C2,
    // "x" then "12" at C3 and no "x" after it gives 0.02 x 32,700 x 12 = 7,848.
    void standbyChargeLineMultipliesOut()
    {
        QFETCH(Fields, vehicle);
        QFETCH(bool, salesperson);
        QFETCH(QString, amount);
        // The current-year average of 32,700 is the base the three salesperson rows are charged
        // on.
        const int company = addCompany(QStringLiteral("Eastern Division"), 32700, 0);
        // Salesperson is always set, true or false, so the charge follows the row's flag.
        const int e = f.addEmployeeWith(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"),
                                        {{QStringLiteral("Salesperson"), Value(salesperson)}});
        // The vehicle is the default owned one changed by the row's fields.
        f.addVehicleWith(company, e, vehicle);
        f.reopen();
        const RecordingSurface surface = draw(true, true);
        const PrintedPage &page = surface.pages()[0];
        const PrintedText *equals = EmployeeReportDataFixture::findAt(page, QStringLiteral("="), C4 + 0.2, Align::Left);
        QVERIFY(equals);
        // A stacked fraction's numerator sits half a line above the standby line and its
        // denominator half a line below.
        const double half = ReportDataFixture::lineHt(12, 0.5);
        // The text of the line anchored at x, `dy` inches off the line; empty when none.
        const auto at = [&](double x, Align align, double dy = 0) {
            for (const PrintedText &t : page.texts) {
                if (Near(EmployeeReportDataFixture::anchor(t, align), x, 1e-4) && Near(t.y, equals->y + dy, 1e-4))
                    return t.text;
            }
            return QString();
        };
        // Takes text by value, so removing "%" changes only the copy. "1.5%" becomes 1.5 and
        // "32,700" becomes 32700 under the locale.
        const auto number = [](QString text) {
            bool ok = false;
            const double value = QLocale().toDouble(text.remove(QLatin1Char('%')), &ok);
            // A text that does not parse, including an empty one, gives NaN. NaN carries through
            // the product to the check below.
            return ok ? value : qQNaN();
        };
        // Printed with a failed product, to show the page's texts.
        const QString all = ReportDataFixture::texts(page).join(QLatin1Char('|'));

        // The amount itself is checked first, at C5 on the "=" line.
        QCOMPARE(at(C5, Align::Right), amount);
        // The rate: two thirds stacked, or a percentage.
        const double rate =
            at(C1, Align::Right, -half) == QLatin1String("2") && at(C1, Align::Right, half) == QLatin1String("3")
                ? 2.0 / 3.0
                : number(at(C1, Align::Right)) / 100;
        // The rate times the figure at C2, the cost or the lease payment.
        double product = rate * number(at(C2, Align::Right));
        // An "x" after the C2 figure means months follow at C3. A period lease prints none, so 2/3
        // x 32,700 = 21,800 stands alone.
        if (at(C2 + 0.2, Align::Left) == QLatin1String("x"))
            product *= number(at(C3, Align::Right));
        // An "x" after the months means a reduction fraction follows at C4. e.g. 3,000 over 6,000
        // halves 2 % x 32,700 x 6 to 1,962.
        if (at(C3 + 0.2, Align::Left) == QLatin1String("x"))
            product *= number(at(C4, Align::Right, -half)) / number(at(C4, Align::Right, half));
        // Any factor missing or unparsable has made the product NaN.
        QVERIFY2(!qIsNaN(product), qPrintable(all));
        // Rounds to the nearest dollar, so 1,765.80 becomes 1,766. It is formatted as the report
        // formats dollars before comparing the two strings.
        QCOMPARE(FormatDollars(Value(std::nearbyint(product))), amount);
    }

    // The reduction's fraction has a standard rule under its dividend, as long as its
    // divisor.
    void reductionFractionRule()
    {
        // The defaults: company "Eastern Division", no average costs.
        const int company = addCompany();
        const int e = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"));
        // 2,000 personal km of 30,000 brings in the reduction fraction, as in the "reduction for
        // low personal use" row: 2,000 over 12,000.
        f.addVehicleWith(company, e, {{QStringLiteral("PersonalKmCur"), Value(2000)}});
        f.reopen();
        // Federal, current year.
        const RecordingSurface surface = draw(true, true);
        const PrintedPage &page = surface.pages()[0];
        // The divisor, right-anchored at C4 half a line below the standby line.
        const PrintedText *divisor =
            EmployeeReportDataFixture::findAt(page, QStringLiteral("12,000"), C4, Align::Right);
        // Without the divisor there is nothing to measure the rule by.
        QVERIFY(divisor);
        // The rule must be exactly as long as the divisor's printed width at 12 points.
        const double length = ReportDataFixture::widthOf(QStringLiteral("12,000"), 12);
        bool found = false;
        // Any line of the page may be the rule: horizontal at the divisor's top, ending at C4, as
        // long as "12,000" and 3 wide.
        for (const PrintedLine &line : page.lines) {
            if (Near(line.y1, divisor->y) && Near(line.y2, divisor->y) && Near(line.x2, C4) &&
                Near(line.x2 - line.x1, length) && line.width == 3)
                found = true;
        }
        // Each condition is compared within 1e-6, Near's default.
        QVERIFY(found);
    }

    // A large figure is printed whole and moves its line's following factors and signs
    // to the right rather than running into its sign or its label.
    void largeFiguresKeepClearOfTheirSigns_data()
    {
        // Fields that force one very wide figure onto the page.
        QTest::addColumn<Fields>("vehicle");
        // The figure that must be printed whole, with every digit and separator.
        QTest::addColumn<QString>("figure");
        QTest::newRow("cost with taxes") << Fields{{QStringLiteral("Cost"), Value(Currency::fromInt(1420061))}}
                                         << QStringLiteral("1,420,061");
        QTest::newRow("personal kilometres") << Fields{{QStringLiteral("TotalKmCur"), Value(2000000000)},
                                                       {QStringLiteral("PersonalKmCur"), Value(1999999999)}}
                                             << QStringLiteral("1,999,999,999");
        // A large reimbursement, to push the reimbursement line wide.
        QTest::newRow("reimbursements") << Fields{{QStringLiteral("SBCReimbCur"), Value(Currency::fromInt(999999999))}}
                                        << QStringLiteral("999,999,999");
    }
    // Checks that the figure is printed whole, that no two non-blank text boxes overlap and that
    // nothing runs within 0.25 inch of the page's edges.
    void largeFiguresKeepClearOfTheirSigns()
    {
        QFETCH(Fields, vehicle);
        QFETCH(QString, figure);
        const int company = addCompany();
        const int e = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"));
        f.addVehicleWith(company, e, vehicle);
        f.reopen();
        // Federal, current year.
        const RecordingSurface surface = draw(true, true);
        const PrintedPage &page = surface.pages()[0];
        // The figure must appear as a single text, not cut short or split.
        QVERIFY2(ReportDataFixture::texts(page).contains(figure),
                 qPrintable(ReportDataFixture::texts(page).join(QLatin1Char('|'))));
        // overlaps returns an empty string when the page is clear, or the offending pair or text
        // otherwise.
        const QString overlap = EmployeeReportDataFixture::overlaps(page);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        // Nothing starts left of the page's rules.
        for (const PrintedText &t : page.texts)
            QVERIFY2(t.x >= page.lines.first().x1 - 1e-3, qPrintable(t.text));
    }

    // Runs the layout with a second company name line and without one.
    void pageLayout_data()
    {
        // The company's Name2; an empty string means no second line.
        QTest::addColumn<QString>("name2");
        QTest::newRow("with a second name line") << QStringLiteral("Eastern Division");
        QTest::newRow("without one") << QString();
    }
    // Works each line's y out from the top margin and the line heights, then checks labels,
    // company and employee details, rules and footer against those positions to 1e-6 inch.
    void pageLayout()
    {
        // Decides whether the employer block takes one line or two.
        QFETCH(QString, name2);
        const int company = addCompany(name2);
        const int e = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"),
                                    QStringLiteral("F-100"), QStringLiteral("SALES"));
        // Only the description changes; the serial number stays at its default.
        f.addVehicleWith(company, e, {{QStringLiteral("Description"), Value(QStringLiteral("Blue Sedan"))}});
        f.reopen();
        const RecordingSurface surface = draw(true, true);
        const PrintedPage &page = surface.pages()[0];
        // The page must carry this paper setup; overlaps and the margins are measured against it.
        QCOMPARE(page.paper, (PaperSetup{1, 1}));

        // Half a line of the surface's first size (10 points), then 12-point lines.
        const double h = ReportDataFixture::lineHt(12);
        // The title sits half a 10-point line below the 0.5-inch top rule.
        const double titleY = 0.5 + ReportDataFixture::lineHt(10, 0.5);
        // The second rule is one and a half 12-point lines below the title.
        const double rule2 = titleY + 1.5 * h;
        // The employer's name is two lines below the second rule.
        const double employerY = rule2 + 2 * h;
        // A second company name takes one more line, so the employee line moves down by h when
        // name2 is set.
        const double employeeY = employerY + (name2.isEmpty() ? 1 : 2) * h;
        // The vehicle line is one line below the employee line and the serial-number line one more
        // below that.
        const double serialY = employeeY + 2 * h;
        // The third rule follows one and a half lines below the serial number.
        const double rule3 = serialY + 1.5 * h;
        // The figures begin one line below the third rule.
        const double firstFigure = rule3 + h;
        // Nine figure lines, from acquisition cost to actual operating costs, then one and a half
        // lines to the fourth rule.
        const double rule4 = firstFigure + 9 * h + 1.5 * h;
        // One and a half lines, then one more, down to the standby heading.
        const double standbyHead = rule4 + 1.5 * h + h;
        // The standby line with its "=" is two lines below the heading.
        const double standbyLine = standbyHead + 2 * h;
        // The reimbursement line is 2.5 lines below the standby line. Then come 1.5 and 1 more
        // lines down to the operating heading.
        const double operatingHead = standbyLine + 2.5 * h + 1.5 * h + h;
        // Operating costs take 2 + 2 + 1 lines and the total follows 2 lines later.
        const double totalY = operatingHead + 2 * h + 2 * h + h + 2 * h;

        // One expected label or value: its text, the anchor and top it must have, and how x is
        // taken.
        struct At {
            const char *text;
            double x, y;
            Align align;
        };
        // These positions hold with and without the second name line, because every y below the
        // employer is derived from employeeY.
        const QList<At> items = {
            {"Federal Automobile Taxable Benefit Calculation", 0.7, titleY, Align::Left},
            {"Taxation Year 2001", 7.8, titleY, Align::Right},
            {"Employer:", 0.7, employerY, Align::Left},
            {"Acme Leasing", 1.7, employerY, Align::Left},
            {"Employee:", 0.7, employeeY, Align::Left},
            {"ADAMS, ANN", 1.7, employeeY, Align::Left},
            {"File No.:", 5.2, employeeY, Align::Left},
            {"F-100", 6.2, employeeY, Align::Left},
            {"Vehicle: ", 0.7, employeeY + h, Align::Left},
            {"Blue Sedan", 1.7, employeeY + h, Align::Left},
            {"Province:", 5.2, employeeY + h, Align::Left},
            {"ON", 6.2, employeeY + h, Align::Left},
            {"Ser. no.: ", 0.7, serialY, Align::Left},
            {"SN-4711", 1.7, serialY, Align::Left},
            {"Department:", 5.2, serialY, Align::Left},
            {"SALES", 6.2, serialY, Align::Left},
            {"Acquisition cost", 0.7, firstFigure, Align::Left},
            {"Number of months vehicle available", 0.7, firstFigure + 4 * h, Align::Left},
            {"12.00", 5.0, firstFigure + 4 * h, Align::Right},
            {"Employee reimbursements re. standby charge", 0.7, firstFigure + 7 * h, Align::Left},
            {"Employee reimbursements re. operating costs", 0.7, firstFigure + 8 * h, Align::Left},
            {"Actual operating costs", 0.7, firstFigure + 9 * h, Align::Left},
            {"Standby Charge", 0.7, standbyHead, Align::Left},
            {"=", C4 + 0.2, standbyLine, Align::Left},
            {"Less: Amount reimbursed by employee:", C1, standbyLine + 2.5 * h, Align::Left},
            {"Operating Costs", 0.7, operatingHead, Align::Left},
            {"Less: amount reimbursed by employee:", C1, operatingHead + 4 * h, Align::Left},
            {"TOTAL FEDERAL TAXABLE BENEFITS", C1, totalY, Align::Left},
            {"Printed on 13-Dec-26 at 14:05", 0.7, 10, Align::Left},
            {"Tolvane", 7.8, 10, Align::Right},
        };
        // Each item is found by its text and anchor, then must sit at the worked-out y and be 12
        // points.
        for (const At &item : items) {
            const PrintedText *t =
                EmployeeReportDataFixture::findAt(page, QLatin1String(item.text), item.x, item.align);
            // Names the missing text on failure.
            QVERIFY2(t, item.text);
            QVERIFY2(Near(t->y, item.y), item.text);
            QCOMPARE(t->font.size, 12.0);
        }
        // Compares the heading's whole font: Arial, 12 points and the two further flags. The
        // figure label below must not be bold.
        QVERIFY(EmployeeReportDataFixture::findAt(page, QStringLiteral("Standby Charge"), 0.7, Align::Left)->font ==
                (PrintFont{QStringLiteral("Arial"), 12, true, true}));
        QVERIFY(
            !EmployeeReportDataFixture::findAt(page, QStringLiteral("Acquisition cost"), 0.7, Align::Left)->font.bold);
        // The second name line is printed only when it is set.
        QCOMPARE(ReportDataFixture::texts(page).contains(QStringLiteral("Eastern Division")), !name2.isEmpty());

        // Four rules across the page, then the rules under the amounts.
        const double across[] = {0.5, rule2, rule3, rule4};
        // The first four lines drawn are the full-width rules from 0.7 to 7.8, 3 wide, at the top
        // margin and under the title, the serial number and the figures.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page.lines[i].x1, 0.7);
            QCOMPARE(page.lines[i].x2, 7.8);
            QVERIFY(Near(page.lines[i].y1, across[i]));
            QCOMPARE(page.lines[i].width, 3);
        }
        // The total's double rule is as long as the total itself ("10,400").
        const double totalWidth = ReportDataFixture::widthOf(QStringLiteral("10,400"), 12);
        // The last line drawn belongs to the total's rule. The default vehicle's total is 7,200 +
        // 3,200 = 10,400.
        const PrintedLine &last = page.lines.last();
        // The rule ends at C6, where the total's digits end.
        QVERIFY(Near(last.x2, C6));
        // Its length is the width of "10,400" at 12 points.
        QVERIFY(Near(last.x2 - last.x1, totalWidth));
        // It lies 0.03 inch below the bottom of the total's line.
        QVERIFY(Near(last.y1, totalY + h + 0.03));
        // The total must end above the footer, which is printed at 10 inches.
        QVERIFY(totalY + h < 10);
    }

    // The same records in the year on the server print the same computations, federal
    // and provincial, current and planning year, in the same order.
    void theServerPrintsTheSameAsTheFile()
    {
        // Adds the same company, employees and vehicles, then draws federal and provincial for the
        // current and planning years, concatenating every placed text. It is run once on the file
        // and once on the server year.
        const auto drawn = [&] {
            // Averages of 27,000 current and 28,000 planning, for the salesperson's charge in each
            // year.
            const int company = addCompany(QStringLiteral("Eastern Division"), 27000, 28000);
            // A Quebec employee with the default owned vehicle.
            const int quebec = f.addEmployee(company, QStringLiteral("BEAULIEU, MARC"), QStringLiteral("QC"));
            f.addVehicleWith(company, quebec, {});
            // A lower-case name, printed exactly as stored, for a salesperson.
            const int leased = f.addEmployeeWith(company, QStringLiteral("adams, ann"), QStringLiteral("ON"),
                                                 {{QStringLiteral("Salesperson"), Value(true)}});
            // A leased vehicle with a cost in cents, 200 days available and a reimbursement in
            // cents.
            f.addVehicleWith(company, leased,
                             {{QStringLiteral("Leased"), Value(true)},
                              {QStringLiteral("Cost"), Value(Currency::fromDouble(612.35))},
                              {QStringLiteral("DaysAvailableCur"), Value(std::int16_t(200))},
                              {QStringLiteral("SBCReimbCur"), Value(Currency::fromDouble(1234.56))}});
            // Called after the records are written and before drawing, as in the other cases.
            f.reopen();
            QStringList texts;
            for (const bool bFed : {true, false}) {
                for (const bool bCurr : {true, false})
                    texts += ReportDataFixture::placedTexts(draw(bFed, bCurr));
            }
            return texts;
        };
        const QStringList onFile = drawn();
        // Shows the file run drew the salesperson's name at 1.700, 1.602, so the later comparison
        // is not between two empty lists.
        QVERIFY(onFile.contains(QStringLiteral("1.700,1.602 adams, ann")));
        // Tears the fixture down and starts on a new year schema in m_dir, with the same clock.
        // The drawn lambda then adds the records again there.
        f.setUpReportsOnServer(EngineTest::FreshLocation(QStringLiteral("server"), m_dir, QStringLiteral("detail")));
        // Every text must be at the same place, in the same order, across all four drawings.
        QCOMPARE(drawn(), onFile);
    }

    // A Quebec employee's provincial page carries the same amounts under its own titles.
    void federalAndProvincialPagesOfAQuebecEmployee()
    {
        // The defaults: company "Eastern Division", no average costs.
        const int company = addCompany();
        const int e = f.addEmployee(company, QStringLiteral("BEAULIEU, MARC"), QStringLiteral("QC"));
        // The default owned vehicle: 2 % x 30,000 x 12 = 7,200 standby and 20,000 x 0.16 = 3,200
        // operating.
        f.addVehicleWith(company, e, {});
        f.reopen();
        const RecordingSurface federal = draw(true, true);
        const RecordingSurface provincial = draw(false, true);
        const PrintedPage &fed = federal.pages()[0];
        const PrintedPage &prov = provincial.pages()[0];
        // The first text drawn on each page is its title.
        QCOMPARE(fed.texts[0].text, QStringLiteral("Federal Automobile Taxable Benefit Calculation"));
        QCOMPARE(prov.texts[0].text, QStringLiteral("Provincial Automobile Taxable Benefit Calculation"));
        // The provincial page has its own total label and not the federal one.
        QVERIFY(ReportDataFixture::find(prov, QStringLiteral("TOTAL PROVINCIAL TAXABLE BENEFITS")));
        QVERIFY(!ReportDataFixture::find(prov, QStringLiteral("TOTAL FEDERAL TAXABLE BENEFITS")));
        // 7,200 + 3,200 on both.
        QVERIFY(EmployeeReportDataFixture::findAt(fed, QStringLiteral("10,400"), C6, Align::Right));
        QVERIFY(EmployeeReportDataFixture::findAt(prov, QStringLiteral("10,400"), C6, Align::Right));
        // Both pages draw the same number of texts.
        QCOMPARE(fed.texts.size(), prov.texts.size());
        // Starts after the title and skips the total's label. Every other text must match by index
        // in text and x, so both pages draw in the same order.
        for (qsizetype i = 1; i < fed.texts.size(); ++i) {
            if (fed.texts[i].text.startsWith(QLatin1String("TOTAL ")))
                continue;
            QCOMPARE(prov.texts[i].text, fed.texts[i].text);
            QCOMPARE(prov.texts[i].x, fed.texts[i].x);
        }
    }

    // Prints one employee's computation through a PDF printer and reads the file back as text with
    // pdftotext.
    void printedToPdf()
    {
        const int company = addCompany();
        const int e = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"));
        f.addVehicleWith(company, e, {});
        f.reopen();
        QTemporaryDir dir;
        // The PDF goes into a temporary folder removed with dir at the end of the case.
        const QString path = dir.filePath(QStringLiteral("detail.pdf"));
        {
            // The printer lives only inside this block, so it is gone before pdftotext reads the
            // file.
            auto printer = PrinterSurface::ForPdf(path);
            auto rows = f.selectCompany(ReportKind::EmployeeDetail);
            // Federal, current year, with electionForms left at its default.
            PrintDetailReport(*printer, *rows, true, true, CurrentReportCompany());
            // Ending the document must succeed, or the file is not checked.
            QVERIFY(PrinterEndDoc(*printer));
        }
        // pdftotext -layout keeps the columns' spacing, so each expected text is searched within
        // it.
        const QString text = ReportDataFixture::pdfText(path);
        for (const char *expected : {"Federal Automobile Taxable Benefit Calculation", "Taxation Year 2001",
                                     "ADAMS, ANN", "7,200", "10,400", "TOTAL FEDERAL TAXABLE BENEFITS"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QChar('\n') + text));
        // pdftotext ends each page with a form feed, so exactly one means exactly one page.
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
    }
};

// QTEST_MAIN supplies main() for this test class. The class is declared in this .cpp file with
// Q_OBJECT, so the moc output is included below it.
QTEST_MAIN(TestDetail)
#include "tst_detail.moc"
