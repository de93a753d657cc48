// The data entry form, filled and blank, and the election form, drawn on the
// recording surface from a real database, and each once printed to a PDF file read
// back with pdftotext.
#include "EmployeeReportDataFixture.h"

#include "DataEntryForm.h"
#include "ElectionForm.h"
#include "LayoutPrimitives.h"
#include "PrinterSurface.h"
#include "ScriptedPrompts.h"

using Align = EmployeeReportDataFixture::Align;

// One row of the form: a label, and on the same line a value at valueX, or an entry
// line of entryWidth there, or (both empty) nothing at all there; and the suffix that
// follows at the suffix column (empty: none).
struct FormRow {
    QString label;
    // The column where findAt looks for the label, which must be left-aligned there; 1.7 is the
    // vehicle rows' label column.
    double labelX = 1.7;
    QString value;
    // Either a column or the Names sentinel (-1). The test swaps the sentinel for NamesColumn()
    // before it looks for the value on the label's line.
    double valueX = 4.3;
    // Any width above zero wins over value: the text at valueX must then be an entry line of this
    // width, whatever value holds.
    double entryWidth = 0;
    QString suffix;
};
// Registers the list type so that QTest::addColumn<QList<FormRow>> and QFETCH can carry a whole
// list of rows in one data column.
Q_DECLARE_METATYPE(QList<FormRow>)

namespace {

// The column of the employer's and employee's names: 1.7, or a blank after the wider of
// their 12-point labels when a label reaches that far.
constexpr double Names = -1;

// Worked example with made-up widths: if the wider label measured 0.9 and a 12-point blank 0.05,
// the column is 0.9 + 0.9 + 0.05 = 1.85, past 1.7. Labels narrower than 0.75 leave it at 1.7.
double NamesColumn()
{
    const double labels = qMax(ReportDataFixture::widthOf(QStringLiteral("Employer:"), 12),
                               ReportDataFixture::widthOf(QStringLiteral("Employee:"), 12));
    // The 0.9 added here is the column where both labels start, so the sum is where a blank after
    // the label ends.
    return qMax(1.7, 0.9 + labels + ReportDataFixture::widthOf(QStringLiteral(" "), 12));
}

// A row whose value text must equal `value` exactly. Its entryWidth is 0, so the entry-line check
// is skipped.
FormRow Shows(const char *label, double labelX, const char *value, double valueX, const char *suffix = "")
{
    return {QLatin1String(label), labelX, QLatin1String(value), valueX, 0, QLatin1String(suffix)};
}
// A row that must show an entry line of `width` at valueX. value stays empty, so only the line's
// width is checked, not its text.
FormRow Entry(const char *label, double labelX, double valueX, double width, const char *suffix = "")
{
    return {QLatin1String(label), labelX, QString(), valueX, width, QLatin1String(suffix)};
}
// A row whose value column must hold no text or only empty text. The suffix is empty too, so
// nothing may stand at the suffix column either.
FormRow Nothing(const char *label, double labelX, double valueX)
{
    return {QLatin1String(label), labelX, QString(), valueX, 0, QString()};
}

} // namespace

// Each test builds its own company, employee and vehicle through the fixture. The fixture is set
// up again before every test function and torn down after it, so no data carries from one test to
// the next.
class TestForms : public QObject {
    Q_OBJECT

    EmployeeReportDataFixture f;

    // Name1 is always "Acme Leasing" and the province always ON. name2 may be empty, which the
    // tests use for a company with a single name line. Returns the key f.add gives the new row,
    // used to attach employees and vehicles.
    int addCompany(const QString &name2, int aveCurr = 0, int avePlan = 0)
    {
        return f.add(QStringLiteral("Company"), {{QStringLiteral("Name1"), Value(QStringLiteral("Acme Leasing"))},
                                                 {QStringLiteral("Name2"), Value(name2)},
                                                 {QStringLiteral("Prov"), Value(QStringLiteral("ON"))},
                                                 {QStringLiteral("AveCostCurr"), Value(Currency::fromInt(aveCurr))},
                                                 {QStringLiteral("AveCostPlan"), Value(Currency::fromInt(avePlan))}});
    }

