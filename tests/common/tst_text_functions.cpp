/*
 * Table-driven checks of the helpers that work on Value, plus IsValidKey and Maximum/Minimum.
 * initTestCase points the settings at a temporary folder and runs InitProgramState before any row.
 * In isValidKey, ScriptedPrompts records the beeps and message boxes raised during one call, so
 * each row can count them.
 */
#include "Functions.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>

// Registers Value with Qt's meta-type system so it can serve as a QTest column and pass through
// QFETCH.
Q_DECLARE_METATYPE(Value)

// Text routines, the keystroke filter and the comparisons, on a pinned United States locale.
class TestTextFunctions : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        SetSettingsFolder(m_settings.path());
        InitProgramState();
        // Date output follows the default locale, so 2001-01-15 becomes "1/15/2001" in
        // month/day/year order.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cstrx_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << Value() << "";
        QTest::newRow("text as it is") << Value(" Abc ") << " Abc ";
        QTest::newRow("double without separators") << Value(1234.5) << "1234.5";
        // The raw count is in ten-thousandths: -12345000 / 10000 gives -1234.5, printed without
        // grouping.
        QTest::newRow("money") << Value(Currency::fromRaw(-12345000)) << "-1234.5";
        QTest::newRow("integer") << Value(std::int16_t(-7)) << "-7";
        QTest::newRow("long") << Value(1234567) << "1234567";
        QTest::newRow("yes") << Value(true) << "True";
        QTest::newRow("date with the full year") << Value(QDate(2001, 1, 15)) << "1/15/2001";
        // NoDate prints as a real date, with its year padded to four digits.
        QTest::newRow("NoDate") << Value(NoDate()) << "1/1/0100";
    }
    // CStrX turns any Value into text: null gives "", text stays as it is, numbers have no group
    // separators, and true gives "True".
    void cstrx()
    {
        QFETCH(Value, value);
        QFETCH(QString, expected);
        QCOMPARE(CStrX(value), expected);
    }

    void isEmptyString_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("empty");
        // Only null or blank-only text counts as empty. The number 0 does not.
        QTest::newRow("null") << Value() << true;
        QTest::newRow("empty") << Value("") << true;
        QTest::newRow("blanks") << Value("    ") << true;
        QTest::newRow("text between blanks") << Value("  x ") << false;
        QTest::newRow("zero") << Value(0) << false;
    }
    void isEmptyString()
    {
        QFETCH(Value, value);
        QFETCH(bool, empty);
        QCOMPARE(IsEmptyString(value), empty);
    }

    // Each letter of the class string adds keys. NZ+ takes digits, blank, backspace (8), tab (9)
    // and enter (13), but no sign, point or comma. N adds minus, point and comma. P adds "(". F
    // takes letters but not ":" or "*". Y takes "y".
    void isValidKey_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("NZ+ digit") << QChar(u'7') << "NZ+" << true;
        QTest::newRow("NZ+ blank") << QChar(u' ') << "NZ+" << true;
        QTest::newRow("NZ+ backspace") << QChar(8) << "NZ+" << true;
        QTest::newRow("NZ+ tab") << QChar(9) << "NZ+" << true;
        QTest::newRow("NZ+ enter") << QChar(13) << "NZ+" << true;
        QTest::newRow("NZ+ minus") << QChar(u'-') << "NZ+" << false;
        QTest::newRow("NZ+ point") << QChar(u'.') << "NZ+" << false;
        QTest::newRow("NZ+ comma") << QChar(u',') << "NZ+" << false;
        QTest::newRow("NZ+ letter") << QChar(u'a') << "NZ+" << false;
        QTest::newRow("nz+ in lower case") << QChar(u'-') << "nz+" << false;
        QTest::newRow("N minus") << QChar(u'-') << "N" << true;
        QTest::newRow("N point") << QChar(u'.') << "N" << true;
        QTest::newRow("N comma") << QChar(u',') << "N" << true;
        QTest::newRow("N digit") << QChar(u'0') << "N" << true;
        QTest::newRow("N letter") << QChar(u'e') << "N" << false;
        QTest::newRow("N parenthesis") << QChar(u'(') << "N" << false;
        QTest::newRow("P parenthesis") << QChar(u'(') << "P" << true;
        QTest::newRow("F letter") << QChar(u'a') << "F" << true;
        QTest::newRow("F colon") << QChar(u':') << "F" << false;
        QTest::newRow("F star") << QChar(u'*') << "F" << false;
        QTest::newRow("Y yes") << QChar(u'y') << "Y" << true;
        QTest::newRow("Y other letter") << QChar(u'x') << "Y" << false;
    }
    void isValidKey()
    {
        QFETCH(QChar, key);
        QFETCH(QString, classes);
        QFETCH(bool, accepted);
        ScriptedPrompts prompts;
        QCOMPARE(IsValidKey(key, classes), accepted);
        // A rejected key must produce exactly four recorded beeps and no message box, and an
        // accepted key no beep.
        QCOMPARE(prompts.beeps, accepted ? 0 : 4);
        QVERIFY(prompts.shown.isEmpty());
    }

    // Matching ignores case, and text left after a removal is searched again. "aabb" loses its
    // inner "ab", then the joined "ab" goes too, leaving "". A replacement that holds the find,
    // ".." for ".", is not rescanned.
    void strTran_data()
    {
        QTest::addColumn<Value>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("expected");
        QTest::newRow("points to commas") << Value("a.b.c") << "." << "," << "a,b,c";
        QTest::newRow("no replacement") << Value("x-y") << "-" << "" << "xy";
        QTest::newRow("without regard to case") << Value("Xax") << "x" << "y" << "yay";
        QTest::newRow("again from the beginning") << Value("aabb") << "ab" << "" << "";
        QTest::newRow("a new find made behind") << Value("xxaabb") << "ab" << "" << "xx";
        QTest::newRow("null") << Value() << "." << "," << "";
        QTest::newRow("empty find") << Value("a.b") << "" << "," << "a.b";
        QTest::newRow("replace holding find") << Value("a.b.c") << "." << ".." << "a..b..c";
    }
    void strTran()
    {
        QFETCH(Value, text);
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, expected);
        QCOMPARE(StrTran(text, find, replace), expected);
    }

    // With the replacement left out, each "-" of the 200000-character text is removed, leaving
    // 100000 ones.
    void strTranOfALongText()
    {
        QString text;
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("1-");
        QCOMPARE(StrTran(text, QStringLiteral("-")), QString(100000, QLatin1Char('1')));
    }

    // Pads with blanks on the right or cuts to width. Null pads like empty text, and a width of 0
    // or less gives "".
    void padR_data()
    {
        QTest::addColumn<Value>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << Value("Sedan") << 10 << "Sedan     ";
        QTest::newRow("cut") << Value("abcdef") << 3 << "abc";
        QTest::newRow("null") << Value() << 2 << "  ";
        QTest::newRow("width 0") << Value("x") << 0 << "";
        QTest::newRow("negative width") << Value("x") << -1 << "";
    }
    void padR()
    {
        QFETCH(Value, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(PadR(text, width), expected);
    }

    // Drops the last path part at either "\" or "/". A name with no separator gives "", and so
    // does null.
    void stripFileName_data()
    {
        QTest::addColumn<Value>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backslashes") << Value("C:\\dir\\file.mdb") << "C:\\dir";
        QTest::newRow("file alone") << Value("file") << "";
        QTest::newRow("this system's slashes") << Value("/srv/tolvane/Tlv2001.mdb") << "/srv/tolvane";
        QTest::newRow("null") << Value() << "";
    }
    void stripFileName()
    {
        QFETCH(Value, path);
        QFETCH(QString, expected);
        QCOMPARE(StripFileName(path), expected);
    }

    // A number against numeric text compares as numbers, so 10 beats "9". Two texts compare as
    // text without regard to case, so "9" beats "10". Equal inputs, or a null a, return b.
    void maximumAndMinimum_data()
    {
        QTest::addColumn<Value>("a");
        QTest::addColumn<Value>("b");
        QTest::addColumn<Value>("maximum");
        QTest::addColumn<Value>("minimum");
        QTest::newRow("numbers") << Value(3) << Value(2.5) << Value(3) << Value(2.5);
        QTest::newRow("money") << Value(Currency::fromRaw(1)) << Value(Currency::fromRaw(2))
                               << Value(Currency::fromRaw(2)) << Value(Currency::fromRaw(1));
        QTest::newRow("number and numeric text") << Value(10) << Value("9") << Value(10) << Value("9");
        QTest::newRow("texts compare as texts") << Value("10") << Value("9") << Value("9") << Value("10");
        QTest::newRow("texts without regard to case") << Value("abc") << Value("ABD") << Value("ABD") << Value("abc");
        QTest::newRow("equal gives b") << Value("abc") << Value("ABC") << Value("ABC") << Value("ABC");
        QTest::newRow("dates") << Value(QDate(2001, 1, 1)) << Value(QDate(2000, 12, 31)) << Value(QDate(2001, 1, 1))
                               << Value(QDate(2000, 12, 31));
        QTest::newRow("null gives b") << Value() << Value(5) << Value(5) << Value(5);
    }
    void maximumAndMinimum()
    {
        QFETCH(Value, a);
        QFETCH(Value, b);
        QFETCH(Value, maximum);
        QFETCH(Value, minimum);
        QVERIFY(Maximum(a, b) == maximum);
        QVERIFY(Minimum(a, b) == minimum);
    }
};

QTEST_GUILESS_MAIN(TestTextFunctions)
#include "tst_text_functions.moc"
