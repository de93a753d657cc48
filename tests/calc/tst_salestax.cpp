/*
 * Tests the provincial sales-tax lookups, which read each province's GST and PST rates and its HST
 * and tax-on-tax flags from PROV2001.ini, and SalesTaxOnCost, which turns those lookups into
 * amounts. initTestCase points settings at a temporary folder once. init then restores the locale,
 * the home variable and the test rate file before every test and data row, because several tests
 * switch the locale, rewrite the file, delete it or point elsewhere. ScriptedPrompts queues
 * answers for message boxes and records each box shown, so a test can prove that an error was
 * reported, or that none was.
 */
#include "ProgramState.h"
#include "ProvinceRates.h"
#include "Provinces.h"
#include "SalesTax.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Nine significant digits tell every single-precision value apart.
QString Exact(float value)
{
    // Comparing these strings instead of the floats makes QCOMPARE require equal values, where a
    // float comparison would accept a fuzzy tolerance.
    return QString::number(double(value), 'g', 9);
}

// Sections are named Prov plus a province code, and each one feeds a ratesAndFlags_data row. QC's
// commented PSTRate line must be ignored, and its flags written y and Yes still count as true. XT
// has no HSTProv key and AB has only GSTRate. ZZ has a GST that is no number and a blank before Y,
// which the tests read as false.
const QByteArray TestRates = "; Rates for the tests\n"
                             "[ProvON]\nGSTRate=7\nPSTRate=8\nHSTProv=N\nTaxOnTax=N\n"
                             "[ProvQC]\n; PSTRate=99\nGSTRate=7\nPSTRate=7.5\nHSTProv=y\nTaxOnTax=Yes\n"
                             "[ProvNS]\nGSTRate=15\nPSTRate=0\nHSTProv=Y\nTaxOnTax=N\n"
                             "[ProvXT]\nGSTRate=7\nPSTRate=8\nTaxOnTax=Y\n"
                             "[ProvAB]\nGSTRate=7\n"
                             "[ProvZZ]\nGSTRate=abc\nPSTRate=0.5\nHSTProv= Y\nTaxOnTax=N\n"
                             "[ProvSK]\nGSTRate=7\nPSTRate=6.25\n";

} // namespace

