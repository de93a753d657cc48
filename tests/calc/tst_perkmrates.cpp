/*
 * Tests the per-km rate routines against an empty settings store made fresh for each test. init
 * points the settings at a new temporary folder, resets program state and loads the rates, so the
 * four global rates start at their defaults. A test queues answers on a ScriptedPrompts object
 * before calling the routine, then checks the input boxes and message boxes it recorded. Rates are
 * compared as text through Exact, and the values written to disk are read back from the "Factors"
 * section.
 */
#include "PerKmRates.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString RateTitle = QStringLiteral("Enter per km rate for operating cost benefit calculation");
const QString NotNumeric = QStringLiteral("Rate must be numeric");
const QString OutOfRange = QStringLiteral("Rate must be between 0.00 and 0.99");

QString Exact(float value)
{
    // Nine significant digits are enough to tell any two floats apart, so two texts match only
    // when the floats are equal; 0.2f, for example, prints as 0.200000003.
    return QString::number(double(value), 'g', 9);
}

QString Stored(const char *key)
{
    // Returns the raw stored text, which is empty when the key was never saved;
    // emptyStoreGivesTheDefaults and resetAnsweredNoChangesNothing rely on that.
    return GetSetting(ApplicationTitle, QStringLiteral("Factors"), QString::fromLatin1(key));
}

QStringList CurrentRates()
{
    // The order is this year, this year salesperson, next year, next year salesperson. It matches
    // the order in which GetConstants asks for the rates.
    return {Exact(KmRateThisYear), Exact(KmRateThisYearSman), Exact(KmRateNextYear), Exact(KmRateNextYearSman)};
}

// 0.16 is the standard default and 0.13 the salesperson default, listed in CurrentRates order.
const QStringList Defaults = {Exact(0.16f), Exact(0.13f), Exact(0.16f), Exact(0.13f)};

} // namespace

// Lets std::optional<QString> be a QTest data column, so acceptedAnswer can feed a cancelled box
// as an empty optional.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestPerKmRates : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_settings;

