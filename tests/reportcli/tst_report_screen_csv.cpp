// The report screen's slip amounts and its Save CSV, offscreen, against the real
// tolvane-report on the same database: the screen's files are the command's, byte for
// byte, with the byte-order mark.
#include "CliRunner.h"
#include "EngineTestSupport.h"

#include "FolderChoice.h"
#include "PrintReports.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

class TestReportScreenCsv : public QObject {
    Q_OBJECT

    ReportFixture f;
    // Company number returned by addCompany in init; the expected file names and every --company
    // argument are built from it.
    int acme = 0;
    // Optional so that init can emplace a new temporary folder for each row and cleanup can reset
    // it, which removes everything the screen and the command wrote.
    std::optional<QTemporaryDir> out;

    // This year's database: the program folder's file, or the year on the server.
    QString database() const
    {
        // An empty server year means the program folder's local database file; otherwise the
        // server year value is passed on as it stands.
        return f.serverYear.isEmpty() ? f.home->filePath(QStringLiteral("Tlv2001.mdb")) : f.serverYear;
    }
    QString outFile(const QString &name) const { return QDir(out->path()).filePath(name); }

    CliRun run(const QStringList &arguments)
    {
        // The screen and the command share this database and this output folder, so a relative
        // --output such as "cli.pdf" lands beside the screen's files and can be reached with
        // outFile.
        return RunReportCli(f.home->path(), out->path(), database(), arguments);
    }

    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened yields a marker rather than empty bytes, so a missing file
        // never compares equal to an empty one; notSaved relies on this.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    // The company summary screen with these reports ticked and no other.
    PrintReports *companyScreen(const QList<int> &reports)
    {
        // Start may fail to open the screen, so Instance can be null; every caller checks the
        // pointer with QVERIFY.
        PrintReports::Start(ReportKind::CompanySummaries);
        PrintReports *screen = PrintReports::Instance();
        if (!screen)
            return nullptr;
        // Every one of the CompanyReportCount boxes is set explicitly, so any box not listed is
        // cleared; indices in reports outside that range are ignored.
        for (int i = 0; i < CompanyReportCount; ++i)
            screen->chkReports[i]->setChecked(reports.contains(i));
        return screen;
    }