class TestSalesTax : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    // Truncate keeps a shorter content from leaving a tail of the earlier file; the QFile closes
    // at scope end, so the bytes are on disk before the next lookup reads them.
    void writeRates(const QByteArray &content)
    {
        QFile file(ProgramFile(QStringLiteral("PROV2001.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        SetSettingsFolder(m_home.path());
        InitProgramState();
        ProvSetup();
    }

    // Qt runs this before each test function and each data row, so the US locale, the home folder
    // and the standard rates hold again after any test that changed them.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qputenv("TOLVANE_HOME", m_home.path().toUtf8());
        writeRates(TestRates);
    }

    // Rates are fractions, so the file's 7.5 reads as 0.075. GSTStr and PSTStr print a zero rate
    // as a bare "%" and 0.5 as ".5%", with no leading zero. The NU row and the empty code show
    // that a missing section reads as zero and false.
    void ratesAndFlags_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<float>("gst");
        QTest::addColumn<float>("pst");
        QTest::addColumn<bool>("hst");
        QTest::addColumn<bool>("taxOnTax");
        QTest::addColumn<QString>("gstText");
        QTest::addColumn<QString>("pstText");
        QTest::newRow("whole percents") << "ON" << 0.07f << 0.08f << false << false << "7%" << "8%";
        QTest::newRow("code in lower case") << "on" << 0.07f << 0.08f << false << false << "7%" << "8%";
        QTest::newRow("decimal rate, flags y and Yes, commented key skipped")
            << "QC" << 0.07f << 0.075f << true << true << "7%" << "7.5%";
        QTest::newRow("harmonized, PST 0") << "NS" << 0.15f << 0.0f << true << false << "15%" << "%";
        QTest::newRow("keys absent") << "AB" << 0.07f << 0.0f << false << false << "7%" << "%";
        QTest::newRow("two decimals") << "SK" << 0.07f << 0.0625f << false << false << "7%" << "6.25%";
        QTest::newRow("no number, no leading zero, blank before Y")
            << "ZZ" << 0.0f << 0.005f << false << false << "%" << ".5%";
        QTest::newRow("section absent") << "NU" << 0.0f << 0.0f << false << false << "%" << "%";
        QTest::newRow("empty code") << "" << 0.0f << 0.0f << false << false << "%" << "%";
    }
    void ratesAndFlags()
    {
        QFETCH(QString, prov);
        QFETCH(float, gst);
        QFETCH(float, pst);
        QFETCH(bool, hst);
        QFETCH(bool, taxOnTax);
        QFETCH(QString, gstText);
        QFETCH(QString, pstText);
        // Nothing is queued here, so the empty check below proves that no lookup in any row,
        // missing section included, showed a message box.
        ScriptedPrompts prompts;
        QCOMPARE(Exact(GSTRate(prov)), Exact(gst));
        QCOMPARE(Exact(PSTRate(prov)), Exact(pst));
        QCOMPARE(IsHSTProv(prov), hst);
        QCOMPARE(IsTaxOnTax(prov), taxOnTax);
        QCOMPARE(GSTStr(prov), gstText);
        QCOMPARE(PSTStr(prov), pstText);
        QVERIFY(prompts.shown.isEmpty());
    }

    // The rewrite between calls must show at once, so neither PSTStr nor PSTRate may keep a value
    // from an earlier read of the file.
    void fileIsReadAfreshOnEveryCall()
    {
        QCOMPARE(PSTStr(QStringLiteral("ON")), QStringLiteral("8%"));
        writeRates("[ProvON]\nGSTRate=7\nPSTRate=13\n");
        QCOMPARE(PSTStr(QStringLiteral("ON")), QStringLiteral("13%"));
        QCOMPARE(Exact(PSTRate(QStringLiteral("ON"))), Exact(0.13f));
    }

    void crlfLinesAndCommentsInsideSections()
    {
        // CRLF endings must not leak into the values, and a comment line inside a section is
        // skipped; the QC section holding only PSTRate still gives 7.5.
        writeRates("; rates\r\n[ProvPE]\r\n; PSTRate is charged on the price with GST\r\nGSTRate=7\r\n"
                   "PSTRate=10\r\nHSTProv=N\r\nTaxOnTax=Y\r\n[ProvQC]\r\nPSTRate=7.5\r\n");
        QCOMPARE(Exact(PSTRate(QStringLiteral("PE"))), Exact(0.10f));
        QCOMPARE(PSTStr(QStringLiteral("PE")), QStringLiteral("10%"));
        QVERIFY(IsTaxOnTax(QStringLiteral("PE")));
        QVERIFY(!IsHSTProv(QStringLiteral("PE")));
        QCOMPARE(PSTStr(QStringLiteral("QC")), QStringLiteral("7.5%"));
    }

    void decimalCommaLocaleReadsTheFileAndWritesAComma()
    {
        // Only the output follows the locale: the file's 7.5 still parses with its period under
        // French Canada, while PSTStr writes a comma.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        QCOMPARE(Exact(PSTRate(QStringLiteral("QC"))), Exact(0.075f));
        QCOMPARE(PSTStr(QStringLiteral("QC")), QStringLiteral("7,5%"));
        QCOMPARE(PSTStr(QStringLiteral("ZZ")), QStringLiteral(",5%"));
    }

    void missingFileIsReportedOnEachCallAndReadsZero()
    {
        QVERIFY(QFile::remove(ProgramFile(QStringLiteral("PROV2001.ini"))));
        ScriptedPrompts prompts;
        // One OK per expected box: the six single lookups below show one each and SalesTaxOnCost
        // shows three more, 6 + 3 = 9, as the size check confirms.
        for (int i = 0; i < 9; ++i)
            prompts.answer(MsgAnswer::OK);
        QCOMPARE(GSTRate(QStringLiteral("ON")), 0.0f);
        QCOMPARE(PSTRate(QStringLiteral("ON")), 0.0f);
        QVERIFY(!IsHSTProv(QStringLiteral("NS")));
        QVERIFY(!IsTaxOnTax(QStringLiteral("QC")));
        QCOMPARE(GSTStr(QStringLiteral("ON")), QStringLiteral("%"));
        QCOMPARE(PSTStr(QStringLiteral("ON")), QStringLiteral("%"));
        const SalesTaxAmounts taxes = SalesTaxOnCost(Currency::fromInt(25000), QStringLiteral("ON"));
        QCOMPARE(taxes.gst, Currency());
        QCOMPARE(taxes.pst, Currency());
        QCOMPARE(prompts.shown.size(), 9);
        for (const MessageRequest &box : std::as_const(prompts.shown)) {
            QCOMPARE(box.title, QStringLiteral("TlvW.GetIniSetting"));
            QCOMPARE(box.text,
                     QStringLiteral("File not found (53)\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
        }
    }

    // ON: PST is 8% of 25000 = 2000. XT taxes on tax: 8% of 25000 + 1750 = 26750 gives 2140. QC:
    // 7.5% of 10700 is 802.5, shown half to even as 802. XT at 10010: GST 700.7 is added as 701,
    // so PST is 8% of 10711 = 856.88. ON at 123.45: 8.6415 and 9.876 keep cents, 8.64 and 9.88.
    void taxOnCost_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("pst");
        QTest::addColumn<QString>("gstShown");
        QTest::addColumn<QString>("pstShown");
        QTest::newRow("PST on the cost alone") << "ON" << 25000.0 << "1750" << "2000" << "1750" << "2000";
        QTest::newRow("PST on cost plus GST") << "XT" << 25000.0 << "1750" << "2140" << "1750" << "2140";
        QTest::newRow("7.5 % on cost plus GST, half dollar shown even")
            << "QC" << 10000.0 << "700" << "802.5" << "700" << "802";
        QTest::newRow("PST base adds the GST in whole dollars")
            << "XT" << 10010.0 << "700.7" << "856.88" << "701" << "857";
        QTest::newRow("amounts rounded to cents") << "ON" << 123.45 << "8.64" << "9.88" << "9" << "10";
        QTest::newRow("no PSTRate key gives PST 0") << "AB" << 25000.0 << "1750" << "0" << "1750" << "0";
        QTest::newRow("harmonized tax") << "NS" << 25000.0 << "3750" << "0" << "3750" << "0";
        QTest::newRow("province without a section") << "NU" << 25000.0 << "0" << "0" << "0" << "0";
    }
    void taxOnCost()
    {
        QFETCH(QString, prov);
        QFETCH(double, cost);
        QFETCH(QString, gst);
        QFETCH(QString, pst);
        QFETCH(QString, gstShown);
        QFETCH(QString, pstShown);
        const SalesTaxAmounts taxes = SalesTaxOnCost(Currency::fromDouble(cost), prov);
        QCOMPARE(taxes.gst.toPlainString(), gst);
        QCOMPARE(taxes.pst.toPlainString(), pst);
        QCOMPARE(taxes.gst.roundedToDollars().toPlainString(), gstShown);
        QCOMPARE(taxes.pst.roundedToDollars().toPlainString(), pstShown);
    }

    void shippedRateFile_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<QString>("gstText");
        QTest::addColumn<QString>("pstText");
        QTest::addColumn<bool>("hst");
        QTest::addColumn<bool>("taxOnTax");
        QTest::addColumn<QString>("pstOn25000");
        QTest::newRow("AB") << "AB" << "7%" << "%" << false << false << "0";
        QTest::newRow("BC") << "BC" << "7%" << "7%" << false << false << "1750";
        QTest::newRow("MB") << "MB" << "7%" << "7%" << false << false << "1750";
        QTest::newRow("NB") << "NB" << "15%" << "%" << true << false << "0";
        QTest::newRow("NF") << "NF" << "15%" << "%" << true << false << "0";
        QTest::newRow("NS") << "NS" << "15%" << "%" << true << false << "0";
        QTest::newRow("NT") << "NT" << "7%" << "%" << false << false << "0";
        QTest::newRow("ON") << "ON" << "7%" << "8%" << false << false << "2000";
        QTest::newRow("PE") << "PE" << "7%" << "10%" << false << true << "2675";
        QTest::newRow("QC") << "QC" << "7%" << "7.5%" << false << true << "2006.25";
        QTest::newRow("SK") << "SK" << "7%" << "6%" << false << false << "1500";
        QTest::newRow("YT") << "YT" << "7%" << "%" << false << false << "0";
    }
    void shippedRateFile()
    {
        QFETCH(QString, prov);
        QFETCH(QString, gstText);
        QFETCH(QString, pstText);
        QFETCH(bool, hst);
        QFETCH(bool, taxOnTax);
        QFETCH(QString, pstOn25000);
        // An unset variable fails the row rather than skipping it. Pointing the home variable at
        // that folder makes the lookups read its rate file, and init restores it afterwards.
        const QString dataDir = qEnvironmentVariable("TOLVANE_DATA_DIR");
        QVERIFY2(!dataDir.isEmpty(), "TOLVANE_DATA_DIR names the source data folder");
        qputenv("TOLVANE_HOME", dataDir.toUtf8());
        QVERIFY(ProvinceList.contains(prov));
        ScriptedPrompts prompts;
        QCOMPARE(GSTStr(prov), gstText);
        QCOMPARE(PSTStr(prov), pstText);
        QCOMPARE(IsHSTProv(prov), hst);
        QCOMPARE(IsTaxOnTax(prov), taxOnTax);
        const SalesTaxAmounts taxes = SalesTaxOnCost(Currency::fromInt(25000), prov);
        // A harmonized province charges 15% of 25000 as GST, 3750; every other listed province
        // charges 7%, 1750.
        QCOMPARE(taxes.gst.toPlainString(), hst ? QStringLiteral("3750") : QStringLiteral("1750"));
        QCOMPARE(taxes.pst.toPlainString(), pstOn25000);
    }
};

QTEST_GUILESS_MAIN(TestSalesTax)
#include "tst_salestax.moc"