private slots:
    void initTestCase()
    {
        // Fixes the default QLocale so the number texts being compared do not vary with the
        // machine running the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        // Each test starts with an empty settings store.
        m_settings = std::make_unique<QTemporaryDir>();
        QVERIFY(m_settings->isValid());
        // The folder is set before program state is initialised and the rates are loaded, so
        // LoadPerKmRates reads this empty store. Replacing m_settings deletes the previous test's
        // folder.
        SetSettingsFolder(m_settings->path());
        InitProgramState();
        LoadPerKmRates();
    }

    // SetConstants puts the in-memory rates back to their defaults, overwriting the 0.5, and
    // writes nothing to the store.
    void emptyStoreGivesTheDefaults()
    {
        QCOMPARE(CurrentRates(), Defaults);
        KmRateThisYear = 0.5f;
        SetConstants();
        QCOMPARE(CurrentRates(), Defaults);
        QVERIFY(Stored("KmRateThisYear").isEmpty());
    }

    void refusedAnswerShowsItsMessageAndTheSameBoxAgain_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc" << NotNumeric;
        QTest::newRow("blank only") << " " << NotNumeric;
        QTest::newRow("one") << "1" << OutOfRange;
        // This text parses to a float just above 0.99f, so the bound is checked on the float
        // value.
        QTest::newRow("just above 0.99 in single precision") << "0.990001" << OutOfRange;
        QTest::newRow("negative") << "-0.1" << OutOfRange;
        // A parenthesised number counts as numeric but negative, which is why this row gets the
        // range message and not the numeric one.
        QTest::newRow("negative in parentheses") << "(0.1)" << OutOfRange;
    }
    // A refused answer is followed by an OK that closes its message, and then by the accepted
    // "0.2". The same box, showing the current rate 0.16 as its default, therefore appears twice.
    void refusedAnswerShowsItsMessageAndTheSameBoxAgain()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        ScriptedPrompts prompts;
        prompts.answerInput(answer);
        prompts.answer(MsgAnswer::OK);
        prompts.answerInput(QStringLiteral("0.2"));
        const float rate = GetPerKmRate(QStringLiteral("2001 standard per km rate "), 0.16f);
        QCOMPARE(Exact(rate), Exact(0.2f));
        QCOMPARE(prompts.inputsShown.size(), 2);
        for (const ScriptedPrompts::InputShown &box : std::as_const(prompts.inputsShown)) {
            QCOMPARE(box.prompt, QStringLiteral("2001 standard per km rate "));
            QCOMPARE(box.title, RateTitle);
            QCOMPARE(box.defaultText, QStringLiteral("0.16"));
        }
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.first().text, message);
        QCOMPARE(prompts.shown.first().title, QStringLiteral("Tolvane (2001)"));
        QCOMPARE(prompts.shown.first().buttons, MsgButtons::OK);
    }

    // Three refusals in a row give four input boxes and three messages. The default text stays at
    // the passed rate, 0.13, throughout.
    void everyRefusalInTurn()
    {
        ScriptedPrompts prompts;
        for (const char *answer : {"abc", "1", "-0.1"}) {
            prompts.answerInput(QString::fromLatin1(answer));
            prompts.answer(MsgAnswer::OK);
        }
        prompts.answerInput(QStringLiteral("0.99"));
        QCOMPARE(Exact(GetPerKmRate(QStringLiteral("p"), 0.13f)), Exact(0.99f));
        QCOMPARE(prompts.inputsShown.size(), 4);
        QCOMPARE(prompts.texts(), QStringList({NotNumeric, OutOfRange, OutOfRange}));
        QCOMPARE(prompts.inputsShown.last().defaultText, QStringLiteral("0.13"));
    }

    void acceptedAnswer_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<float>("expected");
        QTest::newRow("zero") << std::optional<QString>(QStringLiteral("0")) << 0.0f;
        QTest::newRow("upper bound") << std::optional<QString>(QStringLiteral("0.99")) << 0.99f;
        QTest::newRow("blanks around") << std::optional<QString>(QStringLiteral(" 0.17 ")) << 0.17f;
        // An empty answer and a cancelled box both return the current rate passed in, without any
        // message.
        QTest::newRow("empty keeps the current rate") << std::optional<QString>(QString()) << 0.16f;
        QTest::newRow("cancel keeps the current rate") << std::optional<QString>() << 0.16f;
    }
    void acceptedAnswer()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(float, expected);
        ScriptedPrompts prompts;
        prompts.answerInput(answer);
        QCOMPARE(Exact(GetPerKmRate(QStringLiteral("p"), 0.16f)), Exact(expected));
        QCOMPARE(prompts.inputsShown.size(), 1);
        QVERIFY(prompts.shown.isEmpty());
    }

    // Only the first answer changes its rate: two empty answers and one cancel keep the others.
    // All four rates are still written to the store, including the unchanged ones.
    void getConstantsAsksInOrderAndStoresAllFour()
    {
        ScriptedPrompts prompts;
        prompts.answerInput(QStringLiteral("0.17"));
        prompts.answerInput(QString());
        prompts.answerInput(QString());
        prompts.answerInput(std::nullopt);
        GetConstants();
        QCOMPARE(prompts.inputsShown.size(), 4);
        QCOMPARE(prompts.inputsShown.at(0).prompt, QStringLiteral("2001 standard per km rate "));
        QCOMPARE(prompts.inputsShown.at(1).prompt,
                 QStringLiteral("2001 per km rate for employees involved in selling or leasing automobiles"));
        QCOMPARE(prompts.inputsShown.at(2).prompt, QStringLiteral("2002 standard per km rate"));
        QCOMPARE(prompts.inputsShown.at(3).prompt,
                 QStringLiteral("2002 per km rate for employees involved in selling or leasing automobiles"));
        QCOMPARE(prompts.inputsShown.at(1).defaultText, QStringLiteral("0.13"));
        QCOMPARE(CurrentRates(), QStringList({Exact(0.17f), Exact(0.13f), Exact(0.16f), Exact(0.13f)}));
        QCOMPARE(Stored("KmRateThisYear"), QStringLiteral("0.17"));
        QCOMPARE(Stored("KmRateThisYearSman"), QStringLiteral("0.13"));
        QCOMPARE(Stored("KmRateNextYear"), QStringLiteral("0.16"));
        QCOMPARE(Stored("KmRateNextYearSman"), QStringLiteral("0.13"));
    }

    // SetConstants drops the answered rates from memory. LoadPerKmRates must then restore them
    // from the store, including the stored "0".
    void ratesSurviveARestart()
    {
        ScriptedPrompts prompts;
        for (const char *answer : {"0.17", "0.14", "0.18", "0"})
            prompts.answerInput(QString::fromLatin1(answer));
        GetConstants();
        SetConstants();
        QCOMPARE(CurrentRates(), Defaults);
        LoadPerKmRates();
        QCOMPARE(CurrentRates(), QStringList({Exact(0.17f), Exact(0.14f), Exact(0.18f), Exact(0.0f)}));
    }

    // A stored text that is no usable rate reads as that rate's default; the other
    // stored rate is kept.
    void storedTextThatIsNoRateReadsAsTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("letters") << "x";
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        QTest::newRow("-inf") << "-inf";
        QTest::newRow("1e300") << "1e300";
        QTest::newRow("above 0.99") << "5";
        QTest::newRow("negative") << "-0.16";
    }
    void storedTextThatIsNoRateReadsAsTheDefault()
    {
        QFETCH(QString, stored);
        // Each row spoils only KmRateNextYear. For example, 1e300 is beyond float range and "5" is
        // above 0.99; each reads back as the default 0.16.
        SaveSetting(ApplicationTitle, QStringLiteral("Factors"), QStringLiteral("KmRateNextYear"), stored);
        SaveSetting(ApplicationTitle, QStringLiteral("Factors"), QStringLiteral("KmRateThisYearSman"),
                    QStringLiteral("0.12"));
        LoadPerKmRates();
        QCOMPARE(CurrentRates(), QStringList({Exact(0.16f), Exact(0.12f), Exact(0.16f), Exact(0.13f)}));
    }

    // The boxes after Yes offer the defaults, not the current 0.2 and 0.3. Four empty answers keep
    // those defaults, which then replace the rates in memory and in the store.
    void resetAnsweredYesOffersTheDefaultsAndStoresThem()
    {
        KmRateThisYear = 0.2f;
        KmRateNextYearSman = 0.3f;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        for (int i = 0; i < 4; ++i)
            prompts.answerInput(QString());
        QVERIFY(ResetPerKmRates());
        const MessageRequest &question = prompts.shown.first();
        QCOMPARE(question.title, QStringLiteral("Reset Default Per Km Rates?"));
        QCOMPARE(question.text,
                 QStringLiteral("Click Yes to reset the 2001 and 2002 per kilometre rates for operating cost benefit "
                                "calculation to their default values.  When prompted with the default rates, press "
                                "Enter to  leave as is, or enter a new value."));
        QCOMPARE(question.icon, MsgIcon::Question);
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(question.defaultButton, 1);
        QCOMPARE(prompts.inputsShown.size(), 4);
        QCOMPARE(prompts.inputsShown.at(0).defaultText, QStringLiteral("0.16"));
        QCOMPARE(prompts.inputsShown.at(3).defaultText, QStringLiteral("0.13"));
        QCOMPARE(CurrentRates(), Defaults);
        QCOMPARE(Stored("KmRateThisYear"), QStringLiteral("0.16"));
        QCOMPARE(Stored("KmRateNextYearSman"), QStringLiteral("0.13"));
    }

    // Answering No returns false, shows no input box, leaves the rate at 0.2 and writes nothing.
    void resetAnsweredNoChangesNothing()
    {
        KmRateThisYear = 0.2f;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::No);
        QVERIFY(!ResetPerKmRates());
        QVERIFY(prompts.inputsShown.isEmpty());
        QCOMPARE(Exact(KmRateThisYear), Exact(0.2f));
        QVERIFY(Stored("KmRateThisYear").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPerKmRates)
#include "tst_perkmrates.moc"
