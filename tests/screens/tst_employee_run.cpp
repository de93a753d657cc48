// The per-employee reports' run: which pages each row gets by the Quebec choices, the
// years and the election forms; the single blank form; and, through the report
// screen, the count question, the progress window with its Cancel, and the preview.
#include "EmployeeReportFixture.h"

#include "EmployeeReportRun.h"
#include "Preview.h"
#include "PrintReports.h"
#include "PrintRun.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ScriptedPrompts.h"
#include "Status.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

namespace {

// Expected page headings; a page's heading is its first text (see pageTitle), so each constant
// must match that first text exactly, and FedElection is compared as a whole heading, not as a
// prefix of FedCalc.
const QString FedCalc = QStringLiteral("Federal Automobile Taxable Benefit Calculation");
const QString ProvCalc = QStringLiteral("Provincial Automobile Taxable Benefit Calculation");
const QString FedElection = QStringLiteral("Federal Automobile Taxable Benefit");
const QString QueElection = QStringLiteral("Quebec Automobile Taxable Benefit");
const QString InputForm = QStringLiteral("Automobile Taxable Benefit Input Form");

} // namespace

// Each private slot runs between init and cleanup, so every test starts from fresh report data
// with the PDF printer chosen, and leaves no report screen, path asker or status window behind.
class TestEmployeeRun : public QObject {
    Q_OBJECT

    EmployeeReportFixture f;

