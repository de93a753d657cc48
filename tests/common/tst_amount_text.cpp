#include "AmountText.h"
#include "Functions.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>

// Amounts as people type them, read exactly, under an English and a French-Canadian
// locale; and how an amount box shows and checks what was typed.
class TestAmountText : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

    static QLocale English() { return QLocale(QLocale::English, QLocale::UnitedStates); }
    static QLocale French() { return QLocale(QLocale::French, QLocale::Canada); }

  private slots:
    void initTestCase()
    {
        SetSettingsFolder(m_settings.path());
        InitProgramState();
    }

    void init() { QLocale::setDefault(English()); }

    void readsAmount_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        // The exact amount as plain text, or empty when the text is refused.
        QTest::addColumn<QString>("expected");

        const QLocale en = English();
        QTest::newRow("plain") << en << "1234.56" << "1234.56";
        QTest::newRow("thousands") << en << "1,234.56" << "1234.56";
        QTest::newRow("dollar sign") << en << "$1,234.56" << "1234.56";
        QTest::newRow("blanks around") << en << " 1234 " << "1234";
        QTest::newRow("millions with cents, exactly") << en << "1,234,567.89" << "1234567.89";
        QTest::newRow("the largest box amount") << en << "999,999,999.99" << "999999999.99";
        QTest::newRow("one decimal") << en << "1,500.5" << "1500.5";
        QTest::newRow("cents only") << en << ".75" << "0.75";
        QTest::newRow("point without cents") << en << "1500." << "1500";
        QTest::newRow("minus") << en << "-500" << "-500";
        QTest::newRow("minus before dollar") << en << "-$1,234.56" << "-1234.56";
        QTest::newRow("parentheses") << en << "(1,234.56)" << "-1234.56";
        QTest::newRow("dollar after") << en << "1234.56 $" << "1234.56";
        QTest::newRow("14 digits") << en << "99999999999999" << "99999999999999";

        QTest::newRow("empty") << en << "" << "";
        QTest::newRow("blank") << en << "   " << "";
        QTest::newRow("letters") << en << "abc" << "";
        QTest::newRow("digits and letters") << en << "12a" << "";
        QTest::newRow("misplaced thousands") << en << "1,23,4" << "";
        QTest::newRow("short last group") << en << "1,2345" << "";
        QTest::newRow("comma as decimals") << en << "1234,56" << "";
        QTest::newRow("two points") << en << "12.3.4" << "";
        QTest::newRow("European writing") << en << "1.234,56" << "";
        QTest::newRow("three decimals") << en << "12.345" << "";
        QTest::newRow("space between thousands") << en << "1 234" << "";
        QTest::newRow("two signs") << en << "--5" << "";
        QTest::newRow("sign inside parentheses") << en << "(-5)" << "";
        QTest::newRow("two dollar signs") << en << "$$5" << "";
        QTest::newRow("only a sign") << en << "-" << "";
        QTest::newRow("exponent") << en << "1e3" << "";
        QTest::newRow("15 digits") << en << "999999999999999" << "";

        const QLocale fr = French();
        QTest::newRow("fr: blank between thousands") << fr << "1 234,56" << "1234.56";
        QTest::newRow("fr: no-break space") << fr << QStringLiteral("1\u00a0234,56") << "1234.56";
        QTest::newRow("fr: narrow no-break space") << fr << QStringLiteral("1\u202f234\u202f567,89") << "1234567.89";
        QTest::newRow("fr: comma") << fr << "1234,56" << "1234.56";
        QTest::newRow("fr: point") << fr << "1234.56" << "1234.56";
        QTest::newRow("fr: dollar after") << fr << "1 234,56 $" << "1234.56";
        QTest::newRow("fr: English thousands") << fr << "1,234.56" << "";
        QTest::newRow("fr: misplaced blank") << fr << "12 34,5" << "";
    }

    void readsAmount()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<Currency> amount = ReadAmount(text, locale);
        if (expected.isEmpty()) {
            QVERIFY2(!amount, qPrintable(QStringLiteral("read as ") + (amount ? amount->toPlainString() : QString())));
        } else {
            QVERIFY(amount);
            QCOMPARE(amount->toPlainString(), expected);
            QCOMPARE(*amount, Currency::fromPlainString(expected));
        }
    }

    void amountKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("unsignedBox");
        QTest::addColumn<bool>("signedBox");
        QTest::newRow("digit") << "7" << true << true;
        QTest::newRow("comma") << "," << true << true;
        QTest::newRow("point") << "." << true << true;
        QTest::newRow("dollar") << "$" << true << true;
        QTest::newRow("blank") << " " << true << true;
        QTest::newRow("minus") << "-" << false << true;
        QTest::newRow("parenthesis") << "(" << false << true;
        QTest::newRow("letter") << "a" << false << false;
        QTest::newRow("plus") << "+" << false << false;
    }

    void amountKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, unsignedBox);
        QFETCH(bool, signedBox);
        QCOMPARE(IsAmountKey(key.at(0), false), unsignedBox);
        QCOMPARE(IsAmountKey(key.at(0), true), signedBox);
    }

    void boxShowsTheAmountItHolds_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole dollars") << English() << Value(Currency::fromInt(25000)) << "25,000";
        QTest::newRow("cents kept") << English() << Value(Currency::fromPlainString(u"1234567.89")) << "1,234,567.89";
        QTest::newRow("largest amount, not rounded up")
            << English() << Value(Currency::fromPlainString(u"999999999.99")) << "999,999,999.99";
        QTest::newRow("negative with cents") << English() << Value(Currency::fromPlainString(u"-0.5")) << "(0.50)";
        QTest::newRow("stored plain text") << English() << Value("1500.5") << "1,500.50";
        QTest::newRow("beyond cents, rounded") << English() << Value(Currency::fromPlainString(u"12.3456")) << "12.35";
        QTest::newRow("null") << English() << Value() << "0";
        QTest::newRow("fr: cents") << French() << Value("1234,5") << QStringLiteral("1\u00a0234,50");
    }

    void boxShowsTheAmountItHolds()
    {
        QFETCH(QLocale, locale);
        QFETCH(Value, value);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        QString text = FormatAmount(value);
        // Whichever blank the locale's data writes between thousands.
        text.replace(QChar(0x202f), QChar(0x00a0));
        QCOMPARE(text, shown);
        // What the box shows reads back as what it holds.
        QCOMPARE(CCurX(text), CCurX(value.kind() == Value::Kind::Text ? Value(shown) : value).roundedToCents());
    }

    void boxCheckRefusesWithTheRangeMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negativeAllowed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("amount") << "$1,234.56" << false << true;
        QTest::newRow("blank") << "" << false << true;
        QTest::newRow("largest") << "999,999,999.99" << false << true;
        QTest::newRow("beyond the range") << "1,000,000,000" << false << false;
        QTest::newRow("not an amount") << "1,23,4" << false << false;
        QTest::newRow("negative where none is taken") << "-5" << false << false;
        QTest::newRow("negative where taken") << "(5)" << true << true;
    }

    void boxCheckRefusesWithTheRangeMessage()
    {
        QFETCH(QString, text);
        QFETCH(bool, negativeAllowed);
        QFETCH(bool, accepted);
        ScriptedPrompts prompts;
        if (!accepted)
            prompts.answer(MsgAnswer::OK);
        QCOMPARE(IsValidAmount(text, negativeAllowed), accepted);
        QCOMPARE(prompts.shown.size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(prompts.shown.first().text,
                     QStringLiteral("Value must be in the range -999,999,999.99 to 999,999,999.99"));
            QCOMPARE(prompts.shown.first().title, QStringLiteral("Invalid Entry"));
            QVERIFY(prompts.beeps > 0);
        }
    }

    // Amounts written for a reader of each language, whatever the default locale: French
    // separates thousands with a no-break space (never the narrow one some locale data
    // gives, which report fonts may lack), writes a decimal comma, and puts the dollar
    // sign after money, inside the parentheses of a negative amount.
    void amountsWrittenInEachLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("dollars");
        QTest::addColumn<QString>("cents");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("moneyCents");
        const QLocale englishCanada(QLocale::English, QLocale::Canada);
        const Value amount(Currency::fromPlainString(u"1234.56"));
        const Value negative(Currency::fromPlainString(u"-1234567.5"));
        QTest::newRow("English") << englishCanada << amount << "1,235"
                                 << "1,234.56"
                                 << "1,235"
                                 << "1,234.56";
        QTest::newRow("English negative") << englishCanada << negative << "(1,234,568)"
                                          << "(1,234,567.50)"
                                          << "(1,234,568)"
                                          << "(1,234,567.50)";
        QTest::newRow("French") << French() << amount << QStringLiteral("1\u00a0235") << QStringLiteral("1\u00a0234,56")
                                << QStringLiteral("1\u00a0235\u00a0$") << QStringLiteral("1\u00a0234,56\u00a0$");
        QTest::newRow("French negative") << French() << negative << QStringLiteral("(1\u00a0234\u00a0568)")
                                         << QStringLiteral("(1\u00a0234\u00a0567,50)")
                                         << QStringLiteral("(1\u00a0234\u00a0568\u00a0$)")
                                         << QStringLiteral("(1\u00a0234\u00a0567,50\u00a0$)");
        QTest::newRow("French zero") << French() << Value(Currency()) << "0"
                                     << "0,00" << QStringLiteral("0\u00a0$") << QStringLiteral("0,00\u00a0$");
    }
    void amountsWrittenInEachLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(Value, value);
        QTEST(FormatDollarsIn(value, locale), "dollars");
        QTEST(FormatCurIn(value, locale), "cents");
        QTEST(FormatMoney(value, locale), "money");
        QTEST(FormatMoney(value, locale, true), "moneyCents");
        QCOMPARE(FormatLongIn(Value(1234567), locale), locale.language() == QLocale::French
                                                           ? QStringLiteral("1\u00a0234\u00a0567")
                                                           : QStringLiteral("1,234,567"));
        // The default locale stays English: the screens are not changed by a report.
        QCOMPARE(FormatDollars(value), FormatDollarsIn(value, English()));
    }
};

QTEST_MAIN(TestAmountText)
#include "tst_amount_text.moc"
