// The run of the company reports: every chosen report in its order, each for the
// current and then the planning year, into one PDF file read back with pdftotext; the
// Quebec selection that finds nothing after the other reports were drawn; a close
// request between two reports; and the report boxes of the company screen.
#include "ReportFixture.h"

#include "Preview.h"
#include "PrintReports.h"
#include "PrintRun.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ReportRun.h"
#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

class TestCompanyRun : public QObject {
    Q_OBJECT

    ReportFixture f;
    QTemporaryDir out;
    QString pdf;

    // ADAMS (Ontario), a 30,000 car: standby charge 7,200, operating cost 3,200, benefit
    // 10,400; GST 7,200 x 6/106 = 407.55, printed 408. BEAULIEU (Quebec), a 20,000 car:
    // 4,800 + 3,200 = 8,000; QST 4,800 x 7.5/107.5 = 334.88, printed 335, and 3,200 x
    // 0.057 = 182.4, printed 182.
    void addCompany()
    {
        const int company = f.addCompany(QStringLiteral("Acme Leasing"));
        const int adams = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"));
        f.addVehicle(company, adams, 30000);
        const int beaulieu = f.addEmployee(company, QStringLiteral("BEAULIEU, MARC"), QStringLiteral("QC"));
        f.addVehicle(company, beaulieu, 20000);
        f.reopen();
    }

    static ReportChoices allReports()
    {
        ReportChoices choices;
        choices.reports = {true, true, true, true, true};
        return choices;
    }

    static QStringList pdfPages(const QString &path)
    {
        QStringList pages = ReportFixture::pdfText(path).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // "612 x 792" (portrait Letter) or "792 x 612" per page, from pdfinfo.
    static QStringList pageSizes(const QString &path, int count)
    {
        QProcess process;
        process.start(QStringLiteral("pdfinfo"),
                      {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(count), path});
        process.waitForFinished(30000);
        QStringList sizes;
        const QRegularExpression size(QStringLiteral("size:\\s+(\\d+) x (\\d+)"));
        for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = size.match(line);
            if (m.hasMatch())
                sizes.append(m.captured(1) + QStringLiteral(" x ") + m.captured(2));
        }
        return sizes;
    }

  private slots:
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        f.setUpReports();
        SetChosenPrinterName(PdfPrinterChoice());
        pdf = QDir(out.path()).filePath(QStringLiteral("run.pdf"));
        QFile::remove(pdf);
        SetPdfPathAsker([this](const QString &) { return pdf; });
    }
    void cleanup()
    {
        if (PrintReports *screen = PrintReports::Instance())
            screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPdfPathAsker({});
        f.tearDown();
    }

    // With both years (the report command can ask for both), each report is drawn for
    // 2001 and then 2002 before the next report; the list alone is landscape.
    void everyReportInItsOrder()
    {
        addCompany();
        ReportChoices choices = allReports();
        choices.planningYear = true;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        RunReports(choices, CurrentReportCompany(), {});
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved in ") + pdf + QLatin1Char('.')});

        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 10);
        const QList<std::pair<QString, QString>> expected = {
            {"Automobile Taxable Benefits Summary", "10,400"},
            {"Employee and Vehicle List", "30,000"},
            {"Automobile Taxable Benefits Per Pay Period", "10,400"},
            {"Net Remittable GST/HST Re. Automobile Taxable Benefits", "408"},
            {"Net Remittable QST Re. Automobile Taxable Benefits", "335"},
        };
        for (int i = 0; i < 10; ++i) {
            const auto &[title, amount] = expected[i / 2];
            const QString &page = pages[i];
            QVERIFY2(page.contains(title), qPrintable(page));
            QVERIFY2(page.contains(amount), qPrintable(page));
            QVERIFY2(
                page.contains(i % 2 == 0 ? QLatin1String("Taxation Year 2001") : QLatin1String("Taxation Year 2002")),
                qPrintable(page));
        }
        // The QST report lists the Quebec employee alone; the GST/HST report both.
        QVERIFY(pages[6].contains(QLatin1String("ADAMS, ANN")) && pages[6].contains(QLatin1String("BEAULIEU, MARC")));
        QVERIFY(!pages[8].contains(QLatin1String("ADAMS, ANN")));
        QVERIFY(pages[8].contains(QLatin1String("BEAULIEU, MARC")) && pages[8].contains(QLatin1String("182")));

        const QStringList sizes = pageSizes(pdf, 10);
        QCOMPARE(sizes.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(sizes[i], (i == 2 || i == 3) ? QStringLiteral("792 x 612") : QStringLiteral("612 x 792"));
    }

    // "Remittable Q.S.T." with Ontario selected: the other reports are drawn, then the
    // Quebec selection finds nothing, says so, and what was drawn is still sent.
    void quebecSelectionFindsNothing()
    {
        addCompany();
        ReportChoices choices = allReports();
        choices.provinceSelected = true;
        choices.province = QStringLiteral("ON");
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        RunReports(choices, CurrentReportCompany(), {});
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("No employees with vehicles match the criteria you have selected.")});
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Information);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 4);
        QVERIFY(pages[0].contains(QLatin1String("Automobile Taxable Benefits Summary")));
        QVERIFY(pages[3].contains(QLatin1String("Net Remittable GST/HST")));
        QVERIFY(pages[3].contains(QLatin1String("408")));
        for (const QString &page : pages)
            QVERIFY(!page.contains(QLatin1String("BEAULIEU")));
        QVERIFY(!PrintRun().PrintTarget);
    }

    // The report screen's Close during a preview lets the drawing report finish, and the
    // run stops before the next one.
    void closeStopsBetweenReports()
    {
        addCompany();
        f.window->resize(1000, 800);
        f.window->show();
        PrintReports::Start(ReportKind::CompanySummaries);
        PrintReports *screen = PrintReports::Instance();
        // Every report box can be chosen; the QST one because the company has a Quebec
        // employee.
        for (QCheckBox *box : screen->chkReports)
            QVERIFY2(box->isEnabled(), qPrintable(box->text()));
        for (int i = 0; i < 5; ++i)
            screen->chkReports[i]->setChecked(i < 2);
        QStringList titles;
        std::function<void()> atPage = [&] {
            if (!Preview::Instance())
                return; // the run has ended
            const QStringList texts = ReportFixture::texts(Preview::Instance()->page());
            titles.append(texts.contains(QStringLiteral("Automobile Taxable Benefits Summary"))
                              ? QStringLiteral("summary")
                              : QStringLiteral("other"));
            // A page of a report that should not have been drawn is recorded and let go.
            QTimer::singleShot(0, this, atPage);
            if (titles.size() == 1)
                screen->cmdClose->click();
            else
                PrintRun().pauseState.clear();
        };
        QTimer::singleShot(0, this, atPage);
        screen->cmdPreview->click();
        QCOMPARE(titles, QStringList{QStringLiteral("summary")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!PrintReports::Instance());
    }
};

QTEST_MAIN(TestCompanyRun)
#include "tst_company_run.moc"
