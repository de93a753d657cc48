// The remittable GST/HST and QST report drawn on the recording surface from a real
// database. A car costing 23,750 owned all year gives a standby charge of 2 % x 23,750
// x 12 = 5,700; 10,000 personal km of 15,000 give an operating cost benefit of 0.16 x
// 10,000 = 1,600 and no reduction of the standby charge.
#include "../db/EngineTestSupport.h"
#include "ReportDataFixture.h"

#include "ScriptedPrompts.h"
#include "TaxReport.h"

class TestTaxReport : public QObject {
    Q_OBJECT

    ReportDataFixture f;
    // Temporary folder handed to FreshLocation when the server run is set up; it lasts for the
    // whole test case, so the server location stays valid across tests.
    QTemporaryDir m_dir;
    // Number of the company that init adds; every employee and vehicle the tests add belongs to
    // it, and the server test replaces it once the fixture switches databases.
    int company = 0;

    static Value Money(double amount) { return Value(Currency::fromDouble(amount)); }

    // Stores one vehicle's current-year kilometres and reimbursements, with the operating-cost
    // reimbursement always half the standby one; cost 23,750 with 10,000 of 15,000 personal km
    // gives the 5,700 and 1,600 of the header.
    void addCar(int employee, int cost, int personalKm, int totalKm, double reimbursed = 0)
    {
        f.addVehicle(company, employee, cost,
                     {{QStringLiteral("TotalKmCur"), Value(totalKm)},
                      {QStringLiteral("PersonalKmCur"), Value(personalKm)},
                      {QStringLiteral("SBCReimbCur"), Money(reimbursed)},
                      {QStringLiteral("OpCostReimbCur"), Money(reimbursed / 2)}});
    }

    // Selects every row the fixture offers and prints them onto a fresh recording surface for the
    // current report company; bGST true asks for the GST/HST report and false for the QST one, and
    // the rows only have to live until the call returns.
    RecordingSurface draw(bool bGST)
    {
        auto rows = f.selectAll();
        RecordingSurface surface;
        PrintTaxReport(surface, *rows, true, bGST, CurrentReportCompany());
        return surface;
    }

    // Figures are right-aligned, so a text is matched by its line and its right edge, both within
    // Near's tolerance; the first match wins and nullptr means nothing ends there.
    static const PrintedText *endingAt(const PrintedPage &page, double y, double x)
    {
        for (const PrintedText &t : page.texts) {
            if (Near(t.y, y) && Near(ReportDataFixture::right(t), x))
                return &t;
        }
        return nullptr;
    }

    // Right edges of the five figure columns, in the order of the expected lists: standby charge,
    // operating cost, tax in S.C., tax in O.C., total tax.
    static constexpr double Columns[] = {3.7, 4.4, 5.1, 5.8, 6.5};

  private slots:
    // Pinned once for the test case so that figures print with comma separators, as in "5,700".
    void initTestCase() { ReportDataFixture::pinLocale(); }
    void init()
    {
        // Each test starts on a fresh reports database holding only this one company.
        f.setUpReports();
        company = f.addCompany(QStringLiteral("Acme Leasing"));
    }
    // Clears the database so the next init starts empty.
    void cleanup() { f.tearDown(); }

