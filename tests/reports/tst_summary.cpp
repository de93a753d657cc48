// The taxable benefits summary drawn on the recording surface from a real database,
// and once printed to a PDF file read back with pdftotext. Amounts worked out by hand:
// an owned vehicle available all year, 30,000 km of which 20,000 personal, gives a
// standby charge of 2 % x cost x 12 and an operating cost benefit of 0.16 x 20,000 = 3,200.
#include "../db/EngineTestSupport.h"
#include "ReportDataFixture.h"

#include "EmployeeListReport.h"
#include "LayoutPrimitives.h"
#include "PayPeriodReport.h"
#include "PrinterSurface.h"
#include "ReportClock.h"
#include "ReportLanguage.h"
#include "ScriptedPrompts.h"
#include "TBSummaryReport.h"
#include "TaxReport.h"

#include <functional>

using CompanyReportDraw = std::function<void(PrintSurface &, Recordset &, const ReportCompany &)>;
// Registers the drawing-callback type with Qt's meta-type system, so QTest::addColumn and QFETCH
// can carry it as a column of the data-driven test below.
Q_DECLARE_METATYPE(CompanyReportDraw)

class TestSummary : public QObject {
    Q_OBJECT

    ReportDataFixture f;
    // Holds the server database location used by theServerPrintsTheSameSummaryAsTheFile; as a
    // member it lasts for the whole test object, not just one test function.
    QTemporaryDir m_dir;
    // Id of the company just added; each addEmployee and addVehicle call passes it so the
    // employees and cars belong to that company.
    int company = 0;

