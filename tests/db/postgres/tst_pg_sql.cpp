// The program's own statements, translated for the server, run on a small year and
// give the rows they give on the file.
#include "EngineError.h"
#include "PgTestSupport.h"
#include "ServerSqlText.h"
#include "TblSetup.h"

#include <QtTest>

// Runs the program's own SQL, translated by TranslateSqlForServer, against a small year schema on
// the server, and checks that the rows come back as they would from the file. initTestCase builds
// the year once with three companies' worth of employees and vehicles. Each data row then opens
// its own session and transaction, adds a temporary CVehicle work table, and rolls back at the end
// so the next row sees the same data. CatalogueOf gives the translator the stored spelling and
// fields of each table. Shown turns the chosen result columns into comparable text.
Q_DECLARE_METATYPE(Value)
Q_DECLARE_METATYPE(QList<Value>)

using PgTest::Rows;

namespace {

const QString Year = QStringLiteral("tlvsql");

// The year's tables and the session's temporary ones, as the engine will know them.
ServerCatalogue CatalogueOf(PgSession &session)
{
    // coalesce yields an empty name when the session has no temporary schema yet; value(0) takes
    // the first row's text.
    const QString temp =
        Rows(session, QStringLiteral("SELECT coalesce(nspname, '') FROM pg_namespace WHERE oid = pg_my_temp_schema()"))
            .value(0);
    // Resolves a name the way the engine does, without regard to case, and returns the schema with
    // the stored spelling, or an empty pair when no table matches.
    auto schemaOf = [&session, temp](const QString &table) -> std::pair<QString, QString> {
        // The temporary schema is searched first, so a session's work table is found before a year
        // table of the same name.
        for (const QString &schema : {temp, Year}) {
            for (const QString &stored : ServerTables(session, schema)) {
                if (stored.compare(table, Qt::CaseInsensitive) == 0)
                    return {schema, stored};
            }
        }
        return {};
    };
    return ServerCatalogue{
        [schemaOf](const QString &table) { return schemaOf(table).second; },
        [&session, schemaOf](const QString &table) {
            const auto [schema, stored] = schemaOf(table);
            // An unknown table gives no fields rather than querying an empty name.
            return stored.isEmpty() ? QList<FieldDef>() : ReadServerTable(session, schema, stored);
        },
    };
}

// The columns `show` of every row, joined by "|".
QStringList Shown(const PgResult &result, const QStringList &show)
{
    // Result column index for each name in `show`, in the order given.
    QList<int> columns;
    for (const QString &name : show) {
        int found = -1;
        // Stops at the first match, so when a join returns a name twice (Employee.* and CVehicle.*
        // both have EmployeeNumber) the left table's column is the one shown.
        for (int c = 0; c < result.columns() && found < 0; ++c) {
            if (result.columnName(c) == name)
                found = c;
        }
        // A missing column aborts the whole run, since the expected rows could not be compared.
        if (found < 0)
            qFatal("no column %s in the result", qPrintable(name));
        columns.append(found);
    }
    QStringList rows;
    for (int r = 0; r < result.rows(); ++r) {
        QStringList texts;
        for (int c : columns)
            texts.append(result.isNull(r, c) ? QStringLiteral("<null>") : result.text(r, c));
        rows.append(texts.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

class TestPgSql : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void programStatementsRunOnTheServer_data();
    void programStatementsRunOnTheServer();
    void translationOfEachForm_data();
    void translationOfEachForm();

  private:
    QString m_uri;
};

void TestPgSql::initTestCase()
{
    m_uri = PgTest::ServerUri();
    PgSession session(m_uri);
    // Starts from an empty year schema, so the row numbers inserted below are the only ones
    // present.
    PgTest::FreshYear(session, Year);
    for (const char *table : {"Company", "Employee", "Vehicle"})
        session.exec(CreateServerTableSql(DefinedTable(QLatin1String(table)), Year), {}, SqlAccess::Schema);
    // Later unqualified names resolve in the year schema.
    session.useSchema(Year);
    session.exec(QStringLiteral("INSERT INTO \"Company\" (\"CompanyNumber\", \"Name1\", \"Prov\") VALUES "
                                "(1, 'beta inc', 'ON'), (2, 'Acme Ltd', 'QC')"));
    session.exec(QStringLiteral(
        "INSERT INTO \"Employee\" (\"EmployeeNumber\", \"CompanyNumber\", \"Name\", \"Prov\", \"Department\") VALUES "
        "(1, 1, 'zoé', 'on', 'SALES '), (2, 1, 'Émile', 'QC', 'admin'), (3, 1, 'adams', 'ON', 'Sales'), "
        "(4, 1, 'Baker', 'qc', 'sales'), (5, 2, 'Other', 'QC', '')"));
    session.exec(QStringLiteral(
        "INSERT INTO \"Vehicle\" (\"VehicleNumber\", \"CompanyNumber\", \"EmployeeNumber\", \"Description\", "
        "\"Leased\", \"CostType\", \"Cost\", \"DaysAvailableCur\", \"DateAvailable\") VALUES "
        "(1, 1, 1, 'Van', false, 'P', 250000000, 365, '2001-01-01'), "
        "(2, 1, 1, 'Car', true, 'L', 4000000, 100, '2001-03-15'), "
        "(3, 1, 3, 'Truck', false, 'P', 250000000, 10, '2000-12-31'), "
        "(4, 1, 4, 'Coupe', true, 'L', 3000000, 200, '2001-02-01')"));
    // VehicleNumber values were written explicitly, so the counter is moved past them before any
    // test inserts a vehicle without a number.
    AdvanceAutoIncrement(session, Year, QStringLiteral("Vehicle"), QStringLiteral("VehicleNumber"));
}

void TestPgSql::programStatementsRunOnTheServer_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QList<Value>>("params");
    // When `check` is set, `sql` is a change and `check` is the query whose rows are compared.
    QTest::addColumn<QString>("check"); // empty: the rows of `sql` itself
    QTest::addColumn<QStringList>("show");
    QTest::addColumn<QStringList>("rows");

    const QStringList numberAndName{"EmployeeNumber", "Name"};
    QTest::newRow("companies by name, as the file orders text")
        << "SELECT * FROM Company ORDER BY Name1" << QList<Value>{} << QString() << QStringList{"Name1"}
        << QStringList{"Acme Ltd", "beta inc"};
    // Expected order adams, Baker, zoé, Émile: case is ignored, and a lower-cased É sorts after z,
    // as the lower(... COLLATE "C") form in translationOfEachForm orders it.
    QTest::newRow("a company's employees: small and capital letters alike, accents after Z")
        << "SELECT * FROM Employee WHERE CompanyNumber = 1 ORDER BY Name" << QList<Value>{} << QString()
        << numberAndName << QStringList{"3|adams", "4|Baker", "1|zoé", "2|Émile"};
    QTest::newRow("an employee's vehicles")
        << "SELECT * FROM Vehicle WHERE CompanyNumber = 1 AND EmployeeNumber = 1 ORDER BY VehicleNumber"
        << QList<Value>{} << QString() << QStringList{"VehicleNumber", "Cost", "Leased", "DateAvailable"}
        << QStringList{"1|250000000|f|2001-01-01", "2|4000000|t|2001-03-15"};
    QTest::newRow("FindFirst Leased=False")
        << "SELECT VehicleNumber FROM Vehicle WHERE Leased=False ORDER BY 1" << QList<Value>{} << QString()
        << QStringList{"VehicleNumber"} << QStringList{"1", "3"};
    // -1 is true, so the leased vehicles 2 and 4 match.
    QTest::newRow("Yes/No compared with a number")
        << "SELECT VehicleNumber FROM Vehicle WHERE Leased=-1 ORDER BY 1" << QList<Value>{} << QString()
        << QStringList{"VehicleNumber"} << QStringList{"2", "4"};
    // 25000 dollars equals the stored raw value 250000000, so the raw unit is one ten-thousandth;
    // vehicles 1 and 3 match.
    QTest::newRow("an amount in dollars against a Currency field")
        << "SELECT VehicleNumber FROM Vehicle WHERE Cost= 25000 ORDER BY 1" << QList<Value>{} << QString()
        << QStringList{"VehicleNumber"} << QStringList{"1", "3"};
    // The literal is month/day/year: vehicles 2 (2001-03-15) and 4 (2001-02-01) are on or after 15
    // January 2001, while 1 and 3 are before it.
    QTest::newRow("a date literal") << "SELECT VehicleNumber FROM Vehicle WHERE DateAvailable >= #1/15/2001# ORDER BY 1"
                                    << QList<Value>{} << QString() << QStringList{"VehicleNumber"}
                                    << QStringList{"2", "4"};
    // 'qc' matches Émile's 'QC' and Baker's 'qc', giving 2; the 'on' and 'ON' rows are left out.
    QTest::newRow("count of Quebec employees, lower-case code")
        << "SELECT COUNT(*) AS QCCount FROM Employee WHERE CompanyNumber=1 AND Prov='qc'" << QList<Value>{} << QString()
        << QStringList{"QCCount"} << QStringList{"2"};
    QTest::newRow("company list of the report command")
        << "SELECT CompanyNumber, 0 AS Owner, Name1 FROM Company ORDER BY Name1, CompanyNumber" << QList<Value>{}
        << QString() << QStringList{"CompanyNumber", "Owner", "Name1"} << QStringList{"2|0|Acme Ltd", "1|0|beta inc"};
    QTest::newRow("a company row by bound number")
        << "SELECT * FROM Company WHERE CompanyNumber=?" << QList<Value>{Value(2)} << QString() << QStringList{"Name1"}
        << QStringList{"Acme Ltd"};
    // Rows follow Employee.Name: adams's Truck, Baker's Coupe, then zoé's Van and Car by vehicle
    // number.
    QTest::newRow("employees with their vehicles, for the work table")
        << "SELECT Employee.EmployeeNumber, Employee.Prov, Employee.Department, Employee.Salesperson, Vehicle.* "
           "FROM Vehicle INNER JOIN Employee ON Employee.EmployeeNumber = Vehicle.EmployeeNumber WHERE "
           "Vehicle.CompanyNumber=? AND Employee.CompanyNumber=? ORDER BY Employee.Name, Employee.EmployeeNumber, "
           "Vehicle.VehicleNumber"
        << QList<Value>{Value(1), Value(1)} << QString() << QStringList{"EmployeeNumber", "Description"}
        << QStringList{"3|Truck", "4|Coupe", "1|Van", "1|Car"};
    // 'b%' takes Baker and 'Z_é' takes zoé, but 'é%' misses Émile because only A to Z are folded.
    QTest::newRow("LIKE folds A to Z only, as on the file")
        << "SELECT Name FROM Employee WHERE Name LIKE 'b%' OR Name LIKE 'é%' OR Name LIKE 'Z_é' ORDER BY Name"
        << QList<Value>{} << QString() << QStringList{"Name"} << QStringList{"Baker", "zoé"};
    // Only vehicles 1 and 2 belong to employee 1, so only they take the new cost.
    QTest::newRow("the cost of an employee's vehicles")
        << "UPDATE Vehicle SET Cost=? WHERE EmployeeNumber=? AND CompanyNumber=?"
        << QList<Value>{Value(Currency::fromRaw(123456789)), Value(1), Value(1)}
        << "SELECT VehicleNumber, Cost FROM Vehicle ORDER BY VehicleNumber" << QStringList{"VehicleNumber", "Cost"}
        << QStringList{"1|123456789", "2|123456789", "3|250000000", "4|3000000"};
    // The upper-case VEHICLE and the file's DELETE * form must both be accepted; vehicles 1 and 2
    // go.
    QTest::newRow("an employee's vehicles deleted")
        << "DELETE * FROM VEHICLE WHERE EmployeeNumber =1" << QList<Value>{}
        << "SELECT VehicleNumber FROM Vehicle ORDER BY 1" << QStringList{"VehicleNumber"} << QStringList{"3", "4"};
    // Equality with Null is never true, so both companies remain.
    QTest::newRow("a comparison with Null deletes nothing")
        << "DELETE * FROM Company WHERE CompanyNumber=Null" << QList<Value>{}
        << "SELECT CompanyNumber FROM Company ORDER BY 1" << QStringList{"CompanyNumber"} << QStringList{"1", "2"};
    // CVehicle is emptied before rows with a check, so vehicle 4 is the only row afterwards.
    QTest::newRow("a vehicle copied into the work table")
        << "INSERT INTO CVehicle (CompanyNumber, EmployeeNumber, Description, Cost, Leased) SELECT CompanyNumber, "
           "EmployeeNumber, Description, Cost, Leased FROM Vehicle WHERE VehicleNumber = ?1"
        << QList<Value>{Value(4)} << "SELECT * FROM CVehicle" << QStringList{"EmployeeNumber", "Description", "Cost"}
        << QStringList{"4|Coupe|3000000"};
    // Each of ?11 to ?16 fills both the Cur and Plan column of a pair, so 16 values fill 22
    // columns.
    QTest::newRow("combined figures into the work table, parameters used twice")
        << "INSERT INTO CVehicle (CompanyNumber, EmployeeNumber, Description, DateAvailable, "
           "DateReturned, Leased, CostType, Cost, GST, PST, "
           "DaysAvailableCur, DaysAvailablePlan, TotalKmCur, TotalKmPlan, "
           "PersonalKmCur, PersonalKmPlan, SBCReimbCur, SBCReimbPlan, "
           "OpCostReimbCur, OpCostReimbPlan, ActualCostCur, ActualCostPlan) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?11, ?12, ?12, "
           "?13, ?13, ?14, ?14, ?15, ?15, ?16, ?16)"
        << QList<Value>{Value(1),
                        Value(4),
                        Value(QStringLiteral("Combined")),
                        Value(QDate(2001, 1, 1)),
                        Value(NoDate()),
                        Value(true),
                        Value(QStringLiteral("L")),
                        Value(Currency::fromRaw(10)),
                        Value(Currency::fromRaw(20)),
                        Value(Currency::fromRaw(30)),
                        Value(std::int16_t(365)),
                        Value(20000),
                        Value(1000),
                        Value(Currency::fromRaw(40)),
                        Value(Currency::fromRaw(50)),
                        Value(Currency::fromRaw(60))}
        << "SELECT * FROM CVehicle"
        << QStringList{"Description", "DateReturned", "Leased", "DaysAvailablePlan", "TotalKmPlan", "ActualCostPlan"}
        << QStringList{"Combined|0100-01-01|t|365|20000|60"};
    // No check here, so CVehicle still holds the copy of Vehicle. Prov 'ON' takes zoé ('on') and
    // adams; trimmed 'SALES ' and 'Sales' both equal 'sales'. CostType L precedes P, giving Car
    // first; the P rows tie on cost 250000000, so Name puts adams's Truck before zoé's Van.
    QTest::newRow("the report's rows: province and department bound, without regard to case")
        << "SELECT Employee.*, CVehicle.* FROM Employee INNER JOIN CVehicle ON Employee.EmployeeNumber = "
           "CVehicle.EmployeeNumber WHERE Employee.CompanyNumber=1 AND CVehicle.DaysAvailableCur > 0 AND "
           "Employee.Prov=? AND Trim(Employee.Department)=? ORDER BY CVehicle.CostType,CVehicle.Cost,Employee.Name,"
           "Employee.EmployeeNumber"
        << QList<Value>{Value(QStringLiteral("ON")), Value(QStringLiteral("sales"))} << QString()
        << QStringList{"Name", "Description"} << QStringList{"zoé|Car", "adams|Truck", "zoé|Van"};
}

void TestPgSql::programStatementsRunOnTheServer()
{
    QFETCH(QString, sql);
    QFETCH(QList<Value>, params);
    QFETCH(QString, check);
    QFETCH(QStringList, show);
    QFETCH(QStringList, rows);
    PgSession session(m_uri);
    session.useSchema(Year);
    // Everything below, including the work table, is undone by the rollback, so data rows do not
    // see each other's changes.
    session.begin();
    // The final true makes CVehicle temporary, as tst_pg_tables reads it back from the session's
    // temporary schema.
    session.exec(CreateServerTableSql(DefinedTable(QStringLiteral("CVehicle")), Year, true), {}, SqlAccess::Schema);
    session.exec(QStringLiteral("INSERT INTO \"CVehicle\" SELECT * FROM \"Vehicle\""));
    // Built after CVehicle exists so the translator can find the work table.
    const ServerCatalogue catalogue = CatalogueOf(session);
    // The report's rows come from the work table as the report run fills it.
    if (!check.isEmpty())
        session.exec(QStringLiteral("DELETE FROM \"CVehicle\""));
    QStringList shown;
    try {
        // Failure carries the engine's number and text, reported as the test's failure message.
        const PgResult result = session.exec(TranslateSqlForServer(sql, catalogue), params, SqlAccess::Write);
        // The check query is translated too, since it uses the program's unquoted spelling.
        const PgResult checked = check.isEmpty() ? PgResult() : session.exec(TranslateSqlForServer(check, catalogue));
        shown = Shown(check.isEmpty() ? result : checked, show);
    } catch (const Failure &failure) {
        QFAIL(qPrintable(QStringLiteral("failure %1: %2").arg(failure.number).arg(failure.description)));
    }
    QCOMPARE(shown, rows);
    session.rollback();
}

void TestPgSql::translationOfEachForm_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("translated");
    // employeenumber takes its stored spelling with quotes, and DELETE * loses the star.
    QTest::newRow("names in their stored spelling, DELETE *") << "DELETE * FROM VEHICLE WHERE employeenumber =7"
                                                              << "DELETE FROM \"Vehicle\" WHERE \"EmployeeNumber\" =7";
    // A bare ? takes the number after the last one used: $1, then $3 as written, then $4.
    QTest::newRow("bare and numbered parameters")
        << "SELECT * FROM Company WHERE CompanyNumber=? OR CompanyNumber=?3 OR CompanyNumber=?"
        << "SELECT * FROM \"Company\" WHERE \"CompanyNumber\"=$1 OR \"CompanyNumber\"=$3 OR \"CompanyNumber\"=$4";
    // ORDER BY qccount resolves to the alias's spelling; ascending terms get NULLS FIRST, while
    // COUNT and Trim are left unquoted.
    QTest::newRow("aliases keep their spelling, functions and keywords stay")
        << "SELECT COUNT(*) AS QCCount FROM Employee WHERE Trim(Department)=? ORDER BY qccount"
        << "SELECT COUNT(*) AS \"QCCount\" FROM \"Employee\" WHERE Trim(\"Department\")=$1 ORDER BY \"QCCount\" NULLS "
           "FIRST";
    // Quoted text is copied unchanged: its ?, names and date literal are not translated.
    QTest::newRow("text in a string is no name")
        << "SELECT Name FROM Employee WHERE Name = 'Name ? #1/1/2001#'"
        << "SELECT \"Name\" FROM \"Employee\" WHERE \"Name\" = 'Name ? #1/1/2001#'";
    // Text fields are ordered through lower(... COLLATE "C"), descending terms get NULLS LAST, and
    // the number field keeps plain ordering with NULLS FIRST.
    QTest::newRow("ordering a text field, descending")
        << "SELECT * FROM Employee ORDER BY Employee.Name DESC, EmployeeNumber"
        << "SELECT * FROM \"Employee\" ORDER BY lower(\"Employee\".\"Name\" COLLATE \"C\") DESC NULLS LAST, "
           "\"EmployeeNumber\" NULLS FIRST";
}

void TestPgSql::translationOfEachForm()
{
    QFETCH(QString, sql);
    QFETCH(QString, translated);
    PgSession session(m_uri);
    session.useSchema(Year);
    QCOMPARE(TranslateSqlForServer(sql, CatalogueOf(session)), translated);
}

QTEST_GUILESS_MAIN(TestPgSql)
#include "tst_pg_sql.moc"
