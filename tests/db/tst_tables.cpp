// Table definitions (TblStruct, LoadFldArray) and the structure check and upgrade (TblSetup).
#include "AppInfo.h"
#include "DbHooks.h"
#include "DbState.h"
#include "DbTestSupport.h"
#include "LockWait.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TableStructure.h"
#include "TblSetup.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the table definitions and the structure check and upgrade against SQLite files made fresh
// for each test. init gives every test its own empty database file. A test may first write an
// earlier edition's Company table with raw SQL (OldCompanySql, OldCompanyRows), then open the file
// as the app database and run TblStruct, LoadFldArray, TblSetup or TblSetupAll. The DbTest helpers
// then read the file back to compare columns, rows and table SQL. ScriptedPrompts records each
// message and supplies answers, and dbHooks observes rebuild progress. Column entries read "name
// TYPE flag", where flag 1 marks the auto-number key.
const QStringList CompanyColumns = {"CompanyNumber INTEGER 1",
                                    "CurrentEmployeeNumber INTEGER 0",
                                    "FileNumber TEXT(15) 0",
                                    "Name1 TEXT(40) 0",
                                    "Name2 TEXT(40) 0",
                                    "Address1 TEXT(30) 0",
                                    "Address2 TEXT(30) 0",
                                    "City TEXT(30) 0",
                                    "Prov TEXT(2) 0",
                                    "Postal TEXT(10) 0",
                                    "Dealership BOOLEAN 0",
                                    "AveCostCurr CURRENCY 0",
                                    "AveCostPlan CURRENCY 0",
                                    "PayPeriods SMALLINT 0",
                                    "PayPeriodsToDateCur SMALLINT 0",
                                    "PayPeriodsToDatePlan SMALLINT 0"};

// Employee's 17 defined columns in order, with EmployeeNumber as the flagged key and CompanyNumber
// as a plain integer.
const QStringList EmployeeColumns = {
    "CompanyNumber INTEGER 0",   "EmployeeNumber INTEGER 1",   "CurrentVehicleNumber INTEGER 0",
    "Name TEXT(30) 0",           "FileNumber TEXT(15) 0",      "Prov TEXT(2) 0",
    "Salesperson BOOLEAN 0",     "PayPeriods SMALLINT 0",      "PayPeriodsToDateCur SMALLINT 0",
    "TBIncludedCur CURRENCY 0",  "TBIncludedQCur CURRENCY 0",  "PayPeriodsToDatePlan SMALLINT 0",
    "TBIncludedPlan CURRENCY 0", "TBIncludedQPlan CURRENCY 0", "UseOptionalCalc BOOLEAN 0",
    "MultipleVehicle BOOLEAN 0", "Department TEXT(6) 0"};

// Shared by Vehicle and CVehicle, whose 24 columns differ only in whether VehicleNumber carries
// the auto-number flag: true for Vehicle, false for CVehicle.
QStringList VehicleColumns(bool autoNumber)
{
    // Index 3 is Description TEXT(40) and index 5 is DateAvailable DATE, the positions that
    // vehicleAndCVehicleHaveTheSameFields spot-checks.
    return {"CompanyNumber INTEGER 0",
            "EmployeeNumber INTEGER 0",
            QStringLiteral("VehicleNumber INTEGER %1").arg(autoNumber ? 1 : 0),
            "Description TEXT(40) 0",
            "SerialNumber TEXT(20) 0",
            "DateAvailable DATE 0",
            "DateReturned DATE 0",
            "Leased BOOLEAN 0",
            "CostType TEXT(1) 0",
            "Cost CURRENCY 0",
            "PST CURRENCY 0",
            "GST CURRENCY 0",
            "DaysAvailableCur SMALLINT 0",
            "DaysAvailablePlan SMALLINT 0",
            "TotalKmCur INTEGER 0",
            "TotalKmPlan INTEGER 0",
            "PersonalKmCur INTEGER 0",
            "PersonalKmPlan INTEGER 0",
            "SBCReimbCur CURRENCY 0",
            "SBCReimbPlan CURRENCY 0",
            "OpCostReimbCur CURRENCY 0",
            "OpCostReimbPlan CURRENCY 0",
            "ActualCostCur CURRENCY 0",
            "ActualCostPlan CURRENCY 0"};
}

