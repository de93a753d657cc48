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

// Every slot writes its tables into the one temporary folder m_dir, reusing file names, so each
// test writes its file again before reading it; slots ending in _data feed rows to the slot of the
// same name without the suffix.
class TestDbf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

  private slots:
    // languageDriver is the byte written to the header, fallback the code page passed to
    // ReadDbfFile. As the rows show, driver 0 and an unknown byte such as 0x99 leave the choice to
    // the fallback, while 0x1C and 0x02 override it.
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
            // A Failure would otherwise leave the slot; QFAIL reports its description as the
            // test's message.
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
        // Row index 1 is marked deleted, so the reader skips it: records[1] is the third row
        // written, and deletedRecords counts the one skipped.
        QVERIFY(DbfTest::Write(file, {{"EMP_NO", 'N', 6}, {"EMP_NAME", 'C', 30}, {"EMP_PAIE", 'N', 4}},
                               {Row{1, QByteArray("  Leading kept"), 26}, Row{2, QByteArray("Deleted"), 12},
                                Row{3, QByteArray("Third"), QVariant()}},
                               0, {1}));
        const DbfTable table = ReadDbfFile(file, 850);
        // fieldIndex matches names regardless of case and gives -1 for a field the table lacks.
        QCOMPARE(table.fieldIndex(QStringLiteral("emp_name")), 1);
        QCOMPARE(table.fieldIndex(QStringLiteral("EMP_VEND")), -1);
        QCOMPARE(table.deletedRecords, 1);
        QCOMPARE(table.records.size(), 2);
        // The blank padding to the width of 30 is gone; leading blanks are data.
        QCOMPARE(table.records[0][1].asText(), QStringLiteral("  Leading kept"));
        QCOMPARE(table.records[0][2].asDouble(), 26.0);
        QCOMPARE(table.records[1][0].asDouble(), 3.0);
        QCOMPARE(table.records[1][1].asText(), QStringLiteral("Third"));
        // A blank numeric field reads as null, not as 0.
        QVERIFY(table.records[1][2].isNull());
    }

    void bytesThatAreNoTableFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("what");
        QTest::newRow("empty") << QByteArray() << "it is too short to be a dBASE table";
        // These bytes hold no 0x0D anywhere, so the field list never finds its end mark.
        QTest::newRow("text") << QByteArray("This is not a dBASE table at all, only words.")
                              << "its list of fields has no end";
        QTest::newRow("header only") << QByteArray("\x03\x65\x01\x01\x05\x00\x00\x00", 8)
                                     << "it is too short to be a dBASE table";
        // 32 zero bytes with first byte 0x03, a header length of 33 at offset 8 and a record
        // length of 1 at offset 10: the 32-byte header plus the 0x0D end mark, and records holding
        // only the deletion mark, which leaves no field at all.
        QByteArray noFields(32, '\0');
        noFields[0] = 0x03;
        noFields[8] = 33;
        noFields[10] = 1;
        QTest::newRow("no fields") << noFields + "\x0D"
                                   << "it describes no fields";
    }

    void bytesThatAreNoTableFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, what);
        try {
            // ReadDbf works on bytes in memory with no file name, so its message begins "The table
            // is damaged" rather than naming a file as the file readers do.
            ReadDbf(bytes, 850);
            QFAIL("read");
        } catch (const Failure &failure) {
            // Every damaged-table case expects failure number 3343.
            QCOMPARE(failure.number, 3343);
            QCOMPARE(failure.description, QStringLiteral("The table is damaged: ") + what +
                                              QStringLiteral(". Nothing from this file can be imported."));
        }
    }

    // Three employees in fields of 6, 20 and 3 bytes: a header of 32 + 3 x 32 + 1 = 129
    // bytes and records of 1 + 29 = 30 bytes.
    QString threeEmployees()
    {
        const QString file = path(QStringLiteral("TL_EMP.DBF"));
        const bool written = DbfTest::Write(
            file, {{"EMP_NO", 'N', 6}, {"EMP_NAME", 'C', 20}, {"EMP_PAIE", 'N', 3}},
            {Row{1, QByteArray("Ann Lee"), 26}, Row{2, QByteArray("Bob Roy"), 12}, Row{3, QByteArray("Cy Poe"), 52}});
        // An empty path on a failed write makes the caller's QVERIFY fail before anything is
        // patched.
        return written ? file : QString();
    }

    void lyingHeadersAreRefused_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("what");
        // FieldWidthAt(1) = 32 + 32 + 16 = 80, the width byte of EMP_NAME, the second field.
        QTest::newRow("a field of length 0")
            << DbfTest::FieldWidthAt(1) << 0u << 1 << "its field EMP_NAME has a length of 0";
        // The true record length is 1 + 6 + 20 + 3 = 30, so 31 must be refused.
        QTest::newRow("record length not the sum of the fields")
            << DbfTest::RecordLengthAt << 31u << 2
            << "its header says each record is 31 bytes long, but its fields and the deletion mark take 30 bytes";
        QTest::newRow("header length one byte into the records")
            << DbfTest::HeaderLengthAt << 130u << 2
            << "its header says it is 130 bytes long, but its 3 fields end at byte 129";
        // 97 = 32 + 2 x 32 + 1, where the header would end if it had only two fields.
        QTest::newRow("header length a field short")
            << DbfTest::HeaderLengthAt << 97u << 2
            << "its header says it is 97 bytes long, but its 3 fields end at byte 129";
        QTest::newRow("header length beyond the file")
            << DbfTest::HeaderLengthAt << 60000u << 2
            << "its header says it is 60000 bytes long, but its 3 fields end at byte 129";
        // Byte 128 is the last of the 129-byte header, the 0x0D end mark; a blank there leaves the
        // list unterminated.
        QTest::newRow("field list without its end mark")
            << qint64(128) << quint32(' ') << 1 << "its list of fields has no end";
    }

    void lyingHeadersAreRefused()
    {
        QFETCH(qint64, offset);
        QFETCH(quint32, value);
        QFETCH(int, size);
        QFETCH(QString, what);
        const QString file = threeEmployees();
        QVERIFY(!file.isEmpty());
        QVERIFY(DbfTest::PatchNumber(file, offset, value, size));
        const QString expected = QStringLiteral("The file ") + file + QStringLiteral(" is damaged: ") + what +
                                 QStringLiteral(". Nothing from this file can be imported.");
        // Both the layout check and the full reader must refuse the header with the same number
        // and message.
        for (int reader = 0; reader < 2; ++reader) {
            try {
                if (reader == 0)
                    CheckDbfFile(file);
                else
                    ReadDbfFile(file, 850);
                QFAIL("read");
            } catch (const Failure &failure) {
                QCOMPARE(failure.number, 3343);
                QCOMPARE(failure.description, expected);
            }
        }
    }

    // Eight records after the header; the header's count and the file's end changed.
    void recordCountAgainstTheFileSize_data()
    {
        QTest::addColumn<qint64>("counted"); // -1 keeps the 8 written
        QTest::addColumn<int>("cut");        // bytes taken off the end (after the end-of-file mark)
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("longer");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<int>("read");
        QTest::newRow("as written, with its end mark")
            << qint64(-1) << 0 << QByteArray() << true << false << false << 8;
        QTest::newRow("without the end mark") << qint64(-1) << 1 << QByteArray() << true << false << false << 8;
        QTest::newRow("count 0") << qint64(0) << 0 << QByteArray() << false << true << false << 8;
        QTest::newRow("count 3") << qint64(3) << 0 << QByteArray() << false << true << false << 8;
        // 20 records would need 97 + 20 x 47 = 1037 bytes, so the file is shorter than the header
        // says: neither matching nor longer.
        QTest::newRow("count larger than the file") << qint64(20) << 0 << QByteArray() << false << false << false << 8;
        // The four count bytes are read unsigned, so countedRecords must come out as 4294967295;
        // the records actually read still stop at the 8 in the file.
        QTest::newRow("largest count") << qint64(0xFFFFFFFF) << 0 << QByteArray() << false << false << false << 8;
        // 474 - 10 = 464 bytes, and 464 - 97 = 367 = 7 x 47 + 38: seven whole records and a
        // partial eighth, with the end mark gone too.
        QTest::newRow("cut inside the last record") << qint64(-1) << 10 << QByteArray() << false << false << true << 7;
        // Three bytes past the end mark make no whole record: the file is longer than the header
        // says and ends in a partial record.
        QTest::newRow("bytes after the end mark") << qint64(-1) << 0 << QByteArray("xyz") << false << true << true << 8;
    }

    void recordCountAgainstTheFileSize()
    {
        QFETCH(qint64, counted);
        QFETCH(int, cut);
        QFETCH(QByteArray, appended);
        QFETCH(bool, matches);
        QFETCH(bool, longer);
        QFETCH(bool, partial);
        QFETCH(int, read);
        const QString file = path(QStringLiteral("TL_CAR.DBF"));
        QList<Row> rows;
        for (int i = 1; i <= 8; ++i)
            rows.append(Row{i, QByteArray("Car ") + QByteArray::number(i)});
        QVERIFY(DbfTest::Write(file, {{"CAR_NO", 'N', 6}, {"CAR_DESC", 'C', 40}}, rows));
        // The mark is added only if missing, so every case starts from the same 474 bytes.
        QByteArray bytes = DbfTest::Bytes(file);
        // 97 bytes of header, 8 records of 47 bytes, the end-of-file mark.
        if (!bytes.endsWith('\x1A'))
            bytes.append('\x1A');
        QCOMPARE(bytes.size(), 97 + 8 * 47 + 1);
        // The count goes little-endian into bytes 4 to 7, RecordCountAt in DbfWriter.h.
        if (counted >= 0) {
            for (int i = 0; i < 4; ++i)
                bytes[4 + i] = char((quint64(counted) >> (8 * i)) & 0xFF);
        }
        bytes.chop(cut);
        bytes.append(appended);
        QFile out(file);
        // Truncate, so a cut file is not left with its old tail.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
        out.close();

        const DbfLayout layout = CheckDbfFile(file);
        QCOMPARE(layout.countedRecords, counted >= 0 ? counted : 8);
        QCOMPARE(layout.completeRecords, qint64(read));
        QCOMPARE(layout.sizeMatchesHeader(), matches);
        QCOMPARE(layout.longerThanHeader(), longer);
        QCOMPARE(layout.partialRecord, partial);
        // Whatever the header counts, the records read are those the file holds whole.
        const DbfTable table = ReadDbfFile(file, 850);
        QCOMPARE(table.records.size(), read);
        // The last record read is "Car N" with N the number of whole records, so a partial eighth
        // record never appears.
        QCOMPARE(table.records.last()[1].asText(), QStringLiteral("Car ") + QString::number(read));
    }

    void controlCharactersAreTakenOutOfTexts_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("patchFrom"); // bytes of the file replaced after writing
        QTest::addColumn<QByteArray>("patchTo");
        QTest::addColumn<QString>("read"); // empty for null
        QTest::addColumn<int>("dropped");
        // A NUL cannot pass through DBFWriteStringAttribute, whose C string ends there, so a
        // placeholder # is written and then replaced in the file by Replace.
        QTest::newRow("a NUL inside a name")
            << QByteArray("Ann#Lee") << QByteArray("Ann#") << QByteArray("Ann\0", 4) << "AnnLee" << 1;
        QTest::newRow("bell, tab and DEL") << QByteArray("A\x07"
                                                         "B\tC\x7F")
                                           << QByteArray() << QByteArray() << "ABC" << 3;
        QTest::newRow("line feed and carriage return")
            << QByteArray("1 Main St\r\nSuite 2") << QByteArray() << QByteArray() << "1 Main StSuite 2" << 2;
        // With every character dropped the field reads as null, which the empty read in the data
        // stands for.
        QTest::newRow("nothing but control characters")
            << QByteArray("\x01\x02\x1B") << QByteArray() << QByteArray() << "" << 3;
        // Taking out the escape leaves "Ann ", whose trailing blank is then cut like padding.
        QTest::newRow("a control character after a blank")
            << QByteArray("Ann \x1B") << QByteArray() << QByteArray() << "Ann" << 1;
        // The blank padding after Ann is overwritten with NULs, which the reader treats as padding
        // and does not count as dropped.
        QTest::newRow("NUL padding is no character")
            << QByteArray("Ann") << QByteArray("Ann   ") << QByteArray("Ann\0\0\0", 6) << "Ann" << 0;
        QTest::newRow("accented letters stay")
            << QByteArray("Andr\x82") << QByteArray() << QByteArray() << "André" << 0;
    }

    void controlCharactersAreTakenOutOfTexts()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, patchFrom);
        QFETCH(QByteArray, patchTo);
        QFETCH(QString, read);
        QFETCH(int, dropped);
        const QString file = path(QStringLiteral("TL_EMP.DBF"));
        QVERIFY(DbfTest::Write(file, {{"EMP_NO", 'N', 6}, {"EMP_NAME", 'C', 20}},
                               {Row{1, written}, Row{2, QByteArray("Bob")}}));
        // Only cases naming bytes patch the file; Replace fails if those bytes are absent or the
        // lengths differ.
        if (!patchFrom.isEmpty())
            QVERIFY(DbfTest::Replace(file, patchFrom, patchTo));
        const DbfTable table = ReadDbfFile(file, 850);
        QCOMPARE(table.controlCharactersDropped, dropped);
        QCOMPARE(table.records.size(), 2);
        if (read.isEmpty())
            QVERIFY(table.records[0][1].isNull());
        else
            QCOMPARE(table.records[0][1].asText(), read);
        // The next record must come through unchanged, showing the cleaning stays within its
        // field.
        QCOMPARE(table.records[1][1].asText(), QStringLiteral("Bob"));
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
        // The name is asked in yet another case; the result is the path as it stands on disk, and
        // a missing table gives an empty string.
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
        // The pattern list is split at ';'. ? stands for exactly one character, so 12345.DAT stays
        // out, and case is ignored both ways; TL_CO.NDX, XL_CO.DBF and notes.txt match neither
        // pattern.
        QCOMPARE(FilesMatching(dir.path(), QStringLiteral("TL_*.DBF;????.DAT")),
                 QStringList({"2001.DAT", "2002.dat", "TL_CO.DBF", "tl_emp.dbf"}));
    }

    // Only the single upper-case letters tested map to a province code; a lower-case g, M, an
    // empty or null value and two letters all give an empty string.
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

    // Six-digit texts read as YYMMDD with 00 to 49 in the 2000s and 50 to 99 in the 1900s.
    // Out-of-range parts carry over as in date arithmetic: month 13 of 2001 is January 2002, day 0
    // is the last day of the month before, and February 30 of 2001 is 2 March.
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
        // Blanks, empty and null all give NoDate(), not an error.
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

// A QCoreApplication main: the tests need no GUI.
QTEST_GUILESS_MAIN(TestDbf)
#include "tst_dbf.moc"
