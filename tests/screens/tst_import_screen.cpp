// The Import screen from the main window's menu: the folder, the files and the year
// options it offers, its messages, and a whole import seen on the Employee screen.
#include "../screens/EmployeeFixture.h"
#include "DosFolder.h"
#include "Import.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The list's texts are returned in display order.
QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

void Touch(const QString &path)
{
    // Opening for writing creates an empty file, or empties an existing one. A failed QVERIFY
    // returns only from this helper, not from the test.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestImportScreen : public QObject {
    Q_OBJECT
    EmployeeFixture f;
    // This is optional so init can make a new source folder for each test, and cleanup can remove
    // it before the fixture is torn down.
    std::optional<QTemporaryDir> m_source;

    // Gives the path of a file of this name inside the current test's source folder.
    QString source(const QString &name) const { return m_source->filePath(name); }

    // File, Import DOS Tolvane data, Yes to the notice: the screen.
    Import *open()
    {
        // The Yes for the notice is queued before the menu entry fires, because the notice is
        // asked while the action runs.
        f.prompts->answer(MsgAnswer::Yes);
        f.window->action(QStringLiteral("mnuFileImport"))->trigger();
        // Instance is null when the screen did not open, for example after No to the notice.
        Import *screen = Import::Instance();
        if (screen) {
            // Activating and waiting lets focus-driven checks work; a failed wait is ignored here.
            screen->activateWindow();
            (void)QTest::qWaitForWindowActive(screen);
        }
        return screen;
    }

    int stored(const char *table)
    {
        // Gives the number of rows the table holds, read through a snapshot.
        return AppDb().OpenRecordset(QLatin1String(table), RecordsetType::Snapshot)->RecordCount();
    }

  private slots:
    void initTestCase() { EmployeeFixture::pinLocale(); }
    void init()
    {
        f.setUp();
        m_source.emplace();
    }
    void cleanup()
    {
        // Closes any screen a test left open, so the next test's open() gets a new one.
        if (Import *screen = Import::Instance())
            delete screen;
        m_source.reset();
        f.tearDown();
    }

    void theNoticeComesFirst()
    {
        QAction *entry = f.window->action(QStringLiteral("mnuFileImport"));
        QVERIFY(entry->isEnabled());
        // No to the notice must stop before the screen is created.
        f.prompts->answer(MsgAnswer::No);
        entry->trigger();
        QCOMPARE(f.prompts->shown.size(), 1);
        const MessageRequest &notice = f.prompts->shown[0];
        QCOMPARE(notice.title, QStringLiteral("IMPORTANT NOTICE!!"));
        QCOMPARE(notice.text, QStringLiteral("Before importing DOS data, it is recommended that you start Tolvane for "
                                             "DOS and run File reindexing (5 on the main menu).\n\nYOU MUST EXIT "
                                             "TOLVANE FOR DOS BEFORE CONTINUING WITH THIS IMPORT PROCEDURE!!\n\n"
                                             "Continue with import?"));
        QCOMPARE(notice.buttons, MsgButtons::YesNo);
        QCOMPARE(notice.defaultButton, 1);
        QVERIFY(!Import::Instance());
    }

    void theScreenAsItOpens()
    {
        Import *screen = open();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Import DOS Tolvane Data"));
        // The year captions follow the database's year of 2001 and the next year.
        QCOMPARE(screen->chkImportThisYear->text(), QStringLiteral("Import 2001 details"));
        QCOMPARE(screen->chkImportNextYear->text(), QStringLiteral("Import 2002 details"));
        QCOMPARE(screen->optImport[1]->text(),
                 QStringLiteral("Import 'planning' data (entered using 2000 Tolvane program)"));
        QVERIFY(!screen->chkImportThisYear->isChecked());
        QVERIFY(!screen->chkImportNextYear->isChecked());
        QVERIFY(screen->optImport[0]->isChecked());
        // Both import options stay disabled until a folder with this year's details is chosen.
        QVERIFY(!screen->optImport[0]->isEnabled());
        QVERIFY(!screen->optImport[1]->isEnabled());
        QVERIFY(!screen->filList->isEnabled());
        QCOMPARE(screen->comCodePage->currentData().toInt(), 850);
        QVERIFY(!(screen->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(screen->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void theDefaultFolder()
    {
        QTemporaryDir root;
        // Without a TOLVA subfolder, the default is the root itself; once it exists, the subfolder
        // is chosen.
        QCOMPARE(DefaultImportFolder(root.path()), root.path());
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("TOLVA")));
        QCOMPARE(DefaultImportFolder(root.path()), root.filePath(QStringLiteral("TOLVA")));
    }

    void theYearOptionsFollowTheFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("thisYear");
        QTest::addColumn<bool>("nextYear");
        // Each row lists the files put in the source folder; README.TXT is added to all of them
        // and must never be listed.
        QTest::newRow("neither") << QStringList{"TL_CO.DBF"} << false << false;
        QTest::newRow("2001 only") << QStringList{"TL_CO.DBF", "2001.DAT"} << true << false;
        QTest::newRow("2002 only") << QStringList{"TL_CO.DBF", "2002.DAT"} << false << true;
        // Lower-case names still count as the company table and the year files.
        QTest::newRow("both, lower case") << QStringList{"tl_co.dbf", "2001.dat", "2002.dat"} << true << true;
    }

    void theYearOptionsFollowTheFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, thisYear);
        QFETCH(bool, nextYear);
        QTemporaryDir full;
        // This folder holds both year files, so both boxes can be ticked before the folder
        // changes.
        Touch(full.filePath(QStringLiteral("2001.DAT")));
        Touch(full.filePath(QStringLiteral("2002.DAT")));
        for (const QString &name : files)
            Touch(source(name));
        Touch(source(QStringLiteral("README.TXT")));
        Import *screen = open();
        QVERIFY(screen);
        // Ticked in a folder that has both, then the folder changes.
        screen->DirList_Change(full.path());
        screen->chkImportThisYear->setChecked(true);
        screen->chkImportNextYear->setChecked(true);
        QVERIFY(screen->optImport[1]->isEnabled());
        // After the change, each year box is enabled and ticked exactly when its year's file is in
        // the new folder.
        screen->DirList_Change(m_source->path());

        QCOMPARE(screen->txtDirectory->text(), m_source->path());
        QStringList expected = files;
        expected.sort();
        QCOMPARE(Items(screen->filList), expected);
        QCOMPARE(screen->chkImportThisYear->isEnabled(), thisYear);
        QCOMPARE(screen->chkImportThisYear->isChecked(), thisYear);
        QCOMPARE(screen->optImport[0]->isEnabled(), thisYear);
        QCOMPARE(screen->chkImportNextYear->isEnabled(), nextYear);
        QCOMPARE(screen->lblImportNextYear->isEnabled(), nextYear);
        QCOMPARE(screen->chkImportNextYear->isChecked(), nextYear);
        // Both import options depend on the this-year box, so unticking it disables them even when
        // this year's file is there.
        screen->chkImportThisYear->setChecked(false);
        QVERIFY(!screen->optImport[0]->isEnabled());
        QVERIFY(!screen->optImport[1]->isEnabled());
    }

    void aTypedFolderThatDoesNotExist()
    {
        Import *screen = open();
        QVERIFY(screen);
        // The path is checked when focus leaves the box, so the box must hold focus first.
        screen->txtDirectory->setFocus();
        QTRY_VERIFY(screen->txtDirectory->hasFocus());
        screen->txtDirectory->setText(m_source->filePath(QStringLiteral("missing")));
        // The queued OK answers the error message.
        f.prompts->answer(MsgAnswer::OK);
        screen->cmdCancel->setFocus();
        // Two prompts have been shown: the notice, then the path error.
        QCOMPARE(f.prompts->shown.size(), 2);
        const MessageRequest &shown = f.prompts->shown[1];
        QCOMPARE(shown.text, QStringLiteral("Path not found. Re-enter."));
        QCOMPARE(shown.title, QStringLiteral("Directory Path Error"));
        QCOMPARE(shown.icon, MsgIcon::Exclamation);
        // After the error, focus returns to the path box so the path can be entered again.
        QTRY_VERIFY(screen->txtDirectory->hasFocus());
        // A folder that exists shows its files when the box is left.
        Touch(source(QStringLiteral("TL_CO.DBF")));
        screen->txtDirectory->setText(m_source->path());
        screen->cmdCancel->setFocus();
        // An existing folder brings no new message and lists its files.
        QCOMPARE(f.prompts->shown.size(), 2);
        QCOMPARE(Items(screen->filList), QStringList{"TL_CO.DBF"});
    }

    // A folder typed into the path box counts as one chosen in the tree: its yearly
    // details can be imported, and the question names it as typed.
    void aTypedFolderCountsAsAChosenOne()
    {
        QVERIFY(QDir(m_source->path()).mkdir(QStringLiteral("DosData")));
        const QString folder = source(QStringLiteral("DosData"));
        // Writes the DOS tables into the typed folder; the empty year files then enable both year
        // boxes.
        QVERIFY(DosFolder::WriteAll(folder));
        Touch(folder + QStringLiteral("/2001.DAT"));
        Touch(folder + QStringLiteral("/2002.DAT"));
        Import *screen = open();
        QVERIFY(screen);
        screen->txtDirectory->setFocus();
        QTRY_VERIFY(screen->txtDirectory->hasFocus());
        // Selecting all first makes the typed folder replace the default path instead of being
        // added to it.
        screen->txtDirectory->selectAll();
        QTest::keyClicks(screen->txtDirectory, folder);
        // Return leaves the box just as a focus change does, which triggers the same check and
        // file listing.
        QTest::keyClick(screen->txtDirectory, Qt::Key_Return);
        QVERIFY(!screen->txtDirectory->hasFocus());
        QVERIFY(Items(screen->filList).contains(QStringLiteral("2002.DAT")));
        QVERIFY(screen->chkImportThisYear->isEnabled());
        QVERIFY(screen->chkImportNextYear->isEnabled());
        screen->chkImportThisYear->setChecked(true);
        screen->chkImportNextYear->setChecked(true);

        // The answers are used in order: Yes to the import question, then OK to the closing
        // message.
        f.prompts->answer(MsgAnswer::Yes);
        f.prompts->answer(MsgAnswer::OK);
        screen->cmdImport->click();
        // The question comes second, after the notice, and names the folder as it was typed.
        QCOMPARE(f.prompts->shown[1].text, QStringLiteral("Import all DOS Tolvane data from ") + folder +
                                               QStringLiteral(" into the current database?"));
        QCOMPARE(f.prompts->texts().last(), QStringLiteral("Import complete."));
        // The screen closes itself once the import is complete.
        QTRY_VERIFY(!Import::Instance());
        const auto kilometres = AppDb().OpenRecordset(
            QStringLiteral("SELECT SUM(TotalKmCur), SUM(TotalKmPlan) FROM Vehicle"), RecordsetType::Snapshot);
        QCOMPARE(CLngX(kilometres->field(0)), 30000);
        QCOMPARE(CLngX(kilometres->field(1)), 25000);
    }

    void importNeedsAFolderWithTheCompanyTable_data()
    {
        QTest::addColumn<bool>("emptyPath");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no folder") << true << "You must select or enter a directory name."
                                   << "Invalid Entry";
        QTest::newRow("no TL_CO.DBF") << false << "The selected directory does not contain Tolvane data."
                                      << "Tolvane (2001)";
    }

    void importNeedsAFolderWithTheCompanyTable()
    {
        QFETCH(bool, emptyPath);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QVERIFY(DosFolder::WriteAll(m_source->path()));
        // Without TL_CO.DBF, the folder does not hold Tolvane data.
        QVERIFY(QFile::remove(source(QStringLiteral("TL_CO.DBF"))));
        Import *screen = open();
        QVERIFY(screen);
        screen->DirList_Change(m_source->path());
        if (emptyPath)
            screen->txtDirectory->clear();
        f.prompts->answer(MsgAnswer::OK);
        screen->cmdImport->click();
        QCOMPARE(f.prompts->shown.size(), 2);
        QCOMPARE(f.prompts->shown[1].text, text);
        QCOMPARE(f.prompts->shown[1].title, title);
        QCOMPARE(f.prompts->shown[1].icon, MsgIcon::Exclamation);
        // After either error the screen stays open, and no company is stored.
        QCOMPARE(Import::Instance(), screen);
        QCOMPARE(stored("Company"), 0);
    }

    void escClosesWithoutImporting()
    {
        QVERIFY(DosFolder::WriteAll(m_source->path()));
        Import *screen = open();
        QVERIFY(screen);
        screen->DirList_Change(m_source->path());
        // Escape closes the screen without asking anything: only the notice was shown.
        QTest::keyClick(screen->txtDirectory, Qt::Key_Escape);
        QTRY_VERIFY(!Import::Instance());
        QCOMPARE(stored("Company"), 0);
        QCOMPARE(f.prompts->shown.size(), 1);
    }

    void noToTheQuestionAddsNothing()
    {
        QVERIFY(DosFolder::WriteAll(m_source->path()));
        Import *screen = open();
        QVERIFY(screen);
        screen->DirList_Change(m_source->path());
        f.prompts->answer(MsgAnswer::No);
        f.prompts->answer(MsgAnswer::OK);
        screen->cmdImport->click();
        // Three prompts are shown: the notice, the import question and the closing message.
        QCOMPARE(f.prompts->shown.size(), 3);
        const MessageRequest &question = f.prompts->shown[1];
        QCOMPARE(question.title, QStringLiteral("Import"));
        QCOMPARE(question.text, QStringLiteral("Import all DOS Tolvane data from ") + m_source->path() +
                                    QStringLiteral(" into the current database?"));
        QCOMPARE(question.defaultButton, 2);
        const MessageRequest &closing = f.prompts->shown[2];
        QCOMPARE(closing.text, QStringLiteral("Import cancelled"));
        QCOMPARE(closing.title, QStringLiteral("Import"));
        QCOMPARE(closing.icon, MsgIcon::Information);
        QTRY_VERIFY(!Import::Instance());
        QCOMPARE(stored("Company"), 0);
        // The main window is enabled again after the run ends.
        QVERIFY(f.window->isEnabled());
    }

    // The question about a file longer than its header says is asked on the screen, in
    // the run, before anything is imported.
    void aRecordCountThatDisagreesIsAskedOnTheScreen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<int>("employees");
        QTest::newRow("Yes imports the complete records") << int(MsgAnswer::Yes) << "Import complete." << 3;
        QTest::newRow("No stops") << int(MsgAnswer::No) << "Import cancelled" << 0;
    }

    void aRecordCountThatDisagreesIsAskedOnTheScreen()
    {
        QFETCH(int, answer);
        QFETCH(QString, closing);
        QFETCH(int, employees);
        QVERIFY(DosFolder::WriteAll(m_source->path()));
        // The employee table's header record count is set to 1, while the file still holds 3
        // complete records, as the message quotes.
        QVERIFY(DbfTest::PatchNumber(source(QStringLiteral("TL_EMP.DBF")), DbfTest::RecordCountAt, 1, 4));
        Import *screen = open();
        QVERIFY(screen);
        screen->DirList_Change(m_source->path());
        // The answers are used in order: Yes to the import, the row's answer to the count
        // question, then OK to the closing message.
        f.prompts->answer(MsgAnswer::Yes);
        f.prompts->answer(answer);
        f.prompts->answer(MsgAnswer::OK);
        screen->cmdImport->click();
        // Four prompts are shown: the notice, the import question, the count question and the
        // closing message.
        QCOMPARE(f.prompts->shown.size(), 4);
        const MessageRequest &asked = f.prompts->shown[2];
        QCOMPARE(asked.text, QStringLiteral("The file ") + source(QStringLiteral("TL_EMP.DBF")) +
                                 QStringLiteral(" is longer than its header says: the header counts 1 record, the "
                                                "file holds 3 complete records.\n\nClick 'YES' to import the 3 "
                                                "complete records, or 'NO' to stop the import without importing "
                                                "anything."));
        QCOMPARE(asked.title, QStringLiteral("Import"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(f.prompts->shown[3].text, closing);
        QTRY_VERIFY(!Import::Instance());
        QVERIFY(f.window->isEnabled());
        QCOMPARE(stored("Employee"), employees);
        // With Yes, the folder's companies are stored too, two here; No leaves every table empty.
        QCOMPARE(stored("Company"), answer == MsgAnswer::Yes ? 2 : 0);
    }

    // A DOS employee in Ontario with a bought car of 30,000 with its taxes, all of 2001,
    // 30,000 km of which 20,000 personal: standby charge 2 % x 30,000 x 12 = 7,200,
    // operating cost 20,000 km x 0.16 = 3,200 (business use under half, so the
    // optional calculation does not apply): 10,400.
    void importedBenefitsOnTheEmployeeScreen()
    {
        // Gives a path in the source folder, with the name spelt exactly as passed.
        const auto at = [&](const char *name) { return source(QLatin1String(name)); };
        QVERIFY(DosFolder::WriteAll(m_source->path()));
        // The company table is rewritten under a lower-case name and the upper-case one removed.
        // The import must then find it whatever the case of its name.
        QVERIFY(DbfTest::Write(at("tl_co.dbf"), DosFolder::CoColumns(),
                               {{5, QByteArray("F-5"), QByteArray("Acme Leasing"), QVariant(), QVariant(), QVariant(),
                                 QVariant(), QByteArray("F"), QVariant(), QByteArray("N"), 26}}));
        QVERIFY(QFile::remove(at("TL_CO.DBF")));
        QVERIFY(DbfTest::Write(at("Tl_Emp.Dbf"), DosFolder::EmpColumns(),
                               {{50, 5, QByteArray("Ann"), QByteArray("E-50"), QByteArray("F"), QByteArray("N"), 26}}));
        QVERIFY(QFile::remove(at("TL_EMP.DBF")));
        // 26,000 plus 1,820 and 2,180 makes up the 30,000 with taxes from the worked case above.
        QVERIFY(DbfTest::Write(at("TL_CAR.DBF"), DosFolder::CarColumns(),
                               {{500, 50, QByteArray("Sedan"), QByteArray("S1"), QByteArray("010101"), QVariant(),
                                 QByteArray("P"), 26000, QVariant(), 1820, 2180}}));
        // The year record covers 365 days and 30,000 km, of which 20,000 are personal.
        QVERIFY(DbfTest::Write(at("TL_AN.DBF"), DosFolder::AnColumns(),
                               {{50, 500, QByteArray("2001"), QByteArray("R"), 365, 30000, 20000, 0, 0, 0}}));
        // The 2001 file enables this year's box, so the year's details are imported.
        Touch(at("2001.DAT"));

        Import *screen = open();
        QVERIFY(screen);
        screen->DirList_Change(m_source->path());
        screen->chkImportThisYear->setChecked(true);
        f.prompts->answer(MsgAnswer::Yes);
        f.prompts->answer(MsgAnswer::OK);
        screen->cmdImport->click();
        QCOMPARE(f.prompts->texts().last(), QStringLiteral("Import complete."));
        QTRY_VERIFY(!Import::Instance());
        QVERIFY(f.window->isEnabled());
        // The main window's title now shows the imported company's name.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Tolvane (2001) - Acme Leasing"));

        Employee *employee = f.edit();
        QVERIFY(employee);
        QCOMPARE(employee->lstVehicles->count(), 1);
        // The 10,400 is the standby charge of 7,200 plus the operating cost of 3,200, worked out
        // above.
        QCOMPARE(employee->lblTB[1]->text(), QStringLiteral("10,400"));
        QCOMPARE(employee->lblTBTotalCur->text(), QStringLiteral("10,400"));
    }
};

QTEST_MAIN(TestImportScreen)
#include "tst_import_screen.moc"
