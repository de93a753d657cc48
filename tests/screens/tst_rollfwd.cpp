// The bring-forward screen as the user meets it: opened from the File menu, the folder
// chosen through the folder chooser, Proceed with its questions, and this year's
// database replaced by last year's brought one year on, open in the program afterwards.
#include "../db/DbTestSupport.h"
#include "../db/OtherProgram.h"
#include "../screens/CompanyFixture.h"
#include "Database.h"
#include "EngineError.h"
#include "FolderChoice.h"
#include "LockWait.h"
#include "RollForward.h"
#include "RollFwd.h"
#include "ScriptedPrompts.h"
#include "WindowFunctions.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

namespace {

QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

} // namespace

class TestRollFwd : public QObject {
    Q_OBJECT
    CompanyFixture f;
    std::optional<QTemporaryDir> m_lastYear; // the folder the user takes last year's file from

    QString lastYearFile() const { return m_lastYear->filePath(QStringLiteral("Tlv2000.mdb")); }

    // Last year's database: two companies (one planning an average cost of 28,000, one
    // planning none), an employee with 12 pay periods planned, and two vehicles planning
    // 25,000 km: one available since 1 March 2001 and not returned, one returned on
    // 30 June 2001. Amounts are stored in ten-thousandths.
    void makeLastYear()
    {
        QVERIFY(QFile::copy(DatabasePath, lastYearFile()));
        DbTest::RawExec(
            lastYearFile(),
            QStringLiteral(
                "INSERT INTO Company (CompanyNumber, Name1, AveCostCurr, AveCostPlan) VALUES "
                "(1, 'Last Year Ltd', 150000000, 280000000), (2, 'Zero Plan Inc', 120000000, 0);"
                "INSERT INTO Employee (EmployeeNumber, CompanyNumber, Name, PayPeriodsToDateCur, "
                "PayPeriodsToDatePlan) VALUES (1, 1, 'Ann', 26, 12);"
                "INSERT INTO Vehicle (VehicleNumber, CompanyNumber, EmployeeNumber, Description, TotalKmCur, "
                "TotalKmPlan, DateAvailable, DateReturned) VALUES "
                "(1, 1, 1, 'Sedan', 9000, 25000, '2001-03-01', '0100-01-01'),"
                "(2, 1, 1, 'Van', 8000, 25000, '2000-01-01', '2001-06-30');"));
    }

    RollFwd *openScreen()
    {
        f.window->action(QStringLiteral("mnuFileRollForward"))->trigger();
        return qobject_cast<RollFwd *>(FindWindow(QStringLiteral("RollFwd")));
    }

    // Opens the screen and chooses last year's folder through the folder chooser.
    RollFwd *openOnLastYear()
    {
        RollFwd *screen = openScreen();
        if (!screen)
            return nullptr;
        SetFolderAsker([this](const QString &) { return m_lastYear->path(); });
        screen->cmdFolder->click();
        return screen;
    }

    QString row(const QString &sql) const { return DbTest::Rows(DatabasePath, sql).value(0); }

  private slots:
    void initTestCase()
    {
        CompanyFixture::pinLocale();
        Database::SetDefaultBusyTimeout(100);
        LockWait::SetOperationAllowance(300);
    }
    void init()
    {
        f.setUp();
        m_lastYear.emplace();
        makeLastYear();
        f.addCompany(QStringLiteral("This Year Co"));
        f.reopen();
        QCOMPARE(f.caption(), f.title(QStringLiteral("This Year Co")));
    }
    void cleanup()
    {
        SetFolderAsker({});
        if (QWidget *screen = FindWindow(QStringLiteral("RollFwd")))
            delete screen;
        f.tearDown();
        m_lastYear.reset();
    }

    // The screen starts in the program folder; the folder chooser starts where the
    // screen stands, and the list shows the files of the folder chosen, not its folders.
    void theFileListShowsTheFolderChosen()
    {
        QVERIFY(QDir(m_lastYear->path()).mkdir(QStringLiteral("Older years")));
        DbTest::WriteFile(m_lastYear->filePath(QStringLiteral("notes.txt")), "notes");
        RollFwd *screen = openScreen();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Bring Forward Previous Year's Data"));
        QCOMPARE(screen->lblFileListBox->text(),
                 QStringLiteral("Select the location of your 2000 Tolvane database and click Proceed."));
        QVERIFY(screen->lblFileListBox->font().bold());
        QCOMPARE(screen->dirList->text(), QDir::toNativeSeparators(f.home->path()));
        QVERIFY(Items(screen->filList).contains(QStringLiteral("Tlv2001.mdb")));
        QVERIFY(!screen->filList->isEnabled());
        QVERIFY(screen->cmdRollFwd->isDefault());
        QCOMPARE(screen->cmdRollFwd->text(), QStringLiteral("&Proceed"));
        QCOMPARE(screen->cmdCancel->text(), QStringLiteral("&Cancel"));

        QString chooserStart;
        SetFolderAsker([&](const QString &start) {
            chooserStart = start;
            return m_lastYear->path();
        });
        screen->cmdFolder->click();
        QCOMPARE(chooserStart, f.home->path());
        QCOMPARE(screen->dirList->text(), QDir::toNativeSeparators(m_lastYear->path()));
        QCOMPARE(Items(screen->filList), (QStringList{"notes.txt", "Tlv2000.mdb"}));

        // Cancelling the chooser keeps the folder.
        SetFolderAsker([](const QString &) { return QString(); });
        screen->cmdFolder->click();
        QCOMPARE(screen->Folder(), m_lastYear->path());

        // A second use of the menu brings the same screen forward.
        QCOMPARE(openScreen(), screen);
        screen->cmdCancel->click();
        QVERIFY(!FindWindow(QStringLiteral("RollFwd")));
        QVERIFY(AppDatabase);
        QCOMPARE(f.caption(), f.title(QStringLiteral("This Year Co")));
    }

