/*
 * Tests the operating cost functions: the per-km rate in force, the gross benefit with its
 * optional figure, the net benefit after reimbursements, the test that cancels the benefit, and
 * the overflow report. The rates are globals that some tests overwrite, so init() calls
 * SetConstants before every test to put them back. Most results are compared as the plain-string
 * form of Currency.
 */
#include "OperatingCost.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The expected optional figure in every row where no optional amount applies: optional not asked
// for, a personal share of half or more, or no total km.
const QString NotAvailable = QStringLiteral("10000000000");

} // namespace

class TestOperatingCost : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        // Fixes the default locale, so the results do not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetSettingsFolder(m_settings.path());
        InitProgramState();
    }

    // Runs before each test, so rates changed by rateInForce or planningYearUsesItsOwnRates do not
    // carry into the next test.
    void init() { SetConstants(); }

    void rateInForce_data()
    {
        QTest::addColumn<bool>("salesperson");
        QTest::addColumn<bool>("currentYear");
        QTest::addColumn<QString>("rate");
        QTest::newRow("2001 standard") << false << true << "0.21";
        QTest::newRow("2001 salesperson") << true << true << "0.18";
        QTest::newRow("2002 standard") << false << false << "0.17";
        QTest::newRow("2002 salesperson, taken from single precision") << true << false << "0.1235";
    }
    void rateInForce()
    {
        QFETCH(bool, salesperson);
        QFETCH(bool, currentYear);
        QFETCH(QString, rate);
        // Checked before the rates are overwritten: the standard rate for the current year is
        // 0.16, and the salesperson rate for the planning year is 0.13.
        QCOMPARE(OpCostRate(false, true).toPlainString(), QStringLiteral("0.16"));
        QCOMPARE(OpCostRate(true, false).toPlainString(), QStringLiteral("0.13"));
        KmRateThisYear = 0.21f;
        KmRateThisYearSman = 0.18f;
        KmRateNextYear = 0.17f;
        // The expected 0.1235 follows from the single-precision value of 0.12345f; rounding the
        // decimal 0.12345 half to even would give 0.1234.
        KmRateNextYearSman = 0.12345f;
        QCOMPARE(OpCostRate(salesperson, currentYear).toPlainString(), rate);
    }

    void grossBenefit_data()
    {
        QTest::addColumn<bool>("salesperson");
        QTest::addColumn<int>("totalKm");
        QTest::addColumn<int>("personalKm");
        QTest::addColumn<bool>("useOptional");
        QTest::addColumn<double>("standbyCharge");
        QTest::addColumn<QString>("benefit");
        QTest::addColumn<QString>("optional");
        // 12,345 personal km at 0.16 is 1,975.20, shown as 1975; at the salesperson rate 0.13 it
        // is 1,604.85, shown as 1605.
        QTest::newRow("1,975.20 at 0.16") << false << 20000 << 12345 << false << 7200.0 << "1975" << NotAvailable;
        QTest::newRow("1,604.85 at 0.13") << true << 20000 << 12345 << false << 7200.0 << "1605" << NotAvailable;
        // The optional figure is half of 3,001, that is 1,500.50, rounded to the even 1500. The
        // benefit is the smaller of that and the per-km amount: here 1500 against 12,000 x 0.16 =
        // 1,920, and in the next row 4,000 x 0.16 = 640 against 1500.
        QTest::newRow("optional 1,500.50 to even 1,500") << false << 30000 << 12000 << true << 3001.0 << "1500"
                                                          << "1500";
        QTest::newRow("per-km amount smaller than optional") << false << 10000 << 4000 << true << 3001.0 << "640"
                                                              << "1500";
        QTest::newRow("optional not asked for") << false << 30000 << 12000 << false << 3001.0 << "1920"
                                                 << NotAvailable;
        // 14,999 of 30,000 km is under half, so the optional figure applies. At exactly half it
        // does not, and the benefit is 15,000 x 0.16 = 2,400.
        QTest::newRow("personal share just under half") << false << 30000 << 14999 << true << 3001.0 << "1500"
                                                         << "1500";
        QTest::newRow("personal share exactly half") << false << 30000 << 15000 << true << 3001.0 << "2400"
                                                      << NotAvailable;
        // 10,000,000 of 20,000,001 is under half in double precision but half in single precision,
        // so no optional figure applies and the benefit is 10,000,000 x 0.16 = 1,600,000.
        QTest::newRow("personal share half in single precision")
            << false << 20000001 << 10000000 << true << 3001.0 << "1600000" << NotAvailable;
        // With no total km, the 100 personal km still give 100 x 0.16 = 16, and no optional figure
        // applies. With no personal km the benefit is 0, while the optional figure stays 1500.
        QTest::newRow("no total km") << false << 0 << 100 << true << 3001.0 << "16" << NotAvailable;
        QTest::newRow("no personal km") << false << 30000 << 0 << true << 3001.0 << "0" << "1500";
    }
    void grossBenefit()
    {
        QFETCH(bool, salesperson);
        QFETCH(int, totalKm);
        QFETCH(int, personalKm);
        QFETCH(bool, useOptional);
        QFETCH(double, standbyCharge);
        QFETCH(QString, benefit);
        QFETCH(QString, optional);
        const Currency charge = Currency::fromDouble(standbyCharge);
        QCOMPARE(OpCostCalc1(salesperson, totalKm, personalKm, useOptional, charge, true).toPlainString(), benefit);
        QCOMPARE(OpCostCalc1Optional(salesperson, totalKm, personalKm, useOptional, charge).toPlainString(), optional);
    }

    void planningYearUsesItsOwnRates()
    {
        KmRateNextYear = 0.17f;
        KmRateNextYearSman = 0.14f;
        // With the last argument false the planning-year rates apply: 10,000 km x 0.17 = 1,700,
        // and 10,000 km x 0.14 = 1,400 for a salesperson. With it true the current-year rate 0.16
        // gives 1,600, whatever the planning rates are.
        QCOMPARE(OpCostCalc1(false, 20000, 10000, false, Currency(), false), Currency::fromInt(1700));
        QCOMPARE(OpCostCalc1(true, 20000, 10000, false, Currency(), false), Currency::fromInt(1400));
        QCOMPARE(OpCostCalc1(false, 20000, 10000, false, Currency(), true), Currency::fromInt(1600));
    }

    void netBenefit_data()
    {
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("reimbursements");
        QTest::addColumn<QString>("net");
        // The gross is rounded to whole dollars half to even before the reimbursements, cents
        // included, are subtracted, and the net does not go below 0. So 1,000.50 gives 1,000, and
        // 1,001.50 gives 1,002 less 0.25, that is 1,001.75.
        QTest::newRow("reimbursement cents stay") << 1000.0 << 250.50 << "749.5";
        QTest::newRow("gross rounded first, half to even down") << 1000.5 << 0.0 << "1000";
        QTest::newRow("gross rounded first, half to even up") << 1001.5 << 0.25 << "1001.75";
        QTest::newRow("reimbursements equal") << 1000.0 << 1000.0 << "0";
        QTest::newRow("reimbursements exceed") << 1000.0 << 1000.01 << "0";
    }
    void netBenefit()
    {
        QFETCH(double, gross);
        QFETCH(double, reimbursements);
        QFETCH(QString, net);
        QCOMPARE(OpCostCalc2(Currency::fromDouble(gross), Currency::fromDouble(reimbursements)).toPlainString(), net);
    }

    void benefitCancelled_data()
    {
        QTest::addColumn<int>("totalKm");
        QTest::addColumn<int>("personalKm");
        QTest::addColumn<double>("reimbursements");
        QTest::addColumn<double>("actualCost");
        QTest::addColumn<bool>("zero");
        // The benefit is cancelled when reimbursements reach the personal share of actual cost:
        // 5,000 / 20,000 x 4,000 = 1,000. So 1,000 and 1,000.01 cancel it, while 999.99 does not.
        QTest::newRow("share of cost exactly reimbursed") << 20000 << 5000 << 1000.0 << 4000.0 << true;
        QTest::newRow("a cent short") << 20000 << 5000 << 999.99 << 4000.0 << false;
        QTest::newRow("more than reimbursed") << 20000 << 5000 << 1000.01 << 4000.0 << true;
        // No total km, no reimbursements or no actual cost leaves the benefit in place. With no
        // personal km the share is 0, so the 1.00 reimbursed covers it.
        QTest::newRow("no total km") << 0 << 0 << 1000.0 << 4000.0 << false;
        QTest::newRow("no reimbursements") << 20000 << 0 << 0.0 << 4000.0 << false;
        QTest::newRow("no actual cost") << 20000 << 5000 << 1000.0 << 0.0 << false;
        QTest::newRow("no personal km") << 20000 << 0 << 1.0 << 4000.0 << true;
        // 1,000 / 2,000 x 1.14 is exactly the 0.57 reimbursed.
        QTest::newRow("half of 1.14 exactly reimbursed") << 2000 << 1000 << 0.57 << 1.14 << true;
    }
    void benefitCancelled()
    {
        QFETCH(int, totalKm);
        QFETCH(int, personalKm);
        QFETCH(double, reimbursements);
        QFETCH(double, actualCost);
        QFETCH(bool, zero);
        QCOMPARE(OpCostZero(totalKm, personalKm, Currency::fromDouble(reimbursements), Currency::fromDouble(actualCost)),
                 zero);
    }

    void overflowIsReportedAndGivesZero()
    {
        ScriptedPrompts prompts;
        // Answering OK makes the program continue after the message, so the function can return
        // its zero result.
        prompts.answer(MsgAnswer::OK);
        // Subtracting a reimbursement of -10,000 from this gross pushes the result out of
        // Currency's range. The result is an empty Currency, and exactly one message reports the
        // overflow.
        const Currency most = Currency::fromInt(922337203685000);
        QCOMPARE(OpCostCalc2(most, Currency::fromInt(-10000)), Currency());
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.first().title, QStringLiteral("TlvW.OpCostCalc2"));
        QCOMPARE(prompts.shown.first().text,
                 QStringLiteral("Overflow (6)\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
    }
};

QTEST_GUILESS_MAIN(TestOperatingCost)
#include "tst_operatingcost.moc"
