#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "WindowFunctions.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

class TestWindowHelpers : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;

private slots:
    void initTestCase() { SetSettingsFolder(m_settings.path()); }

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
        QTest::newRow("short company screen heightened") << 0.0 << 0.0 << 7000.0 << 500.0 << 1000.0 << 1000.0
                                                         << 0.0 << 0.0 << 7000.0 << 1000.0;
        QTest::newRow("left beyond the screen") << 20000.0 << 500.0 << 6300.0 << 4000.0 << 0.0 << 0.0
                                                << 0.0 << 500.0 << 6300.0 << 4000.0;
        QTest::newRow("right edge off the left side") << -5000.0 << 500.0 << 4000.0 << 4000.0 << 0.0 << 0.0
                                                      << 0.0 << 500.0 << 4000.0 << 4000.0;
        QTest::newRow("partly off the left keeps its place") << -3000.0 << 500.0 << 7000.0 << 4000.0 << 0.0 << 0.0
                                                             << -3000.0 << 500.0 << 7000.0 << 4000.0;
        QTest::newRow("right edge just 100 twips in") << -3900.0 << 500.0 << 4000.0 << 4000.0 << 0.0 << 0.0
                                                      << -3900.0 << 500.0 << 4000.0 << 4000.0;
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
        const TwipsRect r = FixedPosition({left, top, width, height}, 15360, 11520, minHeight, minWidth);
        QTEST(r.left, "expectedLeft");
        QTEST(r.top, "expectedTop");
        QTEST(r.width, "expectedWidth");
        QTEST(r.height, "expectedHeight");
    }

    void restoreAppliesStoredTwipsAndMinimums()
    {
        QWidget window;
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("TestLeft"), QStringLiteral("1500"));
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("TestTop"), QStringLiteral("not a number"));
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("TestWidth"), QStringLiteral("3000"));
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

        int code = 13;
        MyKeyPress(&window, code);
        QCOMPARE(code, 0);
        QVERIFY(second->hasFocus());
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
        QCOMPARE(enterOnButton, 13); // left alone, so the button's own Enter handling presses it
        QTest::keyClick(button, Qt::Key_Return);
        QVERIFY(clicked);
    }

    void isLoadedAndSetFocusToFindWindowsByName()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("Company"));
        QVERIFY(IsLoaded(QStringLiteral("company")));
        QVERIFY(!IsLoaded(QStringLiteral("Vehicle")));
        QVERIFY(SetFocusTo(QStringLiteral("COMPANY")));
        QVERIFY(window.isVisible());
        window.showMinimized();
        QVERIFY(SetFocusTo(QStringLiteral("Company")));
        QVERIFY(!window.isMinimized());
        QVERIFY(!SetFocusTo(QStringLiteral("Vehicle")));
    }

    void selectedTextSelectsAll()
    {
        QLineEdit box(QStringLiteral("Acme Leasing"));
        SelectedText(&box);
        QCOMPARE(box.selectedText(), QStringLiteral("Acme Leasing"));
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "tst_window_helpers.moc"
