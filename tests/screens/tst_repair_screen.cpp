// The Database Repair screen as the user meets it: opened from the File menu, Start
// runs the repair on this year's database with its steps shown in turn, the null-value
// scan in the Status window with its Cancel, and the program opens the file again.
#include "../db/DbTestSupport.h"
#include "../db/OtherProgram.h"
#include "../screens/CompanyFixture.h"
#include "Database.h"
#include "EngineError.h"
#include "LockWait.h"
#include "Repair.h"
#include "RepairRoutines.h"
#include "Salvage.h"
#include "ScriptedPrompts.h"
#include "Status.h"
#include "WholeFile.h"
#include "WindowFunctions.h"

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The scripted prompts, also noting what the repair screen's step list showed when
// each box came up.
class WatchingPrompts : public ScriptedPrompts {
  public:
    int message(const MessageRequest &request) override
    {
        QWidget *screen = FindWindow(QStringLiteral("Repair"));
        auto *steps = screen ? screen->findChild<QLabel *>(QStringLiteral("lblDoneItems")) : nullptr;
        stepsShown.append(steps && steps->isVisible() ? steps->text() : QStringLiteral("<hidden>"));
        statusShown.append(Status::instance().isVisible());
        if (!watchedFile.isEmpty())
            fileShown.append(DbTest::FileBytes(watchedFile));
        return ScriptedPrompts::message(request);
    }
    QStringList stepsShown;
    QList<bool> statusShown;
    QString watchedFile;
    QList<QByteArray> fileShown;
};

const QString AllSteps =
    QStringLiteral("\nLow-level repair\nCompacting database\nChecking database structures\nFixing null values");

QString Failed(int number, const QString &item, const QString &extra)
{
    return EngineDescription(number, item) + QStringLiteral(" (") + QString::number(number) + QStringLiteral(")\n\n") +
           extra + QStringLiteral("\n\nSelect OK to continue, Cancel to exit Tolvane (2001).");
}

} // namespace

class TestRepairScreen : public QObject {
    Q_OBJECT
    CompanyFixture f;

    Repair *openScreen()
    {
        f.window->action(QStringLiteral("mnuFileRepair"))->trigger();
        return qobject_cast<Repair *>(FindWindow(QStringLiteral("Repair")));
    }
    QString file(const QString &name) const { return f.home->filePath(name); }
    QString row(const QString &sql) const { return DbTest::Rows(DatabasePath, sql).value(0); }

