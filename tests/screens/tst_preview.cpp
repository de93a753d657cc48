// The preview in a real window (offscreen): the run waits at each page's end; "Next"
// shows the next page; Esc, "Close" and the report screen's Close stop the run and
// close the screen; "Print" switches to the printer, which draws the same pages;
// "PrintPage" prints the page on view alone. The preview fills the main window, which
// grows for a whole page, and zooms and scrolls by keys, wheel and toolbar.
#include "ReportFixture.h"

#include "Preview.h"
#include "PrintReports.h"
#include "PrintRun.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ScriptedPrompts.h"
#include "WindowPosition.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

// Every test uses a 1000x800 main window, shown offscreen, with the PDF printer chosen. cleanup
// closes any report screen still open, runs pending deletions, and removes the PDF path asker,
// whose lambdas capture test locals.
class TestPreview : public QObject {
    Q_OBJECT

    ReportFixture f;

    // 40 employees with one 10,000 car each (5,600 each): two pages.
    void addFleet(int employees)
    {
        // One company whose employees are named with a two-digit index ("EMPLOYEE 00" … "EMPLOYEE
        // 39"), each with one 10,000 car. 40 employees at 5,600 each make the 224,000 total the
        // tests look for on the last page.
        const int company = f.addCompany(QStringLiteral("Big Fleet"));
        for (int i = 0; i < employees; ++i) {
            // arg(i, 2, 10, '0') pads to two digits, so i = 7 gives "EMPLOYEE 07" and names sort
            // in index order.
            const int e = f.addEmployee(company, QStringLiteral("EMPLOYEE %1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("ON"));
            f.addVehicle(company, e, 10000);
        }
        f.reopen();
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("Report0"), QStringLiteral("1"));
    }

    PrintReports *openScreen()
    {
        // Start opens the report screen for company summaries; Instance returns that screen, which
        // the tests drive directly.
        PrintReports::Start(ReportKind::CompanySummaries);
        return PrintReports::Instance();
    }

    // Toolbar actions are found by object name: "Next", "Close", "Print", "PrintPage",
    // "ActualSize" and "FitWidth".
    QAction *button(const char *key) { return f.window->tbPreview->findChild<QAction *>(QLatin1String(key)); }

    // Reads the texts of the page now on view, so it is only valid while a preview exists.
    static QStringList pageTexts() { return ReportFixture::texts(Preview::Instance()->page()); }

    // Runs a one-page preview; `ready` runs when the report screen is open, `look`
    // while the page waits on screen, then "Next" ends the run.
    void previewOnePage(const std::function<void(Preview &)> &look, const std::function<void()> &ready = {})
    {
        // One employee gives a single-page report, so one "Next" ends the run.
        addFleet(1);
        PrintReports *screen = openScreen();
        if (ready)
            ready();
        bool looked = false;
        // The timer fires inside the event loop in which the run waits at the page's end. look
        // therefore sees the paused page, and "Next" then lets the run finish.
        QTimer::singleShot(0, this, [&] {
            if (Preview *preview = Preview::Instance()) {
                looked = true;
                look(*preview);
            }
            button("Next")->trigger();
        });
        // The click returns only once the run has ended, so the checks after it see the preview
        // closed.
        screen->cmdPreview->click();
        QVERIFY(looked);
        QVERIFY(!Preview::Instance());
    }

    static void waitForLayout()
    {
        // Five rounds of posting and processing, because a resize or layout can post further
        // events that need another round before sizes settle.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

  private slots:
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        f.setUpReports();
        f.window->resize(1000, 800);
        f.window->show();
        SetChosenPrinterName(PdfPrinterChoice());
    }
    void cleanup()
    {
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
        // This runs while page 1 waits. The inner timer is queued before "Next" is triggered, so
        // it fires during the wait at page 2.
        QTimer::singleShot(0, this, [&] {
            Preview *preview = Preview::Instance();
            QVERIFY(preview && preview->isVisible());
            waitedOnFirst = PrintRun().paused();
            first = pageTexts();
            QVERIFY(f.window->tbPreview->isVisible());
            QVERIFY(!f.window->lblNumEmployees->isVisible());
            QVERIFY(!screen->cmdPreview->isEnabled());
            QVERIFY(!screen->cmdPrint->isEnabled());
            QCOMPARE(preview->parentWidget(), f.window->centralWidget());
            QCOMPARE(button("Next")->toolTip(), QStringLiteral("Next page"));
            QCOMPARE(button("Close")->toolTip(), QStringLiteral("Stop report preview"));
            QCOMPARE(button("Print")->toolTip(), QStringLiteral("Print report"));
            QCOMPARE(button("PrintPage")->toolTip(), QStringLiteral("Print page"));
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
        // 40 × 5,600 = 224,000, printed on page 2 with the company totals.
        QVERIFY(second.contains(QStringLiteral("224,000")));
        // The run's end closes the preview; the screen stays, ready for the next run.
        QVERIFY(!Preview::Instance());
        QVERIFY(!f.window->tbPreview->isVisible());
        QVERIFY(f.window->lblNumEmployees->isVisible());
        QCOMPARE(PrintReports::Instance(), screen);
        QVERIFY(screen->cmdPreview->isEnabled());
        QVERIFY(!PrintRun().PreviewMode);
        // The end of the run stores the preview's position and size in the settings.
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
        // This runs at the first page. Each way of stopping must end the run there, so pagesShown
        // stays 1 and page 2 never appears.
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
        // Deferred deletions are run before checking that the report screen itself is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!PrintReports::Instance());
    }

    void printSwitchesToThePrinter()
    {
        addFleet(40);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("switched.pdf"));
        // The asker returns a fixed file, so printing to PDF asks no question and the test knows
        // where to read the output.
        SetPdfPathAsker([&](const QString &) { return pdf; });
        PrintReports *screen = openScreen();
        QStringList previewed;
        QTimer::singleShot(0, this, [&] {
            previewed = pageTexts();
            // "Print" ends the preview run; the printer run is started afterwards from the
            // screen's timer.
            button("Print")->trigger();
        });
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPreview->click();
        QVERIFY(!Preview::Instance());
        // The timer starts the printer run once the preview run has ended.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.shown.size(), 1, 10000);
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Report(s) saved in ") + pdf + QLatin1Char('.'));
        QVERIFY(!screen->TimerPrintCalledFromPreview->isActive());
        const QString text = ReportFixture::pdfText(pdf);
        // Two form feeds in the extracted text means two pages, the same pages the preview showed.
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
        for (const QString &shown : previewed)
            QVERIFY2(text.contains(shown.simplified().section(QLatin1Char(' '), 0, 0)), qPrintable(shown));
        QVERIFY(text.contains(QLatin1String("EMPLOYEE 39")));
        QVERIFY(text.contains(QLatin1String("224,000")));
    }

    // A main window as small as it may be grows, for the preview, to the screen's
    // height with the whole page in view; the preview fills it and follows a new size
    // at once; the report screen is out of the way meanwhile. Afterwards both are back.
    void previewFillsTheMainWindowWhichGrowsForAWholePage()
    {
        QRect before;
        const QRect screenArea = f.window->screen()->availableGeometry();
        QRect frameShown, areaShown, previewShown, areaResized, previewResized;
        QSize pageShown, roomShown, pageResized, roomResized;
        bool screenVisible = true;
        previewOnePage([&](Preview &preview) {
            waitForLayout();
            frameShown = f.window->frameGeometry();
            areaShown = f.window->centralWidget()->rect();
            previewShown = preview.geometry();
            pageShown = preview.pageWidget()->size();
            roomShown = preview.maximumViewportSize();
            screenVisible = PrintReports::Instance()->isVisible();
            // The window is widened by 150 and lowered by 200 while the page is on view, to show
            // that the preview follows the new size at once.
            f.window->resize(f.window->width() + 150, f.window->height() - 200);
            waitForLayout();
            areaResized = f.window->centralWidget()->rect();
            previewResized = preview.geometry();
            pageResized = preview.pageWidget()->size();
            roomResized = preview.maximumViewportSize();
        },
                       [&] {
                           // Before the preview, the window is put at the screen's corner at
                           // 440x280, and that geometry is recorded to compare with after the run.
                           f.window->move(0, 0);
                           f.window->resize(440, 280);
                           waitForLayout();
                           before = f.window->geometry();
                       });
        // The frame grows to the full available screen height for the page.
        QCOMPARE(frameShown.height(), screenArea.height());
        QCOMPARE(previewShown, areaShown);
        // Fit page: the whole page, as high as the window's inside allows.
        QVERIFY2(pageShown.width() <= roomShown.width() && pageShown.height() <= roomShown.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(pageShown.width())
                                .arg(pageShown.height())
                                .arg(roomShown.width())
                                .arg(roomShown.height())));
        // In fit-page mode the page height is the viewport height less a margin above and below,
        // within 1 pixel. For example, a 700-pixel viewport gives 700 - 2 × Margin.
        QVERIFY(qAbs(pageShown.height() - (roomShown.height() - 2 * PreviewZoom::Margin)) <= 1);
        QVERIFY(!screenVisible);
        // A new size of the main window, while the page is on view.
        QCOMPARE(previewResized, areaResized);
        // A lower window leaves less room, so the fitted page shrinks.
        QVERIFY(pageResized.height() < pageShown.height());
        QVERIFY(pageResized.height() <= roomResized.height());
        // The preview's end gives everything back.
        waitForLayout();
        // After the run, the window is back to its size from before the preview.
        QCOMPARE(f.window->size(), before.size());
        QVERIFY(PrintReports::Instance()->isVisible());
    }

    void zoomChangesTheScale_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Ctrl++") << QStringLiteral("Ctrl++") << QStringLiteral("larger");
        QTest::newRow("Ctrl+=") << QStringLiteral("Ctrl+=") << QStringLiteral("larger");
        QTest::newRow("Ctrl+-") << QStringLiteral("Ctrl+-") << QStringLiteral("smaller");
        QTest::newRow("Ctrl+wheel forward") << QStringLiteral("wheel+") << QStringLiteral("larger");
        QTest::newRow("Ctrl+wheel back") << QStringLiteral("wheel-") << QStringLiteral("smaller");
        QTest::newRow("100 % button") << QStringLiteral("ActualSize") << QStringLiteral("actual");
        QTest::newRow("Ctrl+0") << QStringLiteral("Ctrl+0") << QStringLiteral("actual");
        QTest::newRow("Fit Width button") << QStringLiteral("FitWidth") << QStringLiteral("width");
    }
    void zoomChangesTheScale()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        double fitPage = 0, after = 0, actual = 0;
        QSize page, room;
        int scrollBar = 0;
        previewOnePage([&](Preview &preview) {
            // The page is 8.5 inches wide, so width / 8.5 is the fit-page scale in pixels per
            // inch.
            fitPage = preview.pageWidget()->width() / 8.5;
            actual = preview.ActualPixelsPerInch();
            const auto wheel = [&](int delta) {
                const QPointF at(10, 10);
                // A 120 angle delta is one wheel notch; with Ctrl held it zooms instead of
                // scrolling.
                QWheelEvent event(at, preview.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                                  Qt::ControlModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(preview.viewport(), &event);
            };
            if (how == QLatin1String("Ctrl++"))
                QTest::keyClick(&preview, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
            else if (how == QLatin1String("Ctrl+="))
                QTest::keyClick(&preview, Qt::Key_Equal, Qt::ControlModifier);
            else if (how == QLatin1String("Ctrl+-"))
                QTest::keyClick(preview.pageWidget(), Qt::Key_Minus, Qt::ControlModifier);
            else if (how == QLatin1String("Ctrl+0"))
                QTest::keyClick(&preview, Qt::Key_0, Qt::ControlModifier);
            else if (how == QLatin1String("wheel+"))
                wheel(120);
            else if (how == QLatin1String("wheel-"))
                wheel(-120);
            else
                button(qPrintable(how))->trigger();
            waitForLayout();
            page = preview.pageWidget()->size();
            room = preview.maximumViewportSize();
            scrollBar = preview.verticalScrollBar()->isVisible() ? preview.verticalScrollBar()->width() : 0;
            after = page.width() / 8.5;
        });
        QVERIFY(fitPage > 0);
        // One zoom step is a factor of 1.25, within 1 pixel per inch: a fit-page scale of 80 goes
        // to 100 larger and 64 smaller.
        if (expected == QLatin1String("larger"))
            QVERIFY2(qAbs(after - fitPage * 1.25) < 1, qPrintable(QString::number(after)));
        else if (expected == QLatin1String("smaller"))
            QVERIFY2(qAbs(after - fitPage / 1.25) < 1, qPrintable(QString::number(after)));
        else if (expected == QLatin1String("actual"))
            QCOMPARE(page.width(), qRound(8.5 * actual));
        else // the page as wide as the window's inside, beside the scroll bar it then needs
            QVERIFY2(qAbs(page.width() - (room.width() - scrollBar - 2 * PreviewZoom::Margin)) <= 1,
                     qPrintable(QStringLiteral("%1 in %2").arg(page.width()).arg(room.width())));
        // Each zoom keeps the 8.5 by 11 inch proportions, within 1 pixel.
        QVERIFY(qAbs(page.height() - page.width() * 11 / 8.5) <= 1);
    }

    // PageDown shows the next stretch of the page, a window's height further; PageUp
    // goes back.
    void pageDownAndPageUpScrollThePage()
    {
        int step = 0, down = -1, up = -1;
        previewOnePage([&](Preview &preview) {
            // A low window, so that the page is several windows high.
            f.window->resize(700, 350);
            button("ActualSize")->trigger();
            waitForLayout();
            QScrollBar *bar = preview.verticalScrollBar();
            step = bar->pageStep();
            QTest::keyClick(&preview, Qt::Key_PageDown);
            down = bar->value();
            QTest::keyClick(&preview, Qt::Key_PageUp);
            up = bar->value();
        });
        QVERIFY(step > 100);
        // PageDown moves exactly one page step from the top, and PageUp returns to 0.
        QCOMPARE(down, step);
        QCOMPARE(up, 0);
    }

    // "PrintPage" on the second page of two writes that page alone to the PDF file.
    void printPageWritesThePageOnView()
    {
        addFleet(40);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("page.pdf"));
        SetPdfPathAsker([&](const QString &) { return pdf; });
        PrintReports *screen = openScreen();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QStringList onView;
        // The outer timer runs at page 1 and moves on; the inner one runs at page 2, prints it
        // alone, then ends the run.
        QTimer::singleShot(0, this, [&] {
            QTimer::singleShot(0, this, [&] {
                onView = pageTexts();
                button("PrintPage")->trigger();
                button("Next")->trigger();
            });
            button("Next")->trigger();
        });
        screen->cmdPreview->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Page saved in ") + pdf + QLatin1Char('.')});
        QVERIFY(onView.contains(QStringLiteral("Page 2")));
        const QString text = ReportFixture::pdfText(pdf);
        // One form feed: the PDF holds only page 2, without page 1's header or first employee.
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
        QVERIFY(text.contains(QLatin1String("Page 2")));
        QVERIFY(text.contains(QLatin1String("EMPLOYEE 39")));
        QVERIFY(text.contains(QLatin1String("224,000")));
        QVERIFY(!text.contains(QLatin1String("Page 1")));
        QVERIFY(!text.contains(QLatin1String("EMPLOYEE 00")));
    }

