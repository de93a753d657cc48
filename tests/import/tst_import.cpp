// The import of a folder of DOS tables into the database file: the mapping of codes,
// flags, dates and details, and what a failure or a stop leaves behind.
#include "../db/DbTestSupport.h"
#include "DbState.h"
#include "DosFolder.h"
#include "DosImport.h"
#include "ScriptedPrompts.h"
#include "TblSetup.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

// Runs DosImport end to end against a folder of DBF tables. Each test gets new temporary folders,
// a new database with its tables set up and the full set of source tables, and may then overwrite
// one table with changed columns, rows or header bytes. It then runs the import and compares query
// rows and the prompts that ScriptedPrompts recorded with what is expected. Query rows come back
// as strings with columns joined by '|' and NULL shown as <null>, so a whole row compares at once.
// Prompts are answered from a queue filled before the run, and cleanup requires that queue to be
// empty. The metatype declaration lets lists of DbfTest::Column be passed as a data-driven test
// column.
Q_DECLARE_METATYPE(DbfTest::Column)

class TestImport : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    // Held in an optional, as m_dir and m_prompts are, so init can build a new folder for each
    // test and cleanup can drop it in a set order.
    std::optional<QTemporaryDir> m_source;
    // The tests queue answers with answer() before a run and inspect shown and texts() after it.
    std::optional<ScriptedPrompts> m_prompts;

    // The database file lives inside m_dir, so it goes away when that folder is reset in cleanup.
    QString dbPath() const { return m_dir->filePath(QStringLiteral("Tlv2001.mdb")); }
    QString source(const char *name) const { return m_source->filePath(QLatin1String(name)); }
    QStringList rows(const QString &sql) const { return DbTest::Rows(dbPath(), sql); }

    // With the defaults no yearly details are read, so vehicle days come only from their dates.
    // The progress hooks are moved into the import, so a lambda and whatever it captures by
    // reference must outlive this call.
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
    // Runs before each test. The folders come first because dbPath() lies in m_dir and the tables
    // are written into m_source.
    void init()
    {
        m_dir.emplace();
        m_source.emplace();
        m_prompts.emplace();
        AppDatabase = Database::Create(dbPath());
        TblSetupAll();
        // Every test starts from the same complete folder, and a test that needs a variant
        // overwrites one file after this.
        QVERIFY(DosFolder::WriteAll(m_source->path()));
    }

    void cleanup()
    {
        // The database is closed before the folders are reset, since resetting m_dir removes the
        // folder that holds its file.
        CloseAppDatabase();
        // A queued answer that no prompt used fails the test here, so each answer() call must be
        // matched by exactly one message during the run.
        QCOMPARE(m_prompts->pendingAnswers(), 0);
        m_prompts.reset();
        m_source.reset();
        m_dir.reset();
    }

    void companiesAsTheDosProductKeptThem()
    {
        // The standard folder gives two companies, three employees and three vehicles, with no
        // prompt at all.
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
        // With no yearly details chosen, the to-date pay periods and included amounts of every
        // employee stay 0.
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
        // The days count the part of each year a vehicle is available. The sedan, from 2001-03-01,
        // gives 31+30+31+30+31+31+30+31+30+31 = 306 days in 2001 and 365 in 2002. The wagon,
        // returned 2001-12-31, gives 365, then 0. The coupé, available from 2049-12-31, gives 0. A
        // vehicle not returned shows 0100-01-01. The last column checks each vehicle takes its
        // employee's company.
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

    // Five combinations of the three detail options, each checked only on the sedan SN101 and on
    // employee E-10.
    void yearlyDetailsAsChosen_data()
    {
        QTest::addColumn<bool>("thisYear");
        QTest::addColumn<bool>("planning");
        QTest::addColumn<bool>("nextYear");
        QTest::addColumn<QString>("vehicle");  // days, km, personal km, reimbursements, 2001 then 2002
        QTest::addColumn<QString>("employee"); // pay periods to date, included, included QC: 2001 then 2002
        // Without details, both years come from the dates: 306 days for 2001 and 365 for 2002,
        // with km and reimbursements 0.
        QTest::newRow("no details: days from the dates") << false << false << false << "306|0|0|0|0|365|0|0"
                                                         << "0|0|0|0|0|0";
        // The 2001 detail record stores 0 days, which is replaced by the 306 computed from the
        // dates. The pay figures show amounts stored at 10,000 times their table value: the pay
        // rows in the lookup data turn 1500 into 15000000.
        QTest::newRow("2001 real: a stored 0 days is computed")
            << true << false << false << "306|20000|5000|1000000|500000|365|0|0"
            << "13|15000000|16000000|0|0|0";
        // With planning chosen, the 2001 figures come from the planning record: 200 days, 18000 km
        // and 4000 personal km, with no reimbursements.
        QTest::newRow("2001 planning figures") << true << true << false << "200|18000|4000|0|0|365|0|0"
                                               << "13|15000000|16000000|0|0|0";
        // Only 2002 details: 2001 falls back to the dates (306 days), while 2002 takes its stored
        // 300 days, km and the second pay record.
        QTest::newRow("2002 only") << false << false << true << "306|0|0|0|0|300|25000|6000"
                                   << "0|0|0|2|2000000|2100000";
        // Both years join the 2001 figures of the real-data row with the 2002 figures of the
        // previous row.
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

    // Each row overwrites one source table with a variant that must give exactly the figures the
    // standard folder gives with both years' details. How a key is stored or cased must not change
    // which record is found.
    void lookUpsMatchKeysAsTheEngineComparesThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<DbfTest::Column>>("columns");
        QTest::addColumn<QList<DbfTest::Row>>("rows");
        QTest::addColumn<QString>("vehicle"); // days, km, personal km, 2001 then 2002
        QTest::addColumn<QString>("employee"); // pay periods to date, included: 2001 then 2002
        // Two vehicle detail rows keyed 10 and 101. The 2001 row has type 'r', 0 days, 20000 km
        // and 5000 personal km; the 2002 row has type 'p' and 300 days.
        QList<DbfTest::Row> details = {{10, 101, QByteArray("2001"), QByteArray("r"), 0, 20000, 5000, 100, 50, 0},
                                       {10, 101, QByteArray("2002"), QByteArray("p"), 300, 25000, 6000, 0, 0, 0}};
        // Types 'r' and 'p' in lower case still select the 2001 and 2002 records, so the result
        // matches the standard folder.
        QTest::newRow("detail types in lower case")
            << "TL_AN.DBF" << DosFolder::AnColumns() << details << "306|20000|5000|300|25000|6000"
            << "13|15000000|2|2000000";
        // The employee number field becomes a character field holding the same numbers as text,
        // e.g. 10 becomes "10". The other tables keep numeric keys that must still match.
        QList<DbfTest::Column> textNumbers = DosFolder::EmpColumns();
        textNumbers[0].type = 'C';
        QList<DbfTest::Row> employees = DosFolder::EmpRows();
        for (DbfTest::Row &row : employees)
            row[0] = QByteArray::number(row[0].toInt());
        QTest::newRow("employee numbers kept as text, looked up in number fields")
            << "TL_EMP.DBF" << textNumbers << employees << "306|20000|5000|300|25000|6000"
            << "13|15000000|2|2000000";
        // Two 2001 pay records for employee 10. Only the first (13 periods, 1500) is used, as the
        // expected 13|15000000 shows, and the second (7, 700) is ignored.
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
        // The variant replaces the standard file of the same name, and the other tables stay as
        // init wrote them.
        QVERIFY(DbfTest::Write(m_source->filePath(file), columns, rows));
        // Both years' details are read, so lookups happen in every detail table the rows touch.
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
        // CarColumns(false) leaves out the cost type column. All three vehicles still come in
        // without a prompt: the bought sedan gets 'C', and the leased vehicles' cost type stays
        // NULL.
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
        // The second run adds everything again rather than replacing it, so the first company
        // appears 2 times and the 3 vehicles become 6.
        run();
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Company WHERE Name1 = 'Société Générale Ltée'")),
                 QStringList{"2"});
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Vehicle")), QStringList{"6"});
    }

    // A failure while an employee is added is reported under the routine's name; the
    // company's remaining employees are left out, and the closing message says so.
    void aFailedEmployeeIsCountedInTheClosingMessage()
    {
        // Every pay period is set as text, "26", so one record can hold a value that is not a
        // number while the rest stay valid.
        QList<DbfTest::Row> employees = DosFolder::EmpRows();
        for (DbfTest::Row &row : employees)
            row[6] = QByteArray("26");
        // Record 0 is André Tremblay, the first employee of company F-1.
        employees[0][6] = QByteArray("x1"); // not a number of pay periods
        QVERIFY(DbfTest::Write(source("TL_EMP.DBF"), DosFolder::EmpColumns('C'), employees));
        // The single error report is acknowledged with OK.
        m_prompts->answer(MsgAnswer::OK);
        const ImportCounts counts = run();
        QCOMPARE(m_prompts->shown.size(), 1);
        QCOMPARE(m_prompts->shown[0].title, QStringLiteral("Import.ImportEmployee"));
        QCOMPARE(counts.companies, 2);
        // André fails, and Bob, the rest of F-1's employees, is left out with him: 2 skipped
        // employees. Their 2 + 1 vehicles make 3 skipped vehicles, and only Carol of F-2 is
        // stored.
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
        // Column 7 is the cost. As a character column its values are the same numbers written as
        // digits, so only the first car differs.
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
        // SN100's failure also leaves out SN101, the other vehicle of the same employee, so 2
        // vehicles are skipped. All 3 employees are kept, and only Bob's SN102 remains with its
        // cost.
        QCOMPARE(counts.skippedVehicles, 2);
        QCOMPARE(rows(QStringLiteral("SELECT SerialNumber, Cost FROM Vehicle")), QStringList{"SN102|4000000"});
    }

    void aFailureOfTheRunAsksWhetherToGoOn_data()
    {
        // The answer is stored as int so the same column can carry either button.
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes goes on") << MsgAnswer::Yes;
        QTest::newRow("No stops and adds nothing") << MsgAnswer::No;
    }

    void aFailureOfTheRunAsksWhetherToGoOn()
    {
        QFETCH(int, answer);
        // The first company's pay periods are not a number.
        QList<DbfTest::Column> columns = DosFolder::CoColumns();
        // Only the type of the pay period column changes. The two companies written here replace
        // the whole standard company table, and the other tables stay.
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
        // The error text in the middle is not compared. Only the fixed opening and the closing
        // sentence, which follows a parenthesised number, are checked.
        QVERIFY2(asked.text.startsWith(QStringLiteral("The following error has occured: \n\n")),
                 qPrintable(asked.text));
        QVERIFY(asked.text.endsWith(QStringLiteral(")\n\nYou may ignore the error and continue the import by "
                                                   "clicking 'YES', or stop the import by clicking 'NO'.")));
        // Yes goes on: the first company is kept with 0 pay periods, and all three employees are
        // still imported.
        if (answer == MsgAnswer::Yes) {
            QVERIFY(!counts.cancelled);
            QCOMPARE(rows(QStringLiteral("SELECT Name1, PayPeriods FROM Company ORDER BY CompanyNumber")),
                     QStringList({"First|0", "Second|12"}));
            QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Employee")), QStringList{"3"});
        } else {
            // No cancels the run, and all three tables end up empty.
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
        // Answers false on the first call and true on the second, so the stop comes from the
        // second check.
        progress.stopRequested = [&] { return ++asked == 1 ? false : true; };
        // Enough records for the stop to be asked twice, the second time mid-run.
        QList<DbfTest::Row> cars;
        // Sixty pool cars of employee 11, serials P0 to P59, numbered from 200 upward.
        for (int i = 0; i < 60; ++i)
            cars.append({200 + i, 11, QByteArray("Pool car"), QByteArray("P") + QByteArray::number(i),
                         QByteArray("010101"), QVariant(), QByteArray("P"), 1000, QVariant(), 0, 0});
        QVERIFY(DbfTest::Write(source("TL_CAR.DBF"), DosFolder::CarColumns(), cars));
        // Only the progress argument matters here, and no yearly details are read.
        const ImportCounts counts = run(false, false, false, progress);
        QVERIFY(counts.cancelled);
        QCOMPARE(asked, 2);
        // Records added before the stop are not kept either: the three tables together hold 0
        // rows.
        QCOMPARE(rows(QStringLiteral("SELECT (SELECT count(*) FROM Company) + (SELECT count(*) FROM Employee) + "
                                     "(SELECT count(*) FROM Vehicle)")),
                 QStringList{"0"});
        // The source tables are gone with the run.
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('CO', 'CAR')")),
                 QStringList{"0"});
    }

    // The employee table with five more employees of the second company after the three
    // written: eight records, the last five without vehicles.
    QString eightEmployees()
    {
        QList<DbfTest::Row> employees = DosFolder::EmpRows();
        // Employees 21 to 25 of company 2, each with 12 pay periods and no vehicle.
        for (int e = 21; e <= 25; ++e)
            employees.append({e, 2, QByteArray("Extra ") + QByteArray::number(e),
                              QByteArray("E-") + QByteArray::number(e), QByteArray("A"), QByteArray("N"), 12});
        // An empty path tells the caller that writing failed.
        return DbfTest::Write(source("TL_EMP.DBF"), DosFolder::EmpColumns(), employees) ? source("TL_EMP.DBF")
                                                                                        : QString();
    }

    QString stored() const
    {
        // Returns "companies|employees|vehicles", e.g. 2|8|3 once all eight employees of the
        // longer table are imported.
        return rows(QStringLiteral("SELECT (SELECT count(*) FROM Company) || '|' || (SELECT count(*) FROM Employee) "
                                   "|| '|' || (SELECT count(*) FROM Vehicle)"))
            .value(0);
    }

    // A header whose record count disagrees with the file's size is named before anything
    // is imported; the user takes the records the file holds whole, or stops.
    void aRecordCountThatDisagreesWithTheFile_data()
    {
        // A patched count is written over the header's 4-byte record count.
        QTest::addColumn<qint64>("counted"); // -1 keeps the count written
        QTest::addColumn<int>("cut");        // bytes taken off the end of the file
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("stored"); // companies|employees|vehicles
        QTest::addColumn<QString>("closing");
        const QString yes8 = QStringLiteral("\n\nClick 'YES' to import the 8 complete records, or 'NO' to stop the "
                                            "import without importing anything.");
        // The header claims 0 of the 8 records the file holds, so the file is longer than its
        // header says. Yes imports all 8.
        QTest::newRow("count 0, Yes") << qint64(0) << 0 << int(MsgAnswer::Yes)
                                      << " is longer than its header says: the header counts 0 records, the file "
                                         "holds 8 complete records." +
                                             yes8
                                      << "2|8|3"
                                      << "Import complete.";
        // A count of 3 would stop before the five extra employees, yet Yes stores all 8. The
        // question decides, not the header's count.
        QTest::newRow("count 3, Yes") << qint64(3) << 0 << int(MsgAnswer::Yes)
                                      << " is longer than its header says: the header counts 3 records, the file "
                                         "holds 8 complete records." +
                                             yes8
                                      << "2|8|3"
                                      << "Import complete.";
        // No stops before anything at all is added, so the standard companies and vehicles are
        // missing too.
        QTest::newRow("count 3, No") << qint64(3) << 0 << int(MsgAnswer::No)
                                     << " is longer than its header says: the header counts 3 records, the file "
                                        "holds 8 complete records." +
                                            yes8
                                     << "0|0|0"
                                     << "Import cancelled";
        // A count of 1 switches the question to the singular "record".
        QTest::newRow("count 1, one record") << qint64(1) << 0 << int(MsgAnswer::Yes)
                                             << " is longer than its header says: the header counts 1 record, the "
                                                "file holds 8 complete records." +
                                                    yes8
                                             << "2|8|3"
                                             << "Import complete.";
        // A count of 20 exceeds the 8 records present, so the file is called shorter. Yes still
        // takes the 8 whole records.
        QTest::newRow("count beyond the file, Yes")
            << qint64(20) << 0 << int(MsgAnswer::Yes)
            << " is shorter than its header says: the header counts 20 records, the file holds 8 complete records." +
                   yes8
            << "2|8|3"
            << "Import complete.";
        // The count stays at 8, and cutting 10 bytes ends the file inside the eighth 61-byte
        // record, so 7 complete records are offered.
        QTest::newRow("cut inside the last record, Yes")
            << qint64(-1) << 10 << int(MsgAnswer::Yes)
            << QStringLiteral(" is shorter than its header says: the header counts 8 records, the file holds 7 "
                              "complete records and part of another.\n\nClick 'YES' to import the 7 complete "
                              "records, or 'NO' to stop the import without importing anything.")
            << "2|7|3"
            << "Import complete.";
        // The file keeps the header and 5 bytes, so no record is whole. Yes goes on with no
        // employees, and with no employees no vehicle is imported either: 2|0|0.
        QTest::newRow("nothing whole left, Yes")
            << qint64(-1) << -1 << int(MsgAnswer::Yes)
            << QStringLiteral(" is shorter than its header says: the header counts 8 records, the file holds 0 "
                              "complete records and part of another.\n\nClick 'YES' to go on without its records, "
                              "or 'NO' to stop the import without importing anything.")
            << "2|0|0"
            << "Import complete.";
    }

    void aRecordCountThatDisagreesWithTheFile()
    {
        QFETCH(qint64, counted);
        QFETCH(int, cut);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, stored);
        QFETCH(QString, closing);
        const QString file = eightEmployees();
        QVERIFY(!file.isEmpty());
        // A negative count keeps the header's own count of 8.
        if (counted >= 0)
            QVERIFY(DbfTest::PatchNumber(file, DbfTest::RecordCountAt, quint32(counted), 4));
        // The header length is a 2-byte field, 257 for the seven employee fields.
        const qint64 headerLength = DbfTest::NumberAt(file, DbfTest::HeaderLengthAt, 2);
        // -1: all but the first 5 bytes of the first record.
        const qint64 size = cut >= 0 ? QFileInfo(file).size() - cut : headerLength + 5;
        QVERIFY(DbfTest::Resize(file, size));
        m_prompts->answer(answer);
        const ImportCounts counts = run();
        // The only prompt is the question, with the file's full path in front of it.
        QCOMPARE(m_prompts->texts(), QStringList{QStringLiteral("The file ") + file + question});
        const MessageRequest &asked = m_prompts->shown[0];
        QCOMPARE(asked.title, QStringLiteral("Import"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.icon, MsgIcon::Question);
        QCOMPARE(this->stored(), stored);
        QCOMPARE(ImportClosingMessage(counts), closing);
        // When at least three employees are stored, the third by number is still Carol Jones, so
        // the records are read from the start in order.
        if (stored.section(QLatin1Char('|'), 1, 1).toInt() >= 3)
            QCOMPARE(rows(QStringLiteral("SELECT Name FROM Employee ORDER BY EmployeeNumber")).value(2),
                     QStringLiteral("Carol Jones"));
    }

    // A table whose header does not agree with itself gives one question naming its file
    // and what is wrong; nothing of it is imported, whatever the answer.
    void aLyingHeaderImportsNothingOfItsTable_data()
    {
        // A field to overwrite: its offset in the header, the value, and its width in bytes.
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("closing");
        const QString unread = QStringLiteral("Import complete.\n\nTL_EMP.DBF could not be read: nothing was "
                                              "imported from it.");
        // EMP_NO 6, EMP_C_NO 4, EMP_NAME 30, EMP_FILE 15, EMP_PROV 1, EMP_VEND 1, EMP_PAIE 3:
        // a header of 257 bytes, records of 61.
        QTest::newRow("name of length 0, Yes")
            << DbfTest::FieldWidthAt(2) << 0u << 1 << int(MsgAnswer::Yes) << "its field EMP_NAME has a length of 0"
            << "2|0|0" << unread;
        // The one-byte width of the third field, EMP_NAME, becomes 0. With No, the whole import is
        // cancelled instead of going on without the table.
        QTest::newRow("name of length 0, No")
            << DbfTest::FieldWidthAt(2) << 0u << 1 << int(MsgAnswer::No) << "its field EMP_NAME has a length of 0"
            << "0|0|0"
            << "Import cancelled";
        // A record length of 60 is one short of 6 + 4 + 30 + 15 + 1 + 1 + 3 fields plus 1 deletion
        // byte = 61.
        QTest::newRow("record length not the sum of the fields")
            << DbfTest::RecordLengthAt << 60u << 2 << int(MsgAnswer::Yes)
            << "its header says each record is 60 bytes long, but its fields and the deletion mark take 61 bytes"
            << "2|0|0" << unread;
        // 258 points one byte past the field list, which ends at 32 header bytes + 7 × 32
        // descriptors + 1 terminator = 257.
        QTest::newRow("header length into the records")
            << DbfTest::HeaderLengthAt << 258u << 2 << int(MsgAnswer::Yes)
            << "its header says it is 258 bytes long, but its 7 fields end at byte 257"
            << "2|0|0" << unread;
    }

    void aLyingHeaderImportsNothingOfItsTable()
    {
        QFETCH(qint64, offset);
        QFETCH(quint32, value);
        QFETCH(int, size);
        QFETCH(int, answer);
        QFETCH(QString, what);
        QFETCH(QString, stored);
        QFETCH(QString, closing);
        // Patches the standard employee table, and the other tables stay intact.
        QVERIFY(DbfTest::PatchNumber(source("TL_EMP.DBF"), offset, value, size));
        m_prompts->answer(answer);
        // Both years' details are chosen, but with no employees stored none of the details can be
        // attached.
        const ImportCounts counts = run(true, false, true);
        // The damage comes through the same Yes/No question as any failure of the run, with the
        // file's full path and what is wrong.
        QCOMPARE(m_prompts->texts(),
                 QStringList{QStringLiteral("The following error has occured: \n\nThe file ") + source("TL_EMP.DBF") +
                             QStringLiteral(" is damaged: ") + what +
                             QStringLiteral(". Nothing from this file can be imported. (3343)\n\nYou may ignore the "
                                            "error and continue the import by clicking 'YES', or stop the import by "
                                            "clicking 'NO'.")});
        QCOMPARE(m_prompts->shown[0].title, QStringLiteral("Error in Import.  Continue?"));
        QCOMPARE(this->stored(), stored);
        QCOMPARE(ImportClosingMessage(counts), closing);
    }

    // A detail table that cannot be read is named once; the vehicles come without their
    // details, their days computed from their dates.
    void anUnreadableDetailTableIsNamedOnce_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("error");
        // Twenty lines of text are written where the table should be. Read as a table, its field
        // list has no end mark, so it is called damaged.
        QTest::newRow("garbage") << false
                                 << "The file %1 is damaged: its list of fields has no end. Nothing from this "
                                    "file can be imported. (3343)";
        // A missing file is reported with the folder's path, not the file's.
        QTest::newRow("missing") << true << "Could not find object 'TL_AN.DBF' in the folder %2. (3011)";
    }

    void anUnreadableDetailTableIsNamedOnce()
    {
        QFETCH(bool, missing);
        QFETCH(QString, error);
        QFile garbage(source("TL_AN.DBF"));
        if (missing) {
            QVERIFY(garbage.remove());
        } else {
            QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (int i = 0; i < 20; ++i)
                garbage.write("Kilometres and reimbursements, not a table. ");
            garbage.close();
        }
        // One Yes for the one question. A second prompt would find no answer left.
        m_prompts->answer(MsgAnswer::Yes);
        const ImportCounts counts = run(true, false, true);
        QCOMPARE(m_prompts->texts(),
                 QStringList{QStringLiteral("The following error has occured: \n\n") +
                             error.replace(QStringLiteral("%1"), source("TL_AN.DBF"))
                                 .replace(QStringLiteral("%2"), m_source->path()) +
                             QStringLiteral("\n\nYou may ignore the error and continue the import by clicking 'YES', "
                                            "or stop the import by clicking 'NO'.")});
        QCOMPARE(stored(), QStringLiteral("2|3|3"));
        // With no details read, each vehicle's days come from its dates: 0 for the coupé, 306 then
        // 365 for the sedan, and 365 then 0 for the wagon. The km stay 0.
        QCOMPARE(rows(QStringLiteral("SELECT DaysAvailableCur, TotalKmCur, DaysAvailablePlan FROM Vehicle "
                                     "ORDER BY VehicleNumber")),
                 QStringList({"0|0|0", "306|0|365", "365|0|0"}));
        QCOMPARE(ImportClosingMessage(counts),
                 QStringLiteral("Import complete.\n\nTL_AN.DBF could not be read: nothing was imported from it."));
    }

    // Control characters in names never reach the database; the closing message counts them.
    void controlCharactersAreCountedInTheClosingMessage()
    {
        QList<DbfTest::Row> employees = DosFolder::EmpRows();
        // The '#' after Bob is later turned into a NUL byte, and the file number carries a BEL
        // character.
        employees[1][2] = QByteArray("Bob#Smith");
        employees[1][3] = QByteArray("E-\x07"
                                     "11");
        QVERIFY(DbfTest::Write(source("TL_EMP.DBF"), DosFolder::EmpColumns(), employees));
        // The NUL is put in by patching the written file's bytes, so it sits in the raw record.
        QVERIFY(DbfTest::Replace(source("TL_EMP.DBF"), "Bob#", QByteArray("Bob\0", 4)));
        const ImportCounts counts = run();
        QVERIFY(m_prompts->shown.isEmpty());
        // Both characters are dropped without a prompt, giving BobSmith and E-11.
        QCOMPARE(rows(QStringLiteral("SELECT Name, FileNumber FROM Employee WHERE Name LIKE 'Bob%'")),
                 QStringList{"BobSmith|E-11"});
        // The closing message counts the removed characters for each table, here 2 in TL_EMP.DBF.
        QCOMPARE(ImportClosingMessage(counts),
                 QStringLiteral("Import complete.\n\n2 control characters were taken out of the texts of TL_EMP.DBF."));
    }

    void theClosingMessage_data()
    {
        QTest::addColumn<int>("companies");
        QTest::addColumn<int>("employees");
        QTest::addColumn<int>("vehicles");
        QTest::addColumn<QString>("message");
        // Each skipped count appears only when it is not 0, in the singular for 1, with "and"
        // before the last item.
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
        // Only the skipped counts are set, so only these three numbers shape the message.
        ImportCounts counts;
        counts.skippedCompanies = companies;
        counts.skippedEmployees = employees;
        counts.skippedVehicles = vehicles;
        QCOMPARE(ImportClosingMessage(counts), message);
    }
};

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
