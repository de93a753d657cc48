// Reading the DOS product's dBASE tables, the code pages of their texts, the file
// names in any case and the conversions of codes and dates.
#include "DbfTable.h"
#include "DbfWriter.h"
#include "DosCodePage.h"
#include "DosFiles.h"
#include "Failure.h"
#include "ImportConversions.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using DbfTest::Column;
using DbfTest::Row;

class TestDbf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

  private slots:
    void accentedNamesArriveIntact_data()
    {
        QTest::addColumn<int>("languageDriver");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        // "Société Générale Ltée" in code page 850, é being 0x82.
        const QByteArray societe = "Soci\x82t\x82 G\x82n\x82rale Lt\x82"
                                   "e";
        QTest::newRow("850 by default") << 0 << 850 << societe << QStringLiteral("Société Générale Ltée");
        // 0x8E is Ä in 850 and 437 and À in 863 (Canadian French).
        QTest::newRow("no code page, 850 chosen")
            << 0 << 850 << QByteArray("\x8E la carte") << QStringLiteral("Ä la carte");
        QTest::newRow("no code page, 863 chosen")
            << 0 << 863 << QByteArray("\x8E la carte") << QStringLiteral("À la carte");
        QTest::newRow("no code page, 437 chosen") << 0 << 437 << QByteArray("\x8E\xE1") << QStringLiteral("Äß");
        QTest::newRow("header names 863") << 0x1C << 850 << QByteArray("\x8E la carte") << QStringLiteral("À la carte");
        QTest::newRow("header names 850") << 0x02 << 863 << QByteArray("\x8E la carte") << QStringLiteral("Ä la carte");
        QTest::newRow("unknown driver byte: the choice") << 0x99 << 863 << QByteArray("\x8E") << QStringLiteral("À");
    }

    void accentedNamesArriveIntact()
    {
        QFETCH(int, languageDriver);
        QFETCH(int, fallback);
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        const QString file = path(QStringLiteral("TL_CO.DBF"));
        QVERIFY(DbfTest::Write(file, {{"CO_NAME", 'C', 40}}, {Row{stored}}, languageDriver));
        DbfTable table;
        try {
            table = ReadDbfFile(file, fallback);
        } catch (const Failure &failure) {
            QFAIL(qPrintable(failure.description));
        }
        QCOMPARE(table.records.size(), 1);
        QCOMPARE(table.records[0][0].asText(), expected);
    }

    void recordsAsTheImportSeesThem()
    {
        const QString file = path(QStringLiteral("TL_EMP.DBF"));
        QVERIFY(DbfTest::Write(file, {{"EMP_NO", 'N', 6}, {"EMP_NAME", 'C', 30}, {"EMP_PAIE", 'N', 4}},
                               {Row{1, QByteArray("  Leading kept"), 26}, Row{2, QByteArray("Deleted"), 12},
                                Row{3, QByteArray("Third"), QVariant()}},
                               0, {1}));
        const DbfTable table = ReadDbfFile(file, 850);
        QCOMPARE(table.fieldIndex(QStringLiteral("emp_name")), 1);
        QCOMPARE(table.fieldIndex(QStringLiteral("EMP_VEND")), -1);
        QCOMPARE(table.deletedRecords, 1);
        QCOMPARE(table.records.size(), 2);
        // The blank padding to the width of 30 is gone; leading blanks are data.
        QCOMPARE(table.records[0][1].asText(), QStringLiteral("  Leading kept"));
        QCOMPARE(table.records[0][2].asDouble(), 26.0);
        QCOMPARE(table.records[1][0].asDouble(), 3.0);
        QCOMPARE(table.records[1][1].asText(), QStringLiteral("Third"));
        QVERIFY(table.records[1][2].isNull());
    }

    void bytesThatAreNoTableFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("This is not a dBASE table at all, only words.");
        QTest::newRow("header only") << QByteArray("\x03\x65\x01\x01\x05\x00\x00\x00", 8);
    }

    void bytesThatAreNoTableFail()
    {
        QFETCH(QByteArray, bytes);
        try {
            ReadDbf(bytes, 850);
            QFAIL("read");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, 3343);
        }
    }

    void aTableCutShortFails()
    {
        const QString file = path(QStringLiteral("TL_CAR.DBF"));
        QList<Row> rows;
        for (int i = 0; i < 50; ++i)
            rows.append(Row{i, QByteArray("Car")});
        QVERIFY(DbfTest::Write(file, {{"CAR_NO", 'N', 6}, {"CAR_DESC", 'C', 40}}, rows));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray whole = f.readAll();
        try {
            ReadDbf(whole.left(whole.size() - 200), 850);
            QFAIL("read");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, 3343);
        }
    }

    void fileNamesFoundInAnyCase_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::newRow("upper") << "TL_CO.DBF";
        QTest::newRow("lower") << "tl_co.dbf";
        QTest::newRow("mixed") << "Tl_Co.Dbf";
    }

    void fileNamesFoundInAnyCase()
    {
        QFETCH(QString, onDisk);
        QTemporaryDir dir;
        QVERIFY(DbfTest::Write(dir.filePath(onDisk), {{"CO_NO", 'N', 4}}, {Row{7}}));
        const QString found = FindFileNoCase(dir.path(), QStringLiteral("TL_CO.dbf"));
        QCOMPARE(found, dir.filePath(onDisk));
        QCOMPARE(ReadDbfFile(found, 850).records.size(), 1);
        QVERIFY(FindFileNoCase(dir.path(), QStringLiteral("TL_CM.DBF")).isEmpty());
    }

    void theFileListPattern()
    {
        QTemporaryDir dir;
        for (const char *name :
             {"TL_CO.DBF", "tl_emp.dbf", "2001.DAT", "2002.dat", "12345.DAT", "TL_CO.NDX", "XL_CO.DBF", "notes.txt"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(FilesMatching(dir.path(), QStringLiteral("TL_*.DBF;????.DAT")),
                 QStringList({"2001.DAT", "2002.dat", "TL_CO.DBF", "tl_emp.dbf"}));
    }

    void provinceLetters_data()
    {
        QTest::addColumn<Value>("letter");
        QTest::addColumn<QString>("province");
        QTest::newRow("A") << Value("A") << "BC";
        QTest::newRow("F") << Value("F") << "ON";
        QTest::newRow("G") << Value("G") << "QC";
        QTest::newRow("g lower case") << Value("g") << "";
        QTest::newRow("K") << Value("K") << "NF";
        QTest::newRow("L last") << Value("L") << "YT";
        QTest::newRow("M beyond") << Value("M") << "";
        QTest::newRow("empty") << Value("") << "";
        QTest::newRow("null") << Value() << "";
        QTest::newRow("two letters") << Value("GA") << "";
    }

    void provinceLetters()
    {
        QFETCH(Value, letter);
        QFETCH(QString, province);
        QCOMPARE(ConvertProv(letter), province);
    }

    void sixDigitDates_data()
    {
        QTest::addColumn<Value>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("491231 last of the window") << Value("491231") << QDate(2049, 12, 31);
        QTest::newRow("500101 first of the 1900s") << Value("500101") << QDate(1950, 1, 1);
        QTest::newRow("010315") << Value("010315") << QDate(2001, 3, 15);
        QTest::newRow("991231") << Value("991231") << QDate(1999, 12, 31);
        QTest::newRow("month 13 carries") << Value("011301") << QDate(2002, 1, 1);
        QTest::newRow("day 0 is the day before") << Value("010300") << QDate(2001, 2, 28);
        QTest::newRow("day 0 of March in a leap year") << Value("000300") << QDate(2000, 2, 29);
        QTest::newRow("February 30 carries") << Value("010230") << QDate(2001, 3, 2);
        QTest::newRow("month 0 is December before") << Value("010015") << QDate(2000, 12, 15);
        QTest::newRow("blanks") << Value("      ") << NoDate();
        QTest::newRow("empty") << Value("") << NoDate();
        QTest::newRow("null") << Value() << NoDate();
    }

    void sixDigitDates()
    {
        QFETCH(Value, text);
        QFETCH(QDate, date);
        QCOMPARE(YMD2Date(text), date);
    }
};

QTEST_GUILESS_MAIN(TestDbf)
#include "tst_dbf.moc"
