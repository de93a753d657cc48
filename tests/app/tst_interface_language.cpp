// The interface language: the main window's menus in each language, File > Language
// and the choice it leaves for the next start.
#include "DbState.h"
#include "Language.h"
#include "LanguageChoice.h"
#include "MainScrn.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

class TestInterfaceLanguage : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_home;

    // Clears the variables that outrank LANG in locale lookup (LC_ALL and LC_MESSAGES on POSIX
    // systems, LANGUAGE for gettext), so the locale the case names is the one the environment
    // reports.
    static void SetEnvironment(const char *lang)
    {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            qunsetenv(name);
        qputenv("LANG", lang);
    }
    // Looks for a menu with that object name first, then an action; a name that matches neither
    // gives "<no name>", so the comparison fails and shows which name was missing instead of
    // dereferencing null.
    static QString Caption(const MainScrn &window, const QString &name)
    {
        if (const QMenu *menu = window.findChild<QMenu *>(name))
            return menu->title();
        const QAction *entry = window.action(name);
        return entry ? entry->text() : QStringLiteral("<no %1>").arg(name);
    }

  private slots:
    // The settings folder and TOLVANE_HOME both point into the new empty folder before
    // InitProgramState is called, and English is set last, so each case starts from English with
    // no stored choice.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        SetSettingsFolder(m_home->path());
        qputenv("TOLVANE_HOME", m_home->path().toUtf8());
        InitProgramState();
        UseLanguage(Language::English);
    }
    // The database is closed before the folder that holds it is removed, and English is restored
    // so the next case does not start in a language this case chose.
    void cleanup()
    {
        CloseAppDatabase();
        UseLanguage(Language::English);
        m_home.reset();
    }

    // Each row holds a language code, a menu or action object name and its exact caption, with &
    // before the access key. The comparison is exact, so the trailing spaces in "À &propos " and
    // "&About " must stay.
    void menuCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const char *rows[][3] = {
            {"fr", "mnuFile", "&Fichier"},        {"fr", "mnuCompany", "&Entreprise"},
            {"fr", "mnuEmployee", "E&mployé"},    {"fr", "mnuVehicles", "&Véhicules"},
            {"fr", "mnuReports", "&Rapports"},    {"fr", "mnuHelp", "&Aide"},
            {"fr", "mnuFileLanguage", "&Langue"}, {"fr", "mnuFileExit", "&Quitter"},
            {"fr", "mnuCompanyNew", "&Nouveau"},  {"fr", "mnuReportsCompany", "&Sommaires par entreprise"},
            {"fr", "mnuHelpAbout", "À &propos "}, {"en", "mnuFile", "&File"},
            {"en", "mnuCompany", "&Company"},     {"en", "mnuEmployee", "&Employee"},
            {"en", "mnuVehicles", "&Vehicles"},   {"en", "mnuReports", "&Reports"},
            {"en", "mnuHelp", "&Help"},           {"en", "mnuFileLanguage", "&Language"},
            {"en", "mnuFileExit", "E&xit"},       {"en", "mnuFileImport", "&Import DOS Tolvane data"},
            {"en", "mnuHelpAbout", "&About "},
        };
        // Row tags join code and name, e.g. "fr mnuFile"; the caption is read as UTF-8 so
        // "E&mployé" matches the QString the window shows.
        for (const auto &row : rows)
            QTest::addRow("%s %s", row[0], row[1]) << row[0] << row[1] << QString::fromUtf8(row[2]);
    }
    void menuCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // The language is set before the window is built because a window keeps the texts it was
        // made with, as theLanguageCommandSwitchesNewWindows shows; the table holds only "fr" and
        // "en".
        UseLanguage(*LanguageFromCode(language));
        MainScrn window;
        QCOMPARE(Caption(window, name), caption);
    }

    // Alt and a letter reach one entry only: each menu's underlined letters differ.
    void accessKeysDifferWithinEachMenu_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "fr";
        QTest::newRow("English") << "en";
    }
    void accessKeysDifferWithinEachMenu()
    {
        QFETCH(QString, language);
        UseLanguage(*LanguageFromCode(language));
        MainScrn window;
        // Takes the letter after the first '&', lower-cased, so "E&xit" gives 'x'. Text with no
        // '&', or with '&' as its last character, gives a null QChar, which the loop skips.
        auto keyOf = [](const QString &text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        };
        // menus and lists run in parallel: index 0 is the menu bar's top-level entries, then one
        // list per QMenu found under the window, so menus[i] names lists[i] in a failure message.
        QStringList menus{QStringLiteral("menu bar")};
        QList<QList<QAction *>> lists{window.menuBar()->actions()};
        for (const QMenu *menu : window.findChildren<QMenu *>()) {
            menus << menu->title();
            lists << menu->actions();
        }
        for (qsizetype i = 0; i < lists.size(); ++i) {
            // taken starts empty for each list, so a letter may recur in different menus; only a
            // clash within one list fails, and the message names the menu and both entry texts.
            QHash<QChar, QString> taken;
            for (const QAction *entry : lists[i]) {
                const QChar key = keyOf(entry->text());
                if (entry->isSeparator() || key.isNull())
                    continue;
                QVERIFY2(
                    !taken.contains(key),
                    qPrintable(QStringLiteral("%1: \"%2\" and \"%3\"").arg(menus[i], taken.value(key), entry->text())));
                taken.insert(key, entry->text());
            }
        }
    }

    // File > Français: the choice is stored, windows made from now on are French, the
    // open one keeps its texts, and the message saying so is in French.
    void theLanguageCommandSwitchesNewWindows()
    {
        // English is checked at the start because init set it. An OK answer is queued before the
        // trigger so the message the command shows is answered.
        MainScrn open;
        QVERIFY(open.action(QStringLiteral("mnuFileLanguageEnglish"))->isChecked());
        QVERIFY(!open.action(QStringLiteral("mnuFileLanguageFrench"))->isChecked());
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        open.action(QStringLiteral("mnuFileLanguageFrench"))->trigger();

        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("Les fenêtres ouvertes à partir de maintenant sont dans la langue choisie. "
                                            "Les fenêtres déjà ouvertes gardent leurs textes jusqu'au prochain "
                                            "démarrage de Tolvane.")});
        QCOMPARE(prompts.shown.constFirst().title, QStringLiteral("Langue"));
        // Choosing stores "fr" under Settings/Language and makes French current. The already open
        // window still reads "&File", but its check marks move to French.
        QVERIFY(ChosenLanguage() == Language::French);
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("Language")),
                 QStringLiteral("fr"));
        QCOMPARE(CurrentLanguage(), Language::French);
        QCOMPARE(Caption(open, QStringLiteral("mnuFile")), QStringLiteral("&File"));
        QVERIFY(open.action(QStringLiteral("mnuFileLanguageFrench"))->isChecked());
        QVERIFY(!open.action(QStringLiteral("mnuFileLanguageEnglish"))->isChecked());

        // Only a window built after the choice shows the French captions.
        MainScrn next;
        QCOMPARE(Caption(next, QStringLiteral("mnuFile")), QStringLiteral("&Fichier"));
        QVERIFY(next.action(QStringLiteral("mnuFileLanguageFrench"))->isChecked());

        // Back to English, from the French window; the message is then in English.
        prompts.answer(MsgAnswer::OK);
        next.action(QStringLiteral("mnuFileLanguageEnglish"))->trigger();
        // The message is in English because English is the current language when this second
        // choice is made.
        QCOMPARE(prompts.texts().last(),
                 QStringLiteral("Windows opened from now on show the language chosen. The windows already open keep "
                                "their texts until you restart Tolvane."));
        QVERIFY(ChosenLanguage() == Language::English);
        MainScrn last;
        QCOMPARE(Caption(last, QStringLiteral("mnuFile")), QStringLiteral("&File"));
    }

    // Choosing the language already shown changes nothing and says nothing.
    void choosingTheCurrentLanguageDoesNothing()
    {
        // No answer is queued because no prompt is expected. Picking the language already in use
        // must leave no choice at all, not even a stored "en".
        MainScrn window;
        ScriptedPrompts prompts;
        window.action(QStringLiteral("mnuFileLanguageEnglish"))->trigger();
        QCOMPARE(prompts.shown.size(), 0);
        QVERIFY(!ChosenLanguage());
    }

    // The language a start uses: the one chosen, whatever the environment names;
    // the environment's when none was chosen or the stored value is not a language.
    void theNextStartUsesTheChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("expected");
        // The "de" row is a stored value that is not a known language, so the French locale
        // decides.
        QTest::newRow("nothing chosen, French locale") << "" << QByteArray("fr_CA.UTF-8") << "fr";
        QTest::newRow("nothing chosen, English locale") << "" << QByteArray("en_CA.UTF-8") << "en";
        QTest::newRow("French chosen, English locale") << "fr" << QByteArray("en_CA.UTF-8") << "fr";
        QTest::newRow("English chosen, French locale") << "en" << QByteArray("fr_CA.UTF-8") << "en";
        QTest::newRow("unknown value, French locale") << "de" << QByteArray("fr_CA.UTF-8") << "fr";
    }
    void theNextStartUsesTheChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, lang);
        QFETCH(QString, expected);
        // LANG is put back before QCOMPARE, because a failing comparison returns at once and would
        // otherwise leave the case's locale for the cases that follow.
        const QByteArray saved = qgetenv("LANG");
        SetEnvironment(lang.constData());
        // An empty stored value means nothing is written, so the "nothing chosen" rows test a
        // missing setting rather than an empty one.
        if (!stored.isEmpty())
            SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("Language"), stored);
        const QString started = LanguageCode(StartingLanguage());
        qputenv("LANG", saved);
        QCOMPARE(started, expected);
    }

    // The command's choice is what the next start reads.
    void theCommandsChoiceIsWhatTheNextStartReads()
    {
        // With an English locale, only the stored choice can make the next start French. The
        // braces destroy the window and prompts before the check, so the choice has to outlive
        // them.
        SetEnvironment("en_CA.UTF-8");
        {
            MainScrn window;
            ScriptedPrompts prompts;
            prompts.answer(MsgAnswer::OK);
            window.action(QStringLiteral("mnuFileLanguageFrench"))->trigger();
        }
        // English is made current again so that StartingLanguage returning French can come only
        // from the stored choice.
        UseLanguage(Language::English);
        QCOMPARE(StartingLanguage(), Language::French);
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"
