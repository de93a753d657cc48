/*
 * Tests the single status box through StatusBox and StatusBoxGaugeUpdate, reading
 * Status::instance() to see what each call left on screen. Going by these calls, StatusBox takes
 * visibility, text, whether Cancel shows, a title and whether the gauge shows. Each test hides the
 * box again with StatusBox(false), because the same instance carries over into the next test.
 */
#include "ScriptedPrompts.h"
#include "Status.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class TestStatus : public QObject {
    Q_OBJECT

private slots:
    void showsTextsAndControls()
    {
        StatusBox(true, QStringLiteral("Checking table Vehicle"), true, QStringLiteral("Database Repair"), true);
        Status &status = Status::instance();
        QVERIFY(status.isVisible());
        QCOMPARE(status.windowTitle(), QStringLiteral("Database Repair"));
        QCOMPARE(status.lblStatus->text(), QStringLiteral("Checking table Vehicle"));
        QVERIFY(status.cmdCancel->isVisible());
        QVERIFY(status.gauProgress->isVisible());

        // Only the text is given this time, and Cancel and the gauge hide and the title empties,
        // so each call resets what it leaves out instead of keeping the last call's options.
        StatusBox(true, QStringLiteral("Printing"));
        QVERIFY(!status.cmdCancel->isVisible());
        QVERIFY(!status.gauProgress->isVisible());
        QCOMPARE(status.windowTitle(), QString());
        StatusBox(false);
        QVERIFY(!status.isVisible());
    }

    void cancelSetsTheFlagAndHidingClearsIt()
    {
        StatusBox(true, QStringLiteral("Working"), true, QStringLiteral("Repair"));
        Status &status = Status::instance();
        QVERIFY(!status.cancelRequested());
        QTest::mouseClick(status.cmdCancel, Qt::LeftButton);
        QVERIFY(status.cancelRequested());
        QVERIFY(status.isVisible()); // Cancel stops nothing by itself
        StatusBox(false);
        // Hiding clears the flag, so the next task shown in the box does not start out cancelled.
        QVERIFY(!status.cancelRequested());
    }

    void closeBoxAndEscAreRefused()
    {
        StatusBox(true, QStringLiteral("Working"), true);
        Status &status = Status::instance();
        // close() returns false when the window refuses to close, and Escape must not hide it
        // either.
        QVERIFY(!status.close());
        QTest::keyClick(&status, Qt::Key_Escape);
        QVERIFY(status.isVisible());
        StatusBox(false);
    }

    void gaugeTakesNumbersAndTreatsOthersAsZero_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QVariant(40) << 40;
        QTest::newRow("numeric text") << QVariant(QStringLiteral("75")) << 75;
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("missing") << QVariant() << 0;
        QTest::newRow("above range") << QVariant(250) << 100;
    }
    void gaugeTakesNumbersAndTreatsOthersAsZero()
    {
        QFETCH(QVariant, value);
        StatusBox(true, QStringLiteral("Working"), false, QString(), true);
        // The gauge is set to 10 first, which shows that text and a missing value reset it to 0
        // instead of leaving 10; 250 is held at 100.
        StatusBoxGaugeUpdate(QVariant(10));
        StatusBoxGaugeUpdate(value);
        QTEST(Status::instance().gauProgress->value(), "expected");
        StatusBox(false);
    }
};

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