    // Returns the first text whose y and left x are both Near the given point. Because it matches
    // the left x, a right- or centre-aligned text is found only where it happens to start. The
    // pointer points into page.texts and is null when nothing stands there.
    static const PrintedText *onLine(const PrintedPage &page, double y, double x)
    {
        for (const PrintedText &t : page.texts) {
            if (Near(t.y, y) && Near(t.x, x))
                return &t;
        }
        return nullptr;
    }

  private slots:
    // The locale is fixed once for the whole run, so that amounts such as "25,000" and dates such
    // as "15-Jan-01" print the same way on every machine.
    void initTestCase() { ReportDataFixture::pinLocale(); }
    void init() { f.setUpReports(); }
    void cleanup() { f.tearDown(); }

    void dataEntryForm_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<bool>("bCurr");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<Fields>("employee");
        QTest::addColumn<Fields>("vehicle");
        QTest::addColumn<QList<FormRow>>("rows");
        QTest::addColumn<QStringList>("absent");

        // Wraps whole dollars as a Currency Value, the form the vehicle's Cost, GST and PST fields
        // take here.
        const auto money = [](int dollars) { return Value(Currency::fromInt(dollars)); };
        // Employee fields shared by several rows; the file number and department appear at 6.1 in
        // the filled form.
        const Fields adams = {{QStringLiteral("FileNumber"), Value(QStringLiteral("F-100"))},
                              {QStringLiteral("Department"), Value(QStringLiteral("SALES"))}};
        // The usage and reimbursement rows all keep entry lines of width 1 even on a filled form,
        // because no usage fields are given. Both the owned and the blank case append them.
        const QList<FormRow> usage = {Entry("Days available, if not entire period", 1.7, 4.3, 1),
                                      Entry("Total kilometres driven", 1.7, 4.3, 1),
                                      Entry("Personal kilometres driven", 1.7, 4.3, 1),
                                      Entry("Re. standby charge", 1.7, 4.3, 1),
                                      Entry("Re. operating costs", 1.7, 4.3, 1),
                                      Entry("Actual operating costs", 1.7, 4.3, 1)};

        // Two "Province:" rows are listed because findAt takes the first left-aligned match at
        // 5.1. The first row's value is checked at the Names column and the second's at 6.1. The
        // absent list proves that an owned vehicle gets no lease suffix and that the blank form's
        // bare "Cost" label is not used.
        QTest::newRow("filled, owned") << false << true << QStringLiteral("Eastern Division") << adams
                                       << Fields{{QStringLiteral("Description"), Value(QStringLiteral("Blue Sedan"))},
                                                 {QStringLiteral("Cost"), money(25000)},
                                                 {QStringLiteral("GST"), money(1750)},
                                                 {QStringLiteral("PST"), money(2000)},
                                                 {QStringLiteral("DateAvailable"), Value(QDate(2001, 1, 15))}}
                                       << QList<FormRow>{Shows("Employer:", 0.9, "Acme Leasing", Names),
                                                         Shows("File No.:", 5.1, "F-100", 6.1),
                                                         Shows("Province:", 5.1, "Eastern Division", Names),
                                                         Shows("Province:", 5.1, "ON", 6.1),
                                                         Shows("Employee:", 0.9, "ADAMS, ANN", Names),
                                                         Shows("Department:", 5.1, "SALES", 6.1),
                                                         Shows("Description: ", 1.7, "Blue Sedan", 4.3),
                                                         Shows("Serial no.: ", 1.7, "SN-4711", 4.3),
                                                         Shows("Acquisition cost", 1.7, "25,000", 4.3),
                                                         Shows("GST/HST on acquisition", 1.7, "1,750", 4.3),
                                                         Shows("PST on acquisition", 1.7, "2,000", 4.3),
                                                         Shows("Date vehicle made available", 1.7, "15-Jan-01", 4.3),
                                                         Entry("Date vehicle returned", 1.7, 4.3, 1)} +
                                              usage
                                       << QStringList{QStringLiteral("/ Month"), QStringLiteral("/ Period"),
                                                      QStringLiteral("Cost")};

