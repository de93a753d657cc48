/*
 * Tests the standby-charge formulas, each alone through data-driven rows: days available in the
 * current and next year, months from days, the rate by cost type, the reduction for low personal
 * use, the gross charge and the net charge after reimbursements. A chained test then feeds one
 * formula's result into the next. An overflow test shows that an overflow raises a message box and
 * gives zero. Settings point at a temporary folder, and the locale is fixed to US English once for
 * the whole run.
 */
#include "DaysAvailable.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "StandbyCharge.h"

#include <QTemporaryDir>
#include <QtTest>

// Registers Value with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Value)

namespace {

QString Exact(float value)
{
    // Nine significant digits tell every float apart, so equal strings mean equal values, with no
    // fuzzy float tolerance.
    return QString::number(double(value), 'g', 9);
}

} // namespace

class TestStandbyCharge : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

  private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetSettingsFolder(m_settings.path());
        InitProgramState();
    }

    // The rows take 2001 as the current year and 2002 as the next, counting both end dates. 1 to
    // 31 July 2001 gives 31 and a single day gives 1. From 1 July 2001 with no return gives 184,
    // then 365 next year. From 1 June 2002 gives 214 next year only. A start in 2003, or a return
    // before the start, gives 0. A missing, NoDate, non-date text or numeric value counts as
    // unset, so such rows cover both years in full. The texts 7/1/01 and 31-Jul-2001 parse as 1
    // and 31 July.
    void daysAvailable_data()
    {
        QTest::addColumn<Value>("available");
        QTest::addColumn<Value>("returned");
        QTest::addColumn<int>("daysCur");
        QTest::addColumn<int>("daysNext");
        const Value none;
        QTest::newRow("available since 2000, not returned") << Value(QDate(2000, 3, 15)) << none << 365 << 365;
        QTest::newRow("returned NoDate") << Value(QDate(2000, 3, 15)) << Value(NoDate()) << 365 << 365;
        QTest::newRow("both absent") << none << none << 365 << 365;
        QTest::newRow("July 2001") << Value(QDate(2001, 7, 1)) << Value(QDate(2001, 7, 31)) << 31 << 0;
        QTest::newRow("returned 31 Dec 2000") << Value(QDate(2000, 3, 15)) << Value(QDate(2000, 12, 31)) << 0 << 0;
        QTest::newRow("returned 31 Dec 2001") << Value(QDate(2001, 1, 1)) << Value(QDate(2001, 12, 31)) << 365 << 0;
        QTest::newRow("one day") << Value(QDate(2001, 12, 31)) << Value(QDate(2001, 12, 31)) << 1 << 0;
        QTest::newRow("from 1 July 2001 on") << Value(QDate(2001, 7, 1)) << none << 184 << 365;
        QTest::newRow("returned before available") << Value(QDate(2001, 7, 2)) << Value(QDate(2001, 7, 1)) << 0 << 0;
        QTest::newRow("available 2002") << Value(QDate(2002, 6, 1)) << none << 0 << 214;
        QTest::newRow("available 2003") << Value(QDate(2003, 1, 1)) << none << 0 << 0;
        QTest::newRow("dates as text") << Value("7/1/01") << Value("31-Jul-2001") << 31 << 0;
        QTest::newRow("text that is no date") << Value("soon") << Value("later") << 365 << 365;
        QTest::newRow("a number is no date") << Value(37073) << none << 365 << 365;
    }
    void daysAvailable()
    {
        QFETCH(Value, available);
        QFETCH(Value, returned);
        QFETCH(int, daysCur);
        QFETCH(int, daysNext);
        QCOMPARE(int(DaysAvailCur(available, returned)), daysCur);
        QCOMPARE(int(DaysAvailNext(available, returned)), daysNext);
    }

    // Under 30 days the result is days over 30 to two decimals, so 10 gives 0.33. From 30 days on
    // it is whole months, so 31 days (1.03) gives 1 and 346 days (11.53) gives 12.
    void months_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<float>("months");
        QTest::newRow("0") << 0 << 0.0f;
        QTest::newRow("10 days, two decimals") << 10 << 0.33f;
        QTest::newRow("15") << 15 << 0.5f;
        QTest::newRow("20") << 20 << 0.67f;
        QTest::newRow("30") << 30 << 1.0f;
        QTest::newRow("31 whole months beyond 30 days") << 31 << 1.0f;
        QTest::newRow("44") << 44 << 1.0f;
        // An exact half of a 30-day period is taken down; anything above it up.
        QTest::newRow("45 exactly 1.5: down") << 45 << 1.0f;
        QTest::newRow("46") << 46 << 2.0f;
        QTest::newRow("74") << 74 << 2.0f;
        QTest::newRow("75 exactly 2.5: down") << 75 << 2.0f;
        QTest::newRow("76") << 76 << 3.0f;
        QTest::newRow("105 exactly 3.5: down") << 105 << 3.0f;
        QTest::newRow("135 exactly 4.5: down") << 135 << 4.0f;
        QTest::newRow("165 exactly 5.5: down") << 165 << 5.0f;
        QTest::newRow("225 exactly 7.5: down") << 225 << 7.0f;
        QTest::newRow("285 exactly 9.5: down") << 285 << 9.0f;
        QTest::newRow("344") << 344 << 11.0f;
        QTest::newRow("345 exactly 11.5: down") << 345 << 11.0f;
        QTest::newRow("346") << 346 << 12.0f;
        QTest::newRow("365") << 365 << 12.0f;
    }
    void months()
    {
        QFETCH(int, days);
        QFETCH(float, months);
        QCOMPARE(Exact(SBCMonths(std::int16_t(days))), Exact(months));
    }

    // The cost-type letter matches in either case. C gives 0.02, M and P both give 0.6667, and a
    // salesperson gets 0.015 whatever the type.
    void rate_data()
    {
        QTest::addColumn<QString>("costType");
        QTest::addColumn<bool>("salesperson");
        QTest::addColumn<QString>("rate");
        QTest::newRow("owned") << "C" << false << "0.02";
        QTest::newRow("owned, lower case") << "c" << false << "0.02";
        QTest::newRow("leased monthly") << "M" << false << "0.6667";
        QTest::newRow("leased period") << "P" << false << "0.6667";
        QTest::newRow("salesperson owned") << "C" << true << "0.015";
        QTest::newRow("salesperson leased") << "M" << true << "0.015";
    }
    void rate()
    {
        QFETCH(QString, costType);
        QFETCH(bool, salesperson);
        QFETCH(QString, rate);
        QCOMPARE(SBCRate(costType, salesperson).toPlainString(), rate);
    }

    // The divisor is 1,000 km per month: 365 days is 12 months, so 12000, and 20 days is 0.67
    // months, so 670. The reduction applies when the business share is at least 0.9 and personal
    // km stay below the divisor. The dividend is then the personal km, and the factor their ratio
    // to four decimals: 2000 / 12000 = 0.1667. A share of 0.89997, or personal km equal to the
    // divisor, gives factor 1 and dividend 0. No personal km gives factor 0.
    void reduction_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("totalKm");
        QTest::addColumn<int>("personalKm");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("dividend");
        QTest::newRow("personal use too high") << 365 << 30000 << 20000 << "1"
                                               << "12000"
                                               << "0";
        QTest::newRow("2,000 personal of 30,000") << 365 << 30000 << 2000 << "0.1667"
                                                  << "12000"
                                                  << "2000";
        QTest::newRow("business share exactly 0.9") << 365 << 30000 << 3000 << "0.25"
                                                    << "12000"
                                                    << "3000";
        QTest::newRow("business share just under 0.9") << 365 << 30000 << 3001 << "1"
                                                       << "12000"
                                                       << "0";
        QTest::newRow("just under 1,000 km a month") << 365 << 120000 << 11999 << "0.9999"
                                                     << "12000"
                                                     << "11999";
        QTest::newRow("1,000 km a month") << 365 << 120000 << 12000 << "1"
                                          << "12000"
                                          << "0";
        QTest::newRow("1,000 km a month in single precision") << 20 << 10000 << 670 << "1"
                                                              << "670"
                                                              << "0";
        QTest::newRow("just under that") << 20 << 10000 << 669 << "0.9985"
                                         << "670"
                                         << "669";
        QTest::newRow("never driven") << 365 << 0 << 0 << "0"
                                      << "12000"
                                      << "0";
        QTest::newRow("not available") << 0 << 30000 << 2000 << "1"
                                       << "0"
                                       << "0";
        // 45 days are one period: the divisor 1,000 and 900 km a month reduce the charge.
        QTest::newRow("exactly half a period over") << 45 << 9000 << 900 << "0.9"
                                                    << "1000"
                                                    << "900";
        QTest::newRow("no personal km") << 365 << 30000 << 0 << "0"
                                        << "12000"
                                        << "0";
    }
    void reduction()
    {
        QFETCH(int, days);
        QFETCH(int, totalKm);
        QFETCH(int, personalKm);
        QFETCH(QString, factor);
        QFETCH(QString, divisor);
        QFETCH(QString, dividend);
        const std::int16_t d = std::int16_t(days);
        QCOMPARE(SBCRednRate(d, totalKm, personalKm).toPlainString(), factor);
        QCOMPARE(SBCRednDivisor(d, totalKm, personalKm).toPlainString(), divisor);
        QCOMPARE(SBCRednDividend(d, totalKm, personalKm).toPlainString(), dividend);
    }

    // Type C is cost × rate × months × factor: 30000 × 0.02 × 12 = 7200, and × 0.1667 gives
    // 1200.24, so 1200. M takes exactly two thirds, so 1500 × 12 × 2/3 = 12000, not 12000.6. P
    // charges two thirds of the cost whatever the months. Results are whole dollars, with a half
    // going to the even dollar: 601.5 gives 602 and 600.5 gives 600.
    void grossCharge_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<float>("rate");
        QTest::addColumn<float>("factor");
        QTest::addColumn<float>("months");
        QTest::addColumn<QString>("costType");
        QTest::addColumn<QString>("charge");
        QTest::newRow("owned, full personal use") << 30000.0 << 0.02f << 1.0f << 12.0f << "C"
                                                  << "7200";
        QTest::newRow("owned, factor 0.1667") << 30000.0 << 0.02f << 0.1667f << 12.0f << "C"
                                              << "1200";
        QTest::newRow("owned, factor 0.25") << 30000.0 << 0.02f << 0.25f << 12.0f << "C"
                                            << "1800";
        QTest::newRow("leased monthly 500") << 500.0 << 0.6667f << 1.0f << 12.0f << "M"
                                            << "4000";
        QTest::newRow("leased monthly, lower case") << 500.0 << 0.6667f << 1.0f << 12.0f << "m"
                                                    << "4000";
        QTest::newRow("leased monthly 1,500 at exactly two thirds") << 1500.0 << 0.6667f << 1.0f << 12.0f << "M"
                                                                    << "12000";
        QTest::newRow("leased period 6,000, 12 months") << 6000.0 << 0.6667f << 1.0f << 12.0f << "P"
                                                        << "4000";
        QTest::newRow("leased period 6,000, 3 months") << 6000.0 << 0.6667f << 1.0f << 3.0f << "P"
                                                       << "4000";
        QTest::newRow("leased period, no days") << 6000.0 << 0.6667f << 1.0f << 0.0f << "p"
                                                << "4000";
        QTest::newRow("salesperson, average cost 25,000") << 25000.0 << 0.015f << 1.0f << 12.0f << "C"
                                                          << "4500";
        QTest::newRow("never driven") << 30000.0 << 0.02f << 0.0f << 12.0f << "C"
                                      << "0";
        QTest::newRow("no days") << 30000.0 << 0.02f << 1.0f << 0.0f << "C"
                                 << "0";
        QTest::newRow("half dollar taken after four decimals") << 30075.0 << 0.02f << 1.0f << 1.0f << "C"
                                                               << "602";
        QTest::newRow("half dollar down to even") << 30025.0 << 0.02f << 1.0f << 1.0f << "C"
                                                  << "600";
        QTest::newRow("part month") << 30000.0 << 0.02f << 1.0f << 0.67f << "C"
                                    << "402";
    }
    void grossCharge()
    {
        QFETCH(double, cost);
        QFETCH(float, rate);
        QFETCH(float, factor);
        QFETCH(float, months);
        QFETCH(QString, costType);
        QFETCH(QString, charge);
        QCOMPARE(SBCCalc1(Currency::fromDouble(cost), rate, factor, months, costType).toPlainString(), charge);
    }

    // The employee screen feeds the formulas from one another, the rate and factor in single precision.
    void chainedFromDaysAndKilometres()
    {
        // Months 12, rate 0.02 and factor 0.1667 are each narrowed to float; 30000 × 0.02 × 0.1667
        // × 12 = 1200.24 must still come to 1200.
        const float months = SBCMonths(365);
        const float rate = float(SBCRate(QStringLiteral("C"), false).toDouble());
        const float factor = float(SBCRednRate(365, 30000, 2000).toDouble());
        QCOMPARE(SBCCalc1(Currency::fromInt(30000), rate, factor, months, QStringLiteral("C")),
                 Currency::fromInt(1200));
    }

    // The net is gross minus reimbursements in whole dollars, a half going to the even dollar, so
    // 749.50 and 750.50 both give 750; any difference at or below zero, even -0.50, gives 0.
    void netCharge_data()
    {
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("reimbursements");
        QTest::addColumn<QString>("net");
        QTest::newRow("749.50 rounds to even 750") << 1000.0 << 250.50 << "750";
        QTest::newRow("750.50 rounds to even 750") << 1001.0 << 250.50 << "750";
        QTest::newRow("751.50 rounds to even 752") << 1002.0 << 250.50 << "752";
        QTest::newRow("no reimbursements") << 7200.0 << 0.0 << "7200";
        QTest::newRow("reimbursements equal") << 1000.0 << 1000.0 << "0";
        QTest::newRow("reimbursements exceed") << 1000.0 << 1200.0 << "0";
        QTest::newRow("difference of -0.50 rounds to 0") << 1000.0 << 1000.5 << "0";
    }
    void netCharge()
    {
        QFETCH(double, gross);
        QFETCH(double, reimbursements);
        QFETCH(QString, net);
        QCOMPARE(SBCCalc2(Currency::fromDouble(gross), Currency::fromDouble(reimbursements)).toPlainString(), net);
    }

    // The largest raw amount overflows the product in SBCCalc1 and the subtraction of -1 in
    // SBCCalc2. Each call shows one box titled after its function, answered by one queued OK, and
    // returns a zero Currency.
    void overflowIsReportedAndGivesZero()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        prompts.answer(MsgAnswer::OK);
        const Currency huge = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
        QCOMPARE(SBCCalc1(huge, 0.5f, 1.0f, 12.0f, QStringLiteral("C")), Currency());
        QCOMPARE(SBCCalc2(huge, Currency::fromInt(-1)), Currency());
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown.at(0).title, QStringLiteral("TlvW.SBCCalc1"));
        QCOMPARE(prompts.shown.at(1).title, QStringLiteral("TlvW.SBCCalc2"));
        QCOMPARE(prompts.shown.at(0).text,
                 QStringLiteral("Overflow (6)\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
    }
};

// Runs without a GUI application; the moc include is there because TestStandbyCharge is a Q_OBJECT
// declared in this source file.
QTEST_GUILESS_MAIN(TestStandbyCharge)
#include "tst_standbycharge.moc"
