/*
 * Tests where the main window opens and how large it is, read from stored settings in twips: sizes
 * below the minimum, positions off the screen, text that is not a number, and sizes too large for
 * the screen. It also tests what closing stores and ends, and that the employee label shows a name
 * in full. Each case gets a new temporary folder in init, used both as the settings folder and as
 * TOLVANE_HOME. cleanup closes the database and removes the folder. Px turns stored twips into the
 * pixels the window should have.
 */
#include "DbHooks.h"
#include "DbState.h"
#include "MainScrn.h"
#include "OpenDatabase.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class TestMainScrn : public QObject {
    Q_OBJECT
    // A fresh, empty store and program folder for each case, removed after it.
    std::unique_ptr<QTemporaryDir> m_home;

    // Twips are 1/1440 inch, so at 96 dpi 1000 twips is 1000*96/1440 = 66.67, rounded to 67 px.
    // The horizontal DPI is used for heights and tops too.
    static int Px(double twips, const QWidget &w) { return qRound(twips * w.screen()->logicalDotsPerInchX() / 1440); }
    // Writes under the "Settings" section of ApplicationTitle, where the window's MainLeft,
    // MainTop, MainWidth and MainHeight are kept.
    static void Store(const char *key, const QString &value)
    {
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QLatin1String(key), value);
    }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        SetSettingsFolder(m_home->path());
        qputenv("TOLVANE_HOME", m_home->path().toUtf8());
        InitProgramState();
    }
    void cleanup()
    {
        CloseAppDatabase();
        m_home.reset();
    }

    // The defaults are 1000,1000 and 6300x4000 twips; at 96 dpi that is 67,67 and 420x267 px.
    void opensAtDefaultsWithAnEmptyStore()
    {
        MainScrn window;
        QCOMPARE(window.x(), Px(1000, window));
        QCOMPARE(window.y(), Px(1000, window));
        QCOMPARE(window.width(), Px(6300, window));
        QCOMPARE(window.height(), Px(4000, window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tolvane"));
    }

    // A width or height below 6300x4000 gets the default size but keeps its position. A left edge
    // past either screen side goes to 0, and a top edge below the screen goes to 0. Text, nan, inf
    // and values such as 1e300 that are past single-precision range fall back to all four
    // defaults.
    void storedPositions_data()
    {
        QTest::addColumn<QStringList>("stored"); // left, top, width, height
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("kept") << QStringList{"1500", "900", "8000", "5000"} << QList<double>{1500, 900, 8000, 5000};
        QTest::newRow("too small") << QStringList{"1500", "900", "3000", "2000"} << QList<double>{1500, 900, 6300, 4000};
        QTest::newRow("off to the right") << QStringList{"90000", "900", "8000", "5000"} << QList<double>{0, 900, 8000, 5000};
        QTest::newRow("off to the left") << QStringList{"-9000", "900", "8000", "5000"} << QList<double>{0, 900, 8000, 5000};
        QTest::newRow("below the screen") << QStringList{"1500", "90000", "8000", "5000"} << QList<double>{1500, 0, 8000, 5000};
        QTest::newRow("not numbers") << QStringList{"x", "", "wide", "1e"} << QList<double>{1000, 1000, 6300, 4000};
        QTest::newRow("nan and inf") << QStringList{"nan", "inf", "-inf", "nan"}
                                     << QList<double>{1000, 1000, 6300, 4000};
        QTest::newRow("beyond single precision")
            << QStringList{"1e300", "-1e300", "1e300", "1e300"} << QList<double>{1000, 1000, 6300, 4000};
    }
    void storedPositions()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<double>, expected);
        Store("MainLeft", stored[0]);
        Store("MainTop", stored[1]);
        Store("MainWidth", stored[2]);
        Store("MainHeight", stored[3]);
        MainScrn window;
        QCOMPARE(window.x(), Px(expected[0], window));
        QCOMPARE(window.y(), Px(expected[1], window));
        QCOMPARE(window.width(), Px(expected[2], window));
        QCOMPARE(window.height(), Px(expected[3], window));
    }

    // A size typed as 500000 instead of 5000, or any far too large, is cut to the
    // screen's available area, and the whole window stays on it.
    void aWindowLargerThanTheScreenIsCutToIt_data()
    {
        QTest::addColumn<QStringList>("stored"); // left, top, width, height
        QTest::newRow("500000 wide and high") << QStringList{"1000", "1000", "500000", "500000"};
        QTest::newRow("1e30 wide and high") << QStringList{"1000", "1000", "1e30", "1e30"};
        QTest::newRow("far off, far too large") << QStringList{"-1e30", "1e30", "1e30", "1e30"};
    }
    // frameGeometry includes the title bar and borders, so the whole frame must fit inside the
    // available area. The failure message gives the position and size the window got.
    void aWindowLargerThanTheScreenIsCutToIt()
    {
        QFETCH(QStringList, stored);
        Store("MainLeft", stored[0]);
        Store("MainTop", stored[1]);
        Store("MainWidth", stored[2]);
        Store("MainHeight", stored[3]);
        MainScrn window;
        const QRect area = window.screen()->availableGeometry();
        QVERIFY2(area.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(window.x())
                                                                       .arg(window.y())
                                                                       .arg(window.width())
                                                                       .arg(window.height())));
    }

    // When this year's database could not be opened, closing leaves the company
    // remembered from the last run for the next start.
    void aFailedOpenKeepsTheRememberedCompany()
    {
        // Company 7 is remembered first. A file with that name is then filled with comma-separated
        // text rather than a database, so opening it shows one message titled "TlvW.OpenDatabase".
        // Unload ends the program by throwing ProgramEnded, and the remembered number must still
        // be "7".
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"), QStringLiteral("7"));
        QFile file(m_home->filePath(QStringLiteral("Tlv2001.mdb")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Name,City\nAcme,Regina\n").repeated(300));
        file.close();
        MainScrn window;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        OpenDatabase();
        QCOMPARE(prompts.texts().size(), 1);
        QCOMPARE(prompts.shown.first().title, QStringLiteral("TlvW.OpenDatabase"));
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, window.Unload());
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number")),
                 QStringLiteral("7"));
    }

    // At 96 dpi one pixel is 15 twips, so rounding may move the stored values by up to 15 from the
    // requested 2000 and 9000. The -1 default makes a missing key fail the check. A window built
    // afterwards must open at the same x and width.
    void closingStoresThePositionAndEndsTheProgram()
    {
        MainScrn window;
        window.show();
        window.move(Px(2000, window), Px(1500, window));
        window.resize(Px(9000, window), Px(6000, window));
        ScriptedPrompts prompts;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, window.Unload());
        const double left = GetSettingNumber(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainLeft"), -1);
        const double width = GetSettingNumber(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainWidth"), -1);
        QVERIFY(qAbs(left - 2000) <= 15);
        QVERIFY(qAbs(width - 9000) <= 15);
        MainScrn reopened;
        QCOMPARE(reopened.x(), window.x());
        QCOMPARE(reopened.width(), window.width());
    }

    // A minimised window must not overwrite the stored MainLeft of 1234. The case is skipped where
    // showMinimized leaves the window unminimised.
    void aMinimisedWindowKeepsItsStoredPosition()
    {
        Store("MainLeft", QStringLiteral("1234"));
        MainScrn window;
        window.showMinimized();
        if (!window.isMinimized())
            QSKIP("This platform cannot minimise windows");
        window.SaveOnUnload();
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainLeft")), QStringLiteral("1234"));
    }

    // The current employee's name shows whole in the top bar.
    void theEmployeeNameShowsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "Bob Salesman";
        QTest::newRow("longer") << "Margaret Salesperson";
        QTest::newRow("the field's 30 characters") << "Marie-Genevieve Tremblay-Ouell";
    }
    // The window is shown and exposed so that layout has run. QTRY_VERIFY2 retries because the
    // label may widen only after events are processed. The 30-character row is the field's full
    // length, and the employee count label must stay visible beside it.
    void theEmployeeNameShowsWhole()
    {
        QFETCH(QString, name);
        MainScrn window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dbHooks().onEmployeeName(name, QStringLiteral(" 12 employees "));
        QCOMPARE(window.lblEmployee->text(), name);
        QTRY_VERIFY2(window.lblEmployee->contentsRect().width() >=
                         window.lblEmployee->fontMetrics().horizontalAdvance(name),
                     qPrintable(QStringLiteral("%1 of %2 pixels")
                                    .arg(window.lblEmployee->contentsRect().width())
                                    .arg(window.lblEmployee->fontMetrics().horizontalAdvance(name))));
        QVERIFY(window.lblNumEmployees->isVisible());
    }
};

QTEST_MAIN(TestMainScrn)
#include "tst_mainscrn.moc"
