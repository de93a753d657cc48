// The preview in a real window (offscreen): the run waits at each page's end; "Next"
// shows the next page; Esc, "Close" and the report screen's Close stop the run and
// close the screen; "Print" switches to the printer, which draws the same pages.
#include "ReportFixture.h"

#include "Preview.h"
#include "PrintReports.h"
#include "PrintRun.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

class TestPreview : public QObject {
    Q_OBJECT

    ReportFixture f;

    // 40 employees with one 10,000 car each (5,600 each): two pages.
    void addFleet(int employees)
    {
        // Employee names are zero-padded to two digits, EMPLOYEE 00 to EMPLOYEE 39, so the tests
        // can find the first and last by exact text.
        const int company = f.addCompany(QStringLiteral("Big Fleet"));
        for (int i = 0; i < employees; ++i) {
            const int e = f.addEmployee(company, QStringLiteral("EMPLOYEE %1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("ON"));
            f.addVehicle(company, e, 10000);
        }
        // Reopens the data after adding the rows, then stores "1" for Report0 in the Settings
        // section before any screen opens.
        f.reopen();
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("Report0"), QStringLiteral("1"));
    }

    PrintReports *openScreen()
    {
        // Start opens the report screen for company summaries; Instance returns that screen, or
        // null once it is gone.
        PrintReports::Start(ReportKind::CompanySummaries);
        return PrintReports::Instance();
    }

    // Finds a preview toolbar action by its object name; returns null if there is no such action.
    QAction *button(const char *key) { return f.window->tbPreview->findChild<QAction *>(QLatin1String(key)); }

    // Texts on the page the preview shows at this moment.
    static QStringList pageTexts() { return ReportFixture::texts(Preview::Instance()->page()); }

  private slots:
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        f.setUpReports();
        // The main window is sized and shown so the preview, placed in its central widget, can be
        // visible. The PDF printer is chosen so that a switch to printing writes a file.
        f.window->resize(1000, 800);
        f.window->show();
        SetChosenPrinterName(PdfPrinterChoice());
    }
    void cleanup()
    {
        // Closes a screen a test left open, then runs the deferred deletes so the next test starts
        // with no instance.
        if (PrintReports *screen = PrintReports::Instance())
            screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPdfPathAsker({});
        f.tearDown();
    }

    void waitsAtEachPageAndNextShowsTheNext()
    {
        addFleet(40);
        PrintReports *screen = openScreen();
        QStringList first, second;
        bool waitedOnFirst = false, waitedOnSecond = false;
        // The click at the end runs the whole preview and returns only when the run ends. The
        // checks therefore run in zero-delay timers, which fire while the run waits at a page's
        // end.
        QTimer::singleShot(0, this, [&] {
            Preview *preview = Preview::Instance();
            QVERIFY(preview && preview->isVisible());
            // paused() is read while the first page waits.
            waitedOnFirst = PrintRun().paused();
            first = pageTexts();
            // While previewing, the toolbar shows, the employee count label hides and both run
            // buttons are disabled.
            QVERIFY(f.window->tbPreview->isVisible());
            QVERIFY(!f.window->lblNumEmployees->isVisible());
            QVERIFY(!screen->cmdPreview->isEnabled());
            QVERIFY(!screen->cmdPrint->isEnabled());
            QCOMPARE(preview->parentWidget(), f.window->centralWidget());
            QCOMPARE(button("Next")->toolTip(), QStringLiteral("Next page"));
            QCOMPARE(button("Close")->toolTip(), QStringLiteral("Stop report preview"));
            QCOMPARE(button("Print")->toolTip(), QStringLiteral("Print report"));
            QCOMPARE(button("PrintPage")->toolTip(), QStringLiteral("Print page"));
            // Queued before "Next" is triggered, so it fires during the wait on the second page
            // and then ends the run.
            QTimer::singleShot(0, this, [&] {
                waitedOnSecond = PrintRun().paused();
                second = pageTexts();
                button("Next")->trigger();
            });
            button("Next")->trigger();
        });
        screen->cmdPreview->click();
        QVERIFY(waitedOnFirst);
        QVERIFY(waitedOnSecond);
        QVERIFY(first.contains(QStringLiteral("Page 1")));
        QVERIFY(first.contains(QStringLiteral("EMPLOYEE 00")));
        QVERIFY(!first.contains(QStringLiteral("COMPANY TOTALS:")));
        // Each page replaces the one before.
        QVERIFY(second.contains(QStringLiteral("Page 2")));
        QVERIFY(!second.contains(QStringLiteral("Page 1")));
        // 224,000 = 40 × 5,600, the company total on the last page.
        QVERIFY(second.contains(QStringLiteral("224,000")));
        // The run's end closes the preview; the screen stays, ready for the next run.
        QVERIFY(!Preview::Instance());
        QVERIFY(!f.window->tbPreview->isVisible());
        QVERIFY(f.window->lblNumEmployees->isVisible());
        QCOMPARE(PrintReports::Instance(), screen);
        QVERIFY(screen->cmdPreview->isEnabled());
        QVERIFY(!PrintRun().PreviewMode);
        // Ending the run leaves the preview's position and size stored in the settings.
        for (const char *key : {"PreviewLeft", "PreviewTop", "PreviewWidth", "PreviewHeight"})
            QVERIFY(!GetSetting(ApplicationTitle, QStringLiteral("Settings"), QLatin1String(key)).isEmpty());
    }