    // One employee's line: standby charge, operating cost benefit, the tax included in
    // each and the total tax.
    void employeeLine_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<bool>("bGST");
        QTest::addColumn<int>("cars");     // each car's share of the amounts below
        QTest::addColumn<double>("reimb"); // standby reimbursement (half as much on operating costs)
        QTest::addColumn<QStringList>("expected");
        // 5,700 x 14/114 = 700.00; 1,600 x 0.11 = 176.
        QTest::newRow("harmonized province")
            << "NS" << true << 1 << 0.0 << QStringList{"5,700", "1,600", "700", "176", "876"};
        // 5,700 x 6/106 = 322.64, printed 323; 1,600 x 0.05 = 80.
        QTest::newRow("other province") << "ON" << true << 1 << 0.0
                                        << QStringList{"5,700", "1,600", "323", "80", "403"};
        // 5,700 x 7.5/107.5 = 397.67; 1,600 x 0.057 = 91.2.
        QTest::newRow("QST") << "QC" << false << 1 << 0.0 << QStringList{"5,700", "1,600", "398", "91", "489"};
        // Two cars of 2,850 each: 161.32 each would make 322; the sum 5,700 makes 323.
        QTest::newRow("rounded once over all the employee's cars")
            << "ON" << true << 2 << 0.0 << QStringList{"5,700", "1,600", "323", "80", "403"};
        // A 1,000 standby and 500 operating-cost reimbursement leave every figure as in the row
        // without them, since the amounts are printed before reimbursements.
        QTest::newRow("reimbursements do not reduce the amounts")
            << "ON" << true << 1 << 1000.0 << QStringList{"5,700", "1,600", "323", "80", "403"};
    }
    void employeeLine()
    {
        QFETCH(QString, prov);
        QFETCH(bool, bGST);
        QFETCH(int, cars);
        QFETCH(double, reimb);
        QFETCH(QStringList, expected);
        const int e = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), prov, QStringLiteral("F-1"));
        // The divisions are exact for one or two cars, so the employee's summed cost and
        // kilometres equal the single-car case and only the rounding of the tax can differ.
        for (int i = 0; i < cars; ++i)
            addCar(e, 23750 / cars, 10000 / cars, 15000 / cars, reimb);
        f.reopen();
        const RecordingSurface surface = draw(bGST);
        const PrintedPage &page = surface.pages()[0];
        const PrintedText *name = ReportDataFixture::find(page, QStringLiteral("ADAMS, ANN"));
        QVERIFY(name);
        // Every one of the five figures must sit on the name's line at its column, with the
        // expected text, in regular unbolded Arial 10.
        for (int i = 0; i < 5; ++i) {
            const PrintedText *figure = endingAt(page, name->y, Columns[i]);
            // The message names the missing figure, so a failure shows which column had nothing
            // ending at its edge.
            QVERIFY2(figure, qPrintable(expected[i]));
            QCOMPARE(figure->text, expected[i]);
            QCOMPARE(figure->font, (PrintFont{QStringLiteral("Arial"), 10, false, false}));
        }
    }

    // The same records in the year on the server print the same GST/HST and QST
    // pages, figures, order and totals included.
    void theServerPrintsTheSameAsTheFile()
    {
        // Builds the same three employees, one reimbursed, one with a lowercase name and one with
        // two cars, in whichever database the fixture has open, and returns the GST/HST placed
        // texts followed by the QST ones; calling it on both databases gives them identical
        // records.
        const auto drawn = [&] {
            const int adams = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("NS"),
                                            QStringLiteral("F-1"), QStringLiteral("SALES"));
            addCar(adams, 23750, 10000, 15000, 1000);
            const int roy =
                f.addEmployee(company, QStringLiteral("roy, luc"), QStringLiteral("QC"), QStringLiteral("F-3"));
            addCar(roy, 31000, 12000, 20000);
            const int brown = f.addEmployee(company, QStringLiteral("BROWN, BEN"), QStringLiteral("ON"),
                                            QStringLiteral("F-2"), QStringLiteral("ADMIN"));
            addCar(brown, 11875, 5000, 7500);
            addCar(brown, 11875, 5000, 7500);
            f.reopen();
            return ReportDataFixture::placedTexts(draw(true)) + ReportDataFixture::placedTexts(draw(false));
        };
        const QStringList onFile = drawn();
        // Guards against two empty outputs comparing equal: the file run must have printed the
        // two-car employee.
        QVERIFY(onFile.join(QLatin1Char('\n')).contains(QStringLiteral(" BROWN, BEN")));
        // The server year starts empty, so the company is added again and its new number is the
        // one the second run uses.
        f.setUpReportsOnServer(EngineTest::FreshLocation(QStringLiteral("server"), m_dir, QStringLiteral("tax")));
        company = f.addCompany(QStringLiteral("Acme Leasing"));
        // The lists are compared in order, so the page, the position and the sequence of every
        // text must all match.
        QCOMPARE(drawn(), onFile);
    }

    void pageAndTotals()
    {
        const int adams = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("NS"),
                                        QStringLiteral("F-1"), QStringLiteral("SALES"));
        addCar(adams, 23750, 10000, 15000);
        const int brown = f.addEmployee(company, QStringLiteral("BROWN, BEN"), QStringLiteral("ON"),
                                        QStringLiteral("F-2"), QStringLiteral("ADMIN"));
        addCar(brown, 23750, 10000, 15000);
        f.reopen();
        // Any box the report showed would be recorded here; none may appear while it draws.
        ScriptedPrompts prompts;
        const RecordingSurface surface = draw(true);
        QCOMPARE(prompts.shown.size(), 0);
        QCOMPARE(surface.pages().size(), 1);
        const PrintedPage &page = surface.pages()[0];
        QCOMPARE(page.paper, (PaperSetup{1, 1}));

        const double h12 = ReportDataFixture::lineHt(12), h10 = ReportDataFixture::lineHt(10);
        // The title line sits half a 10-point line under the 0.5 top margin, the company line two
        // 12-point lines lower, the two heading rows two and three 10-point lines below that, and
        // the first employee 1.5 lines under the second heading.
        const double titleY = 0.5 + 0.5 * h10;
        const double companyY = titleY + 2 * h12;
        const double head1Y = companyY + 2 * h10;
        const double head2Y = head1Y + h10;
        const double firstY = head2Y + 1.5 * h10;

        const PrintedText *title =
            ReportDataFixture::find(page, QStringLiteral("Net Remittable GST/HST Re. Automobile Taxable Benefits"));
        QVERIFY(title && title->x == 0.5 && Near(title->y, titleY));
        QCOMPARE(title->font, (PrintFont{QStringLiteral("Arial"), 12, true, false}));
        QVERIFY(
            Near(ReportDataFixture::right(*ReportDataFixture::find(page, QStringLiteral("Taxation Year 2001"))), 7.8));
        const PrintedText *name = ReportDataFixture::find(page, QStringLiteral("Company:  Acme Leasing"));
        QVERIFY(name && Near(name->y, companyY));
        const PrintedText *before = ReportDataFixture::find(page, QStringLiteral("* before reimbursements"));
        QVERIFY(before && Near(before->y, companyY) && Near(ReportDataFixture::right(*before), 7.8) &&
                before->font.size == 8);

        const PrintedText *employee = ReportDataFixture::find(page, QStringLiteral("Employee Name"));
        QVERIFY(employee && Near(employee->y, head1Y) && employee->font.underline && employee->font.size == 10);
        const PrintedText *taxIn = ReportDataFixture::find(page, QStringLiteral("Tax Included In"));
        QVERIFY(taxIn && taxIn->font.underline && Near(taxIn->x + ReportDataFixture::width(*taxIn) / 2, 5.3));
        const QList<std::tuple<double, QString, QString>> heads = {
            {3.7, "*Standby", "Charge"}, {4.4, "*Oper.", "Cost"}, {6.5, "Total", "Tax Incl."}};
        for (const auto &[x, first, second] : heads) {
            const PrintedText *a = endingAt(page, head1Y, x);
            const PrintedText *b = endingAt(page, head2Y, x);
            QVERIFY2(a && a->text == first && !a->font.underline && a->font.bold, qPrintable(first));
            QVERIFY2(b && b->text == second && b->font.underline, qPrintable(second));
        }
        QCOMPARE(endingAt(page, head2Y, 5.1)->text, QStringLiteral("S.C."));
        QCOMPARE(endingAt(page, head2Y, 5.8)->text, QStringLiteral("O.C."));
        for (const auto &[x, text] :
             QList<std::pair<double, QString>>{{0.7, "Prov."}, {1.3, "Dept."}, {2.1, "File No."}}) {
            const PrintedText *t = ReportDataFixture::find(page, text);
            QVERIFY2(t && t->x == x && Near(t->y, head2Y), qPrintable(text));
        }

        // Each employee takes 2.5 ten-point lines: the name on the first, then province,
        // department and file number one line lower.
        const double step = 2.5 * h10;
        QVERIFY(Near(ReportDataFixture::find(page, QStringLiteral("ADAMS, ANN"))->y, firstY));
        const PrintedText *prov = ReportDataFixture::find(page, QStringLiteral("NS"));
        QVERIFY(prov && prov->x == 0.7 && Near(prov->y, firstY + h10));
        const PrintedText *dept = ReportDataFixture::find(page, QStringLiteral("ADMIN"));
        // ADMIN is the second employee's department, so it lies one step plus one line below the
        // first employee's name.
        QVERIFY(dept && dept->x == 1.3 && Near(dept->y, firstY + step + h10));
        QVERIFY(Near(ReportDataFixture::find(page, QStringLiteral("F-2"))->x, 2.1));

        // Totals: 11,400, 3,200, 700 + 323, 176 + 80, 876 + 403.
        const double totalsY = firstY + 2 * step;
        const PrintedText *totals = ReportDataFixture::find(page, QStringLiteral("COMPANY TOTALS:"));
        QVERIFY(totals && totals->x == 1.3 && Near(totals->y, totalsY));
        QCOMPARE(totals->font, (PrintFont{QStringLiteral("Arial"), 10, true, false}));
        const QStringList expected = {"11,400", "3,200", "1,023", "256", "1,279"};
        for (int i = 0; i < 5; ++i) {
            const PrintedText *t = endingAt(page, totalsY, Columns[i]);
            QVERIFY2(t && t->text == expected[i] && !t->font.bold, qPrintable(expected[i]));
        }
        // Two rules come first and are not checked; each column then gets three rules as wide as
        // "999,999" at 10 points and ending at the column's edge: one half a line above the
        // totals, and a pair 0.03 apart one line below them.
        QCOMPARE(page.lines.size(), 2 + 5 * 3);
        const double length = ReportDataFixture::widthOf(QStringLiteral("999,999"), 10);
        for (int i = 0; i < 5; ++i) {
            const double ys[] = {totalsY - 1.5 * h10 + h10, totalsY + h10, totalsY + h10 + 0.03};
            for (int r = 0; r < 3; ++r) {
                // Indexing assumes the rules are drawn column by column, the upper rule before the
                // lower pair.
                const PrintedLine &rule = page.lines[2 + 3 * i + r];
                QVERIFY(Near(rule.x2, Columns[i]) && Near(rule.x2 - rule.x1, length) && Near(rule.y1, ys[r]));
            }
        }
        const PrintedText *printed = ReportDataFixture::find(page, QStringLiteral("Printed on 13-Dec-26 at 14:05"));
        // The printing stamp sits at the left margin, at y 10.1 near the foot of the page.
        QVERIFY(printed && printed->x == 0.5 && printed->y == 10.1);
        QVERIFY(Near(ReportDataFixture::right(*ReportDataFixture::find(page, QStringLiteral("Page 1"))), 7.8));
    }

    void qstTitle()
    {
        const int e = f.addEmployee(company, QStringLiteral("CARON, CY"), QStringLiteral("QC"));
        addCar(e, 23750, 10000, 15000);
        f.reopen();
        const RecordingSurface surface = draw(false);
        QVERIFY(ReportDataFixture::find(surface.pages()[0],
                                        QStringLiteral("Net Remittable QST Re. Automobile Taxable Benefits")));
    }

    // The last employee starts on the page only while y is at most 9.8, as every other.
    void lastEmployeeGoesToTheNextPage()
    {
        const double h10 = ReportDataFixture::lineHt(10);
        const double firstY = 0.5 + 0.5 * h10 + 2 * ReportDataFixture::lineHt(12) + 4.5 * h10;
        // fit is the number of employee starts that fall at or before y 9.8 on one page; the loop
        // adds fit + 1 employees, so exactly one must spill onto a second page.
        const int fit = int((9.8 - firstY) / (2.5 * h10)) + 1;
        for (int i = 0; i <= fit; ++i) {
            // Zero-padded numbers give every name the same width and let the one numbered fit be
            // looked up by name.
            const int e = f.addEmployee(company, QStringLiteral("EMPLOYEE %1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("ON"));
            addCar(e, 23750, 10000, 15000);
        }
        f.reopen();
        const RecordingSurface surface = draw(true);
        QCOMPARE(surface.pages().size(), 2);
        int seen = 0;
        for (const PrintedPage &page : surface.pages()) {
            for (const PrintedText &t : page.texts) {
                if (t.text.startsWith(QLatin1String("EMPLOYEE "))) {
                    ++seen;
                    // No employee's name may start below 9.8 on either page.
                    QVERIFY2(t.y <= 9.8, qPrintable(t.text));
                }
            }
        }
        // Every added employee is printed exactly once across the two pages, so none is lost or
        // repeated at the break.
        QCOMPARE(seen, fit + 1);
        QVERIFY(ReportDataFixture::find(surface.pages()[1],
                                        QStringLiteral("EMPLOYEE %1").arg(fit, 2, 10, QLatin1Char('0'))));
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, with init and cleanup
// around each test.
QTEST_MAIN(TestTaxReport)
#include "tst_tax_report.moc"
