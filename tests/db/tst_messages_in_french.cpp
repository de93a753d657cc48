// The database's messages in both languages: the English text exactly as it was, the
// French one from the catalogue, with the names and numbers put in their places.

#include "EmployeeRoutines.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "Language.h"
#include "ProgramState.h"
#include "RepairRoutines.h"
#include "RepairRun.h"
#include "ScriptedPrompts.h"

#include <QTest>

namespace {

// Builds the repair result that the "repair account" row turns into text. The Company table keeps
// 1 record and has nothing unreadable. The Employee table keeps 3 records and lists two unreadable
// ones, which the expected text counts as "2 could not be read". One recovered record is filed
// under a new name.
RepairOutcome DamagedOutcome()
{
    RepairOutcome outcome;
    outcome.damaged = true;
    // This path reappears word for word in both languages as the place where the damaged original
    // was kept.
    outcome.damagedCopy = QStringLiteral("/data/Tlv2001-damaged.mdb");
    // Company's empty list expects no unreadable clause at all, just "1 record kept." in the
    // singular.
    outcome.tables = {{QStringLiteral("Company"), 1, {}},
                      {QStringLiteral("Employee"), 3, {QStringLiteral("Luc (number 4)"), QStringLiteral("number 7")}}};
    // Recovered names close the account, after the sentence about records filed under new records.
    outcome.recovered = {QStringLiteral("Recovered company 3")};
    return outcome;
}

// The message a case names, in the interface's language.
QString MessageOf(const QString &which)
{
    // Each case name picks one message, so a single data row can compare the same call in both
    // languages. An unknown name falls through to a text that matches no expected message, so a
    // mistyped row fails.
    if (which == QLatin1String("file in use"))
        return EngineDescription(EngineError::FileInUse, QStringLiteral("/data/Tlv2001.mdb"));
    if (which == QLatin1String("not a database"))
        return EngineDescription(EngineError::NotADatabase, QStringLiteral("/data/Tlv2001.mdb"));
    // The counts 0, 1 and 12 give the three forms the rows expect: "(No employees)", the singular
    // and the plural. The spaces on either side belong to the text.
    if (which == QLatin1String("no employees"))
        return EmployeeCountText(0);
    if (which == QLatin1String("one employee"))
        return EmployeeCountText(1);
    if (which == QLatin1String("employees"))
        return EmployeeCountText(12);
    // The 3 shows up at the end, after the colon on the second line.
    if (which == QLatin1String("repair done"))
        return RepairDoneText(3);
    if (which == QLatin1String("repair account"))
        return RepairAccountText(QStringLiteral("/data/Tlv2001.mdb"), DamagedOutcome());
    if (which == QLatin1String("repair advice"))
        return RepairDbAdvice(EngineError::CannotRepair);
    return QStringLiteral("no such case");
}

} // namespace

