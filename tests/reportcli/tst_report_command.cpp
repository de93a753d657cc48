// tolvane-report run as a user runs it: the real executable, without a display, on the
// database a test builds in its own program folder. Every run checks that the
// database's bytes are unchanged. Amounts worked out by hand: an owned vehicle
// available all year, 20,000 personal of 30,000 km, has a standby charge of
// 2 % x cost x 12 and an operating cost benefit of 0.16 x 20,000 = 3,200.
#include "CliRunner.h"
#include "EngineTestSupport.h"

#include "CsvTable.h"
#include "PrintReports.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Another program holding the database (db_lockholder) until the test ends.
class Holder {
  public:
    Holder(const QString &database, const QString &mode)
    {
        m_process.start(QStringLiteral(DB_LOCKHOLDER_EXE), {database, mode});
        m_process.waitForReadyRead(10000);
        m_ready = m_process.readAllStandardOutput().startsWith("ready");
    }
    ~Holder()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    bool ready() const { return m_ready; }

  private:
    QProcess m_process;
    bool m_ready = false;
};

} // namespace

class TestReportCommand : public QObject {
    Q_OBJECT

    ReportFixture f;
    int acme = 0;
    int adams = 0;
    int oneil = 0;
    std::optional<QTemporaryDir> out;

    // This year's database: the program folder's file, or the year on the server.
    QString database() const
    {
        return f.serverYear.isEmpty() ? f.home->filePath(QStringLiteral("Tlv2001.mdb")) : f.serverYear;
    }
    // The database as the command's messages name it: a server's location without the
    // connection options (where a password may be).
    QString shownDatabase() const
    {
        if (f.serverYear.isEmpty())
            return database();
        return f.serverYear.section(QLatin1Char('?'), 0, 0) + QLatin1Char('#') + f.serverYear.section(QLatin1Char('#'), -1);
    }

    // Runs tolvane-report in the test's program folder with no display at all, and
    // checks that the database file is byte for byte what it was.
    CliRun run(const QStringList &arguments, const QStringList &environment = {})
    {
        return RunReportCli(f.home->path(), out->path(), database(), arguments, environment);
    }