        // Cost 0 gets an entry line but keeps its suffix; no department, no second name.
        QTest::newRow("filled, leased by the month")
            << false << true << QString() << Fields{}
            << Fields{{QStringLiteral("Leased"), Value(true)},
                      {QStringLiteral("CostType"), Value(QStringLiteral("m"))},
                      {QStringLiteral("Cost"), money(0)},
                      {QStringLiteral("GST"), money(35)},
                      {QStringLiteral("PST"), money(40)},
                      {QStringLiteral("DateReturned"), Value(QDate(2001, 8, 31))}}
            << QList<FormRow>{Nothing("Province:", 5.1, Names),
                              Entry("File No.:", 5.1, 6.1, 1.5),
                              Entry("Department:", 5.1, 6.1, 1),
                              Entry("Lease cost (excl. insurance)", 1.7, 4.3, 1, "/ Month"),
                              Shows("GST/HST on lease", 1.7, "35", 4.3, "/ Month"),
                              Shows("PST on lease", 1.7, "40", 4.3, "/ Month"),
                              Shows("Date vehicle returned", 1.7, "31-Aug-01", 4.3)}
            << QStringList{QStringLiteral("/ Period")};

        // "P" as cost type gives the "/ Period" suffix on both the shown cost and the GST entry
        // line, and no "/ Month" anywhere.
        QTest::newRow("filled, leased for the period")
            << false << true << QString() << adams
            << Fields{{QStringLiteral("Leased"), Value(true)},
                      {QStringLiteral("CostType"), Value(QStringLiteral("P"))},
                      {QStringLiteral("Cost"), money(6000)}}
            << QList<FormRow>{Shows("Lease cost (excl. insurance)", 1.7, "6,000", 4.3, "/ Period"),
                              Entry("GST/HST on lease", 1.7, 4.3, 1, "/ Period")}
            << QStringList{QStringLiteral("/ Month")};

        // A salesperson's cost for 2002 with no 2002 average: the 2001 average, 25,000.
        QTest::newRow("salesperson, planning year")
            << false << false << QString() << Fields{{QStringLiteral("Salesperson"), Value(true)}}
            << Fields{{QStringLiteral("Cost"), money(30000)}}
            << QList<FormRow>{Shows("Acquisition cost", 1.7, "25,000", 4.3)}
            << QStringList{QStringLiteral("30,000"), QStringLiteral("Taxation Year 2001")};

