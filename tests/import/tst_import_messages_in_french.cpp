// The import's questions and closing message in both languages: the English text exactly
// as it was, the French one from the catalogue, with counts, names and lists in place.

#include "DbfTable.h"
#include "DosImport.h"
#include "Failure.h"
#include "Language.h"

#include <QTest>

namespace {

// Builds the counts that a data row names by its key; the three tests are independent, so
// "complete" or any other key matches none of them and keeps a default ImportCounts.
ImportCounts Counts(const QString &which)
{
    ImportCounts counts;
    if (which == QLatin1String("cancelled"))
        counts.cancelled = true;
    if (which == QLatin1String("skipped")) {
        // 1, 2 and 3 give the message one singular noun and two plurals: "1 company, 2 employees
        // and 3 vehicles".
        counts.skippedCompanies = 1;
        counts.skippedEmployees = 2;
        counts.skippedVehicles = 3;
    }
    if (which == QLatin1String("unread")) {
        // Two unread files, so the message must join them with "and" / "et" in the order given.
        counts.unreadFiles = {QStringLiteral("TL_AN.DBF"), QStringLiteral("TL_CO.DBF")};
        // Counts of 1 and 4 check both forms: "1 control character was taken out" against "4
        // control characters were taken out".
        counts.controlCharacters = {{QStringLiteral("TL_EM.DBF"), 1}, {QStringLiteral("TL_VE.DBF"), 4}};
    }
    return counts;
}

} // namespace

class TestImportMessagesInFrench : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function and after each data row, so a row that switched to French
    // cannot leave the next row's English comparison reading French.
    void cleanup() { UseLanguage(Language::English); }

    void theClosingMessageReadsInTheInterfacesLanguage_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        // The default counts give the headline alone, with no paragraph after it.
        QTest::newRow("complete") << QStringLiteral("complete") << QStringLiteral("Import complete.")
                                  << QStringLiteral("Importation terminée.");
        QTest::newRow("cancelled") << QStringLiteral("cancelled") << QStringLiteral("Import cancelled")
                                   << QStringLiteral("Importation annulée");
        QTest::newRow("records skipped")
            << QStringLiteral("skipped")
            << QStringLiteral("Import complete.\n\nBecause of the errors reported, 1 company, 2 employees and 3 "
                              "vehicles could not be imported.")
            << QStringLiteral("Importation terminée.\n\nEn raison des erreurs signalées, 1 entreprise, 2 employés et "
                              "3 véhicules n'ont pas pu être importés.");
        QTest::newRow("files unread, control characters")
            << QStringLiteral("unread")
            << QStringLiteral("Import complete.\n\nTL_AN.DBF and TL_CO.DBF could not be read: nothing was imported "
                              "from them.\n\n1 control character was taken out of the texts of TL_EM.DBF.\n\n4 control "
                              "characters were taken out of the texts of TL_VE.DBF.")
            << QStringLiteral("Importation terminée.\n\nTL_AN.DBF et TL_CO.DBF n'ont pas pu être lus\u00a0: rien n'en "
                              "a été importé.\n\n1 caractère de contrôle a été retiré des textes de TL_EM.DBF.\n\n4 "
                              "caractères de contrôle ont été retirés des textes de TL_VE.DBF.");
    }
    void theClosingMessageReadsInTheInterfacesLanguage()
    {
        QFETCH(QString, which);
        QFETCH(QString, english);
        QFETCH(QString, french);
        // English is checked before the switch, so this relies on the language being English at
        // the start of each row; cleanup restores it after every row.
        QCOMPARE(ImportClosingMessage(Counts(which)), english);
        UseLanguage(Language::French);
        QCOMPARE(ImportClosingMessage(Counts(which)), french);
    }

    void theRecordCountQuestionReadsInTheInterfacesLanguage_data()
    {
        QTest::addColumn<qint64>("counted");
        QTest::addColumn<qint64>("complete");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        // Header says 1, file holds 2 whole records plus a partial one: the "longer" wording, the
        // trailing "and part of another", and a plural in the answer's count.
        QTest::newRow("longer, with part of another")
            << qint64(1) << qint64(2) << true
            << QStringLiteral("The file /dos/TL_EM.DBF is longer than its header says: the header counts 1 record, "
                              "the file holds 2 complete records and part of another.\n\nClick 'YES' to import the 2 "
                              "complete records, or 'NO' to stop the import without importing anything.")
            << QStringLiteral(
                   "Le fichier /dos/TL_EM.DBF est plus long que ne l'indique son en-tête\u00a0: l'en-tête "
                   "compte 1 enregistrement, le fichier contient 2 enregistrements complets et une partie "
                   "d'un autre.\n\nCliquez sur «\u00a0Oui\u00a0» pour importer les 2 enregistrements complets, ou sur "
                   "«\u00a0Non\u00a0» pour arrêter l'importation sans rien importer.");
        // Header says 5 and no record is whole: the "shorter" wording with no partial clause.
        // English writes "0 complete records" but French keeps the singular "0 enregistrement
        // complet".
        QTest::newRow("shorter, none whole")
            << qint64(5) << qint64(0) << false
            << QStringLiteral("The file /dos/TL_EM.DBF is shorter than its header says: the header counts 5 records, "
                              "the file holds 0 complete records.\n\nClick 'YES' to go on without its records, or 'NO' "
                              "to stop the import without importing anything.")
            << QStringLiteral(
                   "Le fichier /dos/TL_EM.DBF est plus court que ne l'indique son en-tête\u00a0: l'en-tête "
                   "compte 5 enregistrements, le fichier contient 0 enregistrement complet.\n\nCliquez sur "
                   "«\u00a0Oui\u00a0» pour continuer sans ses enregistrements, ou sur «\u00a0Non\u00a0» pour arrêter "
                   "l'importation sans rien importer.");
    }
    void theRecordCountQuestionReadsInTheInterfacesLanguage()
    {
        QFETCH(qint64, counted);
        QFETCH(qint64, complete);
        QFETCH(bool, partial);
        QFETCH(QString, english);
        QFETCH(QString, french);
        // Only the three fields that the question's wording depends on are filled in; the rest of
        // the layout keeps its defaults.
        DbfLayout layout;
        layout.countedRecords = counted;
        layout.completeRecords = complete;
        layout.partialRecord = partial;
        const QString path = QStringLiteral("/dos/TL_EM.DBF");
        QCOMPARE(RecordCountQuestion(path, layout), english);
        UseLanguage(Language::French);
        QCOMPARE(RecordCountQuestion(path, layout), french);
    }

    // A damaged dBASE file is named, and what is wrong with it told, in French.
    void aDamagedFileIsToldInFrench()
    {
        UseLanguage(Language::French);
        // Ten zero bytes stand in for a file too short to hold a dBASE header.
        const QByteArray tooShort(10, '\0');
        try {
            // The check must throw Failure; reaching QFAIL means the short buffer was accepted.
            CheckDbfHeader(tooShort, tooShort.size(), '\0', QStringLiteral("/dos/TL_CO.DBF"));
            QFAIL("a 10-byte file was taken for a table");
        } catch (const Failure &failure) {
            // The whole French description is compared, including the file's path and the no-break
            // space before the colon.
            QCOMPARE(failure.description, QStringLiteral("Le fichier /dos/TL_CO.DBF est endommagé\u00a0: il est trop "
                                                         "court pour être une table dBASE. Rien ne peut être importé "
                                                         "de ce fichier."));
        }
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestImportMessagesInFrench)
#include "tst_import_messages_in_french.moc"