    // What the program shows once the file is open again.
    void expectReopened(const QString &company)
    {
        QVERIFY(!FindWindow(QStringLiteral("Repair")));
        QVERIFY(AppDatabase && AppDatabase->IsOpen());
        QVERIFY(f.window->isEnabled());
        QVERIFY(!Status::instance().isVisible());
        QCOMPARE(f.caption(), f.title(company));
    }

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
        const int acme = f.addCompany(QStringLiteral("Acme"));
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"));
        for (int i = 0; i < 50; ++i)
            f.addVehicle(acme, ann, 20000 + i);
        DbTest::RawExec(DatabasePath, QStringLiteral("UPDATE Vehicle SET TotalKmCur = 1000 + VehicleNumber"));
        // Another company is current when the repair starts; it stays current.
        f.addCompany(QStringLiteral("Zenith"));
        f.reopen();
        CompanySet->MoveLast();
        QCOMPARE(CompanySet->field(QStringLiteral("Name1")).asText(), QStringLiteral("Zenith"));
        ShowCurrentCompanyName();
    }
    void cleanup()
    {
        if (QWidget *screen = FindWindow(QStringLiteral("Repair")))
            delete screen;
        StatusBox(false);
        f.tearDown();
    }

    void theScreenAsItOpens()
    {
        Repair *screen = openScreen();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Repair ") + DatabasePath);
        QCOMPARE(screen->lblIntegrity->text(),
                 QStringLiteral("Database Repair attempts to correct problems in a database.  If the database is "
                                "large, it may take several minutes to run."));
        QVERIFY(!screen->lblDoneItems->isVisible());
        QVERIFY(screen->cmdStart->isDefault());
        QCOMPARE(screen->cmdStart->text(), QStringLiteral("S&tart"));
        QCOMPARE(screen->cmdClose->text(), QStringLiteral("&Close"));
        QCOMPARE(openScreen(), screen);
        // Closed without a run, the file is opened again and the company current stays so.
        screen->cmdClose->click();
        expectReopened(QStringLiteral("Zenith"));
    }

    // A record screen with unsaved edits whose question is answered Cancel stays open,
    // and the repair does not start.
    void anOpenScreenKeptByCancelStopsTheCommand()
    {
        Company *company = CompanyFixture::edit();
        QVERIFY(company);
        company->bDirty = true;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Cancel);
        prompts.answer(MsgAnswer::OK);
        QVERIFY(!openScreen());
        QCOMPARE(prompts.texts().value(1),
                 QStringLiteral("Please close Tolvane windows before running Database Repair."));
        QVERIFY(OpenScreen(QStringLiteral("Company")));
    }

    // A run shows the four steps in turn and closes with the count of null values
    // replaced; a compaction's left-over work file goes first.
    void aRunShowsTheStepsAndTheCount_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("healthy") << QString() << "Procedure complete.";
        QTest::newRow("three null amounts") << "UPDATE Vehicle SET TotalKmCur = NULL WHERE VehicleNumber IN (3, 17, 40)"
                                            << "Procedure complete.\nOccurences of null values: 3";
    }
    void aRunShowsTheStepsAndTheCount()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        if (!change.isEmpty())
            DbTest::RawExec(DatabasePath, change);
        DbTest::WriteFile(file(QStringLiteral("_TEMP.MDB")), "left over");
        Repair *screen = openScreen();
        QVERIFY(screen);
        WatchingPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdStart->click();

        QCOMPARE(prompts.texts(), QStringList{message});
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database Repair"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Information);
        QCOMPARE(prompts.stepsShown, QStringList{AllSteps});
        QCOMPARE(prompts.statusShown, QList<bool>{false});
        expectReopened(QStringLiteral("Zenith"));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("_TEMP.MDB"))));
        QCOMPARE(row(QStringLiteral("SELECT count(*) FROM Vehicle WHERE TotalKmCur IS NULL")), QStringLiteral("0"));
        QCOMPARE(row(QStringLiteral("SELECT count(*) FROM Vehicle WHERE TotalKmCur = 0")),
                 change.isEmpty() ? QStringLiteral("0") : QStringLiteral("3"));
        QCOMPARE(IntegrityCheck(DatabasePath), QStringLiteral("ok"));
    }

    // The Employee table that lost its key field is rebuilt by the structure check.
    void aLostEmployeeNumberIsRebuilt()
    {
        DbTest::RawExec(DatabasePath,
                        QStringLiteral("CREATE TABLE x (CompanyNumber INTEGER, Name TEXT); INSERT INTO x SELECT "
                                       "CompanyNumber, Name FROM Employee; DROP TABLE Employee; ALTER TABLE x "
                                       "RENAME TO Employee"));
        Repair *screen = openScreen();
        QVERIFY(screen);
        WatchingPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdStart->click();
        QCOMPARE(prompts.texts(), QStringList{"Procedure complete."});
        QCOMPARE(prompts.stepsShown, QStringList{AllSteps});
        QCOMPARE(row(QStringLiteral("SELECT count(*) FROM pragma_table_info('Employee') WHERE name = "
                                    "'EmployeeNumber' AND pk = 1")),
                 QStringLiteral("1"));
        QCOMPARE(row(QStringLiteral("SELECT Name FROM Employee WHERE EmployeeNumber IS NOT NULL")),
                 QStringLiteral("Ann"));
        CompanySet->MoveFirst();
        OpenEmployeeRecordset();
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Ann"));
    }

    // The Company table that lost its key field cannot be mended: the run stops at the
    // probe, the file is as it was and is opened again.
    void aLostCompanyNumberStopsTheRun()
    {
        DbTest::RawExec(DatabasePath,
                        QStringLiteral("CREATE TABLE x (Name1 TEXT); INSERT INTO x SELECT Name1 FROM Company; "
                                       "DROP TABLE Company; ALTER TABLE x RENAME TO Company"));
        // As the program finds it: not open yet (opening would rebuild the table).
        CloseAppDatabase();
        const QByteArray before = DbTest::FileBytes(DatabasePath);
        Repair *screen = openScreen();
        QVERIFY(screen);
        WatchingPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // The file as it stands when the message shows, before the reopening rebuilds the table.
        prompts.watchedFile = DatabasePath;
        screen->cmdStart->click();

        QCOMPARE(prompts.shown[0].title, QStringLiteral("Repair.DeleteBadRecords"));
        QVERIFY2(prompts.shown[0].text.endsWith(
                     QStringLiteral("There is unrecoverable damage in the Company table. You should restore the "
                                    "file from a backup.  Database Repair is aborted.\n\nSelect OK to continue, "
                                    "Cancel to exit Tolvane (2001).")),
                 qPrintable(prompts.shown[0].text));
        QVERIFY(!prompts.texts().contains(QStringLiteral("Procedure complete.")));
        QCOMPARE(prompts.stepsShown.value(0), QString());
        QVERIFY(!FindWindow(QStringLiteral("Repair")));
        QVERIFY(AppDatabase && AppDatabase->IsOpen());
        QVERIFY(f.window->isEnabled());
        QVERIFY(!QFileInfo::exists(DamagedCopyFor(DatabasePath)));
        QCOMPARE(prompts.fileShown.value(0), before);
    }

    // Cancel in the Status window during the scan, answered Yes, stops at the next look
    // (every 20 records) and keeps the values replaced so far; No goes on to the end.
    void cancelDuringTheScan_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("replaced");
        // Records 1 to 3 are the two companies and the employee; the look at record 20
        // stops before it, after 16 vehicles.
        QTest::newRow("Yes") << true << "16";
        QTest::newRow("No") << false << "50";
    }
    void cancelDuringTheScan()
    {
        QFETCH(bool, stop);
        QFETCH(QString, replaced);
        DbTest::RawExec(DatabasePath, QStringLiteral("UPDATE Vehicle SET TotalKmCur = NULL"));
        Repair *screen = openScreen();
        QVERIFY(screen);
        WatchingPrompts prompts;
        prompts.answer(stop ? MsgAnswer::Yes : MsgAnswer::No);
        prompts.answer(MsgAnswer::OK);
        QString statusText, statusCaption;
        bool gaugeShown = false;
        // The first events processed during the run are those of the scan's first look.
        QTimer::singleShot(0, [&] {
            Status &status = Status::instance();
            statusText = status.lblStatus->text();
            statusCaption = status.windowTitle();
            gaugeShown = status.isVisible() && status.gauProgress->isVisible() && status.cmdCancel->isVisible();
            status.cmdCancel->click();
        });
        screen->cmdStart->click();

        QCOMPARE(statusText, QStringLiteral("Scanning for null values"));
        QCOMPARE(statusCaption, QStringLiteral("Database Repair"));
        QVERIFY(gaugeShown);
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Cancel"));
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Do you want to cancel Database Repair?"));
        QCOMPARE(prompts.statusShown.value(0), true);
        QCOMPARE(prompts.shown[1].text, QStringLiteral("Procedure complete.\nOccurences of null values: ") + replaced);
        expectReopened(QStringLiteral("Zenith"));
        QCOMPARE(row(QStringLiteral("SELECT count(*) FROM Vehicle WHERE TotalKmCur = 0")), replaced);
    }

    // Another program with the file open: the run stops at once with the message that
    // asks to have it closed, and the file is as it was.
    void anotherProgramWithTheFileOpen()
    {
        Repair *screen = openScreen();
        QVERIFY(screen);
        const QByteArray before = DbTest::FileBytes(DatabasePath);
        OtherProgram holder(DatabasePath, QStringLiteral("shared"));
        QVERIFY(holder.ready());
        WatchingPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdStart->click();
        const QByteArray after = DbTest::FileBytes(DatabasePath);
        QVERIFY(holder.release());

        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Repair.OpenDbExclusive"));
        QCOMPARE(prompts.shown[0].text,
                 Failed(EngineError::DatabaseInUse, DatabasePath,
                        QStringLiteral("No other users may access the database during this operation. Have other "
                                       "users close the database and try again.")));
        QCOMPARE(after, before);
        expectReopened(QStringLiteral("Zenith"));
    }

    // Bytes overwritten in the middle of the vehicles' pages: the repair keeps the
    // records on the undamaged pages in a sound file, keeps the damaged original beside
    // it, names both, and the program opens the repaired file.
    void aDamagedFileIsRepaired()
    {
        DbTest::RawExec(DatabasePath,
                        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                       "3000) INSERT INTO Vehicle (CompanyNumber, Description, TotalKmCur) SELECT 1, "
                                       "'Vehicle number ' || i || ' - a longer name', i FROM n"));
        // Damaged while the program has it open (it holds no lock between statements).
        QByteArray bytes = DbTest::FileBytes(DatabasePath);
        const int pageSize = DbTest::Rows(DatabasePath, QStringLiteral("PRAGMA page_size")).value(0).toInt();
        const qsizetype middle = (bytes.size() / pageSize / 2) * pageSize;
        bytes.replace(middle + 8, 200, QByteArray(200, '\xA5'));
        DbTest::WriteFile(DatabasePath, bytes);
        QVERIFY(IntegrityCheck(DatabasePath) != QLatin1String("ok"));

        Repair *screen = openScreen();
        QVERIFY(screen);
        WatchingPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdStart->click();

        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database Repair"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.stepsShown.value(0), QStringLiteral("\nLow-level repair\nCompacting database\nChecking "
                                                             "database structures\nFixing null values"));
        QCOMPARE(IntegrityCheck(DatabasePath), QStringLiteral("ok"));
        QCOMPARE(DbTest::FileBytes(DamagedCopyFor(DatabasePath)), bytes);
        const int kept = row(QStringLiteral("SELECT count(*) FROM Vehicle")).toInt();
        QVERIFY2(kept >= 2900 && kept < 3050, qPrintable(QString::number(kept)));
        // Each vehicle on the damaged page is named, but for the few whose own bytes
        // were overwritten (200 bytes hold at most four records).
        const QString text = prompts.shown[0].text;
        const QString head = QStringLiteral("Database Repair is finished, but not every record could be saved.\n\n"
                                            "The database ") +
                             DatabasePath +
                             QStringLiteral(" was damaged.  The records that could still be read were saved in a "
                                            "repaired database in its place; the damaged original was kept as ") +
                             DamagedCopyFor(DatabasePath) +
                             QStringLiteral(".\n\nCompany: 2 records kept.\nEmployee: 1 record kept.\n");
        QVERIFY2(text.startsWith(head), qPrintable(text));
        const QRegularExpressionMatch vehicles =
            QRegularExpression(QStringLiteral("^Vehicle: (\\d+) records kept, (\\d+) could not be read: (.*)\\.$"))
                .match(text.mid(head.size()));
        QVERIFY2(vehicles.hasMatch(), qPrintable(text));
        QCOMPARE(vehicles.captured(1).toInt(), kept);
        const int lost = vehicles.captured(2).toInt();
        QCOMPARE(int(vehicles.captured(3).count(QStringLiteral(" - a longer name (number "))), lost);
        QVERIFY2(kept + lost >= 3046 && kept + lost <= 3050, qPrintable(QString::number(kept + lost)));
        expectReopened(QStringLiteral("Zenith"));
        QCOMPARE(f.count(QStringLiteral("Company")), 2);
    }
};

QTEST_MAIN(TestRepairScreen)
#include "tst_repair_screen.moc"