// Tests that switching the interface language changes the text of the database's messages and
// failure box, and that nothing but the wording changes.
class TestMessagesInFrench : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this after every test function, and a failed QCOMPARE returns early. Resetting
    // here keeps a failure in French from leaving the next test in French.
    void cleanup() { UseLanguage(Language::English); }

    void theMessageReadsInTheInterfacesLanguage_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        QTest::newRow("file in use") << QStringLiteral("file in use")
                                     << QStringLiteral("Could not use '/data/Tlv2001.mdb'; file already in use.")
                                     << QStringLiteral(
                                            "Impossible d'utiliser «\u00a0/data/Tlv2001.mdb\u00a0»\u00a0: fichier déjà "
                                            "en cours d'utilisation.");
        QTest::newRow("not a database")
            << QStringLiteral("not a database")
            << QStringLiteral("Cannot open database '/data/Tlv2001.mdb'. It may not be a database that your "
                              "application recognizes, or the file may be corrupt.")
            << QStringLiteral(
                   "Impossible d'ouvrir la base de données «\u00a0/data/Tlv2001.mdb\u00a0». Ce n'est peut-être pas "
                   "une base de données que le programme reconnaît, ou le fichier est peut-être endommagé.");
        QTest::newRow("no employees") << QStringLiteral("no employees") << QStringLiteral(" (No employees) ")
                                      << QStringLiteral(" (Aucun employé) ");
        QTest::newRow("one employee") << QStringLiteral("one employee") << QStringLiteral(" 1 employee ")
                                      << QStringLiteral(" 1 employé ");
        QTest::newRow("employees") << QStringLiteral("employees") << QStringLiteral(" 12 employees ")
                                   << QStringLiteral(" 12 employés ");
        QTest::newRow("repair done") << QStringLiteral("repair done")
                                     << QStringLiteral("Procedure complete.\nOccurences of null values: 3")
                                     << QStringLiteral("Opération terminée.\nValeurs nulles trouvées\u00a0: 3");
        QTest::newRow("repair account")
            << QStringLiteral("repair account")
            << QStringLiteral(
                   "The database /data/Tlv2001.mdb was damaged.  The records that could still be read were "
                   "saved in a repaired database in its place; the damaged original was kept as "
                   "/data/Tlv2001-damaged.mdb.\n\nCompany: 1 record kept.\nEmployee: 3 records kept, 2 could "
                   "not be read: Luc (number 4), number 7.\n\nThe records whose company or employee could "
                   "not be read were filed under new records, so that you can find them and correct them: "
                   "Recovered company 3.")
            << QStringLiteral(
                   "La base de données /data/Tlv2001.mdb était endommagée.  Les enregistrements encore "
                   "lisibles ont été sauvegardés dans une base de données réparée qui la remplace; l'original "
                   "endommagé a été conservé sous le nom /data/Tlv2001-damaged.mdb.\n\nCompany\u00a0: 1 "
                   "enregistrement conservé.\nEmployee\u00a0: 3 enregistrements conservés, 2 illisible(s)"
                   "\u00a0: Luc (number 4), number 7.\n\nLes enregistrements dont l'entreprise ou l'employé "
                   "était illisible ont été classés sous de nouveaux enregistrements, pour que vous puissiez "
                   "les retrouver et les corriger\u00a0: Recovered company 3.");
        QTest::newRow("repair advice")
            << QStringLiteral("repair advice")
            << QStringLiteral("This database cannot be repaired. You should restore it from a backup.")
            << QStringLiteral("Cette base de données ne peut pas être réparée. Restaurez-la à partir d'une copie de "
                              "sauvegarde.");
    }
    void theMessageReadsInTheInterfacesLanguage()
    {
        QFETCH(QString, which);
        QFETCH(QString, english);
        QFETCH(QString, french);
        // English is checked before and after French, which proves the switch goes both ways and
        // leaves no French behind.
        UseLanguage(Language::English);
        QCOMPARE(MessageOf(which), english);
        UseLanguage(Language::French);
        QCOMPARE(MessageOf(which), french);
        UseLanguage(Language::English);
        QCOMPARE(MessageOf(which), english);
    }

    // The failure box in French: the failure, then what to do, and the title it was given.
    void theFailureBoxReadsInFrench()
    {
        // The program state is set up before the language and before the box is shown.
        InitProgramState();
        UseLanguage(Language::French);
        ScriptedPrompts prompts;
        // The one scripted answer is OK, so the box is answered without a window and the program
        // carries on.
        prompts.answer(MsgAnswer::OK);
        // The expected box gives the failure's description, a blank line, the advice for a
        // database in use, another blank line, then the choice between OK and Annuler.
        ErrorMsg(Failure(EngineError::DiskFull, EngineDescription(EngineError::DiskFull)),
                 QStringLiteral("Functions.CompactDb"), RepairDbAdvice(EngineError::DatabaseInUse));
        // A list of one text means exactly one box was shown.
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("Espace disque insuffisant. (3026)\n\nUn autre utilisateur accède à cette "
                                            "base de données. Demandez aux autres utilisateurs de la fermer, puis "
                                            "recommencez.\n\nChoisissez OK pour continuer, Annuler pour quitter "
                                            "Tolvane (2001).")});
        // The title is passed through as given, not translated.
        QCOMPARE(prompts.shown.first().title, QStringLiteral("Functions.CompactDb"));
        // OK was chosen, so the program must not have ended.
        QVERIFY(!prompts.ended);
    }
};

// Runs without a GUI application, since every prompt is scripted.
QTEST_GUILESS_MAIN(TestMessagesInFrench)
#include "tst_messages_in_french.moc"
