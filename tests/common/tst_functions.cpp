/*
 * Checks the value conversions (CCurX, CIntX, CLngX, CB2Chk, RoundCur, IsNumeric, IsValidCur), the
 * named formatters and NumberPicture on many kinds of Value input, mostly through data-driven
 * rows. Settings and program state are set up once, and init pins the default locale to US English
 * before every test so the French Canadian test cannot leak into others. Some out-of-range results
 * are clamped or capped silently. Others are not thrown to the caller: the function shows the user
 * error form titled "Functions.<name>" and returns a fallback, so those tests queue an OK answer.
 * Money results are compared as plain text.
 */
#include "Functions.h"
#include "NumberPicture.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

// Registers Value with the meta-type system so it can be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(Value)

namespace {

using Formatter = std::function<QString(const Value &)>;

// Lets data rows name a formatter by string. The static map is built on the first call, and
// looping over it covers every formatter in key order.
const QMap<QString, Formatter> &Formatters()
{
    static const QMap<QString, Formatter> formatters{
        {QStringLiteral("FormatDollars"), FormatDollars}, {QStringLiteral("FormatCur"), FormatCur},
        {QStringLiteral("FormatCur4"), FormatCur4},       {QStringLiteral("FormatInt"), FormatInt},
        {QStringLiteral("FormatLong"), FormatLong},
    };
    return formatters;
}

// Compares amounts as text: raw 12345678 reads back as "1234.5678", so a raw unit is one
// ten-thousandth, and trailing zeros are dropped ("1234.5", "0").
QString Money(const Currency &amount)
{
    return amount.toPlainString();
}

// The user error form's closing paragraph; appended to "Overflow (6)", it gives the whole expected
// text of an overflow box.
const QString ClosingLine = QStringLiteral("\n\nSelect OK to continue, Cancel to exit Tolvane (2001).");

} // namespace