    // ADAMS (Ontario): 30,000 car: 7,200 + 3,200 = 10,400.
    // BEAULIEU (Quebec): 20,000 car: 4,800 + 3,200 = 8,000, federal and Quebec alike.
    // CHEN (B.C.): three 10,000 cars: 3 x (2,400 + 3,200) = 16,800.
    // Company totals: 35,200 federal, 8,000 Quebec.
    void addThree(bool withQuebec)
    {
        // The second name becomes the company's second heading line, checked as "Eastern Division"
        // in the layout test.
        company = f.addCompany(QStringLiteral("Acme Leasing"), QStringLiteral("Eastern Division"));
        // After the name come the province, the file number and the department, which are the
        // cells the summary prints on the employee's line.
        const int adams = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"),
                                        QStringLiteral("F-100"), QStringLiteral("SALES"));
        // With withQuebec false, BEAULIEU is placed in NB, so no employee is in Quebec and the
        // report shows a single benefit column, as withoutQuebecOneColumn checks.
        const int beaulieu = f.addEmployee(company, QStringLiteral("BEAULIEU, MARC"),
                                           withQuebec ? QStringLiteral("QC") : QStringLiteral("NB"),
                                           QStringLiteral("F-200"), QStringLiteral("ADMIN"));
        // CHEN is given no department, so the layout test expects an empty Dept cell on that line.
        const int chen =
            f.addEmployee(company, QStringLiteral("CHEN, LI"), QStringLiteral("BC"), QStringLiteral("F-300"));
        // The standby charge is 2 % x cost x 12, which is 24 % of cost: 30,000 gives 7,200; each
        // car adds the same 3,200 operating benefit.
        f.addVehicle(company, adams, 30000);
        f.addVehicle(company, beaulieu, 20000);
        // Three separate cars for one employee; the summary must add them into one line (3 x 5,600
        // = 16,800) rather than print one line per car.
        for (int i = 0; i < 3; ++i)
            f.addVehicle(company, chen, 10000);
        // Called after all rows are written and before any select, as every setup in this test
        // does.
        f.reopen();
    }

    // Draws the summary for the current year when bCurr is true and for the planning year
    // otherwise; the two choice flags are always set opposite. The company passed is the program's
    // current one, so the heading carries "Acme Leasing".
    RecordingSurface draw(bool bCurr = true)
    {
        ReportChoices choices;
        choices.currentYear = bCurr;
        choices.planningYear = !bCurr;
        auto rows = f.selectAll(choices);
        RecordingSurface surface;
        // The report is told bCurr as well as the selection, because the year printed in its
        // heading depends on it.
        PrintTBSummaryReport(surface, *rows, bCurr, CurrentReportCompany());
        return surface;
    }

  private slots:
    // Pins the locale once for the whole run, so thousands separators and month names in the
    // printed figures do not depend on the machine running the tests.
    void initTestCase() { ReportDataFixture::pinLocale(); }

    // Every company report heads its pages with the names of the company it is given,
    // whichever company the program has current.
    void companyNamesComeFromTheCompanyGiven_data()
    {
        // Each row supplies one company report as a callable taking the same three arguments, so
        // the test below runs unchanged for the summary, employee list, pay period and GST
        // reports.
        QTest::addColumn<CompanyReportDraw>("draw");
        QTest::newRow("summary") << CompanyReportDraw(
            [](PrintSurface &s, Recordset &rows, const ReportCompany &c) { PrintTBSummaryReport(s, rows, true, c); });
        QTest::newRow("list") << CompanyReportDraw(
            [](PrintSurface &s, Recordset &rows, const ReportCompany &c) { PrintEmployeeList(s, rows, true, c); });
        QTest::newRow("pay period") << CompanyReportDraw(
            [](PrintSurface &s, Recordset &rows, const ReportCompany &c) { PrintPayPeriodReport(s, rows, true, c); });
        // The tax report takes one more boolean before the company; both flags are passed true
        // here.
        QTest::newRow("GST") << CompanyReportDraw(
            [](PrintSurface &s, Recordset &rows, const ReportCompany &c) { PrintTaxReport(s, rows, true, true, c); });
    }
    void companyNamesComeFromTheCompanyGiven()
    {
        QFETCH(CompanyReportDraw, draw);
        // Qt calls init before each test function, so the reports are already set up when addThree
        // adds the company.
        addThree(true);
        auto rows = f.selectAll();
        // Starts from the current company and renames both lines, so any heading taken from the
        // current company instead of the given one would show "Acme" or "Eastern Division".
        ReportCompany given = CurrentReportCompany();
        given.name1 = Value(QStringLiteral("NORTHERN FLEET"));
        given.name2 = Value(QStringLiteral("WESTERN BRANCH"));
        ScriptedPrompts prompts;
        RecordingSurface surface;
        draw(surface, *rows, given);
        // No prompt may be shown: drawing a report with a company given must not ask the user
        // anything.
        QCOMPARE(prompts.shown.size(), 0);
        const QStringList texts = ReportDataFixture::texts(surface.pages().first());
        // On failure the page's texts are printed joined by bars, to show what was drawn instead.
        QVERIFY2(texts.contains(QStringLiteral("Company:  NORTHERN FLEET")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("WESTERN BRANCH")));
        // The joined text is searched, so "Acme" is caught even inside a longer piece of text.
        QVERIFY(!texts.join(QLatin1Char('|')).contains(QLatin1String("Acme")));
        QVERIFY(!texts.contains(QStringLiteral("Eastern Division")));
    }
    // init and cleanup run around each test function, so each test starts from freshly set-up
    // report data; initTestCase runs only once before all of them.
    void init() { f.setUpReports(); }
    void cleanup() { f.tearDown(); }

    // The same records in the year on the server print the same page: every text at
    // the same place, figures and order included.
    void theServerPrintsTheSameSummaryAsTheFile()
    {
        // The lambda adds the same three employees and returns every text with its place, so the
        // file run and the server run can be compared as whole lists.
        const auto drawn = [&] {
            addThree(true);
            return ReportDataFixture::placedTexts(draw());
        };
        const QStringList onFile = drawn();
        // Guards that the file run really drew the company total; otherwise two empty pages would
        // compare equal.
        QVERIFY(onFile.join(QLatin1Char('\n')).contains(QStringLiteral(" 35,200")));
        // Switches the fixture to a fresh server location inside m_dir; the next drawn() call adds
        // the same records there.
        f.setUpReportsOnServer(EngineTest::FreshLocation(QStringLiteral("server"), m_dir, QStringLiteral("summary")));
        // Comparing the lists checks text, position and order in one step.
        QCOMPARE(drawn(), onFile);
    }

    void quebecColumnsPageLayout()
    {
        addThree(true);
        ScriptedPrompts prompts;
        const RecordingSurface surface = draw();
        QCOMPARE(prompts.shown.size(), 0);
        // A single page still ends with one page break.
        QCOMPARE(surface.pages().size(), 1);
        QCOMPARE(surface.pageBreaks(), 1);
        const PrintedPage &page = surface.pages()[0];
        QCOMPARE(page.paper, (PaperSetup{1, 1}));

        // Vertical steps: half a line of the surface's first size (10 points), then lines
        // of 12 points.
        const double h12 = ReportDataFixture::lineHt(12), h10 = ReportDataFixture::lineHt(10);
        // The title sits half a 10-point line below the 0.5 margin; each following row is a whole
        // 12-point line lower, with one and a half lines before the rule and before the first
        // employee line.
        const double titleY = 0.5 + 0.5 * h10;
        const double ruleY = titleY + 1.5 * h12;
        const double companyY = ruleY + h12;
        const double name2Y = companyY + h12;
        const double taxableY = name2Y + h12;
        const double headY = taxableY + h12;
        // Below the title, the first employee line is seven 12-point lines down in all.
        const double firstLineY = headY + 1.5 * h12;

        const PrintedText *title = ReportDataFixture::find(page, QStringLiteral("Automobile Taxable Benefits Summary"));
        QVERIFY(title);
        // The left margin is placed directly, so x is compared exactly; y values come from line
        // heights and are compared with Near.
        QCOMPARE(title->x, 0.5);
        QVERIFY(Near(title->y, titleY));
        QCOMPARE(title->font, (PrintFont{QStringLiteral("Arial"), 12, true, false}));
        const PrintedText *year = ReportDataFixture::find(page, QStringLiteral("Taxation Year 2001"));
        QVERIFY(year);
        // The year is right-aligned at 7.7, the right edge where the heading rules also end.
        QVERIFY(Near(ReportDataFixture::right(*year), 7.7));
        QVERIFY(Near(year->y, titleY));

        // Two full-width heading rules, plus three rules under each total, for two amount columns
        // here.
        QCOMPARE(page.lines.size(), 2 + 2 * 3);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(page.lines[i].width, 3);
            QCOMPARE(page.lines[i].x1, 0.5);
            QCOMPARE(page.lines[i].x2, 7.7);
        }
        // The first rule lies on the top margin and the second a line and a half of 12 points
        // below the title.
        QCOMPARE(page.lines[0].y1, 0.5);
        QVERIFY(Near(page.lines[1].y1, ruleY));

        const PrintedText *name1 = ReportDataFixture::find(page, QStringLiteral("Company:  Acme Leasing"));
        QVERIFY(name1);
        QVERIFY(Near(name1->y, companyY));
        QVERIFY(name1->font.bold);
        const PrintedText *name2 = ReportDataFixture::find(page, QStringLiteral("Eastern Division"));
        QVERIFY(name2);
        // The second name is indented by the width of "Company:  " in bold 12 points, so it lines
        // up under the first name.
        QVERIFY(Near(name2->x, 0.5 + ReportDataFixture::widthOf(QStringLiteral("Company:  "), 12, true)));
        QVERIFY(Near(name2->y, name2Y));

        const PrintedText *taxable = ReportDataFixture::find(page, QStringLiteral("Taxable Benefit"));
        QVERIFY(taxable);
        // With two amount columns, "Taxable Benefit" is one text centred on 6.9 over both of them,
        // so no separate "Benefit" text may exist.
        QVERIFY(Near(taxable->x + ReportDataFixture::width(*taxable) / 2, 6.9));
        QVERIFY(Near(taxable->y, taxableY));
        QVERIFY(!ReportDataFixture::find(page, QStringLiteral("Benefit")));

        const QList<std::pair<QString, double>> heads = {{QStringLiteral("Employee Name"), 0.5},
                                                         {QStringLiteral("File No."), 3.3},
                                                         {QStringLiteral("Prov"), 4.6},
                                                         {QStringLiteral("Dept"), 5.2}};
        for (const auto &[text, x] : heads) {
            const PrintedText *head = ReportDataFixture::find(page, text);
            QVERIFY2(head, qPrintable(text));
            QCOMPARE(head->x, x);
            QVERIFY(Near(head->y, headY));
            QCOMPARE(head->font, (PrintFont{QStringLiteral("Arial"), 12, true, true}));
        }
        const PrintedText *federal = ReportDataFixture::find(page, QStringLiteral("Federal"));
        const PrintedText *quebec = ReportDataFixture::find(page, QStringLiteral("Quebec"));
        QVERIFY(federal && quebec);
        // The amount heads are right-aligned at 6.7 and 7.7, the same right edges as the amounts
        // and totals below them.
        QVERIFY(Near(ReportDataFixture::right(*federal), 6.7));
        QVERIFY(Near(ReportDataFixture::right(*quebec), 7.7));
        QVERIFY(federal->font.underline && federal->font.bold);

        // One line per employee in name order, 10 points, one and a half lines apart;
        // only the Quebec employee has a Quebec amount.
        struct Line {
            // Expected cells of one line; an empty quebec means that no Quebec amount is drawn on
            // that line.
            QString name, file, prov, dept, federal, quebec;
        };
        const QList<Line> lines = {{QStringLiteral("ADAMS, ANN"), QStringLiteral("F-100"), QStringLiteral("ON"),
                                    QStringLiteral("SALES"), QStringLiteral("10,400"), QString()},
                                   {QStringLiteral("BEAULIEU, MARC"), QStringLiteral("F-200"), QStringLiteral("QC"),
                                    QStringLiteral("ADMIN"), QStringLiteral("8,000"), QStringLiteral("8,000")},
                                   {QStringLiteral("CHEN, LI"), QStringLiteral("F-300"), QStringLiteral("BC"),
                                    QString(), QStringLiteral("16,800"), QString()}};
        // Texts are matched to a line by y, then read by index, which relies on page.texts holding
        // each line's cells in left-to-right drawing order.
        double y = firstLineY;
        for (const Line &line : lines) {
            QList<const PrintedText *> onLine;
            for (const PrintedText &t : page.texts) {
                if (Near(t.y, y))
                    onLine.append(&t);
            }
            // Five texts without a Quebec amount and six with one; CHEN's empty department still
            // counts, so an empty text is drawn in the Dept cell.
            QCOMPARE(onLine.size(), line.quebec.isEmpty() ? 5 : 6);
            QCOMPARE(onLine[0]->text, line.name);
            QCOMPARE(onLine[0]->x, 0.5);
            QCOMPARE(onLine[0]->font, (PrintFont{QStringLiteral("Arial"), 10, false, false}));
            QCOMPARE(onLine[1]->text, line.file);
            QCOMPARE(onLine[1]->x, 3.3);
            QCOMPARE(onLine[2]->text, line.prov);
            QCOMPARE(onLine[2]->x, 4.6);
            QCOMPARE(onLine[3]->text, line.dept);
            QCOMPARE(onLine[3]->x, 5.2);
            QCOMPARE(onLine[4]->text, line.federal);
            QVERIFY(Near(ReportDataFixture::right(*onLine[4]), 6.7));
            if (!line.quebec.isEmpty()) {
                QCOMPARE(onLine[5]->text, line.quebec);
                QVERIFY(Near(ReportDataFixture::right(*onLine[5]), 7.7));
            }
            // Lines are one and a half 10-point lines apart; after the loop y is one more step
            // down, where the totals line belongs.
            y += 1.5 * h10;
        }

        // Totals under the last line, in 10 points: a single rule above each and a double
        // rule below, each as long as "99,999".
        const PrintedText *totals = ReportDataFixture::find(page, QStringLiteral("COMPANY TOTALS:"));
        QVERIFY(totals);
        QCOMPARE(totals->x, 3.3);
        QVERIFY(Near(totals->y, y));
        const PrintedText *fedTotal = ReportDataFixture::find(page, QStringLiteral("35,200"));
        QVERIFY(fedTotal);
        QVERIFY(Near(ReportDataFixture::right(*fedTotal), 6.7));
        QVERIFY(Near(fedTotal->y, y));
        // Only the Quebec total may be "8,000" on the totals line; BEAULIEU's own 8,000 amounts
        // sit one step higher.
        const QList<const PrintedText *> eights = [&] {
            QList<const PrintedText *> found;
            for (const PrintedText &t : page.texts)
                if (t.text == QLatin1String("8,000") && Near(t.y, y))
                    found.append(&t);
            return found;
        }();
        QCOMPARE(eights.size(), 1);
        QVERIFY(Near(ReportDataFixture::right(*eights[0]), 7.7));
        const double ruleLength = ReportDataFixture::widthOf(QStringLiteral("99,999"), 10);
        // For each column the single rule lies one 10-point line below the last employee line, and
        // the double rule lies one line below the totals, with its second stroke 0.03 lower.
        const double expectedRuleY[] = {y - 1.5 * h10 + h10, y + h10, y + h10 + 0.03};
        for (int column = 0; column < 2; ++column) {
            const double x = column == 0 ? 6.7 : 7.7;
            for (int i = 0; i < 3; ++i) {
                const PrintedLine &rule = page.lines[2 + column * 3 + i];
                QCOMPARE(rule.width, 3);
                QVERIFY(Near(rule.x2, x));
                // Each rule is as long as "99,999" in 10 points and ends at its column's right
                // edge.
                QVERIFY(Near(rule.x2 - rule.x1, ruleLength));
                QVERIFY(Near(rule.y1, expectedRuleY[i]));
                QCOMPARE(rule.y1, rule.y2);
            }
        }

        // The footer: 8 points at y = 10.
        const PrintedText *printed = ReportDataFixture::find(page, QStringLiteral("Printed on 13-Dec-26 at 14:05"));
        // On failure every text on the page is printed, so a different footer text can be seen.
        QVERIFY2(printed, qPrintable(ReportDataFixture::texts(page).join(QLatin1Char('|'))));
        QCOMPARE(printed->x, 0.5);
        // The footer is placed at a fixed y of 10, not derived from line heights, so it is
        // compared exactly.
        QCOMPARE(printed->y, 10.0);
        QCOMPARE(printed->font.size, 8.0);
        const PrintedText *pageNo = ReportDataFixture::find(page, QStringLiteral("Page 1"));
        QVERIFY(pageNo);
        QVERIFY(Near(ReportDataFixture::right(*pageNo), 7.7));
        QCOMPARE(pageNo->y, 10.0);
    }

    void withoutQuebecOneColumn()
    {
        // No Quebec employee, and the planning year is drawn, so the heading shows the planning
        // year rather than the current one.
        addThree(false);
        const RecordingSurface surface = draw(false);
        const PrintedPage &page = surface.pages()[0];
        QVERIFY(ReportDataFixture::find(page, QStringLiteral("Taxation Year 2002")));
        // With one column the heading splits into "Taxable" over "Benefit", both right-aligned on
        // 6.7 like the single amount column.
        const PrintedText *taxable = ReportDataFixture::find(page, QStringLiteral("Taxable"));
        const PrintedText *benefit = ReportDataFixture::find(page, QStringLiteral("Benefit"));
        QVERIFY(taxable && benefit);
        QVERIFY(Near(ReportDataFixture::right(*taxable), 6.7));
        QVERIFY(Near(ReportDataFixture::right(*benefit), 6.7));
        QVERIFY(benefit->y > taxable->y);
        for (const char *absent : {"Taxable Benefit", "Federal", "Quebec"})
            QVERIFY2(!ReportDataFixture::find(page, QLatin1String(absent)), absent);
        // One total, with its three rules.
        QCOMPARE(page.lines.size(), 2 + 3);
        QVERIFY(ReportDataFixture::find(page, QStringLiteral("35,200")));
        // "8,000" appears only once: BEAULIEU's federal amount, with no Quebec amount or Quebec
        // total.
        QCOMPARE(ReportDataFixture::texts(page).count(QStringLiteral("8,000")), 1);
    }

    void threeVehiclesMakeOneLine()
    {
        addThree(true);
        const RecordingSurface surface = draw();
        const QStringList all = ReportDataFixture::texts(surface.pages()[0]);
        QCOMPARE(all.count(QStringLiteral("CHEN, LI")), 1);
        QCOMPARE(all.count(QStringLiteral("16,800")), 1);
        // 5,600 is one car's benefit (2,400 + 3,200); its absence shows that no per-vehicle
        // amounts are printed.
        QCOMPARE(all.count(QStringLiteral("5,600")), 0);
    }

    void aPageHoldsLinesWhileYIsAtMost9_8()
    {
        company = f.addCompany(QStringLiteral("Big Fleet"));
        // 40 employees, each with one 10,000 car: 5,600 each, 224,000 in all.
        for (int i = 0; i < 40; ++i) {
            // Names are padded to two digits, so name order matches index order, which the check
            // in the loop below relies on.
            const int e = f.addEmployee(company, QStringLiteral("EMPLOYEE %1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("ON"));
            f.addVehicle(company, e, 10000);
        }
        f.reopen();
        const RecordingSurface surface = draw();
        QCOMPARE(surface.pages().size(), 2);
        // One step is one and a half 10-point lines, the gap between employee lines.
        const double step = ReportDataFixture::lineHt(10, 1.5);
        int seen = 0;
        for (int p = 0; p < 2; ++p) {
            const PrintedPage &page = surface.pages()[p];
            QVERIFY(ReportDataFixture::find(page, QStringLiteral("Automobile Taxable Benefits Summary")));
            QVERIFY(ReportDataFixture::find(page, QStringLiteral("Employee Name")));
            QVERIFY(ReportDataFixture::find(page, QStringLiteral("Page %1").arg(p + 1)));
            double lastY = 0;
            for (const PrintedText &t : page.texts) {
                if (t.text.startsWith(QLatin1String("EMPLOYEE "))) {
                    QCOMPARE(t.text, QStringLiteral("EMPLOYEE %1").arg(seen, 2, 10, QLatin1Char('0')));
                    ++seen;
                    // No line may start below 9.8, which keeps every line clear of the footer at
                    // 10.
                    QVERIFY(t.y <= 9.8);
                    lastY = t.y;
                }
            }
            // The page was full: the next line would have stood below 9.8.
            if (p == 0)
                QVERIFY(lastY + step > 9.8);
        }
        QCOMPARE(seen, 40);
        // The company total, 40 x 5,600 = 224,000, follows the last line on the second page.
        QVERIFY(ReportDataFixture::find(surface.pages()[1], QStringLiteral("224,000")));
        // The second page starts afresh: its half line is in the footer's 8 points.
        const PrintedText *title =
            ReportDataFixture::find(surface.pages()[1], QStringLiteral("Automobile Taxable Benefits Summary"));
        // On a new page the half line above the title is measured in 8 points, the footer's size,
        // instead of 10 as on the first page.
        QVERIFY(Near(title->y, 0.5 + ReportDataFixture::lineHt(8, 0.5)));
    }

    // The last employee's line starts on the page only while y is at most 9.8, as every
    // other: one employee more than the first page holds goes to the second page rather
    // than over the footer.
    void lastEmployeeGoesToTheNextPage()
    {
        company = f.addCompany(QStringLiteral("Big Fleet"));
        const double h12 = ReportDataFixture::lineHt(12);
        const double firstY = 0.5 + ReportDataFixture::lineHt(10, 0.5) + 6 * h12;
        // The int cast floors the number of whole steps between firstY and 9.8, and the +1 counts
        // the line at firstY itself: for example 20.4 steps gives fit = 21. The loop below then
        // adds fit + 1 employees, one more than that.
        const int fit = int((9.8 - firstY) / ReportDataFixture::lineHt(10, 1.5)) + 1;
        for (int i = 0; i <= fit; ++i) {
            const int e = f.addEmployee(company, QStringLiteral("EMPLOYEE %1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("ON"));
            f.addVehicle(company, e, 10000);
        }
        f.reopen();
        const RecordingSurface surface = draw();
        QCOMPARE(surface.pages().size(), 2);
        int seen = 0;
        for (const PrintedPage &page : surface.pages()) {
            for (const PrintedText &t : page.texts) {
                if (t.text.startsWith(QLatin1String("EMPLOYEE "))) {
                    ++seen;
                    QVERIFY2(t.y <= 9.8, qPrintable(t.text));
                }
            }
        }
        // All fit + 1 employees are drawn, and the extra one appears on the second page rather
        // than below 9.8 on the first.
        QCOMPARE(seen, fit + 1);
        QVERIFY(ReportDataFixture::find(surface.pages()[1],
                                        QStringLiteral("EMPLOYEE %1").arg(fit, 2, 10, QLatin1Char('0'))));
    }

    void printedToPdf()
    {
        addThree(true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("summary.pdf"));
        {
            // The printer is created inside its own block, so it goes out of scope before
            // pdftotext reads the file.
            auto printer = PrinterSurface::ForPdf(path);
            auto rows = f.selectAll();
            PrintTBSummaryReport(*printer, *rows, true, CurrentReportCompany());
            // PrinterEndDoc must report success, or the file is not worth reading.
            QVERIFY(PrinterEndDoc(*printer));
        }
        const QString text = ReportDataFixture::pdfText(path);
        for (const char *expected :
             {"Automobile Taxable Benefits Summary", "Taxation Year 2001", "Acme Leasing", "ADAMS, ANN",
              "BEAULIEU, MARC", "CHEN, LI", "10,400", "8,000", "16,800", "35,200", "COMPANY TOTALS:", "Page 1"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QChar('\n') + text));
        // pdftotext separates pages with form feeds, so exactly one form feed means one page.
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
    }

    // The report's language is its own: from an English interface, a French summary has
    // French headings, amounts written "10 400 $" (a no-break space the font shows, the
    // dollar sign after) and a French footer with the French month; the English run
    // after it is English again.
    void printedToPdfInFrench()
    {
        addThree(true);
        // Fixes the report clock so the footer's date and time are known; it is reset with an
        // empty function after printing, so later tests get the default clock.
        SetReportClock([] { return QDateTime(QDate(2001, 12, 15), QTime(14, 5)); });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sommaire.pdf"));
        {
            // The scope sets the report language to French only while it lives; the last check
            // shows that the interface language is unaffected.
            const ReportLanguageScope french(Language::French);
            auto printer = PrinterSurface::ForPdf(path);
            auto rows = f.selectAll();
            PrintTBSummaryReport(*printer, *rows, true, CurrentReportCompany());
            QVERIFY(PrinterEndDoc(*printer));
        }
        SetReportClock({});
        // pdftotext gives the no-break space as a blank: the recording below has it exactly.
        const QString text = ReportDataFixture::pdfText(path).replace(QChar(0x00a0), QLatin1Char(' '));
        const QString nbsp(QLatin1Char(' '));
        const QStringList expected{
            QStringLiteral("Sommaire des avantages imposables"),
            QStringLiteral("Ann\u00e9e d'imposition 2001"),
            QStringLiteral("Entreprise :"),
            QStringLiteral("Nom de l'employ\u00e9"),
            QStringLiteral("10") + nbsp + QStringLiteral("400") + nbsp + QLatin1Char('$'),
            QStringLiteral("8") + nbsp + QStringLiteral("000") + nbsp + QLatin1Char('$'),
            QStringLiteral("35") + nbsp + QStringLiteral("200") + nbsp + QLatin1Char('$'),
            QStringLiteral("TOTAUX DE L'ENTREPRISE :"),
            QStringLiteral("Imprim\u00e9 le 15-d\u00e9c-01 \u00e0 14:05"),
            QStringLiteral("Page 1"),
        };
        for (const QString &french : expected)
            QVERIFY2(text.contains(french), qPrintable(french + QChar('\n') + text));
        // No English heading word may survive anywhere in the French output.
        QVERIFY2(!text.contains(QLatin1String("Taxable")), qPrintable(text));
        {
            // Drawing again on a recording surface shows that the amounts themselves hold U+00A0,
            // which pdftotext does not preserve.
            const ReportLanguageScope french(Language::French);
            RecordingSurface recorded;
            PrintTBSummaryReport(recorded, *f.selectAll(), true, CurrentReportCompany());
            const QStringList texts = ReportDataFixture::texts(recorded.pages().first());
            QVERIFY2(texts.contains(QStringLiteral("10\u00a0400\u00a0$")), qPrintable(texts.join(QLatin1Char('|'))));
            QVERIFY(texts.contains(QStringLiteral("35\u00a0200\u00a0$")));
        }
        // The interface's language is untouched: the next report is English.
        RecordingSurface english;
        // Drawn after the French scope has ended, with no language set, so it must come out in
        // English.
        PrintTBSummaryReport(english, *f.selectAll(), true, CurrentReportCompany());
        QVERIFY(ReportDataFixture::texts(english.pages().first())
                    .contains(QStringLiteral("Automobile Taxable Benefits Summary")));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because a Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
