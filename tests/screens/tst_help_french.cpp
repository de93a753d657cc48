// The help in French: in a French interface the help window shows the French document
// beside the English one, with the same topics, its own captions, and a search that finds
// French words with or without their accents.

#include "HelpSearch.h"
#include "HelpWindow.h"
#include "Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

QString EnglishDocument()
{
    // The English document sits in the folder named by the TOLVANE_DATA_DIR environment variable.
    return qEnvironmentVariable("TOLVANE_DATA_DIR") + QStringLiteral("/Tlv01W.HLP");
}

// The anchors of a document's topics, in order.
QStringList Anchors(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list. The comparisons then fail rather than the test
    // stopping on an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only h2 and h3 headings with an id count, and capture 1 is the id: <h2 id="start"> yields
    // "start". The expression is static, so it is compiled once.
    static const QRegularExpression heading(QStringLiteral("<h[23] id=\"([^\"]+)\">"));
    QStringList anchors;
    for (auto it = heading.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        anchors << it.next().captured(1);
    return anchors;
}

QStringList ListedTitles(const HelpWindow &help)
{
    // These are the titles in the order the list shows them; after a search, they are the matches
    // only.
    QStringList titles;
    for (int i = 0; i < help.lstTopics->count(); ++i)
        titles << help.lstTopics->item(i)->text();
    return titles;
}

} // namespace

class TestHelpFrench : public QObject {
    Q_OBJECT

  private slots:
    // The help window is one shared instance, so English is restored for whatever test runs next.
    void cleanup() { UseLanguage(Language::English); }

    // Both documents have the same topics, in the same order, so a topic asked for by
    // its anchor exists in either language.
    void theFrenchDocumentHasTheEnglishTopics()
    {
        // The French document is the English path's sibling, with "-fr" before the extension.
        const QString french = HelpDocumentIn(Language::French, EnglishDocument());
        QCOMPARE(QFileInfo(french).fileName(), QStringLiteral("Tlv01W-fr.HLP"));
        const QStringList english = Anchors(EnglishDocument());
        // Requiring more than 20 topics stops two empty lists, from a missing file, from passing
        // as equal.
        QVERIFY(english.size() > 20);
        QCOMPARE(Anchors(french), english);
    }

