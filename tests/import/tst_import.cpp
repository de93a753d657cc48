// The import of a folder of DOS tables into the database file: the mapping of codes,
// flags, dates and details, and what a failure or a stop leaves behind.
#include "../db/DbTestSupport.h"
#include "DbState.h"
#include "DosFolder.h"
#include "DosImport.h"
#include "ScriptedPrompts.h"
#include "TblSetup.h"

#include <QTemporaryDir>
#include <QtTest>
#include <optional>

Q_DECLARE_METATYPE(DbfTest::Column)

class TestImport : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    std::optional<QTemporaryDir> m_source;
    std::optional<ScriptedPrompts> m_prompts;

    QString dbPath() const { return m_dir->filePath(QStringLiteral("Tlv2001.mdb")); }
    QString source(const char *name) const { return m_source->filePath(QLatin1String(name)); }
    QStringList rows(const QString &sql) const { return DbTest::Rows(dbPath(), sql); }

    ImportCounts run(bool thisYear = false, bool planning = false, bool nextYear = false, ImportProgress progress = {})
    {
        ImportOptions options;
        options.folder = m_source->path();
        options.thisYearDetails = thisYear;
        options.planningData = planning;
        options.nextYearDetails = nextYear;
        return DosImport(AppDb(), options, std::move(progress)).Run();
    }

  private slots:
    void init()
    {
        m_dir.emplace();
        m_source.emplace();
        m_prompts.emplace();
        AppDatabase = Database::Create(dbPath());
        TblSetupAll();
        QVERIFY(DosFolder::WriteAll(m_source->path()));
    }

    void cleanup()
    {
        CloseAppDatabase();
        QCOMPARE(m_prompts->pendingAnswers(), 0);
        m_prompts.reset();
        m_source.reset();
        m_dir.reset();
    }

    void companiesAsTheDosProductKeptThem()
    {
        const ImportCounts counts = run();
        QVERIFY(!counts.cancelled);
        QCOMPARE(counts.companies, 2);
        QCOMPARE(counts.employees, 3);
        QCOMPARE(counts.vehicles, 3);
        QVERIFY(m_prompts->shown.isEmpty());
        // The deleted company is not there; "G" is Quebec, "g" no province; only "N"
        // means no dealership; a company without average costs keeps 0.
        QCOMPARE(rows(QStringLiteral("SELECT FileNumber, Name1, Name2, Address1, Address2, City, Prov, Postal, "
                                     "Dealership, PayPeriods, AveCostCurr, AveCostPlan FROM Company "
                                     "ORDER BY CompanyNumber")),
                 QStringList({QStringLiteral("F-1|Société Générale Ltée|Jean Roy|1 rue Sainte-Catherine|<null>|"
                                             "Montréal|QC|H2X 1Y1|0|26|300000000|320005000"),
                              QStringLiteral("F-2|Lower Case Province Ltd|<null>|2 Main St|<null>|Regina||S4P 0A1|1|"
                                             "12|0|0")}));
    }

    void employeesOfEachCompany()
    {
        run();
        QCOMPARE(rows(QStringLiteral("SELECT c.FileNumber, e.Name, e.FileNumber, e.Prov, e.Salesperson, "
                                     "e.PayPeriods, e.UseOptionalCalc, e.PayPeriodsToDateCur, e.TBIncludedCur "
                                     "FROM Employee e JOIN Company c USING (CompanyNumber) ORDER BY e.EmployeeNumber")),
                 QStringList({QStringLiteral("F-1|André Tremblay|E-10|QC|0|26|1|0|0"),
                              QStringLiteral("F-1|Bob Smith|E-11|ON|1|26|1|0|0"),
                              QStringLiteral("F-2|Carol Jones|E-20|BC|1|12|1|0|0")}));
    }

    void vehiclesWithTheirDatesAndCostTypes()
    {
        run();
        QCOMPARE(rows(QStringLiteral("SELECT e.Name, v.Description, v.SerialNumber, v.DateAvailable, "
                                     "v.DateReturned, v.Leased, v.CostType, v.Cost, v.PST, v.GST, "
                                     "v.DaysAvailableCur, v.DaysAvailablePlan, v.TotalKmCur, v.CompanyNumber = "
                                     "e.CompanyNumber FROM Vehicle v JOIN Employee e USING (EmployeeNumber) "
                                     "ORDER BY v.VehicleNumber")),
                 QStringList({QStringLiteral("André Tremblay|Leased coupé|SN100|2049-12-31|0100-01-01|1|M|5000000|"
                                             "400000|350000|0|0|0|1"),
                              QStringLiteral("André Tremblay|Bought sedan|SN101|2001-03-01|0100-01-01|0|C|300000000|"
                                             "24000000|21000000|306|365|0|1"),
                              QStringLiteral("Bob Smith|Old wagon|SN102|1950-01-01|2001-12-31|1|M|4000000|320000|"
                                             "280000|365|0|0|1")}));
    }

    void yearlyDetailsAsChosen_data()
    {
        QTest::addColumn<bool>("thisYear");
        QTest::addColumn<bool>("planning");
        QTest::addColumn<bool>("nextYear");
        QTest::addColumn<QString>("vehicle");  // days, km, personal km, reimbursements, 2001 then 2002
        QTest::addColumn<QString>("employee"); // pay periods to date, included, included QC: 2001 then 2002
        QTest::newRow("no details: days from the dates") << false << false << false << "306|0|0|0|0|365|0|0"
                                                         << "0|0|0|0|0|0";
        QTest::newRow("2001 real: a stored 0 days is computed")
            << true << false << false << "306|20000|5000|1000000|500000|365|0|0"
            << "13|15000000|16000000|0|0|0";
        QTest::newRow("2001 planning figures") << true << true << false << "200|18000|4000|0|0|365|0|0"
                                               << "13|15000000|16000000|0|0|0";
        QTest::newRow("2002 only") << false << false << true << "306|0|0|0|0|300|25000|6000"
                                   << "0|0|0|2|2000000|2100000";
        QTest::newRow("both years") << true << false << true << "306|20000|5000|1000000|500000|300|25000|6000"
                                    << "13|15000000|16000000|2|2000000|2100000";
    }

    void yearlyDetailsAsChosen()
    {
        QFETCH(bool, thisYear);
        QFETCH(bool, planning);
        QFETCH(bool, nextYear);
        QFETCH(QString, vehicle);
        QFETCH(QString, employee);
        run(thisYear, planning, nextYear);
        QCOMPARE(rows(QStringLiteral("SELECT DaysAvailableCur, TotalKmCur, PersonalKmCur, SBCReimbCur, "
                                     "OpCostReimbCur, DaysAvailablePlan, TotalKmPlan, PersonalKmPlan FROM Vehicle "
                                     "WHERE SerialNumber = 'SN101'")),
                 QStringList{vehicle});
        QCOMPARE(rows(QStringLiteral("SELECT PayPeriodsToDateCur, TBIncludedCur, TBIncludedQCur, "
                                     "PayPeriodsToDatePlan, TBIncludedPlan, TBIncludedQPlan FROM Employee "
                                     "WHERE FileNumber = 'E-10'")),
                 QStringList{employee});
    }

    void lookUpsMatchKeysAsTheEngineComparesThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<DbfTest::Column>>("columns");
        QTest::addColumn<QList<DbfTest::Row>>("rows");
        QTest::addColumn<QString>("vehicle"); // days, km, personal km, 2001 then 2002
        QTest::addColumn<QString>("employee"); // pay periods to date, included: 2001 then 2002
        QList<DbfTest::Row> details = {{10, 101, QByteArray("2001"), QByteArray("r"), 0, 20000, 5000, 100, 50, 0},
                                       {10, 101, QByteArray("2002"), QByteArray("p"), 300, 25000, 6000, 0, 0, 0}};
        QTest::newRow("detail types in lower case")
            << "TL_AN.DBF" << DosFolder::AnColumns() << details << "306|20000|5000|300|25000|6000"
            << "13|15000000|2|2000000";
        QList<DbfTest::Column> textNumbers = DosFolder::EmpColumns();
        textNumbers[0].type = 'C';
        QList<DbfTest::Row> employees = DosFolder::EmpRows();
        for (DbfTest::Row &row : employees)
            row[0] = QByteArray::number(row[0].toInt());
        QTest::newRow("employee numbers kept as text, looked up in number fields")
            << "TL_EMP.DBF" << textNumbers << employees << "306|20000|5000|300|25000|6000"
            << "13|15000000|2|2000000";
        QList<DbfTest::Row> pay = {{10, QByteArray("2001"), 13, 1500, 1600}, {10, QByteArray("2001"), 7, 700, 700},
                                   {10, QByteArray("2002"), 2, 200, 210}};
        QTest::newRow("the first of two pay records of a year")
            << "TL_PL.DBF" << DosFolder::PlColumns() << pay << "306|20000|5000|300|25000|6000"
            << "13|15000000|2|2000000";
    }
    void lookUpsMatchKeysAsTheEngineComparesThem()
    {
        QFETCH(QString, file);
        QFETCH(QList<DbfTest::Column>, columns);
        QFETCH(QList<DbfTest::Row>, rows);
        QFETCH(QString, vehicle);
        QFETCH(QString, employee);
        QVERIFY(DbfTest::Write(m_source->filePath(file), columns, rows));
        const ImportCounts counts = run(true, false, true);
        QCOMPARE(counts.vehicles, 3);
        QCOMPARE(this->rows(QStringLiteral("SELECT DaysAvailableCur, TotalKmCur, PersonalKmCur, DaysAvailablePlan, "
                                           "TotalKmPlan, PersonalKmPlan FROM Vehicle WHERE SerialNumber = 'SN101'")),
                 QStringList{vehicle});
        QCOMPARE(this->rows(QStringLiteral("SELECT PayPeriodsToDateCur, TBIncludedCur, PayPeriodsToDatePlan, "
                                           "TBIncludedPlan FROM Employee WHERE FileNumber = 'E-10'")),
                 QStringList{employee});
    }

    void aCarTableWithoutCostTypeStillGivesVehicles()
    {
        QVERIFY(DbfTest::Write(source("TL_CAR.DBF"), DosFolder::CarColumns(false), DosFolder::CarRows(false)));
        const ImportCounts counts = run();
        QCOMPARE(counts.vehicles, 3);
        QVERIFY(m_prompts->shown.isEmpty());
        QCOMPARE(rows(QStringLiteral("SELECT SerialNumber, Leased, ifnull(CostType, '') FROM Vehicle "
                                     "ORDER BY VehicleNumber")),
                 QStringList({"SN100|1|", "SN101|0|C", "SN102|1|"}));
    }

    void importingTwiceAppends()
    {
        run();
        run();
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Company WHERE Name1 = 'Société Générale Ltée'")),
                 QStringList{"2"});
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Vehicle")), QStringList{"6"});
    }

    // A failure while an employee is added is reported under the routine's name; the
    // company's remaining employees are left out, and the closing message says so.
    void aFailedEmployeeIsCountedInTheClosingMessage()
    {
        QList<DbfTest::Row> employees = DosFolder::EmpRows();
        for (DbfTest::Row &row : employees)
            row[6] = QByteArray("26");
        employees[0][6] = QByteArray("x1"); // not a number of pay periods
        QVERIFY(DbfTest::Write(source("TL_EMP.DBF"), DosFolder::EmpColumns('C'), employees));
        m_prompts->answer(MsgAnswer::OK);
        const ImportCounts counts = run();
        QCOMPARE(m_prompts->shown.size(), 1);
        QCOMPARE(m_prompts->shown[0].title, QStringLiteral("Import.ImportEmployee"));
        QCOMPARE(counts.companies, 2);
        QCOMPARE(counts.employees, 1);
        QCOMPARE(counts.skippedEmployees, 2);
        QCOMPARE(counts.skippedVehicles, 3);
        QCOMPARE(rows(QStringLiteral("SELECT Name FROM Employee")), QStringList{"Carol Jones"});
        QCOMPARE(ImportClosingMessage(counts),
                 QStringLiteral("Import complete.\n\nBecause of the errors reported, 2 employees and 3 vehicles could "
                                "not be imported."));
    }

    void aFailedVehicleLeavesOutTheEmployeesOtherVehicles()
    {
        QList<DbfTest::Column> columns = DosFolder::CarColumns();
        columns[7].type = 'C';
        QList<DbfTest::Row> cars = DosFolder::CarRows();
        for (DbfTest::Row &row : cars)
            row[7] = QByteArray::number(row[7].toInt());
        cars[0][7] = QByteArray("n/a"); // the first car of the first employee has no cost
        QVERIFY(DbfTest::Write(source("TL_CAR.DBF"), columns, cars));
        m_prompts->answer(MsgAnswer::OK);
        const ImportCounts counts = run();
        QCOMPARE(m_prompts->shown.size(), 1);
        QCOMPARE(m_prompts->shown[0].title, QStringLiteral("Import.ImportVehicle"));
        QCOMPARE(counts.employees, 3);
        QCOMPARE(counts.skippedVehicles, 2);
        QCOMPARE(rows(QStringLiteral("SELECT SerialNumber, Cost FROM Vehicle")), QStringList{"SN102|4000000"});
    }

    void aFailureOfTheRunAsksWhetherToGoOn_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes goes on") << MsgAnswer::Yes;
        QTest::newRow("No stops and adds nothing") << MsgAnswer::No;
    }

    void aFailureOfTheRunAsksWhetherToGoOn()
    {
        QFETCH(int, answer);
        // The first company's pay periods are not a number.
        QList<DbfTest::Column> columns = DosFolder::CoColumns();
        columns[10].type = 'C';
        QVERIFY(DbfTest::Write(source("TL_CO.DBF"), columns,
                               {{1, QByteArray("F-1"), QByteArray("First"), QVariant(), QVariant(), QVariant(),
                                 QVariant(), QByteArray("F"), QVariant(), QByteArray("N"), QByteArray("x")},
                                {2, QByteArray("F-2"), QByteArray("Second"), QVariant(), QVariant(), QVariant(),
                                 QVariant(), QByteArray("F"), QVariant(), QByteArray("N"), QByteArray("12")}}));
        m_prompts->answer(answer);
        const ImportCounts counts = run();
        QCOMPARE(m_prompts->shown.size(), 1);
        const MessageRequest &asked = m_prompts->shown[0];
        QCOMPARE(asked.title, QStringLiteral("Error in Import.  Continue?"));
        QCOMPARE(asked.icon, MsgIcon::Question);
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QVERIFY2(asked.text.startsWith(QStringLiteral("The following error has occured: \n\n")),
                 qPrintable(asked.text));
        QVERIFY(asked.text.endsWith(QStringLiteral(")\n\nYou may ignore the error and continue the import by "
                                                   "clicking 'YES', or stop the import by clicking 'NO'.")));
        if (answer == MsgAnswer::Yes) {
            QVERIFY(!counts.cancelled);
            QCOMPARE(rows(QStringLiteral("SELECT Name1, PayPeriods FROM Company ORDER BY CompanyNumber")),
                     QStringList({"First|0", "Second|12"}));
            QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Employee")), QStringList{"3"});
        } else {
            QVERIFY(counts.cancelled);
            QCOMPARE(ImportClosingMessage(counts), QStringLiteral("Import cancelled"));
            QCOMPARE(rows(QStringLiteral("SELECT (SELECT count(*) FROM Company) + (SELECT count(*) FROM Employee) + "
                                         "(SELECT count(*) FROM Vehicle)")),
                     QStringList{"0"});
        }
    }

    void aStopAddsNothing()
    {
        int asked = 0;
        ImportProgress progress;
        progress.stopRequested = [&] { return ++asked == 1 ? false : true; };
        // Enough records for the stop to be asked twice, the second time mid-run.
        QList<DbfTest::Row> cars;
        for (int i = 0; i < 60; ++i)
            cars.append({200 + i, 11, QByteArray("Pool car"), QByteArray("P") + QByteArray::number(i),
                         QByteArray("010101"), QVariant(), QByteArray("P"), 1000, QVariant(), 0, 0});
        QVERIFY(DbfTest::Write(source("TL_CAR.DBF"), DosFolder::CarColumns(), cars));
        const ImportCounts counts = run(false, false, false, progress);
        QVERIFY(counts.cancelled);
        QCOMPARE(asked, 2);
        QCOMPARE(rows(QStringLiteral("SELECT (SELECT count(*) FROM Company) + (SELECT count(*) FROM Employee) + "
                                     "(SELECT count(*) FROM Vehicle)")),
                 QStringList{"0"});
        // The source tables are gone with the run.
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('CO', 'CAR')")),
                 QStringList{"0"});
    }

    void theClosingMessage_data()
    {
        QTest::addColumn<int>("companies");
        QTest::addColumn<int>("employees");
        QTest::addColumn<int>("vehicles");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing left out") << 0 << 0 << 0 << "Import complete.";
        QTest::newRow("one vehicle") << 0 << 0 << 1
                                     << "Import complete.\n\nBecause of the errors reported, 1 vehicle could not be "
                                        "imported.";
        QTest::newRow("all three") << 1 << 1 << 4
                                   << "Import complete.\n\nBecause of the errors reported, 1 company, 1 employee "
                                      "and 4 vehicles could not be imported.";
    }

    void theClosingMessage()
    {
        QFETCH(int, companies);
        QFETCH(int, employees);
        QFETCH(int, vehicles);
        QFETCH(QString, message);
        ImportCounts counts;
        counts.skippedCompanies = companies;
        counts.skippedEmployees = employees;
        counts.skippedVehicles = vehicles;
        QCOMPARE(ImportClosingMessage(counts), message);
    }
};

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
