/*
 * Checks GetIniSetting, which returns the text after a key's "=" inside a named section of an
 * INI-style file, and ListSetup. Each data row writes its bytes to the same rates.ini in a
 * temporary folder, replacing the previous row's file, then looks up one section and key and
 * compares the result, where an empty string means not found. ScriptedPrompts records message
 * boxes raised during the call, so a found or missing key must show none, and a missing file must
 * show exactly one. initTestCase has to run first: it points the settings folder at the temporary
 * folder and calls InitProgramState.
 */
#include "IniFile.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Truncate stops bytes of an earlier, longer row from trailing a shorter one. The QFile
    // destructor closes and flushes the file once the path is returned, before GetIniSetting opens
    // it.
    QString writeFile(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("rates.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(content);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SetSettingsFolder(m_dir.path());
        InitProgramState();
    }

    void matching_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // The leading "; rates" line comes before any header, and the lookup has to pass over it.
        const QByteArray two = "; rates\n[ProvAB]\nGSTRate=7\nPSTRate=0\n[ProvON]\nGSTRate=7\nPSTRate=8\n";
        QTest::newRow("key in first section") << two << "ProvAB" << "GSTRate" << "7";
        QTest::newRow("key in second section") << two << "ProvON" << "PSTRate" << "8";
        QTest::newRow("section in lower case finds mixed-case header")
            << QByteArray("[ProvQC]\nPSTRate=7.5\n") << "provqc" << "PSTRate" << "7.5";
        QTest::newRow("key compared without regard to case")
            << QByteArray("[ProvQC]\nPstRate=7.5\n") << "ProvQC" << "PSTRATE" << "7.5";
        QTest::newRow("header anywhere in its line")
            << QByteArray("x [ProvON] y\nPSTRate=8\n") << "ProvON" << "PSTRate" << "8";
        QTest::newRow("indented key line matches")
            << QByteArray("[ProvON]\n    PSTRate=8\n") << "ProvON" << "PSTRate" << "8";
        // The key must be followed at once by "=", so a blank between them leaves the key unfound.
        QTest::newRow("blank between key and = does not match")
            << QByteArray("[ProvON]\nPSTRate =8\n") << "ProvON" << "PSTRate" << "";
        // PSTRateOld starts with PSTRate but is not followed by "=", so the search passes it and
        // returns 8 from the next line.
        QTest::newRow("longer key with the same start does not match")
            << QByteArray("[ProvON]\nPSTRateOld=6\nPSTRate=8\n") << "ProvON" << "PSTRate" << "8";
        QTest::newRow("value unchanged with trailing blanks and later =")
            << QByteArray("[S]\nK= a=b  \n") << "S" << "K" << " a=b  ";
        QTest::newRow("key on the last line without line end")
            << QByteArray("[ProvON]\nGSTRate=7\nPSTRate=8") << "ProvON" << "PSTRate" << "8";
        QTest::newRow("key after the next section header is not found")
            << QByteArray("[ProvAB]\nGSTRate=7\n[ProvBC]\nPSTRate=7\n") << "ProvAB" << "PSTRate" << "";
        // Any line holding both brackets, in either order, counts as a header and ends ProvAB
        // before PSTRate is reached.
        QTest::newRow("any line with both brackets ends the section")
            << QByteArray("[ProvAB]\nNote ] and [\nPSTRate=7\n") << "ProvAB" << "PSTRate" << "";
        // The search stops after the first [ProvAB] section, so the second section with the same
        // name is never read.
        QTest::newRow("only the first section of the name is searched")
            << QByteArray("[ProvAB]\nGSTRate=7\n[ProvAB]\nPSTRate=3\n") << "ProvAB" << "PSTRate" << "";
        QTest::newRow("missing section") << two << "ProvNU" << "GSTRate" << "";
        QTest::newRow("section name must be whole") << two << "ProvA" << "GSTRate" << "";
        QTest::newRow("header on the last line") << QByteArray("[ProvAB]") << "ProvAB" << "GSTRate" << "";
        QTest::newRow("commented key line is not read")
            << QByteArray("[ProvON]\n; PSTRate=99\nPSTRate=8\n") << "ProvON" << "PSTRate" << "8";
        QTest::newRow("CRLF line ends")
            << QByteArray("[ProvPE]\r\nGSTRate=7\r\nTaxOnTax=Y\r\n") << "ProvPE" << "TaxOnTax" << "Y";
        // The CR is dropped as part of the line end, but the blank before it stays in the value:
        // "10 ".
        QTest::newRow("CRLF value keeps its trailing blank")
            << QByteArray("[ProvPE]\r\nPSTRate=10 \r\n") << "ProvPE" << "PSTRate" << "10 ";
        QTest::newRow("empty file") << QByteArray() << "ProvAB" << "GSTRate" << "";
    }
    void matching()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        ScriptedPrompts prompts;
        const QString value = GetIniSetting(writeFile(content), section, key);
        QCOMPARE(value, expected);
        QVERIFY(prompts.shown.isEmpty());
    }

    // Answering OK lets the call carry on and return an empty value. The prompt's title and text
    // are compared word for word.
    void missingFileIsReportedAndReadsEmpty()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        const QString value = GetIniSetting(m_dir.filePath(QStringLiteral("absent.ini")), QStringLiteral("ProvAB"),
                                            QStringLiteral("GSTRate"));
        QVERIFY(value.isEmpty());
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.first().title, QStringLiteral("TlvW.GetIniSetting"));
        QCOMPARE(prompts.shown.first().text,
                 QStringLiteral("File not found (53)\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
    }

    // Each call appends its item at the end, so the list keeps call order.
    void listSetupAppendsInOrder()
    {
        QStringList list;
        ListSetup(list, QStringLiteral("AB"));
        ListSetup(list, QStringLiteral("BC"));
        QCOMPARE(list, QStringList({QStringLiteral("AB"), QStringLiteral("BC")}));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
