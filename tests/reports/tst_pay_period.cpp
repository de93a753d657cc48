// The taxable benefits per pay period drawn on the recording surface from a real
// database. Each employee below has one owned car that costs nothing, driven 20,000
// personal km: no standby charge and an operating cost benefit of 0.16 x 20,000 =
// 3,200, federal and Quebec alike.
#include "ReportDataFixture.h"

#include "PayPeriodReport.h"
#include "ScriptedPrompts.h"

class TestPayPeriod : public QObject {
    Q_OBJECT

    ReportDataFixture f;
    // Id of the company that init() adds for each test; addEmployee attaches every employee to it.
    int company = 0;

    // Wraps an amount as a Currency value, the form setFields is given here for the included
    // amounts.
    static Value Money(double amount) { return Value(Currency::fromDouble(amount)); }

    // Adds one employee to the test's company with one vehicle of cost 0. The file number is "F-"
    // plus the first three letters of the name, which pageAndTotals finds again on the employee's
    // second line. With planning set, the periods to date and amounts included go to the planning
    // year's fields instead of the current year's.
    int addEmployee(const QString &name, const QString &prov, int periods, int toDate, double included,
                    double includedQ = 0, bool planning = false)
    {
        // Suffix of the year-specific field names. PayPeriods has none, so both years share the
        // number of periods.
        const QString year = planning ? QStringLiteral("Plan") : QStringLiteral("Cur");
        const int e = f.addEmployee(company, name, prov, QStringLiteral("F-") + name.left(3), QStringLiteral("D1"));
        f.setFields(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), e,
                    {{QStringLiteral("PayPeriods"), Value(std::int16_t(periods))},
                     {QStringLiteral("PayPeriodsToDate") + year, Value(std::int16_t(toDate))},
                     {QStringLiteral("TBIncluded") + year, Money(included)},
                     {QStringLiteral("TBIncludedQ") + year, Money(includedQ)}});
        f.addVehicle(company, e, 0);
        return e;
    }

    // Draws the report for one year only: currentYear and planningYear are always opposite. The
    // same flag also tells PrintPayPeriodReport which year's fields to read. The surface comes
    // back holding every page drawn.
    RecordingSurface draw(bool bCurr = true)
    {
        ReportChoices choices;
        choices.currentYear = bCurr;
        choices.planningYear = !bCurr;
        auto rows = f.selectAll(choices);
        RecordingSurface surface;
        PrintPayPeriodReport(surface, *rows, bCurr, CurrentReportCompany());
        return surface;
    }

    // The text on the line of `y` right-aligned at x; the ")" of a negative amount
    // stands beyond x.
    static const PrintedText *endingAt(const PrintedPage &page, double y, double x)
    {
        // Takes the first text whose line and right edge match. For a text ending in ")" it first
        // takes off the width of ")" in that text's own size. That way "(50)" is found at the same
        // column as "138". Returns nullptr when nothing matches.
        for (const PrintedText &t : page.texts) {
            const double paren =
                t.text.endsWith(QLatin1Char(')')) ? ReportDataFixture::widthOf(QStringLiteral(")"), t.font.size) : 0;
            if (Near(t.y, y) && Near(ReportDataFixture::right(t) - paren, x))
                return &t;
        }
        return nullptr;
    }

    // Right edges in inches of the eight figure columns: pay periods per year and to date, then
    // the federal total, amount to date and amount per pay, then the same three for Quebec.
    static constexpr double Columns[] = {3.0, 3.6, 4.2, 4.8, 5.4, 6.0, 6.6, 7.2};

  private slots:
    // Pins the locale once for the whole run, so figures such as "3,200" can be compared as fixed
    // strings.
    void initTestCase() { ReportDataFixture::pinLocale(); }
    void init()
    {
        // Each test gets freshly set-up reports and a new company; cleanup() tears both down.
        f.setUpReports();
        company = f.addCompany(QStringLiteral("Acme Leasing"));
    }
    void cleanup() { f.tearDown(); }

    // One employee's line: pay periods, periods to date, and the federal and Quebec
    // year total, amount included and amount per remaining period, as printed.
    void employeeLine_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<bool>("bCurr");
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("toDate");
        QTest::addColumn<double>("included");
        QTest::addColumn<double>("includedQ");
        // An empty entry means no text may end at that column on the employee's line.
        QTest::addColumn<QStringList>("expected"); // at 3.0, 3.6, 4.2, 4.8, 5.4, 6.0, 6.6, 7.2
        QTest::newRow("2,200 over 16 periods is 137.50, printed 138")
            << "ON" << true << 26 << 10 << 1000.0 << 0.0
            << QStringList{"26", "10", "3,200", "1,000", "138", "", "", ""};
        // 3,200 - 3,195 = 5 left over 26 - 24 = 2 periods gives 2.50.
        QTest::newRow("2.50 prints 2, halves to even")
            << "ON" << true << 26 << 24 << 3195.0 << 0.0 << QStringList{"26", "24", "3,200", "3,195", "2", "", "", ""};
        // Zero remaining periods print 0 rather than dividing by zero.
        QTest::newRow("no period left") << "ON" << true << 26 << 26 << 1000.0 << 0.0
                                        << QStringList{"26", "26", "3,200", "1,000", "0", "", "", ""};
        // 26 - 30 = -4 remaining periods also print 0.
        QTest::newRow("periods to date past the year's")
            << "ON" << true << 26 << 30 << 1000.0 << 0.0 << QStringList{"26", "30", "3,200", "1,000", "0", "", "", ""};
        // 3,200 - 4,000 = -800 over 16 periods gives -50.
        QTest::newRow("more included than the benefit, in parentheses")
            << "ON" << true << 26 << 10 << 4000.0 << 0.0
            << QStringList{"26", "10", "3,200", "4,000", "(50)", "", "", ""};
        // 12 - 4 = 8 periods: federal (3,200 - 1,000) / 8 = 275, Quebec (3,200 - 400) / 8 = 350.
        QTest::newRow("Quebec employee: both sets of columns")
            << "QC" << true << 12 << 4 << 1000.0 << 400.0
            << QStringList{"12", "4", "3,200", "1,000", "275", "3,200", "400", "350"};
        // (3,200 - 2,000) / (26 - 20) = 200, read from the planning year's fields.
        QTest::newRow("planning year's periods and amounts")
            << "ON" << false << 26 << 20 << 2000.0 << 0.0
            << QStringList{"26", "20", "3,200", "2,000", "200", "", "", ""};
    }
    void employeeLine()
    {
        QFETCH(QString, prov);
        QFETCH(bool, bCurr);
        QFETCH(int, periods);
        QFETCH(int, toDate);
        QFETCH(double, included);
        QFETCH(double, includedQ);
        QFETCH(QStringList, expected);
        // !bCurr stores the planning rows' figures in the planning year's fields, the ones
        // draw(false) reads.
        addEmployee(QStringLiteral("ADAMS, ANN"), prov, periods, toDate, included, includedQ, !bCurr);
        // Reopens the fixture's data before drawing, as every test here does after adding rows.
        f.reopen();
        const RecordingSurface surface = draw(bCurr);
        const PrintedPage &page = surface.pages()[0];
        const PrintedText *name = ReportDataFixture::find(page, QStringLiteral("ADAMS, ANN"));
        QVERIFY(name);
        // Every figure on the line is 9-point plain Arial, checked at each of the eight columns in
        // turn.
        for (int i = 0; i < 8; ++i) {
            const PrintedText *figure = endingAt(page, name->y, Columns[i]);
            if (expected[i].isEmpty()) {
                // Here the column must stay blank; this is how non-Quebec lines show that they
                // have no Quebec figures.
                QVERIFY2(!figure, qPrintable(QString::number(Columns[i])));
                continue;
            }
            // The failure message names the column and the text expected there.
            QVERIFY2(figure, qPrintable(QString::number(Columns[i]) + QLatin1Char(' ') + expected[i]));
            QCOMPARE(figure->text, expected[i]);
            QCOMPARE(figure->font, (PrintFont{QStringLiteral("Arial"), 9, false, false}));
        }
    }

    // Headings, the second line of each employee, and the company totals, which add
    // the unrounded amounts per period: 137.50 + 137.50 + 275 = 550, where the lines
    // print 138, 138 and 275.
    void pageAndTotals()
    {
        addEmployee(QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), 26, 10, 1000);
        // BROWN is in Ontario but has a Quebec amount included of 999, to show that it is ignored.
        addEmployee(QStringLiteral("BROWN, BEN"), QStringLiteral("ON"), 26, 10, 1000, 999);
        addEmployee(QStringLiteral("CARON, CY"), QStringLiteral("QC"), 12, 4, 1000, 400);
        f.reopen();
        ScriptedPrompts prompts;
        const RecordingSurface surface = draw();
        // Drawing shows no message box.
        QCOMPARE(prompts.shown.size(), 0);
        QCOMPARE(surface.pages().size(), 1);
        const PrintedPage &page = surface.pages()[0];
        QCOMPARE(page.paper, (PaperSetup{1, 1}));

        // Heights of 12- and 9-point lines. The positions stack down from the 0.5 top margin: half
        // a 10-point line, then the title, the company two 12-point lines lower, the first heading
        // row two 9-point lines lower, the second row one line lower, and the first employee one
        // and a half lines lower.
        const double h12 = ReportDataFixture::lineHt(12), h9 = ReportDataFixture::lineHt(9);
        const double titleY = 0.5 + ReportDataFixture::lineHt(10, 0.5);
        const double companyY = titleY + 1.5 * h12 + 0.5 * h12;
        const double head1Y = companyY + 2 * h9;
        const double head2Y = head1Y + h9;
        const double firstY = head2Y + 1.5 * h9;

        const PrintedText *title =
            ReportDataFixture::find(page, QStringLiteral("Automobile Taxable Benefits Per Pay Period"));
        QVERIFY(title && title->x == 0.5 && Near(title->y, titleY) && title->font.bold && title->font.size == 12);
        const PrintedText *year = ReportDataFixture::find(page, QStringLiteral("Taxation Year 2001"));
        // Right-aligned at 7.8, the right edge that the page number in the footer also uses.
        QVERIFY(year && Near(ReportDataFixture::right(*year), 7.8));
        const PrintedText *name = ReportDataFixture::find(page, QStringLiteral("Company:  Acme Leasing"));
        QVERIFY(name && Near(name->y, companyY) && name->font.size == 12);

        const PrintedText *federal = ReportDataFixture::find(page, QStringLiteral("Federal Taxable Benefit"));
        QVERIFY(federal && Near(federal->y, head1Y) && federal->font.underline && federal->font.size == 9);
        // The centre of the federal heading is at 4.65, over its three columns; the Quebec
        // heading's centre is at 6.45, 1.8 further right, as are its columns.
        QVERIFY(Near(federal->x + ReportDataFixture::width(*federal) / 2, 4.65));
        const PrintedText *quebec = ReportDataFixture::find(page, QStringLiteral("Quebec Taxable Benefit"));
        QVERIFY(quebec && Near(quebec->x + ReportDataFixture::width(*quebec) / 2, 6.45));
        // Only the two pay-period columns have a first heading row, and it is not underlined.
        for (double x : {3.0, 3.6}) {
            const PrintedText *t = endingAt(page, head1Y, x);
            QVERIFY(t && t->text == QLatin1String("Pay Pds") && !t->font.underline);
        }
        // The second heading row is bold and underlined over all eight columns.
        const QStringList second = {"Per Yr", "To Date", "Total", "To Date", "Per Pay", "Total", "To Date", "Per Pay"};
        for (int i = 0; i < 8; ++i) {
            const PrintedText *t = endingAt(page, head2Y, Columns[i]);
            QVERIFY2(t && t->text == second[i] && t->font.underline && t->font.bold, qPrintable(second[i]));
        }

        // Each employee: its name, then province, department and file number one line
        // below; the next employee one and a half lines further.
        const double step = 2.5 * h9;
        const QStringList names = {"ADAMS, ANN", "BROWN, BEN", "CARON, CY"};
        for (int i = 0; i < 3; ++i) {
            const PrintedText *t = ReportDataFixture::find(page, names[i]);
            // The name starts at x 0.5; the file number sits one line lower at x 1.9.
            QVERIFY(t && t->x == 0.5 && Near(t->y, firstY + i * step));
            const PrintedText *file = ReportDataFixture::find(page, QStringLiteral("F-") + names[i].left(3));
            QVERIFY(file && file->x == 1.9 && Near(file->y, firstY + i * step + h9));
        }
        // BROWN's Quebec amount included is not his: no Quebec figures on his line.
        QVERIFY(!endingAt(page, firstY + step, 6.6));

        // The totals take the place a fourth employee would have had.
        const double totalsY = firstY + 3 * step;
        const PrintedText *totals = ReportDataFixture::find(page, QStringLiteral("COMPANY TOTALS:"));
        QVERIFY(totals && totals->x == 1.9 && Near(totals->y, totalsY));
        QCOMPARE(totals->font, (PrintFont{QStringLiteral("Arial"), 9, true, false}));
        // Totals start at the third column: 9,600 = 3 × 3,200, 3,000 = 3 × 1,000, and 550 from the
        // unrounded sum. The Quebec totals are CARON's alone, since he is the only Quebec
        // employee.
        const QStringList expected = {"9,600", "3,000", "550", "3,200", "400", "350"};
        for (int i = 0; i < 6; ++i) {
            const PrintedText *t = endingAt(page, totalsY, Columns[i + 2]);
            QVERIFY2(t, qPrintable(expected[i]));
            QCOMPARE(t->text, expected[i]);
            // The label is bold but the totals are not.
            QVERIFY(!t->font.bold);
        }
        // A single rule above and a double rule below each total, as long as "999,999".
        QCOMPARE(page.lines.size(), 2 + 6 * 3);
        const double length = ReportDataFixture::widthOf(QStringLiteral("999,999"), 9);
        for (int i = 0; i < 6; ++i) {
            const PrintedLine *rules = &page.lines[2 + 3 * i];
            // The single rule is at totalsY - 0.5 line; the double rule is one line below totalsY,
            // with its second stroke 0.03 lower.
            const double ys[] = {totalsY - 1.5 * h9 + h9, totalsY + h9, totalsY + h9 + 0.03};
            for (int r = 0; r < 3; ++r) {
                QVERIFY(Near(rules[r].x2, Columns[i + 2]));
                // Every rule has the width of "999,999" at 9 points, whatever the figure above it.
                QVERIFY(Near(rules[r].x2 - rules[r].x1, length));
                QVERIFY(Near(rules[r].y1, ys[r]));
            }
        }
        const PrintedText *printed = ReportDataFixture::find(page, QStringLiteral("Printed on 13-Dec-26 at 14:05"));
        // The footer is at y 10.1: printed date and time at the left margin, page number
        // right-aligned at 7.8.
        QVERIFY(printed && printed->x == 0.5 && printed->y == 10.1);
        const PrintedText *pageNo = ReportDataFixture::find(page, QStringLiteral("Page 1"));
        QVERIFY(pageNo && Near(ReportDataFixture::right(*pageNo), 7.8) && pageNo->y == 10.1);
    }

    void withoutQuebecNoQuebecColumns()
    {
        addEmployee(QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), 26, 10, 1000);
        f.reopen();
        const RecordingSurface surface = draw();
        const PrintedPage &page = surface.pages()[0];
        QVERIFY(!ReportDataFixture::find(page, QStringLiteral("Quebec Taxable Benefit")));
        // Only the federal "Per Pay" heading remains.
        QCOMPARE(ReportDataFixture::texts(page).count(QStringLiteral("Per Pay")), 1);
        // Two other lines plus three rules for each of the three federal totals.
        QCOMPARE(page.lines.size(), 2 + 3 * 3);
    }

    // A line starts only while y is at most 9.8, the last employee's too: with one
    // employee more than the first page holds, the last one goes to the second page
    // rather than over the footer.
    void lastEmployeeGoesToTheNextPage()
    {
        const double h9 = ReportDataFixture::lineHt(9);
        // The same first employee line as in pageAndTotals: 2 + 1 + 1.5 = 4.5 nine-point lines
        // below the company heading block.
        const double firstY = 0.5 + ReportDataFixture::lineHt(10, 0.5) + 2 * ReportDataFixture::lineHt(12) + 4.5 * h9;
        // Number of employee lines that can start at or above 9.8, each 2.5 lines apart from the
        // first; adding fit + 1 employees overflows by exactly one.
        const int fit = int((9.8 - firstY) / (2.5 * h9)) + 1;
        for (int i = 0; i <= fit; ++i)
            addEmployee(QStringLiteral("EMPLOYEE %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("ON"), 26, 10, 0);
        f.reopen();
        const RecordingSurface surface = draw();
        QCOMPARE(surface.pages().size(), 2);
        int seen = 0;
        for (const PrintedPage &page : surface.pages()) {
            for (const PrintedText &t : page.texts) {
                if (t.text.startsWith(QLatin1String("EMPLOYEE "))) {
                    ++seen;
                    // No employee line on either page starts below 9.8.
                    QVERIFY2(t.y <= 9.8, qPrintable(t.text));
                }
            }
        }
        // Each employee is printed exactly once across the two pages.
        QCOMPARE(seen, fit + 1);
        QVERIFY(ReportDataFixture::find(surface.pages()[1],
                                        QStringLiteral("EMPLOYEE %1").arg(fit, 2, 10, QLatin1Char('0'))));
        QVERIFY(ReportDataFixture::find(surface.pages()[1], QStringLiteral("Page 2")));
        // 26 - 10 = 16 periods: 3,200 / 16 = 200 each.
        QVERIFY(ReportDataFixture::find(surface.pages()[1], QString::number(200 * (fit + 1))) ||
                ReportDataFixture::find(surface.pages()[1], QLocale().toString(200 * (fit + 1))));
    }
};

QTEST_MAIN(TestPayPeriod)
#include "tst_pay_period.moc"