// A Company table as an earlier edition made it: Name1 30 long, Prov 10 long, and
// optionally one field more.
QString OldCompanySql(const QString &extraField = QString())
{
    // The %1 slot sits just before Address1, so OldCompanySql("Fax") inserts "Fax TEXT(20), "
    // there, and an empty argument leaves it out. The AUTOINCREMENT key makes SQLite keep a
    // sqlite_sequence table, which is why that name shows up in the table lists below.
    return QStringLiteral("CREATE TABLE Company (CompanyNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "CurrentEmployeeNumber INTEGER DEFAULT 0, FileNumber TEXT(15) DEFAULT '', "
                          "Name1 TEXT(30) DEFAULT '', Name2 TEXT(40) DEFAULT '', %1Address1 TEXT(30) DEFAULT '', "
                          "Address2 TEXT(30) DEFAULT '', City TEXT(30) DEFAULT '', Prov TEXT(10) DEFAULT '', "
                          "Postal TEXT(10) DEFAULT '', Dealership BOOLEAN DEFAULT 0, AveCostCurr CURRENCY DEFAULT 0, "
                          "AveCostPlan CURRENCY DEFAULT 0, PayPeriods SMALLINT DEFAULT 0, "
                          "PayPeriodsToDateCur SMALLINT DEFAULT 0, PayPeriodsToDatePlan SMALLINT DEFAULT 0);")
        .arg(extraField.isEmpty() ? QString() : extraField + QStringLiteral(" TEXT(20), "));
}

// Always writes two companies, 5 and 9. With withExtra, both INSERTs also name Fax and give it a
// value. Each %1 and %2 occurs twice, and the two-argument arg replaces every occurrence.
QString OldCompanyRows(bool withExtra = false)
{
    // Empty when withExtra is false, so the column list and the value list stay in step.
    const QString extra = withExtra ? QStringLiteral("Fax, ") : QString();
    const QString fax = withExtra ? QStringLiteral("'555-0199', ") : QString();
    return QStringLiteral("INSERT INTO Company (CompanyNumber, Name1, %1Prov, Dealership, AveCostCurr, PayPeriods) "
                          "VALUES (5, 'Acme Leasing', %2'ON', 1, 250000000, 26);"
                          "INSERT INTO Company (CompanyNumber, Name1, %1Prov, Dealership, AveCostCurr, PayPeriods) "
                          "VALUES (9, 'Bolt Transport', %2'QC', 0, 0, 52);")
        .arg(extra, fax);
}

// Ordered by key so that comparisons before and after a rebuild are stable. It leaves out Fax, so
// a table that loses that column still compares equal.
const QString CompanyRowsQuery = QStringLiteral(
    "SELECT CompanyNumber, Name1, Prov, Dealership, AveCostCurr, PayPeriods FROM Company ORDER BY CompanyNumber");