    // ADAMS (Ontario), a 30,000 car; BEAULIEU (Quebec), who asked for the optional
    // calculation and gets it: a 10,000 car driven 10,000 personal km of 30,000 (half
    // the 2,400 standby charge is below 1,600); then `others` more Ontario employees.
    void addCompany(int others = 0)
    {
        // ADAMS's vehicle takes the fixture's defaults (empty overrides); only BEAULIEU's employee
        // and vehicle rows carry overrides.
        const int company = f.addCompany(QStringLiteral("Acme Leasing"));
        const int adams = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"));
        f.addVehicleWith(company, adams, {});
        const int beaulieu = f.addEmployeeWith(company, QStringLiteral("BEAULIEU, MARC"), QStringLiteral("QC"),
                                               {{QStringLiteral("UseOptionalCalc"), Value(true)}});
        f.addVehicleWith(company, beaulieu,
                         {{QStringLiteral("Cost"), Value(Currency::fromInt(10000))},
                          {QStringLiteral("PersonalKmCur"), Value(10000)},
                          {QStringLiteral("PersonalKmPlan"), Value(10000)}});
        // The extra employees are named WORKER 00, WORKER 01 and so on (two digits, zero-padded),
        // each in Ontario with a default vehicle, so addCompany(3) gives five vehicles and
        // addCompany(10) gives twelve.
        for (int i = 0; i < others; ++i) {
            const int e = f.addEmployee(company, QStringLiteral("WORKER %1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("ON"));
            f.addVehicleWith(company, e, {});
        }
        // Runs once, after every row is inserted, so the tests that follow see all of them.
        f.reopen();
    }

    // QList::value returns a default text when a page has none, so an empty page gives an empty
    // title instead of failing.
    static QString pageTitle(const PrintedPage &page) { return page.texts.value(0).text; }

    // Start must come before Instance, which returns the screen Start opened; opt[0] picks the
    // current employee and opt[1] the entire company.
    PrintReports *open(ReportKind kind, bool entireCompany)
    {
        PrintReports::Start(kind);
        PrintReports *screen = PrintReports::Instance();
        screen->opt[entireCompany ? 1 : 0]->click();
        return screen;
    }

    // Looks the action up by object name on the preview toolbar; a missing name gives null.
    QAction *button(const char *key) { return f.window->tbPreview->findChild<QAction *>(QLatin1String(key)); }

  private slots:
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        f.setUpReports();
        // With the PDF printer chosen, a print run writes to the path the asker returns, which
        // each screen test replaces with a file in its own temporary directory.
        SetChosenPrinterName(PdfPrinterChoice());
    }
    void cleanup()
    {
        // The screen is closed first and deferred deletes flushed, so the closed screen is
        // destroyed before the next test calls Start; the asker and status window are then reset.
        if (PrintReports *screen = PrintReports::Instance())
            screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPdfPathAsker({});
        StatusBox(false);
        f.tearDown();
    }

    void pagesOfEachRow_data()
    {
        QTest::addColumn<int>("quebec");
        QTest::addColumn<bool>("bCurr");
        QTest::addColumn<bool>("electionForms");
        QTest::addColumn<QStringList>("titles");
        // Two rows: ADAMS gets one federal page; BEAULIEU gets a federal page and, under Both, the
        // provincial one. FederalOnly drops the provincial page; QuebecOnly leaves only BEAULIEU's
        // provincial page, since ADAMS is in Ontario.
        QTest::newRow("both reports") << int(QuebecReports::Both) << true << false
                                      << QStringList{FedCalc, FedCalc, ProvCalc};
        QTest::newRow("federal only") << int(QuebecReports::FederalOnly) << true << false
                                      << QStringList{FedCalc, FedCalc};
        QTest::newRow("Quebec only") << int(QuebecReports::QuebecOnly) << true << false << QStringList{ProvCalc};
        // Only the pages that use the optional calculation get a form, each its own.
        QTest::newRow("election forms, planning year")
            << int(QuebecReports::Both) << false << true
            << QStringList{FedCalc, FedCalc, FedElection, ProvCalc, QueElection};
    }
    // Calls PrintEmployeeReports directly on a recording surface, without the screen, so page
    // order and contents can be checked one by one.
    void pagesOfEachRow()
    {
        QFETCH(int, quebec);
        QFETCH(bool, bCurr);
        QFETCH(bool, electionForms);
        QFETCH(QStringList, titles);
        addCompany();
        ReportChoices choices;
        choices.iReport = ReportKind::EmployeeDetail;
        choices.currentEmployeeOnly = false;
        // Exactly one of current and planning year is set; the year line then reads 2001 or 2002
        // on every page.
        choices.currentYear = bCurr;
        choices.planningYear = !bCurr;
        choices.quebec = QuebecReports(quebec);
        choices.blankForm = electionForms;
        auto rows = f.selectAll(choices);
        RecordingSurface surface;
        ScriptedPrompts prompts;
        PrintEmployeeReports(surface, *rows, choices, CurrentReportCompany());
        // A direct run asks nothing, whatever the choices.
        QCOMPARE(prompts.shown.size(), 0);
        QStringList shown;
        for (const PrintedPage &page : surface.pages())
            shown.append(pageTitle(page));
        QCOMPARE(shown, titles);
        const QString year = bCurr ? QStringLiteral("Taxation Year 2001") : QStringLiteral("Taxation Year 2002");
        for (const PrintedPage &page : surface.pages())
            QVERIFY(ReportFixture::find(page, year));
        // By the titles row, pages 2 and 4 are the federal and Quebec election forms; page 2
        // carries BEAULIEU's name because only his row uses the optional calculation.
        if (electionForms) {
            QVERIFY(ReportFixture::find(surface.pages()[2],
                                        QStringLiteral("to Section 6(1)(k) of the Canadian Income Tax Act.")));
            QVERIFY(
                ReportFixture::find(surface.pages()[4], QStringLiteral("to Section 41.1 of the Quebec Taxation Act.")));
            QVERIFY(ReportFixture::find(surface.pages()[2], QStringLiteral("BEAULIEU, MARC")));
        }
    }

    void dataEntryForms_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<int>("pages");
        QTest::newRow("one form per vehicle") << false << 2;
        QTest::newRow("a single blank form") << true << 1;
    }
    // Two vehicles give one input form each; with blankForm set, the run prints one page with no
    // employee name on it.
    void dataEntryForms()
    {
        QFETCH(bool, blank);
        QFETCH(int, pages);
        addCompany();
        ReportChoices choices;
        choices.iReport = ReportKind::DataEntryForm;
        choices.currentEmployeeOnly = false;
        choices.quebec = QuebecReports::FederalOnly;
        choices.blankForm = blank;
        auto rows = f.selectAll(choices);
        RecordingSurface surface;
        PrintEmployeeReports(surface, *rows, choices, CurrentReportCompany());
        QCOMPARE(surface.pages().size(), pages);
        for (const PrintedPage &page : surface.pages())
            QCOMPARE(pageTitle(page), InputForm);
        // Only the first page is checked: it names ADAMS unless the form is blank.
        QCOMPARE(ReportFixture::texts(surface.pages()[0]).contains(QStringLiteral("ADAMS, ANN")), !blank);
    }