    QByteArray fileBytes(const QString &name) const
    {
        QFile file(outFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    QString outFile(const QString &name) const { return QDir(out->path()).filePath(name); }

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("command"));
        f.setUpReports();
        out.emplace();
        acme = f.addCompany(QStringLiteral("Acme Leasing"));
        adams = f.addEmployee(acme, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), QStringLiteral("F-1"),
                              QStringLiteral("SALES"));
        f.addVehicle(acme, adams, 25000);
        oneil = f.addEmployee(acme, QStringLiteral("O'NEIL \"PAT\""), QStringLiteral("QC"), QStringLiteral("F-2"),
                              QStringLiteral("OPS"));
        f.addVehicle(acme, oneil, 30000);
        f.reopen();
    }
    void cleanup()
    {
        CloseReportScreen();
        out.reset();
        f.tearDown();
    }

    // The command's PDF and the report screen's PDF of the same selection hold the
    // same lines; the command ran while the program had the database open.
    void summaryPdfIsTheReportScreens()
    {
        SetChosenPrinterName(PdfPrinterChoice());
        const QString screenPdf = outFile(QStringLiteral("screen.pdf"));
        SetPdfPathAsker([&](const QString &) { return screenPdf; });
        PrintReports::Start(ReportKind::CompanySummaries);
        PrintReports *screen = PrintReports::Instance();
        QVERIFY(screen);
        screen->chkReports[0]->setChecked(true);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved in ") + screenPdf + QLatin1Char('.')});

        const CliRun cli = run({QStringLiteral("--company"), QStringLiteral("Acme Leasing"), QStringLiteral("--output"),
                                QStringLiteral("cli.pdf")});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        const QStringList lines = PdfLines(outFile(QStringLiteral("cli.pdf")));
        QCOMPARE(lines, PdfLines(screenPdf));
        // The text is really there: the fonts rendered without a display.
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("Acme Leasing")));
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("9,200")));
    }

    // One row per printed line, texts quoted where they hold a comma or a quote, the
    // Quebec amount only for Quebec employees.
    void summaryCsv()
    {
        const CliRun cli = run({QStringLiteral("--company"), QString::number(acme), QStringLiteral("--format"),
                                QStringLiteral("csv"), QStringLiteral("--output"), QStringLiteral("summary.csv")});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        QFile file(outFile(QStringLiteral("summary.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString a = QString::number(acme);
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("Company number,Company,Employee number,File number,Name,Province,Department,Year,"
                                "Federal benefit,Quebec benefit\r\n") +
                     a + QStringLiteral(",Acme Leasing,%1,F-1,\"ADAMS, ANN\",ON,SALES,2001,9200.00,\r\n").arg(adams) +
                     a +
                     QStringLiteral(",Acme Leasing,%1,F-2,\"O'NEIL \"\"PAT\"\"\",QC,OPS,2001,10400.00,10400.00\r\n")
                         .arg(oneil));
    }

    // The reports in French: French headings and amounts on the page; in the CSV file
    // a French header row over the same machine values as in English (point decimals,
    // ISO dates). The language comes from --language, else from the locale; the English
    // run is the one the command always wrote.
    void reportsInFrench_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("french");
        QTest::newRow("--language fr") << QStringList{QStringLiteral("--language"), QStringLiteral("fr")}
                                       << QStringList{QStringLiteral("LANG=C")} << true;
        QTest::newRow("French locale") << QStringList() << QStringList{QStringLiteral("LANG=fr_CA.UTF-8")} << true;
        QTest::newRow("--language en in a French locale")
            << QStringList{QStringLiteral("--language"), QStringLiteral("en")}
            << QStringList{QStringLiteral("LANG=fr_CA.UTF-8")} << false;
    }
    void reportsInFrench()
    {
        QFETCH(QStringList, language);
        QFETCH(QStringList, environment);
        QFETCH(bool, french);
        const QStringList company{QStringLiteral("--company"), QString::number(acme)};
        const CliRun pdf =
            run(company + language + QStringList{QStringLiteral("--output"), QStringLiteral("s.pdf")}, environment);
        QCOMPARE(pdf.errLines, QStringList());
        QCOMPARE(pdf.exitCode, 0);
        // pdftotext gives the no-break space between thousands as a blank.
        const QString text =
            PdfLines(outFile(QStringLiteral("s.pdf"))).join(QLatin1Char('\n')).replace(QChar(0x00a0), QLatin1Char(' '));
        const QString nbsp(QLatin1Char(' '));
        if (french) {
            for (const QString &expected :
                 {QStringLiteral("Sommaire des avantages imposables"), QStringLiteral("Ann\u00e9e d'imposition 2001"),
                  QStringLiteral("9") + nbsp + QStringLiteral("200") + nbsp + QLatin1Char('$'),
                  QStringLiteral("19") + nbsp + QStringLiteral("600") + nbsp + QLatin1Char('$'),
                  QStringLiteral("Imprim\u00e9 le ")})
                QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
        } else {
            // The same lines as a run without the option in an English locale.
            const CliRun english = run(company + QStringList{QStringLiteral("--output"), QStringLiteral("e.pdf")},
                                       {QStringLiteral("LANG=C")});
            QCOMPARE(english.exitCode, 0);
            QCOMPARE(PdfLines(outFile(QStringLiteral("s.pdf"))), PdfLines(outFile(QStringLiteral("e.pdf"))));
            QVERIFY(text.contains(QLatin1String("Automobile Taxable Benefits Summary")));
        }

        const CliRun csv = run(company + language +
                                   QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                                               QStringLiteral("--output"), QStringLiteral("s.csv")},
                               environment);
        QCOMPARE(csv.errLines, QStringList());
        QCOMPARE(csv.exitCode, 0);
        const QString header =
            french ? QStringLiteral(
                         "Num\u00e9ro d'entreprise,Entreprise,Num\u00e9ro d'employ\u00e9,Num\u00e9ro de dossier,Nom,"
                         "Province,Service,Ann\u00e9e,Avantage f\u00e9d\u00e9ral,Avantage du Qu\u00e9bec\r\n")
                   : QStringLiteral("Company number,Company,Employee number,File number,Name,Province,Department,Year,"
                                    "Federal benefit,Quebec benefit\r\n");
        const QString a = QString::number(acme);
        QCOMPARE(QString::fromUtf8(fileBytes(QStringLiteral("s.csv"))),
                 header + a +
                     QStringLiteral(",Acme Leasing,%1,F-1,\"ADAMS, ANN\",ON,SALES,2001,9200.00,\r\n").arg(adams) + a +
                     QStringLiteral(",Acme Leasing,%1,F-2,\"O'NEIL \"\"PAT\"\"\",QC,OPS,2001,10400.00,10400.00\r\n")
                         .arg(oneil));
    }

    // Every company with vehicles gets its file, named readably whatever its name holds;
    // a company without vehicles gets none.
    void allCompaniesOneFileEach()
    {
        const int slash = f.addCompany(QStringLiteral("A/B \"Q\" Ltd"));
        const int employee = f.addEmployee(slash, QStringLiteral("BAKER, BO"), QStringLiteral("ON"));
        f.addVehicle(slash, employee, 20000);
        f.addEmployee(f.addCompany(QStringLiteral("No Cars Inc")), QStringLiteral("WALKER, WU"), QStringLiteral("ON"));
        const QString folder = outFile(QStringLiteral("bureau"));
        const CliRun cli =
            run({QStringLiteral("--company"), QStringLiteral("all"), QStringLiteral("--output"), folder});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        QCOMPARE(Files(folder), (QStringList{QStringLiteral("%1 Acme Leasing summary 2001.pdf").arg(acme),
                                             QStringLiteral("%1 A_B _Q_ Ltd summary 2001.pdf").arg(slash)}));
        QVERIFY(ReportFixture::pdfText(QDir(folder).filePath(Files(folder)[1])).contains(QLatin1String("BAKER, BO")));
    }

    // The report screen's notices become lines on standard error, and the files are
    // written all the same: the sort by cost once a run, however many companies; the
    // vehicles that cannot be combined (ADAMS has one bought and one leased) once a
    // company, however many reports.
    void noticesGoToStandardError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("notices");
        const QString sorted = QStringLiteral("tolvane-report: The report will be sorted by vehicle cost. Employees "
                                              "with multiple vehicles during the period may appear more than once.");
        const QString notCombined = QStringLiteral(
            "tolvane-report: Acme Leasing: Not all employees with multiple vehicles qualify for combined vehicle "
            "reporting. One employee has both purchased and leased vehicles which cannot be combined.");
        QTest::newRow("sorted by cost") << QStringList{"--company", "all", "--sort", "cost"} << QStringList{sorted};
        QTest::newRow("combined") << QStringList{"--company", "all", "--report", "all", "--combine"}
                                  << QStringList{notCombined};
        QTest::newRow("neither") << QStringList{"--company", "all", "--report", "all"} << QStringList();
    }
    void noticesGoToStandardError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, notices);
        f.addVehicle(acme, adams, 0,
                     {{QStringLiteral("Leased"), Value(true)},
                      {QStringLiteral("CostType"), Value(QStringLiteral("M"))},
                      {QStringLiteral("Cost"), Value(Currency::fromInt(500))}});
        const int second = f.addCompany(QStringLiteral("Bolt Transport"));
        f.addVehicle(second, f.addEmployee(second, QStringLiteral("BAKER, BO"), QStringLiteral("ON")), 20000);
        const QString folder = outFile(QStringLiteral("notices"));
        const CliRun cli = run(arguments + QStringList{QStringLiteral("--output"), folder});
        QCOMPARE(cli.errLines, notices);
        QCOMPARE(cli.exitCode, 0);
        QVERIFY(Files(folder).contains(QStringLiteral("%1 Acme Leasing summary 2001.pdf").arg(acme)));
        QVERIFY(Files(folder).contains(QStringLiteral("%1 Bolt Transport summary 2001.pdf").arg(second)));
    }

    // 26 pay periods, 10 to date, a benefit of 3,200 of which 1,000 included: 2,200 over
    // the 16 periods that remain is 137.50 per period, which the page prints as "138".
    void payPeriodUnrounded()
    {
        const int company = f.addCompany(QStringLiteral("Payroll Co"));
        const int employee = f.addEmployee(company, QStringLiteral("PAYNE, PAT"), QStringLiteral("ON"),
                                           QStringLiteral("P-7"), QStringLiteral("ADMIN"));
        f.setFields(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), employee,
                    {{QStringLiteral("PayPeriods"), Value(std::int16_t(26))},
                     {QStringLiteral("PayPeriodsToDateCur"), Value(std::int16_t(10))},
                     {QStringLiteral("TBIncludedCur"), Value(Currency::fromInt(1000))}});
        f.addVehicle(company, employee, 0); // no standby charge: the benefit is the 3,200 operating cost
        const QStringList common{QStringLiteral("--company"), QStringLiteral("Payroll Co"), QStringLiteral("--report"),
                                 QStringLiteral("pay-period")};
        const CliRun csv = run(common + QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                                                    QStringLiteral("--output"), QStringLiteral("pay.csv")});
        QCOMPARE(csv.errLines, QStringList());
        QCOMPARE(csv.exitCode, 0);
        QFile file(outFile(QStringLiteral("pay.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Company number,Company,Employee number,File number,Name,Province,Department,"
                                          "Year,Pay periods,Pay periods to date,Federal year total,Federal included "
                                          "to date,Federal per remaining pay period,Quebec year total,Quebec "
                                          "included to date,Quebec per remaining pay period,Federal per remaining "
                                          "pay period (unrounded),Quebec per remaining pay period (unrounded)"));
        QCOMPARE(lines[1], QStringLiteral("%1,Payroll Co,%2,P-7,\"PAYNE, PAT\",ON,ADMIN,2001,26,10,3200.00,1000.00,"
                                          "137.50,,,,137.50,")
                               .arg(company)
                               .arg(employee));

        const CliRun pdf = run(common + QStringList{QStringLiteral("--output"), QStringLiteral("pay.pdf")});
        QCOMPARE(pdf.errLines, QStringList());
        QCOMPARE(pdf.exitCode, 0);
        const QString text = ReportFixture::pdfText(outFile(QStringLiteral("pay.pdf")));
        QVERIFY2(QRegularExpression(QStringLiteral("PAYNE, PAT +26 +10 +3,200 +1,000 +138\\b")).match(text).hasMatch(),
                 qPrintable(text));
    }

    // --report all: every company report that has rows, one file each (the slip amounts
    // among them); the Quebec
    // report only for a company with Quebec employees.
    void everyCompanyReport()
    {
        const int ontario = f.addCompany(QStringLiteral("Ontario Only"));
        f.addVehicle(ontario, f.addEmployee(ontario, QStringLiteral("BAKER, BO"), QStringLiteral("ON")), 20000);
        const QString folder = outFile(QStringLiteral("all"));
        const CliRun cli =
            run({QStringLiteral("--company"), QStringLiteral("all"), QStringLiteral("--report"), QStringLiteral("all"),
                 QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--output"), folder});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        QStringList expected;
        for (const QString &report : {QStringLiteral("gst"), QStringLiteral("list"), QStringLiteral("pay-period"),
                                      QStringLiteral("qst"), QStringLiteral("slips"), QStringLiteral("summary")})
            expected << QStringLiteral("%1 Acme Leasing %2 2001.csv").arg(acme).arg(report);
        for (const QString &report : {QStringLiteral("gst"), QStringLiteral("list"), QStringLiteral("pay-period"),
                                      QStringLiteral("slips"), QStringLiteral("summary")})
            expected << QStringLiteral("%1 Ontario Only %2 2001.csv").arg(ontario).arg(report);
        QCOMPARE(Files(folder), expected);
        // The Quebec report holds the Quebec employee alone.
        QFile qst(QDir(folder).filePath(expected[3]));
        QVERIFY(qst.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(qst.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].contains(QLatin1String("\"O'NEIL \"\"PAT\"\"\",QC")));
    }

    // The Quebec report of a run of every report is read from the work table the
    // company's other reports were selected from: it is the Quebec report alone, byte
    // for byte, whatever the choices.
    void quebecReportOfEveryReportIsTheQuebecReportAlone_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("as entered") << QStringList();
        QTest::newRow("combined") << QStringList{QStringLiteral("--combine")};
        QTest::newRow("by cost") << QStringList{QStringLiteral("--sort"), QStringLiteral("cost")};
        QTest::newRow("planning year, combined")
            << QStringList{QStringLiteral("--year"), QStringLiteral("2002"), QStringLiteral("--combine")};
    }

    void quebecReportOfEveryReportIsTheQuebecReportAlone()
    {
        QFETCH(QStringList, choices);
        f.addVehicle(acme, oneil, 18000, {{QStringLiteral("Description"), Value(QStringLiteral("Coupe"))}});
        const int roy = f.addEmployee(acme, QStringLiteral("ROY, LUC"), QStringLiteral("QC"));
        f.addVehicle(acme, roy, 41000);
        f.addVehicle(acme, roy, 9000, {{QStringLiteral("Leased"), Value(true)}});
        const QString folder = outFile(QStringLiteral("all"));
        const CliRun all = run(QStringList{QStringLiteral("--company"), QString::number(acme), QStringLiteral("--report"),
                                           QStringLiteral("all"), QStringLiteral("--format"), QStringLiteral("csv"),
                                           QStringLiteral("--output"), folder} +
                               choices);
        QCOMPARE(all.exitCode, 0);
        const CliRun alone = run(QStringList{QStringLiteral("--company"), QString::number(acme), QStringLiteral("--report"),
                                             QStringLiteral("qst"), QStringLiteral("--format"), QStringLiteral("csv"),
                                             QStringLiteral("--output"), QStringLiteral("qst.csv")} +
                                 choices);
        QCOMPARE(alone.exitCode, 0);
        const QString year = choices.contains(QStringLiteral("2002")) ? QStringLiteral("2002") : QStringLiteral("2001");
        const QStringList quebec =
            CsvLines(QDir(folder).filePath(QStringLiteral("%1 Acme Leasing qst %2.csv").arg(acme).arg(year)));
        QCOMPARE(quebec, CsvLines(outFile(QStringLiteral("qst.csv"))));
        QVERIFY2(quebec.size() >= 3, qPrintable(quebec.join(QLatin1Char('\n'))));
        QVERIFY(quebec.join(QLatin1Char('\n')).contains(QLatin1String("ROY, LUC")));
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown report") << QStringList{QStringLiteral("--company"), QStringLiteral("all"),
                                                       QStringLiteral("--report"), QStringLiteral("payroll")}
                                        << QStringLiteral("unknown report payroll; choose one of summary, list, "
                                                          "pay-period, gst, qst, slips, detail, entry-form, election "
                                                          "or all");
        QTest::newRow("missing database")
            << QStringList{QStringLiteral("--company"), QStringLiteral("all"), QStringLiteral("--database"),
                           QStringLiteral("/nonexistent/Tlv2001.mdb")}
            << QStringLiteral("no database at /nonexistent/Tlv2001.mdb");
        QTest::newRow("unknown company") << QStringList{QStringLiteral("--company"), QStringLiteral("Zenith")}
                                         << QStringLiteral("no company Zenith");
        QTest::newRow("unknown language") << QStringList{QStringLiteral("--company"), QStringLiteral("all"),
                                                         QStringLiteral("--language"), QStringLiteral("de")}
                                          << QStringLiteral("unknown language de; choose en or fr");
        QTest::newRow("bad year") << QStringList{QStringLiteral("--company"), QStringLiteral("all"),
                                                 QStringLiteral("--year"), QStringLiteral("2003")}
                                  << QStringLiteral("the year must be 2001 or 2002, not 2003");
    }
    // Refused before anything is written: exit 2 with one line on standard error.
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun cli = run(arguments);
        QCOMPARE(cli.errLines, QStringList{QStringLiteral("tolvane-report: ") + message});
        QCOMPARE(cli.exitCode, 2);
        QCOMPARE(Files(out->path()), QStringList());
    }

    void employeeOfAnotherCompany()
    {
        const int other = f.addCompany(QStringLiteral("Other Co"));
        const int stranger = f.addEmployee(other, QStringLiteral("STRANGER, SAM"), QStringLiteral("ON"));
        f.addVehicle(other, stranger, 20000);
        const CliRun cli = run({QStringLiteral("--company"), QString::number(acme), QStringLiteral("--report"),
                                QStringLiteral("detail"), QStringLiteral("--employee"), QString::number(stranger)});
        QCOMPARE(cli.errLines,
                 QStringList{QStringLiteral("tolvane-report: employee %1 is not an employee of company %2")
                                 .arg(stranger)
                                 .arg(acme)});
        QCOMPARE(cli.exitCode, 2);
        QCOMPARE(Files(out->path()), QStringList());
    }

    void lockedDatabase_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("refused");
        QTest::newRow("opened exclusively (repair, compaction)") << QStringLiteral("exclusive") << true;
        QTest::newRow("a write being saved") << QStringLiteral("write") << true;
        QTest::newRow("open in the program") << QStringLiteral("shared") << false;
        QTest::newRow("a read under way") << QStringLiteral("read") << false;
        QTest::newRow("a write begun") << QStringLiteral("reserve") << false;
    }
    // Another program that keeps the database from being read refuses the command with
    // exit 2 after the usual wait; one that merely has it open, or reads, or has begun a
    // write, does not.
    void lockedDatabase()
    {
        QFETCH(QString, mode);
        QFETCH(bool, refused);
        CloseAppDatabase();
        Holder holder(database(), mode);
        QVERIFY(holder.ready());
        const CliRun cli = run({QStringLiteral("--company"), QStringLiteral("all")});
        if (refused) {
            QCOMPARE(cli.errLines.size(), 1);
            QVERIFY2(cli.errLines[0].startsWith(QStringLiteral("tolvane-report: the database ") + shownDatabase() +
                                                QStringLiteral(" is locked by another program: ")),
                     qPrintable(cli.errLines[0]));
            QCOMPARE(cli.exitCode, 2);
            QCOMPARE(Files(out->path()), QStringList());
        } else {
            QCOMPARE(cli.errLines, QStringList());
            QCOMPARE(cli.exitCode, 0);
            QCOMPARE(Files(out->path()), QStringList{QStringLiteral("%1 Acme Leasing summary 2001.pdf").arg(acme)});
        }
    }

    void nothingMatched()
    {
        const CliRun cli = run({QStringLiteral("--company"), QStringLiteral("all"), QStringLiteral("--province"),
                                QStringLiteral("bc"), QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(cli.errLines,
                 QStringList{QStringLiteral(
                     "tolvane-report: No employees with vehicles match the criteria you have selected.")});
        QCOMPARE(cli.exitCode, 1);
        QCOMPARE(Files(out->path()), QStringList());
    }

    void amounts_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(1000000) << QStringLiteral("100.00");
        QTest::newRow("half dollar") << qint64(1375000) << QStringLiteral("137.50");
        QTest::newRow("beyond the cent") << qint64(1234567) << QStringLiteral("123.4567");
        QTest::newRow("three decimals") << qint64(12345670) << QStringLiteral("1234.567");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0.00");
        QTest::newRow("negative below a dollar") << qint64(-1) << QStringLiteral("-0.0001");
        QTest::newRow("large, no separators") << qint64(12345678900000) << QStringLiteral("1234567890.00");
    }
    void amounts()
    {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(CsvAmount(Currency::fromRaw(units)), text);
    }

    // Money columns: exactly two decimals, rounded to the cent as the program rounds
    // money (through a division by 100 in double, as the screens' cents; a half cent
    // goes to the even cent).
    void money_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(92000000) << QStringLiteral("9200.00");
        QTest::newRow("half dollar") << qint64(1375000) << QStringLiteral("137.50");
        QTest::newRow("per pay, a half cent") << qint64(381250) << QStringLiteral("38.12");
        QTest::newRow("a half cent, to the even cent") << qint64(1250) << QStringLiteral("0.12");
        QTest::newRow("beyond the cent") << qint64(1234567) << QStringLiteral("123.46");
        QTest::newRow("negative, a half cent") << qint64(-123450) << QStringLiteral("-12.34");
        QTest::newRow("negative") << qint64(-123460) << QStringLiteral("-12.35");
        QTest::newRow("less than half a cent") << qint64(-1) << QStringLiteral("0.00");
        QTest::newRow("large, no separators") << qint64(12345678900000) << QStringLiteral("1234567890.00");
    }
    void money()
    {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(CsvMoney(Currency::fromRaw(units)), text);
    }
};

QTEST_MAIN(TestReportCommand)
#include "tst_report_command.moc"
