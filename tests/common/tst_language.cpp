// Which language the program starts in, from the environment a desktop session sets.
#include "Language.h"

#include <QtTest>

// Checks how LanguageOfEnvironment picks French or not from the locale variables, how language
// codes map to Language values and back, and that the French catalogue is built in.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue is built into every program that links the text functions.
    void catalogueIsBuiltIn()
    {
        // The ":/" prefix reads Qt's resource system, so the file must be compiled into the test
        // binary rather than found on disk.
        QVERIFY(QFile::exists(QStringLiteral(":/i18n/tolvane_fr_CA.qm")));
    }

    // The rows fix the precedence LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG. In a
    // LANGUAGE list the first entry decides, and "fry" must not pass as French because of its
    // first letters.
    void environment_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("french");

        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("LANG French Canada") << QByteArray() << QByteArray() << QByteArray() << QByteArray("fr_CA.UTF-8") << true;
        QTest::newRow("LANG English Canada") << QByteArray() << QByteArray() << QByteArray() << QByteArray("en_CA.UTF-8") << false;
        QTest::newRow("LANG C") << QByteArray() << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << false;
        QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray() << QByteArray("fr_CA.UTF-8") << QByteArray("en_US.UTF-8") << true;
        QTest::newRow("LC_ALL over LC_MESSAGES") << QByteArray() << QByteArray("en_CA.UTF-8") << QByteArray("fr_CA.UTF-8") << QByteArray() << false;
        QTest::newRow("LANGUAGE list, French first") << QByteArray("fr_CA:en") << QByteArray() << QByteArray() << QByteArray("en_CA.UTF-8") << true;
        QTest::newRow("LANGUAGE list, English first") << QByteArray("en:fr") << QByteArray() << QByteArray() << QByteArray("fr_CA.UTF-8") << false;
        QTest::newRow("plain fr") << QByteArray() << QByteArray() << QByteArray() << QByteArray("fr") << true;
        QTest::newRow("Frisian is not French") << QByteArray() << QByteArray() << QByteArray() << QByteArray("fry_NL.UTF-8") << false;
    }

    void environment()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, french);
        const std::pair<const char *, QByteArray> settings[] = {
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        // Environment changes last for the whole process, so each row sets or unsets every
        // variable. An empty column unsets it, which keeps a previous row's value from leaking in.
        for (const auto &[name, value] : settings) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        QCOMPARE(LanguageOfEnvironment() == Language::French, french);
    }

    // Codes match without regard to case, and a region after "_" or "-" is ignored. An unknown or
    // empty code yields no language.
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en" << "en";
        QTest::newRow("FR") << "FR" << "fr";
        QTest::newRow("fr_CA") << "fr_CA" << "fr";
        QTest::newRow("en-CA") << "en-CA" << "en";
        QTest::newRow("german") << "de" << "";
        QTest::newRow("empty") << "" << "";
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        const auto chosen = LanguageFromCode(code);
        // When LanguageFromCode gives no language, the result is compared as an empty string, so
        // the "german" and "empty" rows expect "".
        QCOMPARE(chosen ? LanguageCode(*chosen) : QString(), language);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
