// tolvane-report's per-employee reports (detail, entry-form, election), run as a user
// runs the command: the real executable on a database the test builds; every run checks
// that the database's bytes are unchanged.
//
// Acme Leasing, whose second name line is "Fleet Office", has three employees, each
// with one vehicle available all of 2001 (12 months):
// - ADAMS (Ontario): an owned 30,000 car, 20,000 personal of 30,000 km.
// - BEAULIEU (Quebec), who asked for the optional calculation: an owned 10,000 car,
//   10,000 personal of 30,000 km. Standby charge 2 % x 10,000 x 12 = 2,400; per km
//   0.16 x 10,000 = 1,600; half the standby charge, 1,200, is lower, so the optional
//   calculation applies: 3,600 against 4,000 by the regular one.
// - CARON (Ontario): a minivan leased by the month (see detailRowByHand).
#include "CliRunner.h"

#include "../reports/EmployeeReportFixture.h"
#include "PrintReports.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString OptionalForm = QStringLiteral("Request to Use Optional Calculation");

// The pages of a PDF as pdftotext lays them out, the time of printing left out.
QStringList PdfPages(const QString &path)
{
    QStringList pages = PdfLines(path).join(QLatin1Char('\n')).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

class TestEmployeeReports : public QObject {
    Q_OBJECT

    EmployeeReportFixture f;
    int acme = 0;
    QHash<QString, int> employees; // by name
    std::optional<QTemporaryDir> out;

    QString database() const { return f.home->filePath(QStringLiteral("Tlv2001.mdb")); }
    CliRun run(const QStringList &arguments)
    {
        return RunReportCli(f.home->path(), out->path(), database(), arguments);
    }
    QString outFile(const QString &name) const { return QDir(out->path()).filePath(name); }

    // "ADAMS" stands for ADAMS's employee number, and so on.
    QStringList withNumbers(QStringList arguments) const
    {
        for (QString &argument : arguments) {
            if (employees.contains(argument))
                argument = QString::number(employees.value(argument));
        }
        return arguments;
    }

    // The leading columns of an employee's CSV row, up to and including the year.
    QString leading(const QString &name, const QString &file, const QString &prov, const QString &department) const
    {
        return QStringLiteral("%1,Acme Leasing,%2,%3,\"%4\",%5,%6,2001")
            .arg(acme)
            .arg(employees.value(name.section(QLatin1Char(','), 0, 0)))
            .arg(file, name, prov, department);
    }

  private slots:
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        f.setUpReports();
        out.emplace();
        employees.clear();
        acme = f.addCompany(QStringLiteral("Acme Leasing"), QStringLiteral("Fleet Office"));
        const auto employee = [&](const QString &name, const QString &prov, const QString &file,
                                  const QString &department, Fields extra = {}) {
            extra.append(
                {{QStringLiteral("FileNumber"), Value(file)}, {QStringLiteral("Department"), Value(department)}});
            const int number = f.addEmployeeWith(acme, name, prov, extra);
            employees.insert(name.section(QLatin1Char(','), 0, 0), number);
            return number;
        };
        f.addVehicleWith(acme,
                         employee(QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), QStringLiteral("F-1"),
                                  QStringLiteral("SALES")),
                         {});
        f.addVehicleWith(acme,
                         employee(QStringLiteral("BEAULIEU, MARC"), QStringLiteral("QC"), QStringLiteral("F-2"),
                                  QStringLiteral("OPS"), {{QStringLiteral("UseOptionalCalc"), Value(true)}}),
                         {{QStringLiteral("Cost"), Value(Currency::fromInt(10000))},
                          {QStringLiteral("PersonalKmCur"), Value(10000)}});
        f.addVehicleWith(
            acme,
            employee(QStringLiteral("CARON, LUC"), QStringLiteral("ON"), QStringLiteral("F-3"), QStringLiteral("OPS")),
            {{QStringLiteral("Description"), Value(QStringLiteral("Minivan"))},
             {QStringLiteral("SerialNumber"), Value(QStringLiteral("VIN-9"))},
             {QStringLiteral("Leased"), Value(true)},
             {QStringLiteral("CostType"), Value(QStringLiteral("M"))},
             {QStringLiteral("Cost"), Value(Currency::fromInt(600))},
             {QStringLiteral("GST"), Value(Currency::fromInt(42))},
             {QStringLiteral("PST"), Value(Currency::fromInt(48))},
             {QStringLiteral("TotalKmCur"), Value(40000)},
             {QStringLiteral("PersonalKmCur"), Value(3000)},
             {QStringLiteral("SBCReimbCur"), Value(Currency::fromRaw(804000))},       // 80.40
             {QStringLiteral("OpCostReimbCur"), Value(Currency::fromRaw(1002500))}}); // 100.25
        f.reopen();
    }
    void cleanup()
    {
        CloseReportScreen();
        out.reset();
        f.tearDown();
    }

    void pagesAreTheReportScreens_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("electionForms");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("shown");
        // The federal and the Quebec page, both with the regular and the optional column.
        QTest::newRow("detail of a Quebec employee")
            << int(ReportKind::EmployeeDetail) << false << QStringLiteral("BEAULIEU, MARC") << QStringLiteral("detail")
            << 2
            << QStringList{QStringLiteral("Provincial Automobile Taxable Benefit Calculation"),
                           QStringLiteral("TOTAL FEDERAL TAXABLE BENEFITS"), QStringLiteral("3,600"),
                           QStringLiteral("4,000"), QStringLiteral("Fleet Office")};
        // The screen prints each form after its detail page; the command the forms alone.
        QTest::newRow("election forms") << int(ReportKind::EmployeeDetail) << true << QStringLiteral("BEAULIEU, MARC")
                                        << QStringLiteral("election") << 2
                                        << QStringList{OptionalForm, QStringLiteral("BEAULIEU, MARC"),
                                                       QStringLiteral("Section 6(1)(k) of the Canadian Income Tax Act"),
                                                       QStringLiteral("Section 41.1 of the Quebec Taxation Act")};
        QTest::newRow("data entry form") << int(ReportKind::DataEntryForm) << false << QStringLiteral("CARON, LUC")
                                         << QStringLiteral("entry-form") << 1
                                         << QStringList{QStringLiteral("Automobile Taxable Benefit Input Form"),
                                                        QStringLiteral("CARON, LUC"),
                                                        QStringLiteral("Lease cost (excl. insurance)"),
                                                        QStringLiteral("/ Month"), QStringLiteral("VIN-9")};
    }
    // The command's PDF of one employee holds the pages of the report screen's PDF for
    // that employee, line for line.
    void pagesAreTheReportScreens()
    {
        QFETCH(int, kind);
        QFETCH(bool, electionForms);
        QFETCH(QString, employee);
        QFETCH(QString, report);
        QFETCH(int, pages);
        QFETCH(QStringList, shown);
        SetChosenPrinterName(PdfPrinterChoice());
        const QString screenPdf = outFile(QStringLiteral("screen.pdf"));
        SetPdfPathAsker([&](const QString &) { return screenPdf; });
        EmployeeSet->FindFirst(QStringLiteral("EmployeeNumber=") +
                               QString::number(employees.value(employee.section(QLatin1Char(','), 0, 0))));
        PrintReports::Start(ReportKind(kind));
        PrintReports *screen = PrintReports::Instance();
        QVERIFY(screen);
        screen->opt[0]->click(); // the current employee
        QCOMPARE(screen->opt[0]->text(), employee);
        screen->chkBlankForm->setChecked(electionForms);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved in ") + screenPdf + QLatin1Char('.')});

        const CliRun cli =
            run({QStringLiteral("--company"), QStringLiteral("acme leasing"), QStringLiteral("--report"), report,
                 QStringLiteral("--employee"), employee, QStringLiteral("--output"), QStringLiteral("cli.pdf")});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        const QStringList cliPages = PdfPages(outFile(QStringLiteral("cli.pdf")));
        QStringList screenPages = PdfPages(screenPdf);
        if (electionForms)
            screenPages.removeIf([](const QString &page) { return !page.contains(OptionalForm); });
        QCOMPARE(cliPages.size(), pages);
        QCOMPARE(cliPages, screenPages);
        const QString text = cliPages.join(QLatin1Char('\f'));
        for (const QString &expected : shown)
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    // CARON's minivan, leased at 600 a month with 42 GST and 48 PST, 3,000 personal km of
    // 40,000, 80.40 reimbursed of the standby charge and 100.25 of operating costs:
    // - the rate of a lease is two thirds (0.6667), applied to 600 + 42 + 48 = 690;
    // - 3,000 km over 12 months is 250 a month (below 1,000) and 92.5 % of the driving is
    //   business (at least 90 %): the reduction 3,000 / 12,000 = 0.25 applies;
    // - standby charge 690 x 2/3 x 12 x 0.25 = 1,380; less 80.40 is 1,299.60, which the
    //   charge takes in whole dollars: 1,300;
    // - operating cost 0.16 x 3,000 = 480, less 100.25 = 379.75 (the page prints 380);
    // - total 1,300 + 379.75 = 1,679.75 (the page prints 1,680); no optional calculation.
    void detailRowByHand()
    {
        const CliRun cli = run({QStringLiteral("--company"), QString::number(acme), QStringLiteral("--report"),
                                QStringLiteral("detail"), QStringLiteral("--employee"), QStringLiteral("caron, luc"),
                                QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--output"),
                                QStringLiteral("caron.csv")});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        const QStringList lines = CsvLines(outFile(QStringLiteral("caron.csv")));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(
            lines[0],
            QStringLiteral("Company number,Company,Employee number,File number,Name,Province,Department,Year,"
                           "Vehicle,Serial number,Federal page,Quebec page,Leased,Cost paid per,Cost,GST/HST,PST,"
                           "Days available,Months available,Total km,Personal km,Standby charge reimbursements,"
                           "Operating cost reimbursements,Actual operating costs,Standby charge rate,"
                           "Cost the rate applies to,Reduction factor,Reduction dividend,Reduction divisor,"
                           "Standby charge before reimbursements,Standby charge,"
                           "Reimbursements cover operating costs,Operating cost rate per km,"
                           "Operating cost benefit before reimbursements,Operating cost benefit,Regular total benefit,"
                           "Optional calculation,Optional operating cost benefit before reimbursements,"
                           "Optional operating cost benefit,Optional total benefit,Taxable benefit"));
        QCOMPARE(lines[1], leading(QStringLiteral("CARON, LUC"), QStringLiteral("F-3"), QStringLiteral("ON"),
                                   QStringLiteral("OPS")) +
                               QStringLiteral(",Minivan,VIN-9,yes,no,yes,Month,600.00,42.00,48.00,365,12.00,40000,"
                                              "3000,80.40,100.25,0.00,0.6667,690.00,0.2500,3000.00,12000.00,1380.00,"
                                              "1300.00,no,0.1600,480.00,379.75,1679.75,no,,,,1679.75"));
    }

    // BEAULIEU's row: both pages, the optional calculation's columns filled, and the
    // optional total as the taxable benefit.
    void detailRowWithTheOptionalCalculation()
    {
        const CliRun cli = run(
            {QStringLiteral("--company"), QString::number(acme), QStringLiteral("--report"), QStringLiteral("detail"),
             QStringLiteral("--employee"), QString::number(employees.value(QStringLiteral("BEAULIEU"))),
             QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--output"), QStringLiteral("b.csv")});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        const QStringList lines = CsvLines(outFile(QStringLiteral("b.csv")));
        QCOMPARE(lines.size(), 2);
        // Standby charge 2,400 (no reduction: a third of the driving is personal); per km
        // 1,600 for 4,000; optional: half of 2,400 is 1,200, for 3,600.
        QCOMPARE(lines[1], leading(QStringLiteral("BEAULIEU, MARC"), QStringLiteral("F-2"), QStringLiteral("QC"),
                                   QStringLiteral("OPS")) +
                               QStringLiteral(",Sedan,SN-4711,yes,yes,no,,10000.00,0.00,0.00,365,12.00,30000,10000,"
                                              "0.00,0.00,0.00,0.0200,10000.00,1.0000,0.00,12000.00,2400.00,2400.00,no,"
                                              "0.1600,1600.00,1600.00,4000.00,yes,1200.00,1200.00,3600.00,3600.00"));
    }

    void whichEmployees_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("by number") << QStringList{QStringLiteral("--employee"), QStringLiteral("CARON")}
                                   << QStringList{QStringLiteral("CARON")};
        QTest::newRow("by name, in another case")
            << QStringList{QStringLiteral("--employee"), QStringLiteral("Beaulieu, Marc")}
            << QStringList{QStringLiteral("BEAULIEU")};
        QTest::newRow("the entire company, by name")
            << QStringList{}
            << QStringList{QStringLiteral("ADAMS"), QStringLiteral("BEAULIEU"), QStringLiteral("CARON")};
        QTest::newRow("the entire company, one province")
            << QStringList{QStringLiteral("--province"), QStringLiteral("on"), QStringLiteral("--sort"),
                           QStringLiteral("file")}
            << QStringList{QStringLiteral("ADAMS"), QStringLiteral("CARON")};
        QTest::newRow("the entire company, one department")
            << QStringList{QStringLiteral("--department"), QStringLiteral("ops")}
            << QStringList{QStringLiteral("BEAULIEU"), QStringLiteral("CARON")};
        // As on the report screen, one employee is reported whatever the province box says.
        QTest::newRow("one employee, the province does not apply")
            << QStringList{QStringLiteral("--employee"), QStringLiteral("CARON"), QStringLiteral("--province"),
                           QStringLiteral("QC")}
            << QStringList{QStringLiteral("CARON")};
    }
    // --employee narrows the detail to one employee of the company; without it every
    // employee that the other choices select is reported, in their order.
    void whichEmployees()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, rows);
        const CliRun cli =
            run(QStringList{QStringLiteral("--company"), QStringLiteral("Acme Leasing"), QStringLiteral("--report"),
                            QStringLiteral("detail"), QStringLiteral("--format"), QStringLiteral("csv"),
                            QStringLiteral("--output"), QStringLiteral("d.csv")} +
                withNumbers(arguments));
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        QStringList numbers;
        for (const QString &line : CsvLines(outFile(QStringLiteral("d.csv"))).mid(1))
            numbers.append(line.section(QLatin1Char(','), 2, 2));
        QCOMPARE(numbers, withNumbers(rows));
    }

    void formCsv_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QStringList>("lines");
        const QString form = QStringLiteral("Company number,Company,Employee number,File number,Name,Province,"
                                            "Department,Year,Company name line 2,Vehicle,Serial number,Leased,"
                                            "Cost paid per,Cost,GST/HST,PST,Date available,Date returned");
        QTest::newRow("entry form, leased by the month")
            << QStringLiteral("entry-form") << QStringLiteral("CARON")
            << QStringList{form, QStringLiteral("{CARON},Fleet Office,Minivan,VIN-9,yes,Month,600.00,42.00,48.00,"
                                                "2001-01-01,")};
        // The form prints entry lines for the taxes of 0 and the date not returned.
        QTest::newRow("entry form, entry lines")
            << QStringLiteral("entry-form") << QStringLiteral("ADAMS")
            << QStringList{form, QStringLiteral("{ADAMS},Fleet Office,Sedan,SN-4711,no,,30000.00,,,2001-01-01,")};
        const QString election = QStringLiteral("Company number,Company,Employee number,File number,Name,Province,"
                                                "Department,Year,Form,Vehicle,Serial number,Company name line 2");
        QTest::newRow("election forms, federal and Quebec")
            << QStringLiteral("election") << QStringLiteral("BEAULIEU")
            << QStringList{election, QStringLiteral("{BEAULIEU},Federal,Sedan,SN-4711,Fleet Office"),
                           QStringLiteral("{BEAULIEU},Quebec,Sedan,SN-4711,Fleet Office")};
        // Without --employee: only the employee whose pages use the optional calculation.
        QTest::newRow("election forms of the entire company")
            << QStringLiteral("election") << QString()
            << QStringList{election, QStringLiteral("{BEAULIEU},Federal,Sedan,SN-4711,Fleet Office"),
                           QStringLiteral("{BEAULIEU},Quebec,Sedan,SN-4711,Fleet Office")};
    }
    // The forms' figures: one row per form printed, with what the form prints.
    void formCsv()
    {
        QFETCH(QString, report);
        QFETCH(QString, employee);
        QFETCH(QStringList, lines);
        QStringList arguments{QStringLiteral("--company"), QStringLiteral("Acme Leasing"),
                              QStringLiteral("--report"),  report,
                              QStringLiteral("--format"),  QStringLiteral("csv"),
                              QStringLiteral("--output"),  QStringLiteral("f.csv")};
        if (!employee.isEmpty())
            arguments << QStringLiteral("--employee") << employee;
        const CliRun cli = run(withNumbers(arguments));
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        const QHash<QString, QString> leadings{
            {QStringLiteral("{ADAMS}"), leading(QStringLiteral("ADAMS, ANN"), QStringLiteral("F-1"),
                                                QStringLiteral("ON"), QStringLiteral("SALES"))},
            {QStringLiteral("{BEAULIEU}"), leading(QStringLiteral("BEAULIEU, MARC"), QStringLiteral("F-2"),
                                                   QStringLiteral("QC"), QStringLiteral("OPS"))},
            {QStringLiteral("{CARON}"), leading(QStringLiteral("CARON, LUC"), QStringLiteral("F-3"),
                                                QStringLiteral("ON"), QStringLiteral("OPS"))}};
        for (QString &line : lines) {
            for (auto it = leadings.cbegin(); it != leadings.cend(); ++it)
                line.replace(it.key(), it.value());
        }
        QCOMPARE(CsvLines(outFile(QStringLiteral("f.csv"))), lines);
    }

    void nothingWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("election forms for a vehicle without the optional calculation")
            << QStringList{QStringLiteral("--report"), QStringLiteral("election"), QStringLiteral("--employee"),
                           QStringLiteral("ADAMS")}
            << 1
            << QStringLiteral("No election forms: the optional calculation applies to none of the vehicles selected.");
        QTest::newRow("detail, no employee in the province")
            << QStringList{QStringLiteral("--report"), QStringLiteral("detail"), QStringLiteral("--province"),
                           QStringLiteral("BC")}
            << 1 << QStringLiteral("No employees with vehicles match the criteria you have selected.");
        QTest::newRow("no such employee") << QStringList{QStringLiteral("--report"), QStringLiteral("entry-form"),
                                                         QStringLiteral("--employee"), QStringLiteral("ZED, ZOE")}
                                          << 2 << QStringLiteral("company %1 has no employee ZED, ZOE");
        QTest::newRow("--employee with a company report")
            << QStringList{QStringLiteral("--report"), QStringLiteral("summary"), QStringLiteral("--employee"),
                           QStringLiteral("ADAMS")}
            << 2 << QStringLiteral("--employee goes with the detail, entry-form and election reports, not summary");
    }
    // A run that has nothing to write, or is refused, says why in one line and writes
    // no file.
    void nothingWritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliRun cli =
            run(QStringList{QStringLiteral("--company"), QString::number(acme)} + withNumbers(arguments));
        if (message.contains(QLatin1String("%1")))
            message = message.arg(acme);
        QCOMPARE(cli.errLines, QStringList{QStringLiteral("tolvane-report: ") + message});
        QCOMPARE(cli.exitCode, exitCode);
        QCOMPARE(Files(out->path()), QStringList());
    }
};

QTEST_MAIN(TestEmployeeReports)
#include "tst_employee_reports.moc"