    // Proceed stops before anything changes: the folder has no "Tlv2000.mdb", or the
    // user answers No to the warning. The screen stays open, the database open and as it was.
    void proceedStopsBeforeAnyChange_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("lastIcon");
        QTest::newRow("no file in the folder")
            << false << QStringList{"The selected folder does not contain a 2000 Tolvane database file."}
            << int(MsgIcon::Exclamation);
        QTest::newRow("No to the warning")
            << true << QStringList{QString(), "Procedure cancelled"} << int(MsgIcon::Information);
    }
    void proceedStopsBeforeAnyChange()
    {
        QFETCH(bool, withFile);
        QFETCH(QStringList, texts);
        QFETCH(int, lastIcon);
        if (!withFile)
            QVERIFY(QFile::remove(lastYearFile()));
        const QByteArray before = DbTest::FileBytes(DatabasePath);
        RollFwd *screen = openOnLastYear();
        QVERIFY(screen);
        ScriptedPrompts prompts;
        prompts.answer(withFile ? MsgAnswer::No : MsgAnswer::OK);
        if (withFile)
            prompts.answer(MsgAnswer::OK);
        screen->cmdRollFwd->click();

        QCOMPARE(prompts.shown.size(), texts.size());
        if (withFile) {
            const MessageRequest &warning = prompts.shown[0];
            QCOMPARE(warning.title, QStringLiteral("WARNING!!"));
            QCOMPARE(warning.text, QStringLiteral("Selected folder: ") + QDir::toNativeSeparators(m_lastYear->path()) +
                                       QStringLiteral("\n\nBRINGING FORWARD 2000 TOLVANE DATA WILL DESTROY ANY DATA "
                                                      "YOU HAVE ENTERED IN THE 2001 DATABASE. ARE YOU SURE YOU WANT "
                                                      "TO DO THIS?"));
            QCOMPARE(warning.buttons, MsgButtons::YesNo);
            QCOMPARE(warning.defaultButton, 2); // No
        }
        QCOMPARE(prompts.shown.last().text, texts.last());
        QCOMPARE(int(prompts.shown.last().icon), lastIcon);
        QCOMPARE(prompts.shown.last().title, ApplicationTitle);
        QCOMPARE(FindWindow(QStringLiteral("RollFwd")), screen);
        QVERIFY(AppDatabase && AppDatabase->IsOpen());
        QCOMPARE(f.caption(), f.title(QStringLiteral("This Year Co")));
        QCOMPARE(DbTest::FileBytes(DatabasePath), before);
        QVERIFY(!QFileInfo::exists(BackupFileFor(DatabasePath)));
    }

    // Yes to the warning, then the planning question: Yes moves last year's planning
    // figures into this year's, No sets this year's to zero; the new planning year
    // starts empty but for the days of 2002, and a planned average cost becomes the
    // current one either way. The program then has the new file open.
    void proceedBringsLastYearForward_data()
    {
        QTest::addColumn<bool>("planning");
        QTest::addColumn<QString>("totalKm");    // TotalKmCur|TotalKmPlan of the sedan
        QTest::addColumn<QString>("payPeriods"); // PayPeriodsToDateCur|PayPeriodsToDatePlan of Ann
        QTest::newRow("planning brought forward") << true << "25000|0"
                                                  << "12|0";
        QTest::newRow("current figures zeroed") << false << "0|0"
                                                << "0|0";
    }
    void proceedBringsLastYearForward()
    {
        QFETCH(bool, planning);
        QFETCH(QString, totalKm);
        QFETCH(QString, payPeriods);
        const QByteArray thisYearBefore = DbTest::FileBytes(DatabasePath);
        RollFwd *screen = openOnLastYear();
        QVERIFY(screen);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        prompts.answer(planning ? MsgAnswer::Yes : MsgAnswer::No);
        prompts.answer(MsgAnswer::OK);
        screen->cmdRollFwd->click();

        QCOMPARE(prompts.shown.size(), 3);
        QCOMPARE(prompts.shown[1].title, QStringLiteral("Bring Planning Information Forward?"));
        QCOMPARE(prompts.shown[1].text, RollForwardQuestion());
        QCOMPARE(prompts.shown[1].defaultButton, 1); // Yes
        const QString backup = f.home->filePath(QStringLiteral("Tlv2001.bak"));
        QCOMPARE(prompts.shown[2].text, QStringLiteral("2000 data has been brought forward.\n\nThe 2001 database it "
                                                       "replaced was kept as ") +
                                            QDir::toNativeSeparators(backup) + QStringLiteral("."));
        QCOMPARE(prompts.shown[2].icon, MsgIcon::Information);
        QCOMPARE(prompts.shown[2].title, ApplicationTitle);

        // The screen has closed and the program shows last year's companies.
        QVERIFY(!FindWindow(QStringLiteral("RollFwd")));
        QVERIFY(AppDatabase && AppDatabase->IsOpen());
        QCOMPARE(f.caption(), f.title(QStringLiteral("Last Year Ltd")));
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Ann"));
        QCOMPARE(f.count(QStringLiteral("Company")), 2);

        QCOMPARE(row(QStringLiteral("SELECT TotalKmCur || '|' || TotalKmPlan FROM Vehicle WHERE VehicleNumber = 1")),
                 totalKm);
        QCOMPARE(row(QStringLiteral("SELECT PayPeriodsToDateCur || '|' || PayPeriodsToDatePlan FROM Employee")),
                 payPeriods);
        QCOMPARE(row(QStringLiteral("SELECT group_concat(DaysAvailablePlan, '|') FROM (SELECT DaysAvailablePlan FROM "
                                    "Vehicle ORDER BY VehicleNumber)")),
                 QStringLiteral("365|0"));
        QCOMPARE(row(QStringLiteral("SELECT group_concat(AveCostCurr || '/' || AveCostPlan, '|') FROM (SELECT * FROM "
                                    "Company ORDER BY CompanyNumber)")),
                 QStringLiteral("280000000/280000000|120000000/0"));
        // The file replaced is kept whole; last year's file is not touched.
        QCOMPARE(DbTest::FileBytes(backup), thisYearBefore);
        QCOMPARE(
            DbTest::Rows(lastYearFile(), QStringLiteral("SELECT TotalKmPlan FROM Vehicle WHERE VehicleNumber = 1")),
            QStringList{"25000"});
    }

    // A "Tlv2000.mdb" that is another program's database is named as such, before the
    // planning question; this year's file stays open and as it was.
    void aFileThatIsNotLastYearsDatabase()
    {
        QVERIFY(QFile::remove(lastYearFile()));
        DbTest::RawExec(lastYearFile(), QStringLiteral("CREATE TABLE Recipes (Name TEXT)"));
        RollFwd *screen = openOnLastYear();
        QVERIFY(screen);
        const QByteArray before = DbTest::FileBytes(DatabasePath);

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        prompts.answer(MsgAnswer::OK);
        screen->cmdRollFwd->click();

        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown[1].title, QStringLiteral("TlvW.RollForward"));
        QCOMPARE(prompts.shown[1].text,
                 QStringLiteral("The 2000 database ") + QDir::toNativeSeparators(lastYearFile()) +
                     QStringLiteral(" is not a Tolvane database: it holds no companies, employees or vehicles. "
                                    "(3049)\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
        QCOMPARE(FindWindow(QStringLiteral("RollFwd")), screen);
        QVERIFY(AppDatabase && AppDatabase->IsOpen());
        QCOMPARE(f.caption(), f.title(QStringLiteral("This Year Co")));
        QCOMPARE(DbTest::FileBytes(DatabasePath), before);
    }

    // Another program with this year's database open: the bring-forward is refused,
    // this year's file stays as it was and the program opens it again.
    void anotherProgramWithThisYearsFileOpen()
    {
        RollFwd *screen = openOnLastYear();
        QVERIFY(screen);
        const QByteArray before = DbTest::FileBytes(DatabasePath);
        OtherProgram holder(DatabasePath, QStringLiteral("shared"));
        QVERIFY(holder.ready());

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        prompts.answer(MsgAnswer::Yes);
        prompts.answer(MsgAnswer::OK);
        screen->cmdRollFwd->click();
        QVERIFY(holder.release());

        QCOMPARE(prompts.shown.size(), 3);
        QCOMPARE(prompts.shown[2].title, QStringLiteral("TlvW.RollForward"));
        QVERIFY2(prompts.shown[2].text.startsWith(EngineDescription(EngineError::DatabaseInUse, DatabasePath) +
                                                  QStringLiteral(" (3196)")),
                 qPrintable(prompts.shown[2].text));
        QCOMPARE(FindWindow(QStringLiteral("RollFwd")), screen);
        QVERIFY(AppDatabase && AppDatabase->IsOpen());
        QCOMPARE(f.caption(), f.title(QStringLiteral("This Year Co")));
        QCOMPARE(DbTest::FileBytes(DatabasePath), before);
        QVERIFY(!QFileInfo::exists(BringForwardWorkFile(DatabasePath)));
    }
};

QTEST_MAIN(TestRollFwd)
#include "tst_rollfwd.moc"