    // One vehicle prints without the count question.
    void oneVehicleAsksNothing()
    {
        addCompany();
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("one.pdf"));
        SetPdfPathAsker([&](const QString &) { return pdf; });
        PrintReports *screen = open(ReportKind::EmployeeDetail, false);
        QVERIFY(screen->cmdPrint->isEnabled());
        QVERIFY(screen->cmdPreview->isEnabled());
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        // The only prompt is the saved-file message, answered OK; with a single vehicle no count
        // question comes first.
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved in ") + pdf + QLatin1Char('.')});
        const QString text = ReportFixture::pdfText(pdf);
        QVERIFY(text.contains(FedCalc));
        QVERIFY(text.contains(QLatin1String("ADAMS, ANN")));
        // The extracted PDF text has one form feed per page, so one page here.
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
        QVERIFY(screen->cmdPrint->isEnabled());
    }

    void countQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes prints") << int(MsgAnswer::Yes);
        QTest::newRow("No prints nothing") << int(MsgAnswer::No);
    }
    // Five vehicles: ADAMS, BEAULIEU and three workers; federal only gives one page each.
    void countQuestion()
    {
        QFETCH(int, answer);
        addCompany(3);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("five.pdf"));
        int asked = 0;
        SetPdfPathAsker([&](const QString &) {
            ++asked;
            return pdf;
        });
        PrintReports *screen = open(ReportKind::EmployeeDetail, true);
        screen->opt[11]->click(); // federal only
        ScriptedPrompts prompts;
        prompts.answer(answer);
        if (answer == MsgAnswer::Yes)
            prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        QVERIFY(prompts.shown.size() >= 1);
        const MessageRequest &question = prompts.shown[0];
        QCOMPARE(question.text, QStringLiteral(" 5 vehicles match the criteria you have selected. Continue?"));
        QCOMPARE(question.icon, MsgIcon::Question);
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        // The question's default button is 1, and the progress window is not up while it is asked.
        QCOMPARE(question.defaultButton, 1);
        QCOMPARE(question.title, ApplicationTitle);
        QVERIFY(!Status::instance().isVisible());
        // On No the path asker is never called and no file is written, and both buttons are
        // enabled again afterwards.
        if (answer == MsgAnswer::No) {
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(asked, 0);
            QVERIFY(!QFile::exists(pdf));
        } else {
            QCOMPARE(prompts.shown.size(), 2);
            // Five vehicles, one federal page each: five form feeds.
            QCOMPARE(ReportFixture::pdfText(pdf).count(QLatin1Char('\f')), 5);
        }
        QVERIFY(screen->cmdPrint->isEnabled());
        QVERIFY(screen->cmdPreview->isEnabled());
    }

    // Eleven vehicles or more: the progress window; its Cancel asks, No goes on, the
    // next Cancel asks again and Yes stops before the next vehicle.
    void progressWindowAndCancelOnThePrinter()
    {
        // Ten workers plus ADAMS and BEAULIEU make twelve vehicles, enough for the progress
        // window.
        addCompany(10);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("twelve.pdf"));
        SetPdfPathAsker([&](const QString &) { return pdf; });
        PrintReports *screen = open(ReportKind::EmployeeDetail, true);
        screen->opt[11]->click();
        int clicks = 0;
        QString statusText;
        QTimer canceller;
        canceller.setInterval(0);
        // The zero-interval timer fires whenever the run handles events. It clicks Cancel only
        // while the window is up and no cancel is pending, and stops after two clicks, so the
        // second click comes only after the first question was answered No.
        connect(&canceller, &QTimer::timeout, this, [&] {
            Status &status = Status::instance();
            if (!status.isVisible() || status.cancelRequested() || clicks == 2)
                return;
            statusText = status.lblStatus->text();
            QVERIFY(status.cmdCancel->isVisible());
            status.cmdCancel->click();
            ++clicks;
        });
        canceller.start();
        ScriptedPrompts prompts;
        // Answers are taken in order: the count question, the two Cancel questions, then the
        // saved-file message.
        prompts.answer(MsgAnswer::Yes); // 12 vehicles: continue
        prompts.answer(MsgAnswer::No);  // first Cancel: go on
        prompts.answer(MsgAnswer::Yes); // second Cancel: stop
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        canceller.stop();
        QCOMPARE(clicks, 2);
        // The label is read at the moment of a click, and holds just "Printing ".
        QCOMPARE(statusText, QStringLiteral("Printing "));
        QCOMPARE(prompts.texts(),
                 (QStringList{QStringLiteral(" 12 vehicles match the criteria you have selected. Continue?"),
                              QStringLiteral("Click to cancel printing"), QStringLiteral("Click to cancel printing"),
                              QStringLiteral("Report(s) saved in ") + pdf + QLatin1Char('.')}));
        QCOMPARE(prompts.shown[1].title, QStringLiteral("Cancel printing?"));
        // The vehicles drawn before each question: two.
        QCOMPARE(ReportFixture::pdfText(pdf).count(QLatin1Char('\f')), 2);
        // Once the run ends, the window is hidden and the cancel request cleared, so a later run
        // starts clean.
        QVERIFY(!Status::instance().isVisible());
        QVERIFY(!Status::instance().cancelRequested());
    }

    // In preview: no count question and no progress window; Cancel stops before the
    // next vehicle without a question; Esc stops the run and closes the screen.
    void previewStops_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void previewStops()
    {
        QFETCH(bool, esc);
        // The main window is sized and shown so the preview can open on screen.
        f.window->resize(1000, 800);
        f.window->show();
        addCompany(10);
        PrintReports *screen = open(ReportKind::EmployeeDetail, true);
        screen->opt[11]->click();
        int pagesShown = 0;
        QStringList first;
        // The run processes window events before each vehicle: act once a page waits.
        QTimer waiter;
        waiter.setInterval(0);
        connect(&waiter, &QTimer::timeout, this, [&] {
            // Acts only while a preview exists and the run is paused on a page, so each tick
            // handles at most the page then waiting.
            if (!Preview::Instance() || !PrintRun().paused())
                return;
            ++pagesShown;
            first = ReportFixture::texts(Preview::Instance()->page());
            QVERIFY(!Status::instance().isVisible());
            if (esc) {
                // Esc on the page widget ends the run and closes the report screen.
                QTest::keyClick(Preview::Instance()->pageWidget(), Qt::Key_Escape);
            } else {
                // Cancel only marks the request; Next releases the waiting page, and the run then
                // stops before drawing the next vehicle.
                Status::instance().cmdCancel->click();
                button("Next")->trigger();
            }
        });
        waiter.start();
        ScriptedPrompts prompts;
        screen->cmdPreview->click();
        waiter.stop();
        QCOMPARE(prompts.shown.size(), 0);
        // Both ways, only ADAMS's first page is ever shown.
        QCOMPARE(pagesShown, 1);
        QVERIFY(first.contains(FedCalc));
        QVERIFY(first.contains(QStringLiteral("ADAMS, ANN")));
        QVERIFY(!Preview::Instance());
        // Deleting the closed screen here lets Instance show whether Esc closed it: null after
        // Esc, still open after Cancel.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(PrintReports::Instance() == nullptr, esc);
    }

    // A single blank form is one page, however many vehicles match: nothing to ask.
    void dataEntryFormScreen()
    {
        // Stored before the screen opens, yet the data-entry form still starts on federal only
        // (opt[11]) with the Quebec frame hidden.
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("ReportQueBoth"),
                    QStringLiteral("True"));
        addCompany(3);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("blank.pdf"));
        SetPdfPathAsker([&](const QString &) { return pdf; });
        PrintReports *screen = open(ReportKind::DataEntryForm, true);
        QVERIFY(screen->opt[11]->isChecked());
        QVERIFY(!screen->fraQue->isVisible());
        QCOMPARE(screen->chkBlankForm->text(), QStringLiteral("Print a single blank form"));
        // With the blank form checked, three workers plus two named vehicles still give a single
        // page with no names.
        screen->chkBlankForm->setChecked(true);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Report(s) saved in ") + pdf + QLatin1Char('.')});
        const QString text = ReportFixture::pdfText(pdf);
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
        QVERIFY(text.contains(InputForm));
        QVERIFY(!text.contains(QLatin1String("ADAMS")));
    }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEmployeeRun)
#include "tst_employee_run.moc"
