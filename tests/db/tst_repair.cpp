// The steps of Database Repair on real files: the key-field probe, the low-level
// repair of damaged files, and the replacement of null values.
#include "Database.h"
#include "DbState.h"
#include "DbTestSupport.h"
#include "EngineError.h"
#include "LockWait.h"
#include "NullValues.h"
#include "OtherProgram.h"
#include "ProgramState.h"
#include "RepairRoutines.h"
#include "RepairRun.h"
#include "Salvage.h"
#include "ScriptedPrompts.h"
#include "TblSetup.h"
#include "WholeFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

// Callbacks that only note each step's name as it begins.
RepairRunCallbacks StepsInto(QStringList &steps)
{
    // Only stepStarted is set. The lambda holds steps by reference, so the list must outlive the
    // run that uses these callbacks.
    RepairRunCallbacks callbacks;
    callbacks.stepStarted = [&steps](const QString &step) { steps.append(step); };
    return callbacks;
}

// A database with the program's tables, one company, and `vehicles` vehicles with
// their amounts and dates filled in.
void MakeDatabase(const QString &path, int vehicles)
{
    // Creates the program's tables through the program-wide database and closes it, then fills
    // them with raw SQL so that no program routine touches the rows.
    AppDatabase = Database::Create(path);
    TblSetupAll();
    CloseAppDatabase();
    // The recursive CTE counts i from 1 to vehicles, one vehicle per value, and vehicle i gets
    // TotalKmCur 1000 + i (vehicle 2 has 1002). The long description makes each row larger, so a
    // large count spreads over many pages. One transaction keeps the fill a single write.
    DbTest::RawExec(path,
                    QStringLiteral("BEGIN;"
                                   "INSERT INTO Company (CompanyNumber, Name1) VALUES (1, 'Acme');"
                                   "INSERT INTO Employee (CompanyNumber, EmployeeNumber, Name) VALUES (1, 1, 'Ann');"
                                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                   "INSERT INTO Vehicle (CompanyNumber, Description, TotalKmCur, DateAvailable) "
                                   "SELECT 1, 'Vehicle number ' || i || ' - a longer name', 1000 + i, "
                                   "'2001-03-01' FROM n;"
                                   "COMMIT;")
                        .arg(vehicles));
}

// Three companies, eight employees and twelve vehicles, each vehicle its employee's.
void MakeStaff(const QString &path)
{
    // Removes the file init() already made at this path before creating a new one.
    QFile::remove(path);
    AppDatabase = Database::Create(path);
    TblSetupAll();
    CloseAppDatabase();
    // Employees 1 to 8 go to companies 1, 2, 3 in turn. Vehicle i goes to employee 1 + (i - 1) % 8
    // and takes that employee's company through the join, so vehicles 9 to 12 go to employees 1 to
    // 4 a second time.
    DbTest::RawExec(path, QStringLiteral("BEGIN;"
                                         "INSERT INTO Company (CompanyNumber, Name1) VALUES (1, 'Acme Leasing'), "
                                         "(2, 'Bolt Transport'), (3, 'Zeta Cars');"
                                         "INSERT INTO Employee (EmployeeNumber, CompanyNumber, Name) VALUES "
                                         "(1, 1, 'Ann'), (2, 2, 'Bob'), (3, 3, 'Cal'), (4, 1, 'Dee'), (5, 2, 'Eve'), "
                                         "(6, 3, 'Fay'), (7, 1, 'Gus'), (8, 2, 'Hal');"
                                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
                                         "INSERT INTO Vehicle (VehicleNumber, CompanyNumber, EmployeeNumber, "
                                         "Description) SELECT i, e.CompanyNumber, e.EmployeeNumber, 'Car ' || i "
                                         "FROM n JOIN Employee e ON e.EmployeeNumber = 1 + (i - 1) % 8;"
                                         "COMMIT;"));
}

// Builds the expected engine-failure text: the description, the number in parentheses and a blank
// line, then the advice with its own blank line if there is any, then the continue-or-exit
// sentence. Failed(3049, path, "") gives the description, " (3049)", a blank line and the closing
// sentence.
QString Failed(int number, const QString &item, const QString &extra)
{
    return EngineDescription(number, item) + QStringLiteral(" (") + QString::number(number) + QStringLiteral(")\n\n") +
           (extra.isEmpty() ? QString() : extra + QStringLiteral("\n\n")) +
           QStringLiteral("Select OK to continue, Cancel to exit Tolvane (2001).");
}

} // namespace