    void theDocumentFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("searchLabel");
        QTest::addColumn<QString>("firstTopic");
        QTest::newRow("English") << false << QStringLiteral("Tolvane Help") << QStringLiteral("&Search:")
                                 << QStringLiteral("Getting started");
        // The French label puts a no-break space before its colon, as French punctuation does.
        QTest::newRow("French") << true << QStringLiteral("Aide de Tolvane") << QStringLiteral("&Rechercher\u00a0:")
                                << QStringLiteral("Pour commencer");
    }
    void theDocumentFollowsTheLanguage()
    {
        QFETCH(bool, french);
        QFETCH(QString, title);
        QFETCH(QString, searchLabel);
        QFETCH(QString, firstTopic);
        UseLanguage(french ? Language::French : Language::English);
        // instance() returns the same window each time, so the test reloads it after each language
        // change.
        HelpWindow &help = HelpWindow::instance();
        QVERIFY(help.Load(EnglishDocument()));
        QCOMPARE(help.windowTitle(), title);
        QCOMPARE(help.lblSearch->text(), searchLabel);
        QCOMPARE(help.lstTopics->item(0)->text(), firstTopic);
        // There is one listed topic per English anchor, which the first test showed is also the
        // French document's count.
        QCOMPARE(help.lstTopics->count(), Anchors(EnglishDocument()).size());
        // The window switches back when the language does, without a restart.
        UseLanguage(french ? Language::English : Language::French);
        QVERIFY(help.Load(EnglishDocument()));
        QVERIFY(help.windowTitle() != title);
        QVERIFY(help.lstTopics->item(0)->text() != firstTopic);
    }

    // The French document beside the English one is the one shown (a user's own copy of
    // both in the data folder); the English document stays the English one.
    void theFrenchDocumentBesideTheEnglishOneWins()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString english = dir.filePath(QStringLiteral("Tlv01W.HLP"));
        QVERIFY(QFile::copy(EnglishDocument(), english));
        QFile own(dir.filePath(QStringLiteral("Tlv01W-fr.HLP")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        // A one-topic document of the user's own; its single title shows that it was loaded rather
        // than the shipped French one.
        own.write("<html><body><h2 id=\"start\">Ma propre aide</h2><p>Texte.</p></body></html>");
        own.close();
        // The French document is looked for beside the English path it is given, not in the data
        // folder.
        QCOMPARE(HelpDocumentIn(Language::French, english), own.fileName());
        // In English, the path comes back unchanged even though a French file sits beside it.
        QCOMPARE(HelpDocumentIn(Language::English, english), english);

        UseLanguage(Language::French);
        HelpWindow &help = HelpWindow::instance();
        QVERIFY(help.Load(english));
        QCOMPARE(ListedTitles(help), QStringList{QStringLiteral("Ma propre aide")});
    }

    // The search in French: the tax authorities' words find their topics, with or
    // without accents and capitals.
    void theFrenchSearchFindsItsTopics_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("notListed");
        // These two titles are reused across several rows below.
        const QString yearEnd = QStringLiteral("Tâches de fin d'année");
        const QString backup = QStringLiteral("Votre dossier de données et les copies de sauvegarde");
        QTest::newRow("droit d'usage") << QStringLiteral("droit d'usage")
                                       << QStringList{QStringLiteral("Droit d'usage"),
                                                      QStringLiteral("Avantage relatif aux frais de fonctionnement")}
                                       << QStringLiteral("Supprimer");
        // The unaccented word must find a title written with accents.
        QTest::newRow("without accents") << QStringLiteral("vehicule")
                                         << QStringList{QStringLiteral("La fenêtre Véhicule")}
                                         << QStringLiteral("Aide et À propos");
        // An upper-case, accented keyword must still match.
        QTest::newRow("relevé 1, capitals")
            << QStringLiteral("RELEVÉ 1") << QStringList{yearEnd} << QStringLiteral("La fenêtre Véhicule");
        QTest::newRow("frais de fonctionnement")
            << QStringLiteral("frais de fonctionnement")
            << QStringList{QStringLiteral("Avantage relatif aux frais de fonctionnement"), QStringLiteral("Taux au km")}
            << QStringLiteral("Choisir une entreprise ou un employé");
        QTest::newRow("sauvegarde") << QStringLiteral("sauvegarde") << QStringList{backup, yearEnd}
                                    << QStringLiteral("Taux au km");
        // Two words are given, and both expected topics must be listed.
        QTest::newRow("TVQ") << QStringLiteral("TVQ remettre")
                             << QStringList{yearEnd, QStringLiteral("Les rapports de l'entreprise")}
                             << QStringLiteral("La fenêtre Entreprise");
        QTest::newRow("reporter") << QStringLiteral("reporter")
                                  << QStringList{QStringLiteral("Reporter les données de l'année précédente"),
                                                 QStringLiteral("Le menu Fichier")}
                                  << QStringLiteral("Droit d'usage");
    }
    void theFrenchSearchFindsItsTopics()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, listed);
        QFETCH(QString, notListed);
        UseLanguage(Language::French);
        HelpWindow &help = HelpWindow::instance();
        QVERIFY(help.Load(EnglishDocument()));
        help.ShowSearch();
        // Typing character by character acts as a user would; the list is read right after, so
        // results must already show when typing ends.
        QTest::keyClicks(help.txtKeyword, keyword);
        const QStringList titles = ListedTitles(help);
        for (const QString &title : listed)
            QVERIFY2(titles.contains(title), qPrintable(title + QStringLiteral(" not in ") + titles.join(u'|')));
        // Each row also names a topic that must be left out, so a search that lists every topic
        // fails.
        QVERIFY2(!titles.contains(notListed), qPrintable(titles.join(u'|')));
        // The shared window is hidden, so the next test does not find it already showing the
        // search.
        help.hide();
    }
};

QTEST_MAIN(TestHelpFrench)
#include "tst_help_french.moc"