    // Exit while a preview is on view stores the main window's own size, not the size
    // it was grown to for the page.
    void exitDuringAPreviewStoresTheWindowsOwnSize()
    {
        ScriptedPrompts prompts;
        int grownHeight = 0;
        previewOnePage(
            [&](Preview &) {
                waitForLayout();
                grownHeight = f.window->height();
                // Exit throws ProgramEnded out of the action's trigger; the test catches it here,
                // while the page is still waiting.
                QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.window->action(QStringLiteral("mnuFileExit"))->trigger());
            },
            [&] {
                // The window is set to 280 high before the preview, so the grown height during the
                // preview differs from the size that must be stored.
                f.window->resize(f.window->width(), 280);
                waitForLayout();
            });
        QVERIFY(prompts.ended);
        QVERIFY(grownHeight > 280);
        // MainHeight is stored in twips, converted from the window's own 280 pixels, not from the
        // grown height.
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainHeight")),
                 QString::number(qRound(PixelsToTwips(280, f.window.get()))));
    }

    void closeBoxOfTheMainWindowIsRefusedDuringAPreview()
    {
        addFleet(1);
        PrintReports *screen = openScreen();
        bool refused = false;
        QTimer::singleShot(0, this, [&] {
            // close() returns false while the preview waits, and "Next" then lets the run end
            // normally.
            refused = !f.window->close();
            button("Next")->trigger();
        });
        screen->cmdPreview->click();
        QVERIFY(refused);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