// Money, whole-number conversions and the number formatters, on a pinned
// United States locale unless a test sets another.
class TestFunctions : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    // Runs once before all tests, so every test shares this settings folder and program state.
    void initTestCase()
    {
        SetSettingsFolder(m_settings.path());
        InitProgramState();
    }

    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Anything not numeric (null, empty text, letters, a date) gives 0. Text is rounded to four
    // decimals half to even: "2.00005" becomes 2.0000 and "2.00015" becomes 2.0002. Amounts at or
    // above 100000000000000 are capped to it, and true converts to -1.
    void ccurx_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << Value() << "0";
        QTest::newRow("empty text") << Value("") << "0";
        QTest::newRow("letters") << Value("abc") << "0";
        QTest::newRow("a date") << Value(QDate(2001, 1, 15)) << "0";
        QTest::newRow("thousands") << Value("1,234.56") << "1234.56";
        QTest::newRow("parentheses") << Value("(12)") << "-12";
        QTest::newRow("blanks, currency symbol") << Value("  $1,234.50 ") << "1234.5";
        QTest::newRow("trailing minus") << Value("1234.5-") << "-1234.5";
        QTest::newRow("leading plus") << Value("+7") << "7";
        QTest::newRow("exponent") << Value("1.5E3") << "1500";
        QTest::newRow("text half goes to even") << Value("2.00005") << "2";
        QTest::newRow("text half goes up to even") << Value("2.00015") << "2.0002";
        QTest::newRow("negative text half") << Value("-2.00005") << "-2";
        QTest::newRow("text keeps all digits") << Value("123456789012.3456") << "123456789012.3456";
        QTest::newRow("10^15 capped") << Value(1e15) << "100000000000000";
        QTest::newRow("10^15 as text capped") << Value("1000000000000000") << "100000000000000";
        QTest::newRow("just above the cap") << Value("100000000000000.0001") << "100000000000000";
        QTest::newRow("huge exponent capped") << Value("1e999999") << "100000000000000";
        QTest::newRow("yes is -1") << Value(true) << "-1";
        QTest::newRow("16-bit integer") << Value(std::int16_t(-5)) << "-5";
        QTest::newRow("money unchanged") << Value(Currency::fromRaw(12345678)) << "1234.5678";
        QTest::newRow("double") << Value(0.07) << "0.07";
    }
    // No answers are queued: none of these rows is expected to show an error box.
    void ccurx()
    {
        QFETCH(Value, value);
        QFETCH(QString, expected);
        ScriptedPrompts prompts;
        QCOMPARE(Money(CCurX(value)), expected);
    }

    // Unlike the top, the bottom of the money range is not capped. A value this far below zero
    // shows an Overflow (6) box titled Functions.CCurX, and CCurX returns 0.
    void ccurxBelowTheMoneyRangeEndsInTheErrorTail_data()
    {
        QTest::addColumn<Value>("value");
        QTest::newRow("double") << Value(-1e15);
        QTest::newRow("text") << Value("-1,000,000,000,000,000");
        QTest::newRow("exponent") << Value("-1e999999");
    }
    void ccurxBelowTheMoneyRangeEndsInTheErrorTail()
    {
        QFETCH(Value, value);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QCOMPARE(Money(CCurX(value)), QStringLiteral("0"));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.first().title, QStringLiteral("Functions.CCurX"));
        QCOMPARE(prompts.shown.first().text, QStringLiteral("Overflow (6)") + ClosingLine);
    }

    // CIntX clamps to -32768..32767 and CLngX to the 32-bit range, both rounding half to even: 2.5
    // gives 2 and 3.5 gives 4. "32767.5" rounds to 32768, so CLngX keeps it while CIntX clamps it
    // to 32767. Raw 5000 is 0.5, which rounds to 0.
    void wholeNumbers_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<int>("integer");
        QTest::addColumn<int>("longInteger");
        QTest::newRow("40000") << Value(40000) << 32767 << 40000;
        QTest::newRow("-40000") << Value(-40000) << -32768 << -40000;
        QTest::newRow("2.5 to even") << Value(2.5) << 2 << 2;
        QTest::newRow("3.5 to even") << Value(3.5) << 4 << 4;
        QTest::newRow("-2.5 to even") << Value(-2.5) << -2 << -2;
        QTest::newRow("just above 16 bits") << Value("32767.5") << 32767 << 32768;
        QTest::newRow("3,000,000,000") << Value("3,000,000,000") << 32767 << 2147483647;
        // Written as a long long cast to int because the literal 2147483648 does not fit an int
        // before the minus applies.
        QTest::newRow("-3e9") << Value(-3e9) << -32768 << int(-2147483648LL);
        QTest::newRow("money half") << Value(Currency::fromRaw(5000)) << 0 << 0;
        QTest::newRow("yes") << Value(true) << -1 << -1;
        QTest::newRow("null") << Value() << 0 << 0;
        QTest::newRow("letters") << Value("12abc") << 0 << 0;
    }
    void wholeNumbers()
    {
        QFETCH(Value, value);
        QFETCH(int, integer);
        QFETCH(int, longInteger);
        ScriptedPrompts prompts;
        QCOMPARE(int(CIntX(value)), integer);
        QCOMPARE(int(CLngX(value)), longInteger);
    }

    // Only true or -1 checks the box; 1 counts as unchecked, and so does null.
    void checkBoxState_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<Qt::CheckState>("expected");
        QTest::newRow("stored yes") << Value(true) << Qt::Checked;
        QTest::newRow("stored no") << Value(false) << Qt::Unchecked;
        QTest::newRow("-1") << Value(-1) << Qt::Checked;
        QTest::newRow("1 is not yes") << Value(1) << Qt::Unchecked;
        QTest::newRow("null") << Value() << Qt::Unchecked;
    }
    void checkBoxState()
    {
        QFETCH(Value, value);
        QFETCH(Qt::CheckState, expected);
        QCOMPARE(CB2Chk(value), expected);
    }

    // RoundCur rounds to cents. "1,000.005" is exactly half a cent and goes to the even 1000.00,
    // printed "1000".
    void roundCur_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.234") << Value(1.234) << "1.23";
        QTest::newRow("1.236") << Value(1.236) << "1.24";
        QTest::newRow("-1.236") << Value(-1.236) << "-1.24";
        QTest::newRow("text") << Value("1,000.005") << "1000";
        QTest::newRow("letters") << Value("abc") << "0";
        QTest::newRow("null") << Value() << "0";
    }
    void roundCur()
    {
        QFETCH(Value, value);
        QFETCH(QString, expected);
        QCOMPARE(Money(RoundCur(value)), expected);
    }

    // FormatDollars rounds to whole dollars half to even and puts negatives in parentheses. -0.4
    // rounds to zero and prints "0", not "(0)", and its own "(1,234)" output reads back unchanged.
    // Raw -12345678901 is -1234567.8901, which prints as (1,234,568). FormatInt uses a minus sign,
    // while FormatLong uses parentheses.
    void formatters_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("expected");
        const QString dollars = QStringLiteral("FormatDollars");
        QTest::newRow("dollars 1234.5 to even") << dollars << Value(1234.5) << "1,234";
        QTest::newRow("dollars 1235.5 to even") << dollars << Value(1235.5) << "1,236";
        QTest::newRow("dollars -1234") << dollars << Value(-1234) << "(1,234)";
        QTest::newRow("dollars 0.5") << dollars << Value(0.5) << "0";
        QTest::newRow("dollars 1.5") << dollars << Value(1.5) << "2";
        QTest::newRow("dollars -2.5") << dollars << Value(-2.5) << "(2)";
        QTest::newRow("dollars -0.4 is plain zero") << dollars << Value(-0.4) << "0";
        QTest::newRow("dollars null") << dollars << Value() << "0";
        QTest::newRow("dollars letters") << dollars << Value("abc") << "0";
        QTest::newRow("dollars own text reads back") << dollars << Value("(1,234)") << "(1,234)";
        QTest::newRow("dollars capped") << dollars << Value(1e15) << "100,000,000,000,000";
        QTest::newRow("dollars money") << dollars << Value(Currency::fromRaw(-12345678901)) << "(1,234,568)";
        const QString cents = QStringLiteral("FormatCur");
        QTest::newRow("cur 1234.5") << cents << Value(1234.5) << "1,234.50";
        QTest::newRow("cur -0.126") << cents << Value(-0.126) << "(0.13)";
        QTest::newRow("cur zero") << cents << Value(0) << "0.00";
        QTest::newRow("cur text with thousands stays as typed") << cents << Value("1,234.50") << "1,234.50";
        QTest::newRow("cur months") << cents << Value(0.6667) << "0.67";
        const QString four = QStringLiteral("FormatCur4");
        QTest::newRow("cur4 0.07") << four << Value(0.07) << "0.0700";
        QTest::newRow("cur4 no further rounding") << four << Value("-1234.56789") << "(1,234.5679)";
        QTest::newRow("cur4 null") << four << Value() << "0.0000";
        const QString integer = QStringLiteral("FormatInt");
        QTest::newRow("int 12345") << integer << Value(12345) << "12,345";
        QTest::newRow("int -5 minus sign") << integer << Value(-5) << "-5";
        QTest::newRow("int -1234 minus sign") << integer << Value("-1234") << "-1,234";
        QTest::newRow("int 2.5 to even") << integer << Value(2.5) << "2";
        QTest::newRow("int letters") << integer << Value("x") << "0";
        const QString longs = QStringLiteral("FormatLong");
        QTest::newRow("long -1234567") << longs << Value(-1234567) << "(1,234,567)";
        QTest::newRow("long max") << longs << Value(2147483647) << "2,147,483,647";
        QTest::newRow("long zero") << longs << Value(0) << "0";
        QTest::newRow("long null") << longs << Value() << "0";
    }
    // value() on an unknown name would return an empty std::function, and calling that throws
    // std::bad_function_call; every row names a map key.
    void formatters()
    {
        QFETCH(QString, formatter);
        QFETCH(Value, value);
        QFETCH(QString, expected);
        ScriptedPrompts prompts;
        QCOMPARE(Formatters().value(formatter)(value), expected);
    }

    // These inputs fall outside the 16-bit or 32-bit range after rounding: 32767.5 becomes 32768.
    // Unlike CIntX and CLngX, the formatter returns an empty string and shows an Overflow box
    // titled "Functions.<formatter>" with OK/Cancel.
    void overflowingFormatEndsInTheErrorTail_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<Value>("value");
        QTest::newRow("FormatInt 40000") << "FormatInt" << Value(40000);
        QTest::newRow("FormatInt 32767.5 rounds out") << "FormatInt" << Value(32767.5);
        QTest::newRow("FormatInt text") << "FormatInt" << Value("-40,000");
        QTest::newRow("FormatLong 3,000,000,000") << "FormatLong" << Value(3e9);
        QTest::newRow("FormatLong text") << "FormatLong" << Value("3,000,000,000");
    }
    void overflowingFormatEndsInTheErrorTail()
    {
        QFETCH(QString, formatter);
        QFETCH(Value, value);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QCOMPARE(Formatters().value(formatter)(value), QString());
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.first().title, QStringLiteral("Functions.") + formatter);
        QCOMPARE(prompts.shown.first().text, QStringLiteral("Overflow (6)") + ClosingLine);
        QCOMPARE(prompts.shown.first().buttons, MsgButtons::OKCancel);
    }

    // Under French (Canada) the decimal mark is a comma. Text typed with a point is still read as
    // a decimal, but "1,234.5" now has two decimal marks, is not numeric, and prints "0".
    // FormatLong keeps its parentheses and only takes the local group separator.
    void decimalCommaSystem_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("expected");
        // The thousands separator is whatever the locale writes (a no-break space);
        // "_" stands for it here.
        QTest::newRow("dollars typed with a point") << "FormatDollars" << Value("1234.5") << "1_234";
        QTest::newRow("cur typed with a point") << "FormatCur" << Value("1234.5") << "1_234,50";
        QTest::newRow("cur typed with a comma and a blank") << "FormatCur" << Value("1 234,5") << "1_234,50";
        QTest::newRow("cur negative") << "FormatCur" << Value("-0.126") << "(0,13)";
        QTest::newRow("cur4 typed with a point") << "FormatCur4" << Value("0.07") << "0,0700";
        QTest::newRow("cur4 a number") << "FormatCur4" << Value(0.07) << "0,0700";
        QTest::newRow("a point thousands separator is no longer one") << "FormatDollars" << Value("1,234.5") << "0";
        QTest::newRow("long keeps its picture") << "FormatLong" << Value(-1234567) << "(1_234_567)";
    }
    void decimalCommaSystem()
    {
        QFETCH(QString, formatter);
        QFETCH(Value, value);
        QFETCH(QString, expected);
        const QLocale canadianFrench(QLocale::French, QLocale::Canada);
        // setDefault stays in force after this test returns; init restores US English before the
        // next one.
        QLocale::setDefault(canadianFrench);
        QCOMPARE(Formatters().value(formatter)(value),
                 QString(expected).replace(QLatin1Char('_'), canadianFrench.groupSeparator()));
    }

    // The sign may lead or trail, but only once. A "$" may follow the sign or sit inside
    // parentheses, and parentheses cannot also hold a minus. Thousands separators are only
    // accepted before the decimal point, and "€", "nan" and "inf" are rejected.
    void numericText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("blanks around") << " 12 " << true;
        QTest::newRow("trailing plus") << "12+" << true;
        QTest::newRow("currency symbol after sign") << "-$5" << true;
        QTest::newRow("parentheses with symbol") << "($1,234.50)" << true;
        QTest::newRow("exponent with sign") << "2.5e-3" << true;
        QTest::newRow("only a fraction") << ".5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("sign only") << "-" << false;
        QTest::newRow("two signs") << "-5-" << false;
        QTest::newRow("sign inside parentheses") << "(-5)" << false;
        QTest::newRow("unclosed parenthesis") << "(5" << false;
        QTest::newRow("two decimal points") << "1.2.3" << false;
        QTest::newRow("separator in the decimals") << "1.234,5" << false;
        QTest::newRow("exponent without digits") << "1e" << false;
        QTest::newRow("other currency") << "5€" << false;
        QTest::newRow("not a number word") << "nan" << false;
        QTest::newRow("infinity word") << "inf" << false;
    }
    void numericText()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(IsNumeric(Value(text)), numeric);
    }

    // Units are raw ten-thousandths. Sections split by ';' serve positive, negative and zero, and
    // a single section prints negatives with "-". Rounding here is half away from zero: 1250 units
    // is 0.125, giving 0.13, unlike the half-even conversions. The most negative qint64 must still
    // format without overflow.
    void picture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single section negative") << "##,##0" << qint64(-12340000) << "-1,234";
        QTest::newRow("no grouping") << "#0" << qint64(12345670000) << "1234567";
        QTest::newRow("decimals padded") << "0.00" << qint64(10000) << "1.00";
        QTest::newRow("half away from zero") << "0.00" << qint64(1250) << "0.13";
        QTest::newRow("negative half away from zero") << "0.00" << qint64(-1250) << "-0.13";
        QTest::newRow("optional decimals") << "0.##" << qint64(15000) << "1.5";
        QTest::newRow("literal text") << "$#,##0 CAD" << qint64(12345670000) << "$1,234,567 CAD";
        QTest::newRow("zero section") << "0;(0);nil" << qint64(0) << "nil";
        QTest::newRow("most negative money")
            << "#,##0.0000;(#,##0.0000)" << std::numeric_limits<qint64>::min() << "(922,337,203,685,477.5808)";
    }
    void picture()
    {
        QFETCH(QString, picture);
        QFETCH(qint64, units);
        QFETCH(QString, expected);
        QCOMPARE(NumberPicture(picture).format(Currency::fromRaw(units)), expected);
    }

    // A four-section picture gives "0" from formatNull, while a one-section picture gives an empty
    // string for null. Zero takes the third section "#0".
    void pictureOfWholeNumbersAndNull()
    {
        const NumberPicture longs(u"#,###,###,##0;(#,###,###,##0);#0;#0");
        QCOMPARE(longs.format(std::int64_t(-2147483648LL)), QStringLiteral("(2,147,483,648)"));
        QCOMPARE(longs.format(std::int64_t(0)), QStringLiteral("0"));
        QCOMPARE(longs.formatNull(), QStringLiteral("0"));
        QCOMPARE(NumberPicture(u"##,##0").formatNull(), QString());
    }

    // The accepted range is -999,999,999.99 to 999,999,999.99, with letters converting to 0, which
    // is inside it. 1e20 is first capped to 100000000000000, which is still outside the range. A
    // rejection beeps four times and shows an "Invalid Entry" box with only OK.
    void isValidCur_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("top of the range") << Value("999,999,999.99") << true;
        QTest::newRow("bottom of the range") << Value(-999999999.99) << true;
        QTest::newRow("a cent above") << Value("1,000,000,000.00") << false;
        QTest::newRow("a cent below") << Value("(1,000,000,000)") << false;
        QTest::newRow("letters count as 0") << Value("abc") << true;
        QTest::newRow("capped amount") << Value(1e20) << false;
    }
    void isValidCur()
    {
        QFETCH(Value, value);
        QFETCH(bool, valid);
        ScriptedPrompts prompts;
        if (!valid)
            prompts.answer(MsgAnswer::OK);
        QCOMPARE(IsValidCur(value), valid);
        QCOMPARE(prompts.beeps, valid ? 0 : 4);
        QCOMPARE(prompts.shown.size(), valid ? 0 : 1);
        if (!valid) {
            const MessageRequest &box = prompts.shown.first();
            QCOMPARE(box.text, QStringLiteral("Value must be in the range -999,999,999.99 to 999,999,999.99"));
            QCOMPARE(box.title, QStringLiteral("Invalid Entry"));
            QCOMPARE(box.icon, MsgIcon::Exclamation);
            QCOMPARE(box.buttons, MsgButtons::OK);
        }
    }

    // -1e300 makes CCurX show its own overflow box and return 0. Zero is in range, so IsValidCur
    // accepts it with no beep and no "Invalid Entry" box.
    void amountBelowTheMoneyRangeIsReportedByCCurXAndAccepted()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QVERIFY(IsValidCur(Value(-1e300)));
        QCOMPARE(prompts.shown.first().title, QStringLiteral("Functions.CCurX"));
        QCOMPARE(prompts.beeps, 0);
    }

    // Very long or malformed text must still convert. One hundred thousand nines are capped at
    // 100000000000000 and clamped to each integer maximum. "0.555…" rounds to 0.5556 for money and
    // to 1 for the whole-number conversions.
    void badInputNeverBreaksAConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("money");
        QTest::addColumn<int>("integer");
        QTest::addColumn<int>("longInteger");
        QTest::newRow("100,000 nines") << QString(100000, QLatin1Char('9')) << "100000000000000" << 32767 << 2147483647;
        QTest::newRow("100,000 letters") << QString(100000, QLatin1Char('x')) << "0" << 0 << 0;
        QTest::newRow("100,000 separators") << QString(100000, QLatin1Char(',')) << "0" << 0 << 0;
        QTest::newRow("long fraction") << QStringLiteral("0.") + QString(100000, QLatin1Char('5')) << "0.5556" << 1 << 1;
        QTest::newRow("tiny exponent") << "1e-999999999" << "0" << 0 << 0;
        QTest::newRow("control characters") << QStringLiteral("1\u00002") << "0" << 0 << 0;
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << "0" << 0 << 0;
        QTest::newRow("parentheses only") << "(((" << "0" << 0 << 0;
        QTest::newRow("symbols") << "$-+()" << "0" << 0 << 0;
    }
    void badInputNeverBreaksAConversion()
    {
        QFETCH(QString, text);
        QFETCH(QString, money);
        QFETCH(int, integer);
        QFETCH(int, longInteger);
        ScriptedPrompts prompts;
        // Ten OK answers queued ahead, so that any overflow box raised by the calls below can be
        // dismissed.
        for (int i = 0; i < 10; ++i)
            prompts.answer(MsgAnswer::OK);
        const Value value(text);
        QCOMPARE(Money(CCurX(value)), money);
        QCOMPARE(int(CIntX(value)), integer);
        QCOMPARE(int(CLngX(value)), longInteger);
        QCOMPARE(CB2Chk(value), Qt::Unchecked);
        // Results are discarded on purpose; the test only cares that these calls return and which
        // boxes they raise.
        for (const Formatter &format : Formatters())
            format(value);
        RoundCur(value);
        IsValidCur(value);
        // Only overflows may reach the error tail.
        for (const MessageRequest &box : prompts.shown)
            QVERIFY2(box.text.startsWith(QStringLiteral("Overflow (6)")) || box.title == QStringLiteral("Invalid Entry"),
                     qPrintable(box.title + QLatin1Char(' ') + box.text));
    }
};

// Builds a main without a GUI application that runs initTestCase once, then each test slot with
// init before it.
QTEST_GUILESS_MAIN(TestFunctions)
#include "tst_functions.moc"