        // Every field is filled in the database, yet the absent list asserts that none of these
        // values reaches the page. The cost labels drop to the generic "Cost", "GST/HST" and
        // "PST", with no lease wording or suffix.
        QTest::newRow("blank") << true << true << QStringLiteral("Eastern Division") << adams
                               << Fields{{QStringLiteral("Leased"), Value(true)},
                                         {QStringLiteral("CostType"), Value(QStringLiteral("M"))},
                                         {QStringLiteral("Cost"), money(500)}}
                               << QList<FormRow>{Entry("Employer:", 0.9, Names, 3),
                                                 Entry("File No.:", 5.1, 6.1, 1.5),
                                                 Nothing("Province:", 5.1, Names),
                                                 Entry("Province:", 5.1, 6.1, 1),
                                                 Entry("Employee:", 0.9, Names, 3),
                                                 Entry("Department:", 5.1, 6.1, 1),
                                                 Entry("Description: ", 1.7, 4.3, 3),
                                                 Entry("Serial no.: ", 1.7, 4.3, 2),
                                                 Entry("Cost", 1.7, 4.3, 1),
                                                 Entry("GST/HST", 1.7, 4.3, 1),
                                                 Entry("PST", 1.7, 4.3, 1),
                                                 Entry("Date vehicle made available", 1.7, 4.3, 1),
                                                 Entry("Date vehicle returned", 1.7, 4.3, 1)} +
                                      usage
                               << QStringList{QStringLiteral("Acme Leasing"),
                                              QStringLiteral("Eastern Division"),
                                              QStringLiteral("ADAMS, ANN"),
                                              QStringLiteral("F-100"),
                                              QStringLiteral("SALES"),
                                              QStringLiteral("ON"),
                                              QStringLiteral("Sedan"),
                                              QStringLiteral("SN-4711"),
                                              QStringLiteral("500"),
                                              QStringLiteral("/ Month"),
                                              QStringLiteral("Lease cost (excl. insurance)"),
                                              QStringLiteral("01-Jan-01")};
    }
    // For each case the test draws the form for a single-vehicle company. For every expected row
    // it finds the label, then the value on the same baseline, then the suffix, and finally checks
    // that no absent text appears.
    void dataEntryForm()
    {
        QFETCH(bool, blank);
        QFETCH(bool, bCurr);
        QFETCH(QString, name2);
        QFETCH(Fields, employee);
        QFETCH(Fields, vehicle);
        QFETCH(QList<FormRow>, rows);
        QFETCH(QStringList, absent);
        // The current-year average cost is 25,000 and the planning-year average is 0. The
        // salesperson case relies on this to fall back to 25,000 in 2002.
        const int company = addCompany(name2, 25000, 0);
        const int e = f.addEmployeeWith(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), employee);
        f.addVehicleWith(company, e, vehicle);
        f.reopen();

        // The scripted prompts record every prompt the drawing code raises. The check below that
        // none was shown means the form draws without asking anything.
        ScriptedPrompts prompts;
        // The selection must yield exactly one record, because the form prints a single employee's
        // vehicle.
        auto set = f.selectCompany(ReportKind::DataEntryForm, bCurr);
        QCOMPARE(set->RecordCount(), 1);
        RecordingSurface surface;
        PrintDEForm(surface, *set, bCurr, CurrentReportCompany(), blank);
        QCOMPARE(prompts.shown.size(), 0);
        QCOMPARE(surface.pages().size(), 1);
        // One page break for one page.
        QCOMPARE(surface.pageBreaks(), 1);
        const PrintedPage &page = surface.pages()[0];
        QCOMPARE(page.paper, (PaperSetup{1, 1}));
        // overlaps returns an empty string when no two texts collide, and otherwise a description,
        // which QCOMPARE then prints.
        QCOMPARE(EmployeeReportDataFixture::overlaps(page), QString());
        // The year line follows bCurr: 2001 for the current year, 2002 for the planning year.
        const PrintedText *year = ReportDataFixture::find(page, bCurr ? QStringLiteral("Taxation Year 2001")
                                                                      : QStringLiteral("Taxation Year 2002"));
        QVERIFY(year);
        // The title is centred, so its midpoint, left x plus half its width, must sit Near 4.25.
        QVERIFY(Near(year->x + ReportDataFixture::width(*year) / 2, 4.25));

        // All page texts joined with '|', used only as the failure message when a label cannot be
        // found.
        const QString all = ReportDataFixture::texts(page).join(QLatin1Char('|'));
        for (const FormRow &row : rows) {
            const PrintedText *label = EmployeeReportDataFixture::findAt(page, row.label, row.labelX, Align::Left);
            QVERIFY2(label, qPrintable(row.label + QChar('\n') + all));
            const double valueX = row.valueX == Names ? NamesColumn() : row.valueX;
            const PrintedText *value = onLine(page, label->y, valueX);
            // When the value stands to the right of its label, it must start at least one 10-point
            // blank past the label's right edge. The 0.001 allows for rounding.
            if (value && label->x < valueX)
                QVERIFY2(value->x >= EmployeeReportDataFixture::right(*label) +
                                         ReportDataFixture::widthOf(QStringLiteral(" "), 10) - 0.001,
                         qPrintable(row.label + QStringLiteral(" runs into ") + value->text));
            // Entry rows are checked first, so an Entry row passes only with an entry line of the
            // exact width, never with a printed value.
            if (row.entryWidth > 0) {
                QVERIFY2(value && EmployeeReportDataFixture::isEntryLine(*value, row.entryWidth),
                         qPrintable(row.label));
            } else if (row.value.isEmpty()) {
                // A missing text and an empty text both count as nothing printed.
                QVERIFY2(!value || value->text.isEmpty(), qPrintable(row.label));
            } else {
                QVERIFY2(value, qPrintable(row.label));
                QCOMPARE(value->text, row.value);
            }
            // The suffix stands at 5.3, or after a blank when an entry line reaches that far.
            const PrintedText *suffix = onLine(page, label->y, 5.3);
            if (value && row.entryWidth > 0 && !row.suffix.isEmpty())
                suffix = onLine(page, label->y,
                                EmployeeReportDataFixture::right(*value) +
                                    ReportDataFixture::widthOf(QStringLiteral(" "), 12));
            if (row.suffix.isEmpty())
                QVERIFY2(!suffix, qPrintable(row.label));
            else
                QVERIFY2(suffix && suffix->text == row.suffix, qPrintable(row.label));
        }
        // contains() compares whole texts. "Cost" being absent therefore does not forbid
        // "Acquisition cost", and "Sedan" does not forbid "Blue Sedan".
        for (const QString &text : absent)
            QVERIFY2(!ReportDataFixture::texts(page).contains(text), qPrintable(text));
    }

    // The rows' vertical steps, the rules, the small print, the signature lines and the
    // product name at the foot.
    void dataEntryFormLayout()
    {
        // Only the default employee and vehicle fields are used: this test checks positions and
        // fonts, not values.
        const int company = addCompany(QStringLiteral("Eastern Division"));
        const int e = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"));
        f.addVehicleWith(company, e, {});
        f.reopen();
        auto set = f.selectCompany(ReportKind::DataEntryForm);
        RecordingSurface surface;
        // blank is not passed here, so the form is drawn as filled, for the current year.
        PrintDEForm(surface, *set, true, CurrentReportCompany());
        const PrintedPage &page = surface.pages()[0];

        // h is the 12-point line height used for the body, and h8 the 8-point one used for the
        // small print.
        const double h = ReportDataFixture::lineHt(12), h8 = ReportDataFixture::lineHt(8);
        const double titleY = 0.5 + ReportDataFixture::lineHt(10, 0.5);
        // Each y below builds on the one before it as a sum of line steps. Changing the spacing of
        // one section therefore moves every expected position after it.
        const double rule2 = titleY + h + 1.5 * h;
        const double employerY = rule2 + 1.5 * h;
        const double rule3 = employerY + 2 * h + 2 * h;
        const double vehicleHead = rule3 + h;
        const double costY = vehicleHead + 2 * h + h + 2 * h;
        const double usageHead = costY + 2 * h + 2 * h;
        const double reimbHead = usageHead + 2 * h + h + h + 2 * h + h + 2 * h;
        const double actualY = reimbHead + 2 * h + h + h;
        const double smallY = actualY + h;
        const double noteY = smallY + 2 * h8;
        const double rule4 = noteY + 2 * h8;
        // The signature line sits a fixed 1.2 below the last rule, not a number of lines below it.
        const double signatureY = rule4 + 1.2;
        const double captionY = signatureY + 2 * h8;
        // The second signature line sits a fixed 0.5 below the caption of the first.
        const double secondY = captionY + 0.5;

        struct At {
            const char *text;
            double x, y;
            Align align;
            double size;
        };
        // The text, its anchor column, its expected y, how it is aligned to the column, and its
        // font size. The "*" at 1.6 stands just left of the actual-costs label at 1.7, and the
        // note's "*" at 0.9 just left of its text at 1.0. The footer name is right-aligned at 7.8
        // at y 10, whatever the layout above it.
        const QList<At> items = {
            {"Automobile Taxable Benefit Input Form", 4.25, titleY, Align::Centre, 12},
            {"Taxation Year 2001", 4.25, titleY + h, Align::Centre, 12},
            {"Employer:", 0.9, employerY, Align::Left, 12},
            {"Vehicle Information", 0.9, vehicleHead, Align::Left, 12},
            {"Acquisition cost", 1.7, costY, Align::Left, 12},
            {"Usage Information", 0.9, usageHead, Align::Left, 12},
            {"Reimbursements", 0.9, reimbHead, Align::Left, 12},
            {"*", 1.6, actualY, Align::Left, 12},
            {"Actual operating costs", 1.7, actualY, Align::Left, 12},
            {"(including GST/HST and PST)", 1.7, smallY, Align::Left, 8},
            {"*", 0.9, noteY, Align::Left, 8},
            {"Only applicable where employee made reimbursements with respect to personal use of the vehicle", 1.0,
             noteY, Align::Left, 8},
            {"Employee's signature", 5.0, captionY, Align::Centre, 8},
            {"Tolvane", 7.8, 10, Align::Right, 10},
        };
        // Fails on the first item that is missing, sits on another line or has another size, and
        // names it in the message.
        for (const At &item : items) {
            const PrintedText *t =
                EmployeeReportDataFixture::findAt(page, QLatin1String(item.text), item.x, item.align);
            QVERIFY2(t, item.text);
            QVERIFY2(Near(t->y, item.y), item.text);
            QCOMPARE(t->font.size, item.size);
        }
        // find returns the first text equal to the string. These checks dereference it unguarded,
        // because the loop above has already proved each of these texts is on the page.
        QVERIFY(ReportDataFixture::find(page, QStringLiteral("Automobile Taxable Benefit Input Form"))->font.bold);
        QVERIFY(!ReportDataFixture::find(page, QStringLiteral("Taxation Year 2001"))->font.bold);
        QVERIFY(ReportDataFixture::find(page, QStringLiteral("Vehicle Information"))->font.underline);
        QVERIFY(!ReportDataFixture::find(page, QStringLiteral("Acquisition cost"))->font.underline);
        // Two signature entry lines of width 3, both starting at 3.5.
        for (double y : {signatureY, secondY}) {
            const PrintedText *line = onLine(page, y, 3.5);
            QVERIFY(line && EmployeeReportDataFixture::isEntryLine(*line, 3));
        }
        // Exactly four rules. rules[] compares them in the order page.lines holds them, so drawing
        // them in another order fails the test even with correct positions.
        QCOMPARE(page.lines.size(), 4);
        const double rules[] = {0.5, rule2, rule3, rule4};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page.lines[i].x1, 0.7);
            QCOMPARE(page.lines[i].x2, 7.8);
            QVERIFY(Near(page.lines[i].y1, rules[i]));
            // Every rule spans 0.7 to 7.8 and has width 3.
            QCOMPARE(page.lines[i].width, 3);
        }
    }

    void electionForm_data()
    {
        QTest::addColumn<bool>("bFed");
        QTest::addColumn<bool>("bCurr");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("year");
        // The federal case has a second company name line, which must then appear on the page.
        QTest::newRow("federal") << true << true << QStringLiteral("Eastern Division")
                                 << QStringLiteral("Federal Automobile Taxable Benefit")
                                 << QStringLiteral("to Section 6(1)(k) of the Canadian Income Tax Act.")
                                 << QStringLiteral("Taxation Year 2001");
        // bCurr false selects the planning year, 2002. The empty name2 leaves a single company
        // name line.
        QTest::newRow("Quebec, planning year, one name line")
            << false << false << QString() << QStringLiteral("Quebec Automobile Taxable Benefit")
            << QStringLiteral("to Section 41.1 of the Quebec Taxation Act.") << QStringLiteral("Taxation Year 2002");
    }
    // Draws the federal or Quebec election form for one employee in Quebec. It then checks the
    // titles, the employer line, the election wording, the name and the signature and date lines,
    // all at positions derived from h.
    void electionForm()
    {
        QFETCH(bool, bFed);
        QFETCH(bool, bCurr);
        QFETCH(QString, name2);
        QFETCH(QString, title);
        QFETCH(QString, section);
        QFETCH(QString, year);
        const int company = addCompany(name2);
        const int e = f.addEmployee(company, QStringLiteral("BEAULIEU, MARC"), QStringLiteral("QC"));
        f.addVehicleWith(company, e, {});
        f.reopen();
        // Both election tests select with the EmployeeDetail kind, not DataEntryForm.
        auto set = f.selectCompany(ReportKind::EmployeeDetail, bCurr);
        RecordingSurface surface;
        PrintElectionForm(surface, *set, bFed, bCurr, CurrentReportCompany());
        QCOMPARE(surface.pages().size(), 1);
        QCOMPARE(surface.pageBreaks(), 1);
        const PrintedPage &page = surface.pages()[0];
        QCOMPARE(EmployeeReportDataFixture::overlaps(page), QString());

        const double h = ReportDataFixture::lineHt(12);
        const double titleY = 0.5 + ReportDataFixture::lineHt(10, 0.5);
        // The three centred title lines take two steps of h from titleY to the year line; the
        // second rule comes 1.5 lines below that.
        const double rule2 = titleY + 2 * h + 1.5 * h;
        const double employerY = rule2 + 5 * h;
        const double electY = employerY + h + 10 * h;
        const double signatureY = electY + h + 10 * h;
        const double nameY = signatureY + 1.5 * h;
        const double dateLineY = nameY + 5 * h;
        struct At {
            QString text;
            double x, y;
            Align align;
        };
        // The employer label carries two trailing blanks, and the company name starts at 1.9 on
        // the same line.
        const QList<At> items = {
            {title, 4.25, titleY, Align::Centre},
            {QStringLiteral("Request to Use Optional Calculation"), 4.25, titleY + h, Align::Centre},
            {year, 4.25, titleY + 2 * h, Align::Centre},
            {QStringLiteral("Employer:  "), 0.9, employerY, Align::Left},
            {QStringLiteral("Acme Leasing"), 1.9, employerY, Align::Left},
            {QStringLiteral("I hereby elect to have my automobile benefit calculated pursuant"), 1.9, electY,
             Align::Left},
            {section, 1.9, electY + h, Align::Left},
            {QStringLiteral("BEAULIEU, MARC"), 4.2, nameY, Align::Left},
            {QStringLiteral("Date"), 4.2, dateLineY + 1.5 * h, Align::Left},
            {QStringLiteral("Tolvane"), 7.8, 10, Align::Right},
        };
        for (const At &item : items) {
            const PrintedText *t = EmployeeReportDataFixture::findAt(page, item.text, item.x, item.align);
            QVERIFY2(t, qPrintable(item.text));
            QVERIFY2(Near(t->y, item.y), qPrintable(item.text));
        }
        QVERIFY(ReportDataFixture::find(page, title)->font.bold);
        QVERIFY(ReportDataFixture::find(page, QStringLiteral("Request to Use Optional Calculation"))->font.bold);
        QVERIFY(!ReportDataFixture::find(page, year)->font.bold);
        QCOMPARE(ReportDataFixture::find(page, QStringLiteral("Tolvane"))->font.size, 10.0);
        // The signature line, at 4.2 with width 3, is followed 1.5 lines later by the employee's
        // name.
        const PrintedText *signature = onLine(page, signatureY, 4.2);
        QVERIFY(signature && EmployeeReportDataFixture::isEntryLine(*signature, 3));
        const PrintedText *dateLine = onLine(page, dateLineY, 4.2);
        // The date line is half as wide as the signature line: 1.5 against 3.
        QVERIFY(dateLine && EmployeeReportDataFixture::isEntryLine(*dateLine, 1.5));
        // The second company name appears only when name2 is set, so an empty name2 must leave no
        // "Eastern Division".
        QCOMPARE(ReportDataFixture::texts(page).contains(QStringLiteral("Eastern Division")), !name2.isEmpty());
        // Only the two rules are drawn on this form.
        QCOMPARE(page.lines.size(), 2);
    }

    void printedToPdf()
    {
        const int company = addCompany(QStringLiteral("Eastern Division"));
        const int e = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"));
        // A cost of 27,500 gives the filled form a figure that the PDF text must contain,
        // formatted with its thousands separator.
        f.addVehicleWith(company, e, {{QStringLiteral("Cost"), Value(Currency::fromInt(27500))}});
        f.reopen();
        // The temporary directory and the PDF inside it are removed when dir goes out of scope at
        // the end of the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("forms.pdf"));
        {
            auto printer = PrinterSurface::ForPdf(path);
            auto set = f.selectCompany(ReportKind::DataEntryForm);
            // Both forms go to the same printer one after the other, so the PDF holds one page for
            // each.
            PrintDEForm(*printer, *set, true, CurrentReportCompany());
            PrintElectionForm(*printer, *set, true, true, CurrentReportCompany());
            // PrinterEndDoc must report success before the file is read.
            QVERIFY(PrinterEndDoc(*printer));
        }
        const QString text = ReportDataFixture::pdfText(path);
        for (const char *expected : {"Automobile Taxable Benefit Input Form", "27,500", "ADAMS, ANN",
                                     "Request to Use Optional Calculation", "Section 6(1)(k)", "Employee's signature"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QChar('\n') + text));
        // pdftotext ends each page with a form feed, so two form feeds mean exactly two pages, one
        // for each form.
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
    }
};

// Supplies main(), which runs every private slot of TestForms, with the data rows for the
// data-driven ones.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