    void stopsAndClosesTheScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc in the preview") << QStringLiteral("esc");
        QTest::newRow("toolbar Close") << QStringLiteral("close");
        QTest::newRow("report screen's Close") << QStringLiteral("screen");
        QTest::newRow("Esc on the report screen") << QStringLiteral("screenEsc");
    }
    void stopsAndClosesTheScreen()
    {
        QFETCH(QString, how);
        addFleet(40);
        PrintReports *screen = openScreen();
        int pagesShown = 0;
        // Stops the run at the first page's wait in the way the row names; a second page would
        // count 2.
        QTimer::singleShot(0, this, [&] {
            ++pagesShown;
            if (how == QLatin1String("esc"))
                QTest::keyClick(Preview::Instance()->pageWidget(), Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                button("Close")->trigger();
            else if (how == QLatin1String("screen"))
                screen->cmdClose->click();
            else
                QTest::keyClick(screen->cmdClose, Qt::Key_Escape);
        });
        screen->cmdPreview->click();
        QCOMPARE(pagesShown, 1);
        QVERIFY(!Preview::Instance());
        // The screen is deleted later, so the deferred deletes must run before Instance() can
        // return null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!PrintReports::Instance());
    }

    void printSwitchesToThePrinter()
    {
        addFleet(40);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("switched.pdf"));
        // Returns the temporary path instead of asking where to save.
        SetPdfPathAsker([&](const QString &) { return pdf; });
        PrintReports *screen = openScreen();
        QStringList previewed;
        QTimer::singleShot(0, this, [&] {
            previewed = pageTexts();
            button("Print")->trigger();
        });
        ScriptedPrompts prompts;
        // Answers the "saved in" message that the printer run shows at its end.
        prompts.answer(MsgAnswer::OK);
        screen->cmdPreview->click();
        QVERIFY(!Preview::Instance());
        // The timer starts the printer run once the preview run has ended.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.shown.size(), 1, 10000);
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Report(s) saved in ") + pdf + QLatin1Char('.'));
        QVERIFY(!screen->TimerPrintCalledFromPreview->isActive());
        const QString text = ReportFixture::pdfText(pdf);
        // Two pages in the PDF, as in the preview: one form feed per page in the extracted text.
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
        for (const QString &shown : previewed)
            QVERIFY2(text.contains(shown.simplified().section(QLatin1Char(' '), 0, 0)), qPrintable(shown));
        QVERIFY(text.contains(QLatin1String("EMPLOYEE 39")));
        QVERIFY(text.contains(QLatin1String("224,000")));
    }

    void closeBoxOfTheMainWindowIsRefusedDuringAPreview()
    {
        addFleet(1);
        PrintReports *screen = openScreen();
        bool refused = false;
        QTimer::singleShot(0, this, [&] {
            // close() returns false when the close is refused; "Next" then lets the one-page run
            // end.
            refused = !f.window->close();
            button("Next")->trigger();
        });
        screen->cmdPreview->click();
        QVERIFY(refused);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
