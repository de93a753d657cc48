/*
 * Checks the window helpers against fixed numbers and live widgets: FixedPosition's clamping and
 * minimum sizes in twips, PlaceBeside's choice of a free spot in pixels, stored and first-time
 * placement through RestoreScreenPosition and RestoreWindowPosition, the Enter-key handling of
 * EnterKeyFilter and MyKeyPress, and finding windows by object name. Every stored position goes to
 * a temporary settings folder that initTestCase sets before any test runs, so SaveSetting calls in
 * one test can be read back by the restore calls that follow.
 */
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "WindowFunctions.h"
#include "WindowPlacement.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// The temporary folder lives as long as the test object, so settings saved by one slot are still
// there for later slots.
class TestWindowHelpers : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;

private slots:
    void initTestCase() { SetSettingsFolder(m_settings.path()); }

    // Each row gives a rectangle, a minimum height and a minimum width, in that argument order,
    // and the rectangle FixedPosition must return.
    void fixedPosition_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("minHeight");
        QTest::addColumn<double>("minWidth");
        QTest::addColumn<double>("expectedLeft");
        QTest::addColumn<double>("expectedTop");
        QTest::addColumn<double>("expectedWidth");
        QTest::addColumn<double>("expectedHeight");
        // Screen 15360 x 11520 twips throughout.
        QTest::newRow("narrow main window widened") << 1000.0 << 1000.0 << 3000.0 << 4000.0 << 4000.0 << 6300.0
                                                    << 1000.0 << 1000.0 << 6300.0 << 4000.0;
        // The 500 height is below the 1000 minimum height, so it becomes 1000 while the 7000
        // width, above its minimum, stays.
        QTest::newRow("short company screen heightened") << 0.0 << 0.0 << 7000.0 << 500.0 << 1000.0 << 1000.0
                                                         << 0.0 << 0.0 << 7000.0 << 1000.0;
        QTest::newRow("left beyond the screen") << 20000.0 << 500.0 << 6300.0 << 4000.0 << 0.0 << 0.0
                                                << 0.0 << 500.0 << 6300.0 << 4000.0;
        // The right edge at -5000 + 4000 = -1000 is still off screen, so left goes to 0.
        QTest::newRow("right edge off the left side") << -5000.0 << 500.0 << 4000.0 << 4000.0 << 0.0 << 0.0
                                                      << 0.0 << 500.0 << 4000.0 << 4000.0;
        QTest::newRow("partly off the left comes in")
            << -3000.0 << 500.0 << 7000.0 << 4000.0 << 0.0 << 0.0 << 0.0 << 500.0 << 7000.0 << 4000.0;
        // The right edge at 12000 + 6300 = 18300 passes 15360, so left moves to 15360 - 6300 =
        // 9060.
        QTest::newRow("partly off the right comes in")
            << 12000.0 << 500.0 << 6300.0 << 4000.0 << 0.0 << 0.0 << 9060.0 << 500.0 << 6300.0 << 4000.0;
        // The bottom at 10000 + 4000 = 14000 passes 11520, so top moves to 11520 - 4000 = 7520.
        QTest::newRow("partly below comes up")
            << 500.0 << 10000.0 << 6300.0 << 4000.0 << 0.0 << 0.0 << 500.0 << 7520.0 << 6300.0 << 4000.0;
        // A size larger than the screen is cut to the screen and placed at its corner, even with
        // minimums set.
        QTest::newRow("500000 wide and high fills the screen")
            << 1000.0 << 1000.0 << 500000.0 << 500000.0 << 4000.0 << 6300.0 << 0.0 << 0.0 << 15360.0 << 11520.0;
        QTest::newRow("1e30 anywhere fills the screen")
            << -1e30 << 1e30 << 1e30 << 1e30 << 1000.0 << 1000.0 << 0.0 << 0.0 << 15360.0 << 11520.0;
        // Here the expected top is 0, not the 11520 - 4000 = 7520 that the partly-below row
        // expects.
        QTest::newRow("top below the screen") << 500.0 << 11500.0 << 4000.0 << 4000.0 << 0.0 << 0.0
                                              << 500.0 << 0.0 << 4000.0 << 4000.0;
        QTest::newRow("bottom above the screen") << 500.0 << -4000.0 << 4000.0 << 3950.0 << 0.0 << 0.0
                                                 << 500.0 << 0.0 << 4000.0 << 3950.0;
    }
    void fixedPosition()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, minHeight);
        QFETCH(double, minWidth);
        // The screen rectangle is 15360 x 11520 twips, which is 1024 x 768 pixels at 1440 twips
        // per inch and 96 dots per inch.
        const TwipsRect r = FixedPosition({left, top, width, height}, {0, 0, 15360, 11520}, minHeight, minWidth);
        QTEST(r.left, "expectedLeft");
        QTEST(r.top, "expectedTop");
        QTEST(r.width, "expectedWidth");
        QTEST(r.height, "expectedHeight");
    }

    // A screen opened for the first time beside the main window, on a 1280 x 1024 screen
    // with the main window at its default place (frames included, pixels).
    void placeBeside_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QPoint>("expected");
        // The company and employee rectangles are where earlier rows place those screens, so each
        // row builds on the previous one.
        const QRect main(67, 67, 422, 291);
        const QRect company(489, 67, 469, 343);
        const QRect employee(489, 410, 489, 463);
        // The main window's right edge is 67 + 422 = 489, and 489 + 469 = 958 fits within 1280.
        QTest::newRow("first: right of the main window")
            << QSize(469, 343) << main << QList<QRect>{} << QPoint(489, 67);
        // Right of the company screen would end at 958 + 489 = 1447, past 1280, so it goes under
        // it at 67 + 343 = 410.
        QTest::newRow("second: no room right of the first, so below it")
            << QSize(489, 463) << main << QList<QRect>{company} << QPoint(489, 410);
        // The main window's bottom is 67 + 291 = 358.
        QTest::newRow("third: below the main window, at the screen's left edge")
            << QSize(435, 483) << main << QList<QRect>{company, employee} << QPoint(0, 358);
        // The expected 48 is twice the 24 passed as PlaceBeside's last argument.
        QTest::newRow("no room beside a full-screen main window: cascaded")
            << QSize(600, 500) << QRect(0, 0, 1280, 1024) << QList<QRect>{company} << QPoint(48, 48);
        // A window as large as the screen can only sit at 0, 0.
        QTest::newRow("cascade kept inside the screen")
            << QSize(1280, 1024) << QRect(1000, 900, 280, 124) << QList<QRect>{} << QPoint(0, 0);
    }
    void placeBeside()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, anchor);
        QFETCH(QList<QRect>, others);
        QTEST(PlaceBeside(size, anchor, others, QRect(0, 0, 1280, 1024), 24), "expected");
    }

    // Two screens opened for the first time, with no position stored: each goes beside
    // the main window, whole on the screen, and neither covers the main window or the
    // other screen.
    void screensOpenedFirstGoBesideTheMainWindow()
    {
        QWidget main;
        main.setObjectName(QStringLiteral("MainScrn"));
        main.move(10, 10);
        main.resize(200, 150);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The size is converted from pixels to twips at 1440 twips per inch, so both screens are
        // the main window's size.
        const TwipsRect size{0, 0, 200 * 1440 / main.screen()->logicalDotsPerInchX(),
                             150 * 1440 / main.screen()->logicalDotsPerInchX()};
        QWidget first;
        RestoreScreenPosition(&first, QStringLiteral("FirstScreen"), size, 1000, 1000);
        first.show();
        QWidget second;
        RestoreScreenPosition(&second, QStringLiteral("SecondScreen"), size, 1000, 1000);
        second.show();
        // Only the available area is used, so frames must not run under a taskbar or panel.
        const QRect area = main.screen()->availableGeometry();
        for (const QWidget *screen : {&first, &second})
            QVERIFY(area.contains(screen->frameGeometry()));
        QVERIFY(!first.frameGeometry().intersects(main.frameGeometry()));
        QVERIFY(!second.frameGeometry().intersects(main.frameGeometry()));
        QVERIFY(!second.frameGeometry().intersects(first.frameGeometry()));

        // Once a position is stored, it is the one used.
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("ThirdScreenLeft"),
                    QStringLiteral("15"));
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("ThirdScreenTop"),
                    QStringLiteral("30"));
        QWidget third;
        RestoreScreenPosition(&third, QStringLiteral("ThirdScreen"), size, 1000, 1000);
        QCOMPARE(third.pos(), QPoint(TwipsToPixels(15, &third), TwipsToPixels(30, &third)));
    }

    void restoreAppliesStoredTwipsAndMinimums()
    {
        QWidget window;
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("TestLeft"), QStringLiteral("1500"));
        // A stored text that is no number makes the default top of 750 twips apply.
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("TestTop"), QStringLiteral("not a number"));
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("TestWidth"), QStringLiteral("3000"));
        // The last two arguments are the minimum height and width, so the stored width of 3000
        // rises to 6300; at 96 dpi, 1500 twips gives 100 pixels.
        RestoreWindowPosition(&window, QStringLiteral("Test"), {0, 750, 7000, 4800}, 1000, 6300);
        const double dpi = window.screen()->logicalDotsPerInchX();
        QCOMPARE(window.x(), qRound(1500 * dpi / 1440));
        QCOMPARE(window.y(), qRound(750 * dpi / 1440)); // the default, since the stored text is not a number
        QCOMPARE(window.width(), qRound(6300 * dpi / 1440));
        QCOMPARE(window.height(), qRound(4800 * dpi / 1440));
    }

    void enterMovesToNextControlButPressesAFocusedButton()
    {
        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *second = new QLineEdit(&window);
        auto *button = new QPushButton(QStringLiteral("Go"), &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        new EnterKeyFilter(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return first->hasFocus(); }));

        // 13 is the Enter key code; MyKeyPress takes the key by reference and sets it to 0 once it
        // has moved the focus.
        int code = 13;
        MyKeyPress(&window, code);
        QCOMPARE(code, 0);
        QVERIFY(second->hasFocus());
        // A real Return key through the event filter also moves the focus, here from the last box
        // to the button.
        QTest::keyClick(second, Qt::Key_Return);
        QVERIFY(button->hasFocus());
        second->setFocus();

        int letter = 'a';
        MyKeyPress(&window, letter);
        QCOMPARE(letter, int('a'));
        QVERIFY(second->hasFocus());

        bool clicked = false;
        connect(button, &QPushButton::clicked, [&] { clicked = true; });
        button->setFocus();
        int enterOnButton = 13;
        MyKeyPress(&window, enterOnButton);
        // After the real key, the button was pressed, which shows that the filter does not swallow
        // Enter on a button.
        QCOMPARE(enterOnButton, 13); // left alone, so the button's own Enter handling presses it
        QTest::keyClick(button, Qt::Key_Return);
        QVERIFY(clicked);
    }

    void isLoadedAndSetFocusToFindWindowsByName()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("Company"));
        // The name is matched without regard to case, and the window need not be shown to be
        // found.
        QVERIFY(IsLoaded(QStringLiteral("company")));
        QVERIFY(!IsLoaded(QStringLiteral("Vehicle")));
        QVERIFY(SetFocusTo(QStringLiteral("COMPANY")));
        QVERIFY(window.isVisible());
        // Minimizing shows that SetFocusTo also brings a minimized window back.
        window.showMinimized();
        QVERIFY(SetFocusTo(QStringLiteral("Company")));
        QVERIFY(!window.isMinimized());
        QVERIFY(!SetFocusTo(QStringLiteral("Vehicle")));
    }

    void selectedTextSelectsAll()
    {
        QLineEdit box(QStringLiteral("Acme Leasing"));
        // Nothing is selected after construction, so the full text being selected comes from
        // SelectedText.
        SelectedText(&box);
        QCOMPARE(box.selectedText(), QStringLiteral("Acme Leasing"));
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "tst_window_helpers.moc"
