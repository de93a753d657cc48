// Table definitions (TblStruct, LoadFldArray) and the structure check and upgrade (TblSetup).
#include "AppInfo.h"
#include "DbState.h"
#include "DbTestSupport.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TableStructure.h"
#include "TblSetup.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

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

const QStringList EmployeeColumns = {
    "CompanyNumber INTEGER 0",   "EmployeeNumber INTEGER 1",   "CurrentVehicleNumber INTEGER 0",
    "Name TEXT(30) 0",           "FileNumber TEXT(15) 0",      "Prov TEXT(2) 0",
    "Salesperson BOOLEAN 0",     "PayPeriods SMALLINT 0",      "PayPeriodsToDateCur SMALLINT 0",
    "TBIncludedCur CURRENCY 0",  "TBIncludedQCur CURRENCY 0",  "PayPeriodsToDatePlan SMALLINT 0",
    "TBIncludedPlan CURRENCY 0", "TBIncludedQPlan CURRENCY 0", "UseOptionalCalc BOOLEAN 0",
    "MultipleVehicle BOOLEAN 0", "Department TEXT(6) 0"};

QStringList VehicleColumns(bool autoNumber)
{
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
    return QStringLiteral("CREATE TABLE Company (CompanyNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "CurrentEmployeeNumber INTEGER DEFAULT 0, FileNumber TEXT(15) DEFAULT '', "
                          "Name1 TEXT(30) DEFAULT '', Name2 TEXT(40) DEFAULT '', %1Address1 TEXT(30) DEFAULT '', "
                          "Address2 TEXT(30) DEFAULT '', City TEXT(30) DEFAULT '', Prov TEXT(10) DEFAULT '', "
                          "Postal TEXT(10) DEFAULT '', Dealership BOOLEAN DEFAULT 0, AveCostCurr CURRENCY DEFAULT 0, "
                          "AveCostPlan CURRENCY DEFAULT 0, PayPeriods SMALLINT DEFAULT 0, "
                          "PayPeriodsToDateCur SMALLINT DEFAULT 0, PayPeriodsToDatePlan SMALLINT DEFAULT 0);")
        .arg(extraField.isEmpty() ? QString() : extraField + QStringLiteral(" TEXT(20), "));
}

QString OldCompanyRows(bool withExtra = false)
{
    const QString extra = withExtra ? QStringLiteral("Fax, ") : QString();
    const QString fax = withExtra ? QStringLiteral("'555-0199', ") : QString();
    return QStringLiteral("INSERT INTO Company (CompanyNumber, Name1, %1Prov, Dealership, AveCostCurr, PayPeriods) "
                          "VALUES (5, 'Acme Leasing', %2'ON', 1, 250000000, 26);"
                          "INSERT INTO Company (CompanyNumber, Name1, %1Prov, Dealership, AveCostCurr, PayPeriods) "
                          "VALUES (9, 'Bolt Transport', %2'QC', 0, 0, 52);")
        .arg(extra, fax);
}

const QString CompanyRowsQuery = QStringLiteral(
    "SELECT CompanyNumber, Name1, Prov, Dealership, AveCostCurr, PayPeriods FROM Company ORDER BY CompanyNumber");

