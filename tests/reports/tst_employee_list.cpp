// The employee and vehicle list drawn on the recording surface from a real database:
// its landscape page, headings, one line per vehicle with the employee's particulars
// on the first, the figures of the year as printed, and its page breaks.
#include "ReportDataFixture.h"

#include "EmployeeListReport.h"
#include "ScriptedPrompts.h"

// Each private slot gets a fresh report setup from init and cleanup, so every test, and every data
// row of vehicleLines, builds its own company before calling draw.
class TestEmployeeList : public QObject {
    Q_OBJECT

    ReportDataFixture f;
    // CompanyNumber returned by the fixture for the company under test; it stays zero until a test
    // adds one, and setFields keys the Company row on it.
    int company = 0;

    // Wraps a plain amount as Currency inside a Value so it can be stored in money fields; for
    // example, 1234.5 comes back on the list as "1234.5".
    static Value Money(double amount) { return Value(Currency::fromDouble(amount)); }

    // ADAMS (Ontario) with a Sedan (30,000 + 2,100 GST + 2,400 PST) and a Wagon from
    // 3 September 2001 (120 days); BAKER, a Quebec salesperson, with a 50,000 Coupe
    // that the list shows at the company's average cost, 35,000 (41,000 in 2002).
    void addCompany()
    {
        company = f.addCompany(QStringLiteral("Acme Leasing"));
        // The current and planning average costs are what the Coupe's cost column shows: 35,000
        // when drawing the current year and 41,000 for the planning year.
        f.setFields(QStringLiteral("Company"), QStringLiteral("CompanyNumber"), company,
                    {{QStringLiteral("AveCostCurr"), Money(35000)}, {QStringLiteral("AveCostPlan"), Money(41000)}});
        const int adams = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"),
                                        QStringLiteral("F-100"), QStringLiteral("SALES"));
        // The cost column expects 34,500 for this car, which is 30,000 + 2,100 GST + 2,400 PST.
        // The three reimbursement and cost fields test whole, one-decimal and two-decimal amounts.
        f.addVehicle(company, adams, 30000,
                     {{QStringLiteral("GST"), Money(2100)},
                      {QStringLiteral("PST"), Money(2400)},
                      {QStringLiteral("SBCReimbCur"), Money(1500)},
                      {QStringLiteral("OpCostReimbCur"), Money(1234.5)},
                      {QStringLiteral("ActualCostCur"), Money(2000.25)}});
        // Carries no tax and no reimbursement fields, so it is the case for cost without taxes and
        // for "0" reimbursement. Its total km of 1234567 exercises two thousands separators.
        f.addVehicle(company, adams, 10000,
                     {{QStringLiteral("Description"), Value(QStringLiteral("Wagon"))},
                      {QStringLiteral("DateAvailable"), Value(QDate(2001, 9, 3))},
                      {QStringLiteral("DaysAvailableCur"), Value(std::int16_t(120))},
                      {QStringLiteral("TotalKmCur"), Value(1234567)},
                      {QStringLiteral("PersonalKmCur"), Value(5000)}});
        const int baker = f.addEmployee(company, QStringLiteral("BAKER, BO"), QStringLiteral("QC"),
                                        QStringLiteral("F-200"), QStringLiteral("ADMIN"));
        // The Salesperson flag is set after the employee is created. It is what makes the Coupe
        // print at the average cost rather than its own 50,000 plus 3,500 GST.
        f.setFields(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), baker,
                    {{QStringLiteral("Salesperson"), Value(true)}});
        f.addVehicle(
            company, baker, 50000,
            {{QStringLiteral("Description"), Value(QStringLiteral("Coupe"))}, {QStringLiteral("GST"), Money(3500)}});
        // Every test that writes data calls reopen before draw, both here and in
        // pagesAndContinuedEmployee.
        f.reopen();
    }

    // Exactly one of currentYear and planningYear is set, chosen by bCurr. The same flag is passed
    // to PrintEmployeeList, so the selected rows and the figures printed agree on the year.
    RecordingSurface draw(bool bCurr = true)
    {
        ReportChoices choices;
        choices.currentYear = bCurr;
        choices.planningYear = !bCurr;
        auto rows = f.selectAll(choices);
        RecordingSurface surface;
        PrintEmployeeList(surface, *rows, bCurr, CurrentReportCompany());
        return surface;
    }

    // The text on the line of `y` that ends at x (right-aligned) or starts at x.
    static const PrintedText *at(const PrintedPage &page, double y, double x, bool rightAligned)
    {
        for (const PrintedText &t : page.texts) {
            if (Near(t.y, y) && Near(rightAligned ? ReportDataFixture::right(t) : t.x, x))
                return &t;
        }
        return nullptr;
    }

  private slots:
    // Runs once before any slot; the separators and footer text expected below rely on it.
    void initTestCase() { ReportDataFixture::pinLocale(); }
    void init() { f.setUpReports(); }
    void cleanup() { f.tearDown(); }

    void landscapePageAndHeadings()
    {
        addCompany();
        // Records any prompt raised while drawing; the list must be produced without showing one.
        ScriptedPrompts prompts;
        const RecordingSurface surface = draw();
        QCOMPARE(prompts.shown.size(), 0);
        QCOMPARE(surface.pages().size(), 1);
        QCOMPARE(surface.pageBreaks(), 1);
        const PrintedPage &page = surface.pages()[0];
        QCOMPARE(page.paper, (PaperSetup{1, 2}));

        // Layout traced from the top margin. The title sits half a 10-point line below 0.3, and
        // the rule under it is 1.5 twelve-point lines lower. The company line is one more 12-point
        // line down, so companyY = titleY + 2.5·h12. The two heading rows follow 1.5 and 2.5
        // nine-point lines below that.
        const double h12 = ReportDataFixture::lineHt(12), h9 = ReportDataFixture::lineHt(9);
        const double titleY = 0.3 + ReportDataFixture::lineHt(10, 0.5);
        const double companyY = titleY + 1.5 * h12 + h12;
        const double head1Y = companyY + 1.5 * h9;
        const double head2Y = head1Y + h9;

        const PrintedText *title = ReportDataFixture::find(page, QStringLiteral(" Employee and Vehicle List"));
        QVERIFY(title);
        QCOMPARE(title->x, 0.3);
        QVERIFY(Near(title->y, titleY));
        QCOMPARE(title->font, (PrintFont{QStringLiteral("Arial"), 12, true, false}));
        const PrintedText *year = ReportDataFixture::find(page, QStringLiteral("Taxation Year 2001"));
        QVERIFY(year && Near(ReportDataFixture::right(*year), 10.3));
        // Exactly two rules are drawn: one at the 0.3 top margin and one under the title, reaching
        // the 10.3 right margin.
        QCOMPARE(page.lines.size(), 2);
        QCOMPARE(page.lines[0].y1, 0.3);
        QVERIFY(Near(page.lines[1].y1, titleY + 1.5 * h12));
        QCOMPARE(page.lines[1].x2, 10.3);

        const PrintedText *name = ReportDataFixture::find(page, QStringLiteral("Company:  Acme Leasing"));
        QVERIFY(name && Near(name->y, companyY));
        QCOMPARE(name->font, (PrintFont{QStringLiteral("Arial"), 9, true, false}));
        const PrintedText *taxes = ReportDataFixture::find(page, QStringLiteral("* including taxes"));
        QVERIFY(taxes && Near(taxes->y, companyY) && Near(ReportDataFixture::right(*taxes), 10.3));
        QCOMPARE(taxes->font.size, 8.0);

        const PrintedText *employee = at(page, head1Y, 0.3, false);
        QVERIFY(employee);
        QCOMPARE(employee->text, QStringLiteral("Employee Name"));
        QCOMPARE(employee->font, (PrintFont{QStringLiteral("Arial"), 9, false, true}));
        // Two-line headings over the figure columns, with each x a right edge. The first row is
        // plain and the second is underlined.
        const QList<std::tuple<double, QString, QString>> right = {
            {6.8, "*Total", "Cost"}, {7.3, "Days", "Avail."}, {7.9, "Total", "Km"},    {8.4, "Pers.", "Km"},
            {8.9, "Reimb.", "S.C."}, {9.4, "Reimb.", "O.C."}, {9.9, "Actual", "O.C."},
        };
        for (const auto &[x, first, second] : right) {
            const PrintedText *a = at(page, head1Y, x, true);
            const PrintedText *b = at(page, head2Y, x, true);
            QVERIFY2(a && b, qPrintable(first));
            QCOMPARE(a->text, first);
            QCOMPARE(a->font, (PrintFont{QStringLiteral("Arial"), 9, false, false}));
            QCOMPARE(b->text, second);
            QCOMPARE(b->font, (PrintFont{QStringLiteral("Arial"), 9, false, true}));
        }
        // These left-aligned headings exist only on the second row, and every one is underlined.
        const QList<std::pair<double, QString>> left = {
            {0.5, "Prov."}, {0.9, "Dept."}, {1.5, "File No."}, {2.8, "Vehicle Description"}};
        for (const auto &[x, text] : left) {
            const PrintedText *t = at(page, head2Y, x, false);
            QVERIFY2(t && t->text == text && t->font.underline, qPrintable(text));
        }

        // No totals; the footer at 7.6.
        QVERIFY(!ReportDataFixture::texts(page).join(QLatin1Char('|')).contains(QLatin1String("TOTAL")));
        const PrintedText *printed = ReportDataFixture::find(page, QStringLiteral("Printed on 13-Dec-26 at 14:05"));
        QVERIFY(printed && printed->x == 0.3 && printed->y == 7.6 && printed->font.size == 8);
        const PrintedText *pageNo = ReportDataFixture::find(page, QStringLiteral("Page 1"));
        QVERIFY(pageNo && pageNo->y == 7.6 && Near(ReportDataFixture::right(*pageNo), 10.3));
    }

    // Every figure of a vehicle's line, right-aligned at its column, as printed.
    void vehicleLines_data()
    {
        // Each row names the year, the vehicle whose description locates the line, the right edge
        // of the column, and the exact text printed there.
        QTest::addColumn<bool>("bCurr");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, bool bCurr, const char *vehicle, double x, const char *expected) {
            QTest::newRow(name) << bCurr << QString::fromLatin1(vehicle) << x << QString::fromLatin1(expected);
        };
        row("cost with GST and PST", true, "Sedan", 6.8, "34,500");
        row("days available", true, "Sedan", 7.3, "365");
        row("total km with separators", true, "Sedan", 7.9, "30,000");
        row("personal km", true, "Sedan", 8.4, "20,000");
        // The reimbursement columns print without thousands separators and keep only the decimals
        // stored: 1500, 1234.5 and 2000.25.
        row("standby reimbursement, whole", true, "Sedan", 8.9, "1500");
        row("operating reimbursement with its decimal", true, "Sedan", 9.4, "1234.5");
        row("actual costs with cents", true, "Sedan", 9.9, "2000.25");
        row("cost without taxes", true, "Wagon", 6.8, "10,000");
        row("days of part of the year", true, "Wagon", 7.3, "120");
        row("a million km", true, "Wagon", 7.9, "1,234,567");
        row("no reimbursement", true, "Wagon", 8.9, "0");
        row("salesperson at the average cost", true, "Coupe", 6.8, "35,000");
        // The Coupe's own price and GST are ignored for a salesperson, so the column shows the
        // company's planning average.
        row("salesperson at the planning average", false, "Coupe", 6.8, "41,000");
        // The Sedan has only a current-year standby reimbursement, so the planning-year list shows
        // 0 in that column.
        row("planning year's reimbursement", false, "Sedan", 8.9, "0");
    }
    void vehicleLines()
    {
        QFETCH(bool, bCurr);
        QFETCH(QString, vehicle);
        QFETCH(double, x);
        QFETCH(QString, expected);
        addCompany();
        const RecordingSurface surface = draw(bCurr);
        const PrintedPage &page = surface.pages()[0];
        // The description fixes the line's y, and the figure is then looked up on that same line;
        // description texts start at 2.8, under their heading.
        const PrintedText *description = ReportDataFixture::find(page, vehicle);
        QVERIFY(description);
        QCOMPARE(description->x, 2.8);
        const PrintedText *figure = at(page, description->y, x, true);
        QVERIFY2(figure, qPrintable(ReportDataFixture::texts(page).join(QLatin1Char('|'))));
        QCOMPARE(figure->text, expected);
        QCOMPARE(figure->font, (PrintFont{QStringLiteral("Arial"), 9, false, false}));
    }

    // The second vehicle shares the line of the employee's province, department and
    // file number; the next employee stands two lines below the last vehicle.
    void employeesAndTheirVehicles()
    {
        addCompany();
        const RecordingSurface surface = draw();
        const PrintedPage &page = surface.pages()[0];
        const double h9 = ReportDataFixture::lineHt(9);
        // Headings, then a line before each new employee.
        const double firstY = 0.3 + ReportDataFixture::lineHt(10, 0.5) + 2.5 * ReportDataFixture::lineHt(12) + 4.5 * h9;
        const PrintedText *adams = ReportDataFixture::find(page, QStringLiteral("ADAMS, ANN"));
        QVERIFY(adams);
        QCOMPARE(adams->x, 0.3);
        QVERIFY(Near(adams->y, firstY));
        QVERIFY(Near(ReportDataFixture::find(page, QStringLiteral("Sedan"))->y, firstY));
        const double second = firstY + h9;
        QVERIFY(Near(ReportDataFixture::find(page, QStringLiteral("Wagon"))->y, second));
        for (const auto &[x, text] : QList<std::pair<double, QString>>{{0.5, "ON"}, {0.9, "SALES"}, {1.5, "F-100"}}) {
            const PrintedText *t = at(page, second, x, false);
            QVERIFY2(t && t->text == text, qPrintable(text));
        }
        const PrintedText *baker = ReportDataFixture::find(page, QStringLiteral("BAKER, BO"));
        // One line for the Wagon's row plus the blank line placed before each new employee gives
        // second + 2·h9.
        QVERIFY(baker && Near(baker->y, second + 2 * h9));
        QVERIFY(Near(ReportDataFixture::find(page, QStringLiteral("Coupe"))->y, baker->y));
        // The name is printed once per employee, not once per vehicle.
        QCOMPARE(ReportDataFixture::texts(page).count(QStringLiteral("ADAMS, ANN")), 1);
    }

    // A line starts only while y is at most 7.15; a page that goes on with an employee
    // does not name it again.
    void pagesAndContinuedEmployee()
    {
        // Builds its own company, bypassing addCompany, to get 45 vehicles under one employee. The
        // two-digit numbering ("CAR 00" to "CAR 44") lets the checks below match the order
        // exactly.
        company = f.addCompany(QStringLiteral("Big Fleet"));
        const int busy =
            f.addEmployee(company, QStringLiteral("BUSY, BEA"), QStringLiteral("ON"), QStringLiteral("F-1"));
        for (int i = 0; i < 45; ++i)
            f.addVehicle(
                company, busy, 10000,
                {{QStringLiteral("Description"), Value(QStringLiteral("CAR %1").arg(i, 2, 10, QLatin1Char('0')))}});
        f.reopen();
        const RecordingSurface surface = draw();
        QCOMPARE(surface.pages().size(), 2);
        const double h9 = ReportDataFixture::lineHt(9);
        int cars = 0;
        for (int p = 0; p < 2; ++p) {
            const PrintedPage &page = surface.pages()[p];
            QCOMPARE(page.paper, (PaperSetup{1, 2}));
            QVERIFY(ReportDataFixture::find(page, QStringLiteral("Page %1").arg(p + 1)));
            double lastY = 0;
            for (const PrintedText &t : page.texts) {
                if (!t.text.startsWith(QLatin1String("CAR ")))
                    continue;
                // The cars counter runs across both pages, so any vehicle skipped, repeated or out
                // of order at the break fails here.
                QCOMPARE(t.text, QStringLiteral("CAR %1").arg(cars++, 2, 10, QLatin1Char('0')));
                // A line may start at 7.15 or above it on the page, so its text can sit up to one
                // 9-point line lower.
                QVERIFY(t.y <= 7.15 + h9);
                lastY = t.y;
            }
            // On the first page, one more line would have passed 7.15, which shows the page was
            // filled before breaking.
            if (p == 0)
                QVERIFY(lastY + h9 > 7.15);
        }
        QCOMPARE(cars, 45);
        QCOMPARE(ReportDataFixture::texts(surface.pages()[0]).count(QStringLiteral("BUSY, BEA")), 1);
        const PrintedPage &second = surface.pages()[1];
        QVERIFY(!ReportDataFixture::find(second, QStringLiteral("BUSY, BEA")));
        // On the continued page, neither the employee's name nor the file number is repeated.
        QVERIFY(!ReportDataFixture::find(second, QStringLiteral("F-1")));
        // The continued vehicles follow the headings directly (the half line in the
        // previous footer's 8 points).
        const double firstY = 0.3 + ReportDataFixture::lineHt(8, 0.5) + 2.5 * ReportDataFixture::lineHt(12) + 3.5 * h9;
        // Starts at 99, past any position on the page, so the first car found always replaces it.
        double minY = 99;
        for (const PrintedText &t : second.texts)
            if (t.text.startsWith(QLatin1String("CAR ")))
                minY = std::min(minY, t.y);
        QVERIFY(Near(minY, firstY));
    }
};

// Generates main to run the slots. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestEmployeeList)
#include "tst_employee_list.moc"
