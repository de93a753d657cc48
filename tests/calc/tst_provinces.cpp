/*
 * Tests the province list and its checks, with the settings folder, program state and ProvinceList
 * set up once for the whole test case. The tests check the order of the list, check that
 * LoadComboProv passes each code to a callback, and check IsProv, which accepts any case and
 * reports a bad code in a message box. IsQuebecProv is tested without prompts.
 */
#include "ProgramState.h"
#include "Provinces.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>

class TestProvinces : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetSettingsFolder(m_settings.path());
        InitProgramState();
        ProvSetup();
    }

    void listHoldsTheTwelveCodesInOrder()
    {
        const QStringList expected = {"AB", "BC", "MB", "NB", "NF", "NS", "NT", "ON", "PE", "QC", "SK", "YT"};
        QCOMPARE(ProvinceList, expected);
        // A second ProvSetup gives the same twelve codes, not a list with duplicates.
        ProvSetup();
        QCOMPARE(ProvinceList, expected);
    }

    void comboReceivesEveryCodeInListOrder()
    {
        QStringList items;
        // The callback receives each code in turn; the lambda collects them so the order can be
        // compared with ProvinceList.
        LoadComboProv([&](const QString &code) { items.append(code); });
        QCOMPARE(items, ProvinceList);
    }

    void isProv_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("upper case") << "ON" << true;
        QTest::newRow("lower case") << "on" << true;
        QTest::newRow("mixed case") << "Qc" << true;
        QTest::newRow("first of the list") << "AB" << true;
        QTest::newRow("last of the list") << "YT" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one letter") << "O" << false;
        QTest::newRow("three letters") << "ONT" << false;
        QTest::newRow("Nunavut is not in the list") << "NU" << false;
        // Matching ignores case but does not trim blanks.
        QTest::newRow("blank before the code") << " ON" << false;
    }
    void isProv()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        ScriptedPrompts prompts;
        // Only a refused code shows a box, so an OK answer is queued for those rows alone.
        if (!valid)
            prompts.answer(MsgAnswer::OK);
        QCOMPARE(IsProv(code), valid);
        if (valid) {
            QVERIFY(prompts.shown.isEmpty());
            return;
        }
        QCOMPARE(prompts.shown.size(), 1);
        const MessageRequest &box = prompts.shown.first();
        QCOMPARE(box.text, QStringLiteral("Please enter a valid province code."));
        QCOMPARE(box.title, QStringLiteral("Province code invalid"));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.buttons, MsgButtons::OK);
    }

    void isQuebecProv_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<bool>("quebec");
        QTest::newRow("QC") << QStringLiteral("QC") << true;
        QTest::newRow("lower case") << QStringLiteral("qc") << true;
        QTest::newRow("mixed case") << QStringLiteral("Qc") << true;
        QTest::newRow("another province") << QStringLiteral("ON") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("longer text") << QStringLiteral("QUE") << false;
        // A trailing blank makes the code fail, just as a leading blank does for IsProv.
        QTest::newRow("padded") << QStringLiteral("QC ") << false;
    }
    void isQuebecProv()
    {
        QFETCH(QString, prov);
        QTEST(IsQuebecProv(prov), "quebec");
    }
};

QTEST_GUILESS_MAIN(TestProvinces)
#include "tst_provinces.moc"