QStringList TableNamesIn(const QString &path)
{
    return DbTest::Rows(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

} // namespace

class TestTables : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    void openApp() { AppDatabase = Database::Open(m_path); }

  private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qputenv("TOLVANE_HOME", m_dir.path().toUtf8());
        SetSettingsFolder(m_dir.filePath(QStringLiteral("settings")));
        InitProgramState();
        Database::SetDefaultBusyTimeout(100);
    }

    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("%1.mdb").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
        Database::Create(m_path)->Close();
    }

    void cleanup() { CloseAppDatabase(); }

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
        TblStruct(QStringLiteral("Company"));
        TblStruct(table);
        QCOMPARE(int(FieldArray.FldCount), count);
        if (count > 0)
            QCOMPARE(FieldArray.FldName[count - 1], last);
    }

    void vehicleAndCVehicleHaveTheSameFields()
    {
        TblStruct(QStringLiteral("Vehicle"));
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

    void theHundredAndFiftyFirstFieldEndsTheProgram()
    {
        ScriptedPrompts prompts;
        FieldArray.FldCount = 0;
        for (int i = 0; i < 150; ++i)
            LoadFldArray(QStringLiteral("F%1").arg(i), FieldType::Long, 0);
        QCOMPARE(int(FieldArray.FldCount), 150);
        QVERIFY(prompts.shown.isEmpty());
        prompts.answer(MsgAnswer::OK);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, LoadFldArray(QStringLiteral("F150"), FieldType::Long, 0));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Maximum number of fields in a table is exceeded."));
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(int(FieldArray.FldCount), 150);
    }

    void newTablesHaveExactlyTheDefinedFields()
    {
        openApp();
        TblSetupAll();
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Employee")), EmployeeColumns);
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Vehicle")), VehicleColumns(true));
        QCOMPARE(TableNamesIn(m_path), (QStringList{"Company", "Employee", "Vehicle", "sqlite_sequence"}));
    }

    void theReportWorkTableHasAPlainVehicleNumber()
    {
        openApp();
        TblSetup(QStringLiteral("CVehicle"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("CVehicle")), VehicleColumns(false));
    }

    void aFreshVehicleHoldsTheDefaults()
    {
        openApp();
        TblSetup(QStringLiteral("Vehicle"));
        auto vehicles = AppDb().OpenRecordset(QStringLiteral("Vehicle"), RecordsetType::Dynaset);
        vehicles->AddNew();
        vehicles->Update();
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT * FROM Vehicle")),
                 QStringList{"0|0|1|||<null>|<null>|0||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"});
    }

    void aShortName1IsRebuiltKeepingEveryRecord()
    {
        DbTest::RawExec(m_path, OldCompanySql() + OldCompanyRows());
        const QStringList before = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery), before);
        QCOMPARE(before.size(), 2);
        auto companies = AppDb().OpenRecordset(QStringLiteral("Company"), RecordsetType::Dynaset);
        companies->AddNew();
        companies->Update();
        companies->SetBookmark(companies->LastModified());
        QCOMPARE(companies->field(QStringLiteral("CompanyNumber")), Value(10));
    }

    void anExtraFieldIsDroppedWithItsValuesOnly()
    {
        DbTest::RawExec(m_path, OldCompanySql(QStringLiteral("Fax")) + OldCompanyRows(true));
        const QStringList before = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::Columns(m_path, QStringLiteral("Company")), CompanyColumns);
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery), before);
    }

    void aValueThatNoLongerFitsTakesTheDefault()
    {
        DbTest::RawExec(m_path, OldCompanySql() + OldCompanyRows() +
                                    QStringLiteral("UPDATE Company SET Prov = 'QUEBEC' WHERE CompanyNumber = 9;"));
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery),
                 (QStringList{"5|Acme Leasing|ON|1|250000000|26", "9|Bolt Transport||0|0|52"}));
    }

    void aTableDifferingOnlyInTheCaseOfANameIsLeftAlone()
    {
        QString sql = OldCompanySql();
        sql.replace(QStringLiteral("Name1 TEXT(30)"), QStringLiteral("name1 TEXT(40)"))
            .replace(QStringLiteral("Prov TEXT(10)"), QStringLiteral("PROV TEXT(2)"));
        DbTest::RawExec(m_path, sql + OldCompanyRows());
        const QString before = DbTest::TableSql(m_path, QStringLiteral("Company"));
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(DbTest::TableSql(m_path, QStringLiteral("Company")), before);
    }

    void aLeftOverTempIsRemoved()
    {
        DbTest::RawExec(m_path, QStringLiteral("CREATE TABLE TEMP (Half INTEGER); INSERT INTO TEMP VALUES (1);"));
        openApp();
        TblSetupAll();
        QCOMPARE(TableNamesIn(m_path), (QStringList{"Company", "Employee", "Vehicle", "sqlite_sequence"}));
    }

    void aRebuildBlockedByAnotherOpenerEndsAndKeepsTheTable()
    {
        DbTest::RawExec(m_path, OldCompanySql() + OldCompanyRows());
        const QString before = DbTest::TableSql(m_path, QStringLiteral("Company"));
        const QStringList rows = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        {
            DbTest::ReadLock otherWorkstation(m_path);
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, TblSetup(QStringLiteral("Company")));
        }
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
        const QString before = DbTest::TableSql(m_path, QStringLiteral("Company"));
        const QStringList rows = DbTest::Rows(m_path, CompanyRowsQuery);
        openApp();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("TlvW.TblSetup"));
        QVERIFY2(prompts.shown[0].text.contains(QLatin1String("(3078)")), qPrintable(prompts.shown[0].text));
        QCOMPARE(DbTest::TableSql(m_path, QStringLiteral("Company")), before);
        QCOMPARE(DbTest::Rows(m_path, CompanyRowsQuery), rows);
        QVERIFY(!TableNamesIn(m_path).contains(QStringLiteral("TEMP")));
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