  private slots:
    // Each test then runs once per engine row, and init reads that row's engine with
    // QFETCH_GLOBAL.
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        // The server year is derived from the engine and this test's tag; an empty result selects
        // the local file, as database() shows.
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("screen_csv"));
        f.setUpReports();
        out.emplace();
        acme = f.addCompany(QStringLiteral("Société Acme"));
        const int adams =
            f.addEmployee(acme, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), QStringLiteral("F-1"));
        // With the expected amounts taken as 24% of cost plus 3,200, BÉDARD's 30,000 and 20,000
        // cars give 7,200 + 3,200 and 4,800 + 3,200, which is 18,400 on his slip line.
        f.addVehicle(acme, adams, 25000);
        const int bedard =
            f.addEmployee(acme, QStringLiteral("BÉDARD, LUC"), QStringLiteral("QC"), QStringLiteral("F-2"));
        f.addVehicle(acme, bedard, 30000);
        f.addVehicle(acme, bedard, 20000);
        // Reopened after all additions, so the screen and the command both read the finished data.
        f.reopen();
    }
    void cleanup()
    {
        // Clears the asker because the lambdas installed by the tests capture their local folder
        // by reference, and that folder is gone once the test returns.
        SetFolderAsker({});
        // The screen is closed before the folder and fixture are removed, so it no longer refers
        // to them when they are deleted.
        CloseReportScreen();
        out.reset();
        f.tearDown();
    }

    // The sixth company report is "Slip amounts"; printed from the screen it holds the
    // lines tolvane-report --report slips writes.
    void slipAmountsPrinted()
    {
        SetChosenPrinterName(PdfPrinterChoice());
        const QString screenPdf = outFile(QStringLiteral("screen.pdf"));
        // Returning a fixed path means the print goes to a known file without any dialog.
        SetPdfPathAsker([&](const QString &) { return screenPdf; });
        PrintReports *screen = companyScreen({5});
        QVERIFY(screen);
        // Checking the box's text means a reordering of the boxes fails here instead of silently
        // comparing a different report.
        QCOMPARE(screen->chkReports[5]->text(), QStringLiteral("Slip amounts"));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        // Exactly one message is expected, answered OK by the scripted prompts.
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved in ") + screenPdf + QLatin1Char('.')});

        const CliRun cli = run({QStringLiteral("--company"), QString::number(acme), QStringLiteral("--report"),
                                QStringLiteral("slips"), QStringLiteral("--output"), QStringLiteral("cli.pdf")});
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        const QStringList lines = PdfLines(screenPdf);
        // The PDFs are compared as extracted text lines, not as bytes.
        QCOMPARE(lines, PdfLines(outFile(QStringLiteral("cli.pdf"))));
        const QString text = lines.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QLatin1String("Automobile Benefit Slip Amounts")), qPrintable(text));
        // BÉDARD's two cars on one line: 7,200 + 3,200 and 4,800 + 3,200.
        QVERIFY2(QRegularExpression(QStringLiteral("BÉDARD, LUC +18,400 +18,400 ")).match(text).hasMatch(),
                 qPrintable(text));
    }

    void saveCsv_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("reports");
        // Ticked indices map position by position to report names: box 0 is summary, 4 is qst and
        // 5 is slips.
        QTest::newRow("summary, QST and slips") << QList<int>{0, 4, 5}
                                                << QStringList{"summary", "qst", "slips"};
        QTest::newRow("every company report")
            << QList<int>{0, 1, 2, 3, 4, 5} << QStringList{"summary", "list", "pay-period", "gst", "qst", "slips"};
    }
    // One file per ticked report in the folder chosen, named as tolvane-report names
    // them, holding what tolvane-report --bom writes.
    void saveCsv()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, reports);
        const QString folder = outFile(QStringLiteral("csv"));
        QVERIFY(QDir().mkpath(folder));
        QString offered;
        // Records the start folder the screen offers; the second click at the end overwrites it.
        SetFolderAsker([&](const QString &start) {
            offered = start;
            return folder;
        });
        PrintReports *screen = companyScreen(ticked);
        QVERIFY(screen);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdSaveCsv->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved as CSV files in ") + folder +
                                              QLatin1Char('.')});
        QStringList names;
        for (const QString &report : std::as_const(reports))
            names << QStringLiteral("%1 Société Acme %2 2001.csv").arg(acme).arg(report);
        QStringList sorted = names;
        sorted.sort();
        // The folder must hold exactly these files and no others.
        QCOMPARE(Files(folder), sorted);
        for (qsizetype i = 0; i < reports.size(); ++i) {
            // Each run overwrites cli.csv, so the comparison has to happen inside the loop before
            // the next run.
            const CliRun cli = run({QStringLiteral("--company"), QString::number(acme), QStringLiteral("--report"),
                                    reports[i], QStringLiteral("--format"), QStringLiteral("csv"),
                                    QStringLiteral("--bom"), QStringLiteral("--output"), QStringLiteral("cli.csv")});
            QCOMPARE(cli.exitCode, 0);
            const QByteArray screenBytes = bytes(QDir(folder).filePath(names[i]));
            QVERIFY2(screenBytes.startsWith("\xEF\xBB\xBF" "Company number,"), qPrintable(names[i]));
            QCOMPARE(screenBytes, bytes(outFile(QStringLiteral("cli.csv"))));
        }
        // The next time, the folder chosen is offered first.
        prompts.answer(MsgAnswer::OK);
        screen->cmdSaveCsv->click();
        QCOMPARE(offered, folder);
    }

    // The detailed computation of the entire company: the detail's CSV, and the
    // election forms' when "Print election forms" is ticked (none uses the optional
    // calculation here, so that file is not written).
    void saveEmployeeCsv()
    {
        const QString folder = outFile(QStringLiteral("detail"));
        QVERIFY(QDir().mkpath(folder));
        SetFolderAsker([&](const QString &) { return folder; });
        PrintReports::Start(ReportKind::EmployeeDetail);
        PrintReports *screen = PrintReports::Instance();
        QVERIFY(screen);
        // The option is clicked and the form box ticked before saving, so the save uses these
        // choices.
        screen->opt[1]->click();
        screen->chkBlankForm->setChecked(true);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdSaveCsv->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved as CSV files in ") + folder +
                                              QLatin1Char('.')});
        QCOMPARE(Files(folder), QStringList{QStringLiteral("%1 Société Acme detail 2001.csv").arg(acme)});
        const QStringList lines = CsvLines(QDir(folder).filePath(Files(folder)[0]));
        QCOMPARE(lines.size(), 4); // the header, ADAMS's vehicle, BÉDARD's two
    }

    void notSaved_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing matches") << QStringLiteral("BC") << false
                                         << QStringLiteral(
                                                "No employees with vehicles match the criteria you have selected.");
        QTest::newRow("the folder is a file") << QString() << true
                                              << QStringLiteral("The report could not be saved in %1: ");
    }
    // Nothing to save, or a folder that cannot hold the file: the screen says so and
    // nothing is left behind.
    void notSaved()
    {
        QFETCH(QString, province);
        QFETCH(bool, blocked);
        QFETCH(QString, message);
        const QString file = outFile(QStringLiteral("plain file"));
        QFile plain(file);
        // An empty plain file is made in every row; the blocked row uses it as the folder, so the
        // report's path lies under a file and cannot be created.
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString folder = blocked ? file : outFile(QStringLiteral("empty"));
        QVERIFY(blocked || QDir().mkpath(folder));
        SetFolderAsker([&](const QString &) { return folder; });
        PrintReports *screen = companyScreen({5});
        QVERIFY(screen);
        if (!province.isEmpty()) {
            // The option is clicked before the province is set, and only in the row that names a
            // province.
            screen->opt[7]->click();
            screen->comProv->setCurrentText(province);
        }
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdSaveCsv->click();
        QCOMPARE(prompts.texts().size(), 1);
        const QString path = QDir(folder).filePath(QStringLiteral("%1 Société Acme slips 2001.csv").arg(acme));
        // Only the start is compared because the blocked message goes on with a cause text that
        // varies.
        QVERIFY2(prompts.texts()[0].startsWith(message.arg(path)), qPrintable(prompts.texts()[0]));
        if (blocked)
            QVERIFY(prompts.texts()[0].endsWith(QLatin1String(
                ". No file was written there; save again once the cause is put right, or choose another folder.")));
        else
            QCOMPARE(Files(folder), QStringList());
        // In both rows the plain file must still be empty, meaning the save never wrote into it.
        QCOMPARE(bytes(file), QByteArray());
    }
};

// The moc include is needed because this Q_OBJECT class is defined in the .cpp file.
QTEST_MAIN(TestReportScreenCsv)
#include "tst_report_screen_csv.moc"
