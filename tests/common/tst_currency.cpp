#include "Currency.h"
#include "Failure.h"

#include <QtTest>
#include <limits>

// Exact reading of money from its plain text form.
class TestCurrency : public QObject {
    Q_OBJECT

private slots:
    void fromPlainString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("negative zero") << "-0.0" << qint64(0);
        QTest::newRow("four decimals") << "1234.5678" << qint64(12345678);
        QTest::newRow("negative") << "-1234.5678" << qint64(-12345678);
        QTest::newRow("plus sign") << "+1" << qint64(10000);
        QTest::newRow("no whole part") << ".5" << qint64(5000);
        QTest::newRow("half to even, down") << "2.00005" << qint64(20000);
        QTest::newRow("half to even, up") << "2.00015" << qint64(20002);
        QTest::newRow("more than half") << "2.000050001" << qint64(20001);
        QTest::newRow("negative half") << "-2.00005" << qint64(-20000);
        QTest::newRow("exponent") << "1.5e3" << qint64(15000000);
        QTest::newRow("negative exponent half") << "25E-5" << qint64(2);
        QTest::newRow("half of the first unit") << "5e-5" << qint64(0);
        QTest::newRow("above half of the first unit") << "5.1e-5" << qint64(1);
        QTest::newRow("far below a unit") << "9e-6" << qint64(0);
        QTest::newRow("zero with a huge exponent") << "0e999999999" << qint64(0);
        QTest::newRow("leading zeros") << "000000000000000000000001" << qint64(10000);
        QTest::newRow("largest") << "922337203685477.5807" << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << "-922337203685477.5808" << std::numeric_limits<qint64>::min();
    }
    void fromPlainString()
    {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        QCOMPARE(Currency::fromPlainString(text).raw(), units);
    }

    void badTextFails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("one unit too many") << "922337203685477.5808" << RuntimeError::Overflow;
        QTest::newRow("rounding up past the top") << "922337203685477.58075" << RuntimeError::Overflow;
        QTest::newRow("below the bottom") << "-922337203685477.5809" << RuntimeError::Overflow;
        QTest::newRow("10^15") << "1e15" << RuntimeError::Overflow;
        QTest::newRow("huge exponent") << "1e999999999" << RuntimeError::Overflow;
        QTest::newRow("empty") << "" << RuntimeError::TypeMismatch;
        QTest::newRow("sign only") << "-" << RuntimeError::TypeMismatch;
        QTest::newRow("two points") << "1.2.3" << RuntimeError::TypeMismatch;
        QTest::newRow("exponent without digits") << "1e" << RuntimeError::TypeMismatch;
        QTest::newRow("blank inside") << "1 2" << RuntimeError::TypeMismatch;
        QTest::newRow("letters") << "abc" << RuntimeError::TypeMismatch;
    }
    void badTextFails()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        try {
            Currency::fromPlainString(text);
            QFAIL("no failure");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, number);
        }
    }

    void plainStringRoundTrip()
    {
        for (qint64 units : {qint64(0), qint64(1), qint64(-12345678), std::numeric_limits<qint64>::min(),
                             std::numeric_limits<qint64>::max()}) {
            const Currency amount = Currency::fromRaw(units);
            QCOMPARE(Currency::fromPlainString(amount.toPlainString()).raw(), units);
        }
    }

    // The double of an amount is the double nearest it, as if the amount had been typed
    // as a number. Compared as 17-digit texts, since QCOMPARE forgives a last-place step.
    void toDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("1.14") << "1.14" << 1.14;
        QTest::newRow("-1.14") << "-1.14" << -1.14;
        QTest::newRow("2.78") << "2.78" << 2.78;
        QTest::newRow("0.57") << "0.57" << 0.57;
        QTest::newRow("four decimals") << "28000.3507" << 28000.3507;
        QTest::newRow("just above 2^53 units") << "900719925474.0993" << 900719925474.0993;
        QTest::newRow("largest") << "922337203685477.5807" << 922337203685477.5807;
        QTest::newRow("smallest") << "-922337203685477.5808" << -922337203685477.5808;
    }
    void toDouble()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(QString::number(Currency::fromPlainString(text).toDouble(), 'g', 17),
                 QString::number(expected, 'g', 17));
    }

    void divisionByZeroFailsInsteadOfEndingTheProcess()
    {
        QCOMPARE(DivideHalfEven(25, 10), 2);
        QCOMPARE(DivideHalfEven(35, 10), 4);
        try {
            DivideHalfEven(12345, 0);
            QFAIL("a zero divisor must fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, 11);
        }
    }

    void roundingHalvesToEvenAndOverflowsAtTheLimit()
    {
        QCOMPARE(Currency::fromRaw(25000).roundedToDollars(), Currency::fromRaw(20000));
        QCOMPARE(Currency::fromRaw(35000).roundedToDollars(), Currency::fromRaw(40000));
        QCOMPARE(Currency::fromRaw(-25000).roundedToDollars(), Currency::fromRaw(-20000));
        QCOMPARE(Currency::fromRaw(12350).roundedToCents(), Currency::fromRaw(12400));
        QCOMPARE(Currency::fromRaw(12250).roundedToCents(), Currency::fromRaw(12200));
        const Currency top = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
        try {
            top.roundedToDollars();
            QFAIL("rounding past the 64-bit limit must fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, 6);
        }
    }
};

QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