class TestRepair : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    QString path() const { return m_dir->filePath(QStringLiteral("Tlv2001.mdb")); }

  private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Database::SetDefaultBusyTimeout(100);
        LockWait::SetOperationAllowance(300);
    }

    void init()
    {
        // Each test gets a new folder and a three-vehicle file at path().
        m_dir.emplace();
        InitProgramState();
        MakeDatabase(path(), 3);
    }

    void theKeyFieldProbe_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("goesOn");
        // damage is SQL run on the file before the probe; goesOn is what DeleteBadRecords must
        // return.
        QTest::newRow("healthy") << QString() << true;
        // Each rebuilt table keeps its data but loses its number column. Losing Employee's or
        // Vehicle's key, or the whole Vehicle table, still returns true; losing Company's key
        // returns false with a message.
        QTest::newRow("employee lost its key") << "CREATE TABLE x (CompanyNumber INTEGER, Name TEXT); INSERT INTO x "
                                                  "SELECT CompanyNumber, Name FROM Employee; "
                                                  "DROP TABLE Employee; ALTER TABLE x RENAME TO Employee"
                                               << true;
        QTest::newRow("vehicle lost its key")
            << "CREATE TABLE x (Description TEXT); DROP TABLE Vehicle; ALTER TABLE x RENAME TO Vehicle" << true;
        QTest::newRow("no vehicle table") << "DROP TABLE Vehicle" << true;
        QTest::newRow("company lost its key")
            << "CREATE TABLE x (Name1 TEXT); INSERT INTO x SELECT Name1 FROM Company; DROP TABLE Company; "
               "ALTER TABLE x RENAME TO Company"
            << false;
    }

    void theKeyFieldProbe()
    {
        QFETCH(QString, damage);
        QFETCH(bool, goesOn);
        if (!damage.isEmpty())
            DbTest::RawExec(path(), damage);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QCOMPARE(DeleteBadRecords(path()), goesOn);
        if (goesOn) {
            QCOMPARE(prompts.shown.size(), 0);
        } else {
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown[0].title, QStringLiteral("Repair.DeleteBadRecords"));
            QVERIFY(prompts.shown[0].text.contains(
                QStringLiteral("\n\nThere is unrecoverable damage in the Company table. You should restore the file "
                               "from a backup.  Database Repair is aborted.\n\n")));
        }
        // The probe keeps every record and lets go of the file.
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT count(*) FROM Company")), QStringList{"1"});
        Database::Open(path(), true)->Close();
    }

    void anotherProgramWithTheFileOpenStopsTheRun_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("number");
        // The two modes of the other program give different engine numbers: 3196 when the file is
        // only open, 3356 when it is held exclusively.
        QTest::newRow("open") << "shared" << 3196;
        QTest::newRow("exclusive") << "exclusive" << 3356;
    }

    void anotherProgramWithTheFileOpenStopsTheRun()
    {
        QFETCH(QString, mode);
        QFETCH(int, number);
        const QByteArray before = DbTest::FileBytes(path());
        OtherProgram holder(path(), mode);
        QVERIFY(holder.ready());

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // Two OKs are queued, one for each routine's message.
        prompts.answer(MsgAnswer::OK);
        // Both entry points fail the same way, and the file ends with every byte unchanged.
        QVERIFY(!DeleteBadRecords(path()));
        RepairOutcome outcome;
        QVERIFY(!RepairDb(path(), outcome));
        QVERIFY(holder.release());

        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Repair.OpenDbExclusive"));
        QCOMPARE(prompts.shown[0].text,
                 Failed(number, path(),
                        QStringLiteral("No other users may access the database during this operation. Have other "
                                       "users close the database and try again.")));
        QCOMPARE(prompts.shown[1].title, QStringLiteral("Functions.RepairDb"));
        QCOMPARE(prompts.shown[1].text,
                 Failed(number, path(),
                        QStringLiteral("That database is being accessed by another user. Have other users close the "
                                       "database and try again.")));
        QCOMPARE(DbTest::FileBytes(path()), before);
    }

    void aHealthyFileIsLeftAsItIs()
    {
        const QByteArray before = DbTest::FileBytes(path());
        ScriptedPrompts prompts;
        RepairOutcome outcome;
        QVERIFY(RepairDb(path(), outcome));
        QVERIFY(!outcome.damaged);
        QCOMPARE(prompts.shown.size(), 0);
        QCOMPARE(DbTest::FileBytes(path()), before);
        // No damaged copy is made when nothing was damaged.
        QVERIFY(!QFileInfo::exists(DamagedCopyFor(path())));
    }

    void aFileThatIsNotADatabaseIsLeftUntouched()
    {
        const QByteArray text("These are somebody's notes, not a database.\n");
        // A short text file is written over path() in place of the database.
        DbTest::WriteFile(path(), text);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        RepairOutcome outcome;
        QVERIFY(!RepairDb(path(), outcome));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Functions.RepairDb"));
        QCOMPARE(
            prompts.shown[0].text,
            Failed(3049, path(),
                   QStringLiteral("This database cannot be opened. It may not be a database. You should restore it "
                                  "from a backup.")));
        QCOMPARE(DbTest::FileBytes(path()), text);
        QVERIFY(!QFileInfo::exists(DamagedCopyFor(path())));
    }

    // Bytes overwritten in the middle of the vehicles' pages: the records on the other
    // pages are read back into a sound file, the damaged original is kept beside it,
    // and the program opens the repaired file.
    void aDamagedFileKeepsTheRecordsThatCanBeRead()
    {
        MakeDatabase(m_dir->filePath(QStringLiteral("big.mdb")), 3000);
        QFile::remove(path());
        // The big file replaces the three-vehicle file at the program's usual path.
        QVERIFY(QFile::rename(m_dir->filePath(QStringLiteral("big.mdb")), path()));
        QByteArray bytes = DbTest::FileBytes(path());
        const int pageSize = DbTest::Rows(path(), QStringLiteral("PRAGMA page_size")).value(0).toInt();
        const qsizetype middle = (bytes.size() / pageSize / 2) * pageSize;
        bytes.replace(middle + 8, 200, QByteArray(200, '\xA5'));
        DbTest::WriteFile(path(), bytes);
        // integrity_check must report a problem first; otherwise the repair below would prove
        // nothing.
        QVERIFY(DbTest::Rows(path(), QStringLiteral("PRAGMA integrity_check")).value(0) != QLatin1String("ok"));

        ScriptedPrompts prompts;
        RepairOutcome outcome;
        // RepairDb returns true for a damaged file as well; outcome.damaged tells the two cases
        // apart.
        QVERIFY(RepairDb(path(), outcome));
        QVERIFY(outcome.damaged);

        QCOMPARE(IntegrityCheck(path()), QStringLiteral("ok"));
        // The kept original holds exactly the damaged bytes.
        QCOMPARE(DbTest::FileBytes(DamagedCopyFor(path())), bytes);
        const int kept = DbTest::Rows(path(), QStringLiteral("SELECT count(*) FROM Vehicle")).value(0).toInt();
        // The damage should cost some records but not many, so at least 2900 of the 3000 vehicles,
        // and fewer than all of them, must be kept.
        QVERIFY2(kept >= 2900 && kept < 3000, qPrintable(QString::number(kept)));
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT Name1 FROM Company")), QStringList{"Acme"});
        // Vehicle 3000, written last, lies far from the damaged middle and is kept.
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT Description FROM Vehicle WHERE VehicleNumber = 3000")),
                 QStringList{"Vehicle number 3000 - a longer name"});
        // The run tells it at its end (RepairAccountText).
        QCOMPARE(prompts.shown.size(), 0);
        QCOMPARE(outcome.damagedCopy, DamagedCopyFor(path()));
        // recordsKept counts the company and the employee as well as the vehicles.
        QCOMPARE(outcome.recordsKept, 2 + kept);

        // The repaired file opens as the program's database, and its tables pass the setup.
        AppDatabase = Database::Open(path());
        TblSetupAll();
        QCOMPARE(
            AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Employee"))->field(QStringLiteral("Name")).asText(),
            QStringLiteral("Ann"));
        CloseAppDatabase();
    }

    void nullValuesAreReplacedExceptDatesAndTexts()
    {
        // Vehicles 1 and 3 get null amounts, dates and descriptions, vehicle 2 is left whole, and
        // the employee's Salesperson becomes null.
        DbTest::RawExec(path(), QStringLiteral("UPDATE Vehicle SET TotalKmCur = NULL, DateAvailable = NULL, "
                                               "Description = NULL WHERE VehicleNumber <> 2;"
                                               "UPDATE Employee SET Salesperson = NULL;"));
        std::unique_ptr<Database> db = Database::Open(path(), true);
        // Three values are replaced: the two amounts and Salesperson. The nulls in DateAvailable
        // and Description stay and are not counted.
        QCOMPARE(FixDbNullFlds(*db), 3);
        db->Close();
        QCOMPARE(
            DbTest::Rows(path(), QStringLiteral("SELECT TotalKmCur, DateAvailable, Description FROM Vehicle "
                                                "ORDER BY VehicleNumber")),
            (QStringList{"0|<null>|<null>", "1002|2001-03-01|Vehicle number 2 - a longer name", "0|<null>|<null>"}));
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT Salesperson FROM Employee")), QStringList{"0"});
    }

    // Stopping the scan keeps the values replaced so far; the check comes every 20 records.
    void aStoppedScanKeepsWhatItReplaced()
    {
        MakeDatabase(m_dir->filePath(QStringLiteral("fifty.mdb")), 50);
        const QString file = m_dir->filePath(QStringLiteral("fifty.mdb"));
        // All 50 amounts are made null.
        DbTest::RawExec(file, QStringLiteral("UPDATE Vehicle SET TotalKmCur = NULL"));
        std::unique_ptr<Database> db = Database::Open(file, true);
        QList<int> gauge;
        int asked = 0;
        // The first callback receives each gauge reading. The second is the stop question: it says
        // no at the look on record 20 and yes at the look on record 40.
        NullScanCallbacks callbacks{[&](int percent) { gauge.append(percent); }, [&] { return ++asked == 2; }};
        // Company (1 record), Employee (1), then vehicles: the 40th record in all is the 38th vehicle.
        QCOMPARE(FixDbNullFlds(*db, callbacks), 37);
        db->Close();
        QCOMPARE(asked, 2);
        // The three readings end at 100 even though the scan stopped early.
        QCOMPARE(gauge, (QList<int>{33, 66, 100}));
        QCOMPARE(DbTest::Rows(file, QStringLiteral("SELECT count(*) FROM Vehicle WHERE TotalKmCur = 0")),
                 QStringList{"37"});
    }

    // The whole run on a file: the steps in turn, then the closing message.
    void aRunShowsEachStepAndTheCount_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        // The file from init has three vehicles, so nulling every TotalKmCur adds a count line of
        // 3; a healthy file gets only the first line.
        QTest::newRow("healthy") << QString() << "Procedure complete.";
        QTest::newRow("three null amounts") << "UPDATE Vehicle SET TotalKmCur = NULL"
                                            << "Procedure complete.\nOccurences of null values: 3";
    }

    void aRunShowsEachStepAndTheCount()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        if (!change.isEmpty())
            DbTest::RawExec(path(), change);
        // A work file left over from an earlier compaction goes first.
        DbTest::WriteFile(m_dir->filePath(QStringLiteral("_TEMP.MDB")), "left over");
        QStringList steps;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QVERIFY(RunRepair(path(), StepsInto(steps)));
        // The four steps start in this order, and each is reported once.
        QCOMPARE(steps, (QStringList{"Low-level repair", "Compacting database", "Checking database structures",
                                     "Fixing null values"}));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database Repair"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Information);
        QCOMPARE(prompts.shown[0].text, message);
        // The left-over work file is gone after the run.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("_TEMP.MDB"))));
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT count(*) FROM Vehicle WHERE TotalKmCur IS NULL")),
                 QStringList{"0"});
        Database::Open(path(), true)->Close();
    }

    void aLostEmployeeKeyIsRebuilt()
    {
        // Employee is rebuilt with only CompanyNumber and Name, so EmployeeNumber and every other
        // column are lost.
        DbTest::RawExec(path(), QStringLiteral("CREATE TABLE x (CompanyNumber INTEGER, Name TEXT); INSERT INTO x "
                                               "SELECT CompanyNumber, Name FROM Employee; DROP TABLE Employee; "
                                               "ALTER TABLE x RENAME TO Employee"));
        QStringList steps;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QVERIFY(RunRepair(path(), StepsInto(steps)));
        QCOMPARE(steps.size(), 4);
        // The run rebuilds Employee with the full 17 columns and gives Ann a number again.
        QCOMPARE(DbTest::Columns(path(), QStringLiteral("Employee")).size(), 17);
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT EmployeeNumber IS NOT NULL, Name FROM Employee")),
                 QStringList{"1|Ann"});
    }

    void aLostCompanyKeyStopsTheRun()
    {
        DbTest::RawExec(path(), QStringLiteral("CREATE TABLE x (Name1 TEXT); INSERT INTO x SELECT Name1 FROM Company; "
                                               "DROP TABLE Company; ALTER TABLE x RENAME TO Company"));
        const QByteArray before = DbTest::FileBytes(path());
        QStringList steps;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QVERIFY(!RunRepair(path(), StepsInto(steps)));
        // The run stops before its first step and leaves the file byte for byte as it was.
        QVERIFY(steps.isEmpty());
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Repair.DeleteBadRecords"));
        QCOMPARE(DbTest::FileBytes(path()), before);
    }

    // Cancel pressed during the scan: Yes stops at the next look (every 20 records) and
    // keeps what was replaced; No goes on to the end.
    void cancelDuringTheScan_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("replaced");
        // Company and employee are records 1 and 2; the look at record 20 stops before it.
        QTest::newRow("yes") << true << 17;
        QTest::newRow("no") << false << 50;
    }

    void cancelDuringTheScan()
    {
        QFETCH(bool, stop);
        QFETCH(int, replaced);
        const QString file = m_dir->filePath(QStringLiteral("fifty.mdb"));
        MakeDatabase(file, 50);
        DbTest::RawExec(file, QStringLiteral("UPDATE Vehicle SET TotalKmCur = NULL"));
        // cancel starts true, so the first look asks the question. clearCancel then sets it false,
        // so the question comes only once, and the answer decides only whether the scan stops.
        bool cancel = true;
        RepairRunCallbacks cancelling;
        cancelling.cancelRequested = [&] { return cancel; };
        cancelling.clearCancel = [&] { cancel = false; };
        ScriptedPrompts prompts;
        // The first answer goes to the cancel question and the OK to the closing message.
        prompts.answer(stop ? MsgAnswer::Yes : MsgAnswer::No);
        prompts.answer(MsgAnswer::OK);
        QVERIFY(RunRepair(file, cancelling));
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Cancel"));
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Do you want to cancel Database Repair?"));
        // RepairDoneText must build the same text as the literal: for 17, "Procedure
        // complete.\nOccurences of null values: 17".
        QCOMPARE(prompts.shown[1].text, RepairDoneText(replaced));
        QCOMPARE(prompts.shown[1].text,
                 QStringLiteral("Procedure complete.\nOccurences of null values: ") + QString::number(replaced));
        // The replaced values are written whether or not the scan stopped.
        QCOMPARE(DbTest::Rows(file, QStringLiteral("SELECT count(*) FROM Vehicle WHERE TotalKmCur = 0")),
                 QStringList{QString::number(replaced)});
    }

    // Damaged pages of a file with three companies, eight employees and twelve vehicles:
    // the closing message tells, table by table, what was kept and what could not be
    // read, and every employee and vehicle saved can still be reached from a company.
    void aDamagedFileIsAccountedFor_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("companies");
        // Offset 0 with 64 bytes ruins the start of the companies' page, so none of the three
        // companies can be read. All employees and vehicles are kept under recovered companies
        // that keep the old numbers 1, 2 and 3.
        QTest::newRow("the companies' page") << "Company" << 0 << 64
                                             << "Company: 0 records kept, 3 could not be read: Acme Leasing (number "
                                                "1), Bolt Transport (number 2), Zeta Cars (number 3).\n"
                                                "Employee: 8 records kept.\n"
                                                "Vehicle: 12 records kept.\n\n"
                                                "The records whose company or employee could not be read were filed "
                                                "under new records, so that you can find them and correct them: "
                                                "Recovered company 1, Recovered company 2, Recovered company 3."
                                             << QStringList{"1|Recovered company 1", "2|Recovered company 2",
                                                            "3|Recovered company 3"};
        // The first employee's record lies at the end of the page.
        QTest::newRow("one employee's record")
            << "Employee" << -24 << 24
            << "Company: 3 records kept.\n"
               "Employee: 7 records kept, 1 could not be read: number 1.\n"
               "Vehicle: 12 records kept.\n\n"
               "The records whose company or employee could not be read were filed under new records, so that you can "
               "find them and correct them: Recovered employee 1."
            << QStringList{"1|Acme Leasing", "2|Bolt Transport", "3|Zeta Cars"};
    }

    void aDamagedFileIsAccountedFor()
    {
        QFETCH(QString, table);
        QFETCH(int, offset);
        QFETCH(int, count);
        QFETCH(QString, account);
        QFETCH(QStringList, companies);
        MakeStaff(path());
        // DamageTablePage returns the damaged bytes, and the kept original must match them.
        const QByteArray damaged = DbTest::DamageTablePage(path(), table, offset, count);
        QVERIFY(DbTest::Rows(path(), QStringLiteral("PRAGMA integrity_check")).value(0) != QLatin1String("ok"));

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QStringList steps;
        QVERIFY(RunRepair(path(), StepsInto(steps)));

        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database Repair"));
        // Lost records give the exclamation icon, where a clean run shows the information icon.
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("Database Repair is finished, but not every record could be saved.\n\nThe database ") +
                     path() +
                     QStringLiteral(" was damaged.  The records that could still be read were saved in a repaired "
                                    "database in its place; the damaged original was kept as ") +
                     DamagedCopyFor(path()) + QStringLiteral(".\n\n") + account);
        QCOMPARE(DbTest::FileBytes(DamagedCopyFor(path())), damaged);
        QCOMPARE(IntegrityCheck(path()), QStringLiteral("ok"));
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT CompanyNumber, Name1 FROM Company ORDER BY 1")),
                 companies);
        // No employee points at a missing company, and no vehicle points at a missing employee or
        // at one of another company, so every saved record can be reached from a company.
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT count(*) FROM Employee WHERE CompanyNumber NOT IN "
                                                     "(SELECT CompanyNumber FROM Company)")),
                 QStringList{"0"});
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT count(*) FROM Vehicle v WHERE NOT EXISTS (SELECT 1 FROM "
                                                     "Employee e WHERE e.EmployeeNumber = v.EmployeeNumber AND "
                                                     "e.CompanyNumber = v.CompanyNumber)")),
                 QStringList{"0"});
    }

    // Table names are quoted as names, whatever they hold.
    void oddTableNamesHaveTheirNullsReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("closing bracket") << "A]B";
        QTest::newRow("double quote") << "A\"B";
        QTest::newRow("key word") << "Order";
        QTest::newRow("blank") << "two words";
    }

    void oddTableNamesHaveTheirNullsReplaced()
    {
        QFETCH(QString, name);
        // Builds an SQL quoted name by doubling each double quote, so A"B becomes "A""B". A]B,
        // Order and "two words" are simply wrapped in quotes.
        const QString quoted = QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                               QLatin1Char('"');
        DbTest::RawExec(path(), QStringLiteral("CREATE TABLE %1 (Amount INTEGER, Note TEXT); INSERT INTO %1 VALUES "
                                               "(NULL, 'first'), (NULL, 'second')")
                                    .arg(quoted));
        std::unique_ptr<Database> db = Database::Open(path(), true);
        // Both nulls in Amount are replaced; Note holds no nulls.
        QCOMPARE(FixDbNullFlds(*db), 2);
        db->Close();
        QCOMPARE(DbTest::Rows(path(), QStringLiteral("SELECT Amount, Note FROM %1 ORDER BY rowid").arg(quoted)),
                 (QStringList{"0|first", "0|second"}));
    }

    void oneRecordBeingAdded()
    {
        std::unique_ptr<Database> db = Database::Open(path());
        // The record set is opened as a dynaset, so a new record can be added to it.
        std::unique_ptr<Recordset> set =
            db->OpenRecordset(QStringLiteral("SELECT * FROM Vehicle"), RecordsetType::Dynaset);
        set->AddNew();
        set->setField(QStringLiteral("Description"), Value("New"));
        set->setField(QStringLiteral("TotalKmCur"), Value());
        set->setField(QStringLiteral("SerialNumber"), Value());
        // FixNullFlds works on the record being added, before Update. TotalKmCur becomes 0 and is
        // the only value counted; DateAvailable and SerialNumber stay null.
        QCOMPARE(FixNullFlds(*set), 1);
        QCOMPARE(set->field(QStringLiteral("TotalKmCur")).numberAsDouble(), 0.0);
        QVERIFY(set->field(QStringLiteral("DateAvailable")).isNull());
        QVERIFY(set->field(QStringLiteral("SerialNumber")).isNull());
        set->Update();
        set->Close();
        db->Close();
        // The value filled in before Update is the one written to the file.
        QCOMPARE(DbTest::Rows(path(),
                              QStringLiteral("SELECT TotalKmCur, SerialNumber FROM Vehicle WHERE Description = 'New'")),
                 QStringList{"0|<null>"});
    }
};

QTEST_GUILESS_MAIN(TestRepair)
#include "tst_repair.moc"