// Sorted by name, so sqlite_sequence comes after the capitalised table names. Tests use it to
// prove that no TEMP table is left behind.
QStringList TableNamesIn(const QString &path)
{
    return DbTest::Rows(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

} // namespace

class TestTables : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set afresh by init before each test function or data row.
    QString m_path;

    // Replaces the global AppDatabase. Tests call it only after RawExec has written the old
    // structure, so that TblSetup finds that structure on opening.
    void openApp() { AppDatabase = Database::Open(m_path); }

  private slots:
    // Runs once, before any test.
    void initTestCase()
    {
        // Fixes the default QLocale so that any use of it gives the same results on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Points the program's home at the temporary folder so that nothing outside it is read or
        // written.
        qputenv("TOLVANE_HOME", m_dir.path().toUtf8());
        SetSettingsFolder(m_dir.filePath(QStringLiteral("settings")));
        InitProgramState();
        // Short waits so that aRebuildBlockedByAnotherOpenerEndsAndKeepsTheTable gives up quickly
        // on the held lock instead of stalling the run.
        Database::SetDefaultBusyTimeout(100);
        LockWait::SetOperationAllowance(300);
    }

    void init()
    {
        // Every data row of a data-driven test shares the function's name, so rows reuse one path.
        // The remove call clears what the previous row left.
        m_path = m_dir.filePath(QStringLiteral("%1.mdb").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
        // Leaves an empty database file on disk and holds no connection to it.
        Database::Create(m_path)->Close();
    }

    // Closes the app's connection so that the next init can remove and recreate the file.
    void cleanup() { CloseAppDatabase(); }

    // The names are deliberately in other cases ("employee", "CVEHICLE") to show that the lookup
    // ignores case. Any unknown name must yield no fields at all.
    void tblStructLoadsTheDefinition_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::newRow("Company") << QStringLiteral("Company") << 16 << QStringLiteral("PayPeriodsToDatePlan");
        QTest::newRow("employee in lower case") << QStringLiteral("employee") << 17 << QStringLiteral("Department");
        QTest::newRow("Vehicle") << QStringLiteral("Vehicle") << 24 << QStringLiteral("ActualCostPlan");
        QTest::newRow("CVehicle") << QStringLiteral("CVEHICLE") << 24 << QStringLiteral("ActualCostPlan");
        QTest::newRow("any other name") << QStringLiteral("User") << 0 << QString();
    }
    void tblStructLoadsTheDefinition()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        QFETCH(QString, last);
        // Loading Company first leaves 16 fields in the global FieldArray. The unknown-name row
        // therefore proves that TblStruct resets the count to 0 rather than keeping the previous
        // table's fields.
        TblStruct(QStringLiteral("Company"));
        TblStruct(table);
        QCOMPARE(int(FieldArray.FldCount), count);
        // The last name is checked only when fields exist, because FldName[count - 1] would be
        // index -1 at zero.
        if (count > 0)
            QCOMPARE(FieldArray.FldName[count - 1], last);
    }

    void vehicleAndCVehicleHaveTheSameFields()
    {
        TblStruct(QStringLiteral("Vehicle"));
        // A copy, because the next TblStruct overwrites the global FieldArray.
        const FieldArrayRecord vehicle = FieldArray;
        TblStruct(QStringLiteral("CVehicle"));
        QCOMPARE(FieldArray.FldCount, vehicle.FldCount);
        for (int i = 0; i < vehicle.FldCount; ++i) {
            QCOMPARE(FieldArray.FldName[i], vehicle.FldName[i]);
            QCOMPARE(FieldArray.FldType[i], vehicle.FldType[i]);
            QCOMPARE(FieldArray.FldSize[i], vehicle.FldSize[i]);
        }
        QCOMPARE(vehicle.FldName[5], QStringLiteral("DateAvailable"));
        QCOMPARE(int(vehicle.FldType[5]), FieldType::Date);
        QCOMPARE(int(vehicle.FldSize[3]), 40);
    }

    // FieldArray holds at most 150 fields. Loading the 151st shows a critical message and then
    // ends the program.
    void theHundredAndFiftyFirstFieldEndsTheProgram()
    {
        ScriptedPrompts prompts;
        // Resets the global count directly so that the 150 loads start from an empty array,
        // whatever earlier tests left behind.
        FieldArray.FldCount = 0;
        for (int i = 0; i < 150; ++i)
            LoadFldArray(QStringLiteral("F%1").arg(i), FieldType::Long, 0);
        QCOMPARE(int(FieldArray.FldCount), 150);
        // No message may appear while the array is within its limit.
        QVERIFY(prompts.shown.isEmpty());
        // Queues the OK that the error message will consume.
        prompts.answer(MsgAnswer::OK);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, LoadFldArray(QStringLiteral("F150"), FieldType::Long, 0));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Maximum number of fields in a table is exceeded."));
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Critical);
        // The refused field is not added, so the count stays at 150.
        QCOMPARE(int(FieldArray.FldCount), 150);
    }

    void newTablesHaveExactlyTheDefinedFields()
    {
        openApp();
        // On an empty file TblSetupAll creates Company, Employee and Vehicle with exactly their
        // defined columns. CVehicle is not among them, as the table list shows.
        TblSetupAll();
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Employee")), EmployeeColumns);
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Vehicle")), VehicleColumns(true));
        QCOMPARE(TableNamesIn(m_path), (QStringList{"Company", "Employee", "Vehicle", "sqlite_sequence"}));
    }

    void theReportWorkTableHasAPlainVehicleNumber()
    {
        openApp();
        // CVehicle is created on its own demand, and its VehicleNumber is a plain integer without
        // the auto-number flag.
        TblSetup(QStringLiteral("CVehicle"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("CVehicle")), VehicleColumns(false));
    }

    void aFreshVehicleHoldsTheDefaults()
    {
        openApp();
        TblSetup(QStringLiteral("Vehicle"));
        // A new record with no field set shows each column's default straight after creation.
        auto vehicles = AppDb().OpenRecordset(QStringLiteral("Vehicle"), RecordsetType::Dynaset);
        vehicles->AddNew();
        vehicles->Update();
        // Reading the row: both leading numbers are 0, VehicleNumber takes the first auto number
        // 1, text columns are empty, the two dates stay null, and every boolean and number is 0.
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT * FROM Vehicle")),
                 QStringList{"0|0|1|||<null>|<null>|0||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"});
    }

    void aShortName1IsRebuiltKeepingEveryRecord()
    {
        // The old Company has Name1 at 30 and Prov at 10, against the defined 40 and 2, so
        // TblSetup must rebuild it.
        DbTest::RawExec(m_path, OldCompanySql() + OldCompanyRows());
        const QStringList before = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        // Both rows (5 and 9) survive unchanged, because 'ON' still fits Prov's 2 letters.
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery), before);
        QCOMPARE(before.size(), 2);
        auto companies = AppDb().OpenRecordset(QStringLiteral("Company"), RecordsetType::Dynaset);
        companies->AddNew();
        companies->Update();
        // Moves to the record just added so that its key can be read.
        companies->SetBookmark(companies->LastModified());
        // The auto number continues after the rebuild from the highest kept key: 9 is followed by
        // 10, so the sequence is not restarted.
        QCOMPARE(companies->field(QStringLiteral("CompanyNumber")), Value(10));
    }

    void anExtraFieldIsDroppedWithItsValuesOnly()
    {
        // The old table also has a Fax column filled in both rows. The rebuild must drop that
        // column while keeping every other value.
        DbTest::RawExec(m_path, OldCompanySql(QStringLiteral("Fax")) + OldCompanyRows(true));
        const QStringList before = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery), before);
    }

    void aValueThatNoLongerFitsTakesTheDefault()
    {
        // 'QUEBEC' has 6 letters, which fitted the old TEXT(10) but not the defined TEXT(2).
        DbTest::RawExec(m_path, OldCompanySql() + OldCompanyRows() +
                                    QStringLiteral("UPDATE Company SET Prov = 'QUEBEC' WHERE CompanyNumber = 9;"));
        openApp();
        TblSetup(QStringLiteral("Company"));
        // Only the value that does not fit is replaced, by blank. The rest of company 9 and all of
        // company 5 stay as they were.
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery),
                 (QStringList{"5|Acme Leasing|ON|1|250000000|26", "9|Bolt Transport||0|0|52"}));
    }

    void aTableDifferingOnlyInTheCaseOfANameIsLeftAlone()
    {
        // Name1 and Prov are given their defined sizes but names that differ only in case. The
        // names are compared without regard to case, so TblSetup finds nothing to change.
        QString sql = OldCompanySql();
        sql.replace(QStringLiteral("Name1 TEXT(30)"), QStringLiteral("name1 TEXT(40)"))
            .replace(QStringLiteral("Prov TEXT(10)"), QStringLiteral("PROV TEXT(2)"));
        DbTest::RawExec(m_path, sql + OldCompanyRows());
        const QString before = DbTest::TableSql(m_path, QStringLiteral("Company"));
        openApp();
        TblSetup(QStringLiteral("Company"));
        // The table's SQL is unchanged, so no rebuild even renamed the columns.
        QCOMPARE(DbTest::TableSql(m_path, QStringLiteral("Company")), before);
    }

    void aLeftOverTempIsRemoved()
    {
        // A TEMP table that holds a row, as an interrupted rebuild could leave it. TblSetupAll
        // drops it.
        DbTest::RawExec(m_path, QStringLiteral("CREATE TABLE TEMP (Half INTEGER); INSERT INTO TEMP VALUES (1);"));
        openApp();
        TblSetupAll();
        QCOMPARE(TableNamesIn(m_path), (QStringList{"Company", "Employee", "Vehicle", "sqlite_sequence"}));
    }

    // Another connection holds a read lock, so the rebuild cannot take over the table. The program
    // shows a critical message and ends, with the table untouched.
    void aRebuildBlockedByAnotherOpenerEndsAndKeepsTheTable()
    {
        DbTest::RawExec(m_path, OldCompanySql() + OldCompanyRows());
        const QString before = DbTest::TableSql(m_path, QStringLiteral("Company"));
        const QStringList rows = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        ScriptedPrompts prompts;
        // Answers the critical message that comes before the program ends.
        prompts.answer(MsgAnswer::OK);
        {
            // Scoped to this block so that the lock is released before the file is read back
            // below.
            DbTest::ReadLock otherWorkstation(m_path);
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, TblSetup(QStringLiteral("Company")));
        }
        // Ending through ProgramEnded records a failure exit status.
        QCOMPARE(prompts.exitStatus, ExitStatus::Failure);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database: Tlv2001.mdb"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("Another user has this database open using a different version of Tolvane, so we "
                                "are unable to update the database structure.  You are advised to update all "
                                "workstations with the latest version of the software. The program currently "
                                "running is revision 2001.1.3 created on ") +
                     AppExeDate() +
                     QStringLiteral(".  (Revision information can be determined by accessing Help/About.)"));
        // Guards the comparison above, which would otherwise pass with an empty date.
        QVERIFY(!AppExeDate().isEmpty());
        QCOMPARE(DbTest::TableSql(m_path, QStringLiteral("Company")), before);
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery), rows);
        QVERIFY(!TableNamesIn(m_path).contains(QStringLiteral("TEMP")));
    }

    void aRebuildThatFailsHalfwayLeavesTheOldTableWhole()
    {
        // A view on a missing table makes every rename fail: the old table is already
        // gone inside the rebuild when "TEMP" is to take its name.
        DbTest::RawExec(m_path, OldCompanySql() + OldCompanyRows() +
                                    QStringLiteral("CREATE VIEW Broken AS SELECT * FROM Nowhere;"));
        // Snapshots taken before the app opens the file, for the comparisons after the failed
        // rename.
        const QString before = DbTest::TableSql(m_path, QStringLiteral("Company"));
        const QStringList rows = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // Unlike the lock case, this failure is reported and TblSetup returns without ending the
        // program.
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("TlvW.TblSetup"));
        QVERIFY2(prompts.shown[0].text.contains(QLatin1String("(3078)")), qPrintable(prompts.shown[0].text));
        // The whole rebuild is undone: the old table's SQL and rows are back, and no TEMP copy
        // remains.
        QCOMPARE(DbTest::TableSql(m_path, QStringLiteral("Company")), before);
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery), rows);
        QVERIFY(!TableNamesIn(m_path).contains(QStringLiteral("TEMP")));
    }

    // Two ways for the old key to hold a value twice: the same integer twice, or a text key whose
    // '5' and '05' become the same number once converted.
    void aKeyHeldTwiceLeavesTheTableAsItWas_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("keys");
        QTest::newRow("the same number twice") << QStringLiteral("CompanyNumber INTEGER") << QStringLiteral("5, 5, 9");
        QTest::newRow("one number written two ways in a text key")
            << QStringLiteral("CompanyNumber TEXT(10)") << QStringLiteral("'5', '05', '9'");
    }
    void aKeyHeldTwiceLeavesTheTableAsItWas()
    {
        // An earlier edition's table whose key was not the engine's own number.
        QFETCH(QString, key);
        QFETCH(QString, keys);
        QString sql = OldCompanySql();
        // Drops the primary key from the declaration so that the duplicate keys can be stored at
        // all.
        sql.replace(QStringLiteral("CompanyNumber INTEGER PRIMARY KEY AUTOINCREMENT"), key);
        const QStringList numbers = keys.split(QStringLiteral(", "));
        // Row i gets key numbers[i], name "Co i" and AveCostCurr i * 10000. For example, the
        // second row is (5 or '05', 'Co 1', 10000).
        for (int i = 0; i < numbers.size(); ++i)
            sql += QStringLiteral("INSERT INTO Company (CompanyNumber, Name1, AveCostCurr) VALUES (%1, 'Co %2', %3);")
                       .arg(numbers[i])
                       .arg(i)
                       .arg(i * 10000);
        DbTest::RawExec(m_path, sql);
        const QString before = DbTest::TableSql(m_path, QStringLiteral("Company"));
        // Ordered by rowid because the key alone cannot order rows that share it.
        const QStringList rows = DbTest::Rows(m_path, QStringLiteral("SELECT * FROM Company ORDER BY rowid"));
        QCOMPARE(rows.size(), 3);
        openApp();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::OK);
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("An error has occurred while updating the structure of the database. Please check "
                                "Company for duplicate records.  Press OK to continue."));
        // The duplicate is reported with an exclamation and OK, and the program then carries on
        // rather than ending.
        QVERIFY(!prompts.ended);
        // The rebuild is abandoned as a whole: the same table SQL, the same three rows and no TEMP
        // left.
        QCOMPARE(DbTest::TableSql(m_path, QStringLiteral("Company")), before);
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT * FROM Company ORDER BY rowid")), rows);
        QVERIFY(!TableNamesIn(m_path).contains(QStringLiteral("TEMP")));
    }

    // The old key is a plain integer with no auto number, and one row stores NULL in it.
    void distinctKeysArriveEvenWithoutAnAutoNumber()
    {
        QString sql = OldCompanySql();
        sql.replace(QStringLiteral("CompanyNumber INTEGER PRIMARY KEY AUTOINCREMENT"),
                    QStringLiteral("CompanyNumber INTEGER"));
        DbTest::RawExec(m_path,
                        sql + OldCompanyRows() +
                            QStringLiteral("INSERT INTO Company (CompanyNumber, Name1) VALUES (NULL, 'No key');"));
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        // The two kept keys stay 5 and 9, and the row with no key is given 10, one past the
        // highest key.
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT CompanyNumber, Name1 FROM Company ORDER BY Name1")),
                 (QStringList{"5|Acme Leasing", "9|Bolt Transport", "10|No key"}));
    }

    // Each change of type is run twice. In the second run, company 9's Prov 'Quebec' is too long,
    // which shows that a value failing elsewhere in the table does not disturb the converted one.
    void aChangedTypeKeepsTheValue_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("unrelatedMisfit");
        for (bool misfit : {false, true}) {
            const char *beside = misfit ? " beside a value that does not fit" : "";
            // Money read as dollars becomes a count of ten-thousandths: 28000.0 gives 280000000
            // and 1234.56 gives 12345600.
            QTest::addRow("money kept as a plain number%s", beside) << "AveCostCurr DOUBLE"
                                                                    << "28000.0"
                                                                    << "AveCostCurr"
                                                                    << "280000000" << misfit;
            QTest::addRow("money with cents kept as a plain number%s", beside) << "AveCostCurr DOUBLE"
                                                                               << "1234.56"
                                                                               << "AveCostCurr"
                                                                               << "12345600" << misfit;
            QTest::addRow("money kept as a whole number%s", beside) << "AveCostCurr INTEGER"
                                                                    << "28000"
                                                                    << "AveCostCurr"
                                                                    << "280000000" << misfit;
            QTest::addRow("money kept as text%s", beside) << "AveCostCurr TEXT(20)"
                                                          << "'28000.00'"
                                                          << "AveCostCurr"
                                                          << "280000000" << misfit;
            // Text holding a number converts to SMALLINT, and 'True' becomes 1 as a BOOLEAN.
            QTest::addRow("pay periods kept as text%s", beside) << "PayPeriods TEXT(5)"
                                                                << "'26'"
                                                                << "PayPeriods"
                                                                << "26" << misfit;
            QTest::addRow("yes kept as text%s", beside) << "Dealership TEXT(5)"
                                                        << "'True'"
                                                        << "Dealership"
                                                        << "1" << misfit;
        }
    }
    void aChangedTypeKeepsTheValue()
    {
        QFETCH(QString, declaration);
        QFETCH(QString, stored);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QFETCH(bool, unrelatedMisfit);
        // The old declaration of the field, in its place; every other field as defined.
        QString sql = OldCompanySql();
        // Gives Name1 and Prov their defined sizes so that the field under test is the only
        // difference from the definitions.
        sql.replace(QStringLiteral("Name1 TEXT(30)"), QStringLiteral("Name1 TEXT(40)"))
            .replace(QStringLiteral("Prov TEXT(10)"), QStringLiteral("Prov TEXT(2)"));
        // Matches the field's old declaration ("AveCostCurr CURRENCY DEFAULT 0" and the like). The
        // QVERIFY makes sure the replacement actually happens.
        const QRegularExpression old(QRegularExpression::escape(field) + QStringLiteral(" [A-Z]+ DEFAULT 0"));
        QVERIFY(sql.contains(old));
        sql.replace(old, declaration + QStringLiteral(" DEFAULT 0"));
        sql += QStringLiteral("INSERT INTO Company (CompanyNumber, Name1, %1) VALUES (5, 'Acme', %2);"
                              "INSERT INTO Company (CompanyNumber, Name1, Prov) VALUES (9, 'Bolt', '%3');")
                   .arg(field, stored, unrelatedMisfit ? QStringLiteral("Quebec") : QStringLiteral("QC"));
        // Runs after the INSERTs are appended. Only the CREATE statement contains "Prov TEXT(2)",
        // so just the declaration reverts to its old length.
        if (unrelatedMisfit) // the old structure let a longer province through
            sql.replace(QStringLiteral("Prov TEXT(2)"), QStringLiteral("Prov TEXT(10)"));
        DbTest::RawExec(m_path, sql);
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        // Bolt's field is the default 0 because it was never set. Its Prov is blank only when
        // 'Quebec' did not fit.
        QCOMPARE(DbTest::Rows(m_path,
                              QStringLiteral("SELECT Name1, %1, Prov FROM Company ORDER BY CompanyNumber").arg(field)),
                 (QStringList{QStringLiteral("Acme|%1|").arg(expected),
                              unrelatedMisfit ? QStringLiteral("Bolt|0|") : QStringLiteral("Bolt|0|QC")}));
        // Reads the converted amount through the app to check that the stored count is what the
        // program sees as Currency.
        auto companies = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Company ORDER BY Name1"));
        if (field == QLatin1String("AveCostCurr"))
            QCOMPARE(companies->field(field), Value(Currency::fromRaw(expected.toLongLong())));
    }

    // Checks, one value at a time, whether it survives conversion or falls back to the default,
    // and whether a message appears.
    void eachValueIsKeptOrTakesTheDefaultAsItFits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        const QString accented = QString(40, QChar(0x00e9));
        // U+1F600 lies outside the BMP and takes two UTF-16 units. Twenty of them fill 40 units
        // exactly and 21 take 42, so the TEXT(40) limit is counted in UTF-16 units.
        const QString smiles20 = QString::fromUcs4(std::u32string(20, U'\U0001F600').c_str());
        const QString smiles21 = QString::fromUcs4(std::u32string(21, U'\U0001F600').c_str());
        QTest::newRow("a name of 40 accented letters fills its field")
            << "Name1" << QStringLiteral("'%1'").arg(accented) << accented << false;
        QTest::newRow("a name of 20 letters of two UTF-16 units each fills its field")
            << "Name1" << QStringLiteral("'%1'").arg(smiles20) << smiles20 << false;
        QTest::newRow("a name of 21 such letters is one too long")
            << "Name1" << QStringLiteral("'%1'").arg(smiles21) << QString() << true;
        // 70000 exceeds a SMALLINT and is refused, taking 0 with a message. The fraction 26.5
        // becomes 26 without one.
        QTest::newRow("pay periods beyond a small integer") << "PayPeriods" << "70000" << "0" << true;
        QTest::newRow("pay periods kept as a fraction") << "PayPeriods" << "26.5" << "26" << false;
        // Any nonzero value, 2 or 0.5 alike, becomes yes (1).
        QTest::newRow("yes kept as 2") << "Dealership" << "2" << "1" << false;
        QTest::newRow("yes kept as a fraction") << "Dealership" << "0.5" << "1" << false;
        // The old column was already CURRENCY, so the stored count of 250000000 is kept as it is
        // and not read as dollars.
        QTest::newRow("an amount's count") << "AveCostCurr" << "250000000" << "250000000" << false;
    }
    void eachValueIsKeptOrTakesTheDefaultAsItFits()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        DbTest::RawExec(m_path, OldCompanySql() +
                                    QStringLiteral("INSERT INTO Company (CompanyNumber, %1) VALUES (5, %2);"
                                                   "INSERT INTO Company (CompanyNumber, Name1) VALUES (9, 'Bolt');")
                                        .arg(field, stored));
        openApp();
        ScriptedPrompts prompts;
        // An answer is queued only when a message is expected, and the count of messages shown is
        // checked afterwards.
        if (refused)
            prompts.answer(MsgAnswer::OK);
        TblSetup(QStringLiteral("Company"));
        // Company 9 never set the field, so it shows the default: 'Bolt' for Name1, 0 for the
        // others.
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT %1 FROM Company ORDER BY CompanyNumber").arg(field)),
                 (QStringList{expected, field == QLatin1String("Name1") ? QStringLiteral("Bolt") : QStringLiteral("0")}));
        QCOMPARE(prompts.shown.size(), refused ? 1 : 0);
    }

    // Each expected entry reads "key|storage type before|AveCostCurr after|AveCostPlan after".
    void oddAmountsAreReadAsDollarsOrReported_data()
    {
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message");
        // The CURRENCY column has NUMERIC affinity, so SQLite stores '12.50' as a real while
        // '12,50 $' stays text. Both are read as 12.50 dollars, which is 125000. '$1,234.56' and
        // '1 234,56 $' give 12345600, and '(12.50)' gives -125000. 'lots' and the blob cannot be
        // read and are listed in the message.
        QTest::newRow("amounts written by hand, two of them no amount")
            << QStringLiteral("(5, '12,50 $', 250000000), (9, '12.50', '$1,234.56'), (11, 'lots', '1 234,56 $'), "
                              "(12, x'00ff', '(12.50)')")
            << QStringList{"5|text|125000|250000000", "9|real|125000|12345600", "11|text|0|12345600",
                           "12|blob|0|-125000"}
            << QStringLiteral("2 values in the table Company of %1 could not be read or did not fit their fields "
                              "when the structure of the database was updated, and were replaced by the fields' "
                              "defaults (0, No or blank): AveCostCurr of Company 11 and AveCostCurr of Company 12.  "
                              "Please check these records and enter the right values.");
        // A stored integer such as 70000 is kept as a count, not read as dollars. The message uses
        // the singular when only one value is replaced.
        QTest::newRow("one amount that is no amount")
            << QStringLiteral("(5, 'lots', 0), (9, 70000, 0)") << QStringList{"5|text|0|0", "9|integer|70000|0"}
            << QStringLiteral("1 value in the table Company of %1 could not be read or did not fit its field when "
                              "the structure of the database was updated, and was replaced by the field's default "
                              "(0, No or blank): AveCostCurr of Company 5.  Please check this record and enter the "
                              "right value.");
        // Twelve companies each have an unreadable AveCostCurr and a readable plan of 10000. The
        // message names the first ten and adds "and 2 more".
        QStringList values;
        QStringList rows;
        for (int company = 1; company <= 12; ++company) {
            values.append(QStringLiteral("(%1, 'n/a', 10000)").arg(company));
            rows.append(QStringLiteral("%1|text|0|10000").arg(company));
        }
        QTest::newRow("more amounts than the message lists")
            << values.join(QStringLiteral(", ")) << rows
            << QStringLiteral("12 values in the table Company of %1 could not be read or did not fit their fields "
                              "when the structure of the database was updated, and were replaced by the fields' "
                              "defaults (0, No or blank): AveCostCurr of Company 1, AveCostCurr of Company 2, "
                              "AveCostCurr of Company 3, AveCostCurr of Company 4, AveCostCurr of Company 5, "
                              "AveCostCurr of Company 6, AveCostCurr of Company 7, AveCostCurr of Company 8, "
                              "AveCostCurr of Company 9, AveCostCurr of Company 10 and 2 more.  Please check these "
                              "records and enter the right values.");
    }
    void oddAmountsAreReadAsDollarsOrReported()
    {
        QFETCH(QString, amounts);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        // An earlier edition's money fields, holding what was typed into them elsewhere.
        DbTest::RawExec(m_path, OldCompanySql() +
                                    QStringLiteral("INSERT INTO Company (CompanyNumber, AveCostCurr, AveCostPlan) "
                                                   "VALUES %1;")
                                        .arg(amounts));
        const QString stored = QStringLiteral("SELECT CompanyNumber, typeof(AveCostCurr), AveCostCurr, AveCostPlan "
                                              "FROM Company ORDER BY CompanyNumber");
        // First confirms that SQLite stored each old value with the type the row names, so that
        // every storage class is really exercised.
        QCOMPARE(DbTest::Rows(m_path, stored).size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) // the old file holds the values as the row says
            QCOMPARE(DbTest::Rows(m_path, stored)[i].section(QLatin1Char('|'), 1, 1),
                     expected[i].section(QLatin1Char('|'), 1, 1));
        openApp();
        ScriptedPrompts prompts;
        // One summary message is expected, whatever the number of replaced values.
        prompts.answer(MsgAnswer::OK);
        TblSetup(QStringLiteral("Company"));
        QStringList after;
        // Drops the storage-type column from each expected entry to get the rows as they read
        // after the rebuild.
        for (const QString &row : expected)
            after.append(row.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') + row.section(QLatin1Char('|'), 2));
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT CompanyNumber, AveCostCurr, AveCostPlan FROM Company "
                                                     "ORDER BY CompanyNumber")),
                 after);
        QCOMPARE(prompts.shown.size(), 1);
        const QString file = QFileInfo(m_path).fileName();
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database: ") + file);
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::OK);
        // The message names the database file, which is only known here, so %1 is filled in now.
        QCOMPARE(prompts.shown[0].text, message.arg(file));
        // Checks that the first company's amount, as the app reads it, equals Currency built from
        // the stored count.
        auto companies = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Company ORDER BY CompanyNumber"));
        QCOMPARE(companies->field(QStringLiteral("AveCostCurr")),
                 Value(Currency::fromRaw(after[0].section(QLatin1Char('|'), 1, 1).toLongLong())));
    }

    void theRebuildReportsItsProgress()
    {
        // A recursive CTE inserts 10000 companies so that progress has several steps to report.
        DbTest::RawExec(m_path, OldCompanySql() +
                                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                   "WHERE i < 10000) INSERT INTO Company (Name1) SELECT 'Co ' || i "
                                                   "FROM n;"));
        QList<qint64> done;
        int ended = 0;
        // Each progress call must name Company, carry the 10000 total and arrive before the end
        // callback.
        dbHooks().rebuildProgress = [&](const QString &table, qint64 count, qint64 total) {
            QCOMPARE(table, QStringLiteral("Company"));
            QCOMPARE(total, 10000);
            QCOMPARE(ended, 0);
            done.append(count);
        };
        dbHooks().rebuildEnded = [&] { ++ended; };
        openApp();
        TblSetup(QStringLiteral("Company"));
        // Cleared before the checks, so that hooks capturing these locals cannot outlive them if a
        // QCOMPARE returns early.
        ResetDbHooks();
        // Progress is reported at the start (0), after every 4096 rows and at the end (10000), and
        // the end callback fires exactly once.
        QCOMPARE(done, (QList<qint64>{0, 4096, 8192, 10000}));
        QCOMPARE(ended, 1);
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT count(*) FROM Company")), QStringList{"10000"});
    }
};

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
