// The report work table and the report values, on a real database file: which rows a
// report gets for the chosen employees, how vehicles combine, and the figures of a row.
#include "ReportValues.h"
#include "ReportWorkTable.h"
#include "StoredCompanyFixture.h"

#include "PerKmRates.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace StoredCompany;

Q_DECLARE_METATYPE(StoredCompany::Car)
Q_DECLARE_METATYPE(StoredCompany::Person)

namespace {

ReportChoices Combining(bool currentYear = true)
{
    ReportChoices choices;
    choices.combined = true;
    choices.currentYear = currentYear;
    choices.planningYear = !currentYear;
    return choices;
}

ReportCompany CompanyOf(int number, double aveCostCurr = 0, double aveCostPlan = 0)
{
    ReportCompany company;
    company.companyNumber = number;
    company.aveCostCurr = Dollars(aveCostCurr);
    company.aveCostPlan = Dollars(aveCostPlan);
    return company;
}

QStringList Descriptions(Recordset &rows)
{
    QStringList names;
    for (; !rows.IsEOF(); rows.MoveNext())
        names << CStrX(rows.field(QStringLiteral("Description")));
    return names;
}

QByteArray FileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

Car Owned(const QString &description, double cost, QDate available, QDate returned, int days)
{
    Car car;
    car.description = description;
    car.cost = cost;
    car.available = available;
    car.returned = returned;
    car.days = days;
    return car;
}

} // namespace

class TestReportValues : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    int m_database = 0;
    QString m_path;
    // Any box not asked for by a test fails it with its text.
    std::unique_ptr<ScriptedPrompts> m_prompts;

    void FreshDatabase()
    {
        CloseAppDatabase();
        m_path = m_home.filePath(QStringLiteral("report%1.mdb").arg(++m_database));
        AppDatabase = Database::Create(m_path);
        TblSetupAll();
    }

    // One employee with these vehicles in a new company; the work table built with the choices.
    std::int16_t OneEmployee(const QList<Car> &cars, const ReportChoices &choices, const Person &person = Person())
    {
        FreshDatabase();
        const int company = AddCompany();
        AddVehicles(company, AddEmployee(company, person), cars);
        return CreateCV(AppDb(), choices, CompanyOf(company));
    }

  private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetSettingsFolder(m_home.path());
        qputenv("TOLVANE_HOME", m_home.path().toUtf8());
        InitProgramState();
        SetConstants();
        m_prompts = std::make_unique<ScriptedPrompts>();
    }

    void cleanupTestCase()
    {
        CloseAppDatabase();
        m_prompts.reset();
    }

    // With combining asked, one vehicle alone is copied as it is stored, field by field.
    void singleVehicleIsCopiedUnchanged()
    {
        Car car = Owned(QStringLiteral("Alone"), 26000, QDate(2000, 3, 15), NoDate(), 365);
        car.gst = 1820;
        car.pst = 2080;
        car.totalKm = 30000;
        car.personalKm = 12000;
        car.sbcReimb = 125.5;
        car.planDays = 200;
        car.planTotalKm = 9000;
        car.planPersonalKm = 4000;
        QCOMPARE(OneEmployee({car}, Combining()), std::int16_t(0));
        auto stored = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Vehicle"), RecordsetType::Snapshot);
        stored->MoveFirst();
        auto rows = WorkRows();
        QCOMPARE(rows->RecordCount(), qsizetype(1));
        QCOMPARE(rows->FieldCount(), stored->FieldCount());
        for (int i = 0; i < stored->FieldCount(); ++i)
            QVERIFY2(rows->field(i) == stored->field(i), qPrintable(stored->Fields().at(i).name));
    }

    // The combined row of two vehicles of 2001, worked out by hand below.
    void combinedRow_data()
    {
        QTest::addColumn<QList<Car>>("cars");
        QTest::addColumn<bool>("leased");
        QTest::addColumn<QString>("costType");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("gst");
        QTest::addColumn<double>("pst");
        QTest::addColumn<QDate>("returned");

        // 1 Jan - 30 Jun is 181 days, 1 Jul - 31 Dec 184: 365 together.
        Car first = Owned(QStringLiteral("First half"), 20000, QDate(2001, 1, 1), QDate(2001, 6, 30), 181);
        first.gst = 1400;
        first.pst = 1600;
        Car second = Owned(QStringLiteral("Second half"), 30000, QDate(2001, 7, 1), NoDate(), 184);
        second.gst = 2100;
        second.pst = 2400;
        // Day-weighted: (181 x 20,000 + 184 x 30,000) / 365 = 9,140,000 / 365 = 25,041.10 -> 25,041;
        // GST (181 x 1,400 + 184 x 2,100) / 365 = 639,800 / 365 = 1,752.88 -> 1,753;
        // PST (181 x 1,600 + 184 x 2,400) / 365 = 731,200 / 365 = 2,003.29 -> 2,003.
        // The second is not returned, so the combined vehicles are not either.
        QTest::newRow("two owned, half a year each")
            << QList<Car>{first, second} << false << "C" << 365 << 25041.0 << 1753.0 << 2003.0 << NoDate();

        // (365 x 20,000 + 365 x 30,000) / 365 = 50,000: the sum of the costs; days stay 365.
        const Car small = Owned(QStringLiteral("Small"), 20000, QDate(2000, 5, 1), NoDate(), 365);
        const Car large = Owned(QStringLiteral("Large"), 30000, QDate(2000, 8, 1), NoDate(), 365);
        QTest::newRow("two owned all year: sum of costs")
            << QList<Car>{small, large} << false << "C" << 365 << 50000.0 << 0.0 << 0.0 << NoDate();

        // Monthly payments for the days available: 12 x 181 / 365 = 5.9507 months x 400 =
        // 2,380.27 -> 2,380 (GST x 28 = 166.62 -> 167); 12 x 184 / 365 = 6.0493 x 600 =
        // 3,629.59 -> 3,630 (x 42 = 254.07 -> 254). Over the 12 combined months:
        // 6,010 / 12 = 500.83 -> 501, GST 421 / 12 = 35.08 -> 35.
        Car leaseA = first;
        leaseA.description = QStringLiteral("Lease A");
        leaseA.leased = true;
        leaseA.costType = QStringLiteral("M");
        leaseA.cost = 400;
        leaseA.gst = 28;
        leaseA.pst = 0;
        Car leaseB = second;
        leaseB.description = QStringLiteral("Lease B");
        leaseB.leased = true;
        leaseB.costType = QStringLiteral("M");
        leaseB.cost = 600;
        leaseB.gst = 42;
        leaseB.pst = 0;
        leaseB.returned = QDate(2001, 12, 31);
        QTest::newRow("two monthly leases: average payment")
            << QList<Car>{leaseA, leaseB} << true << "M" << 365 << 501.0 << 35.0 << 0.0 << QDate(2001, 12, 31);
    }
    void combinedRow()
    {
        QFETCH(QList<Car>, cars);
        QFETCH(bool, leased);
        QFETCH(QString, costType);
        QFETCH(int, days);
        QFETCH(double, cost);
        QFETCH(double, gst);
        QFETCH(double, pst);
        QFETCH(QDate, returned);
        cars[0].totalKm = 10000;
        cars[0].personalKm = 4000;
        cars[0].sbcReimb = 100;
        cars[0].opCostReimb = 50;
        cars[0].actualCost = 1000;
        cars[1].totalKm = 15000;
        cars[1].personalKm = 6000;
        cars[1].sbcReimb = 200;
        cars[1].opCostReimb = 70.25;
        cars[1].actualCost = 2000;
        QCOMPARE(OneEmployee(cars, Combining()), std::int16_t(0));
        auto rows = WorkRows();
        QCOMPARE(rows->RecordCount(), qsizetype(1));
        const auto field = [&](const char *name) { return rows->field(QString::fromLatin1(name)); };
        QCOMPARE(CStrX(field("Description")), QStringLiteral("COMBINED VEHICLES"));
        QCOMPARE(CLngX(field("VehicleNumber")), 0);
        QCOMPARE(CStrX(field("SerialNumber")), QString());
        QCOMPARE(CB2Chk(field("Leased")) == Qt::Checked, leased);
        QCOMPARE(CStrX(field("CostType")), costType);
        QCOMPARE(CCurX(field("Cost")), Dollars(cost));
        QCOMPARE(CCurX(field("GST")), Dollars(gst));
        QCOMPARE(CCurX(field("PST")), Dollars(pst));
        QCOMPARE(CDateX(field("DateAvailable")), cars[0].available);
        QCOMPARE(CDateX(field("DateReturned")), returned);
        for (const char *year : {"Cur", "Plan"}) {
            const auto yearField = [&](const char *stem) {
                return rows->field(QLatin1String(stem) + QLatin1String(year));
            };
            QCOMPARE(CIntX(yearField("DaysAvailable")), std::int16_t(days));
            QCOMPARE(CLngX(yearField("TotalKm")), 25000);
            QCOMPARE(CLngX(yearField("PersonalKm")), 10000);
            QCOMPARE(CCurX(yearField("SBCReimb")), Dollars(300));
            QCOMPARE(CCurX(yearField("OpCostReimb")), Dollars(120.25));
            QCOMPARE(CCurX(yearField("ActualCost")), Dollars(3000));
        }
    }

    // Owned and leased vehicles in the year are not combined: each is copied, and the
    // employee is counted once however many vehicles there are. Employees whose
    // vehicles do combine are not counted.
    void ownedAndLeasedAreCopiedAndCountedOnce()
    {
        FreshDatabase();
        const int company = AddCompany();
        Car lease = Owned(QStringLiteral("Mixed lease"), 450, QDate(2001, 1, 1), NoDate(), 365);
        lease.leased = true;
        lease.costType = QStringLiteral("M");
        AddVehicles(company, AddEmployee(company, Named(QStringLiteral("Mixed"))),
                    {Owned(QStringLiteral("Mixed owned"), 20000, QDate(2001, 1, 1), NoDate(), 365), lease,
                     Owned(QStringLiteral("Mixed owned 2"), 22000, QDate(2001, 1, 1), NoDate(), 365)});
        AddVehicles(company, AddEmployee(company, Named(QStringLiteral("Pair"))),
                    {Owned(QStringLiteral("Pair 1"), 20000, QDate(2001, 1, 1), NoDate(), 365),
                     Owned(QStringLiteral("Pair 2"), 20000, QDate(2001, 1, 1), NoDate(), 365)});
        QCOMPARE(CreateCV(AppDb(), Combining(), CompanyOf(company)), std::int16_t(1));
        auto rows = WorkRows();
        QCOMPARE(Descriptions(*rows),
                 (QStringList{QStringLiteral("Mixed owned"), QStringLiteral("Mixed lease"),
                              QStringLiteral("Mixed owned 2"), QStringLiteral("COMBINED VEHICLES")}));
    }

    // Whether vehicles combine is asked of the first vehicle's kind, even when that one
    // is not in the year: an owned car of 2000 before two leases of 2001 stops the
    // combining. The car of 2000 itself is not in the 2001 report.
    void firstVehicleKindDecides()
    {
        Car old = Owned(QStringLiteral("Old owned"), 18000, QDate(2000, 1, 1), QDate(2000, 12, 31), 0);
        Car lease1 = Owned(QStringLiteral("Lease 1"), 400, QDate(2001, 1, 1), QDate(2001, 6, 30), 181);
        lease1.leased = true;
        lease1.costType = QStringLiteral("M");
        Car lease2 = lease1;
        lease2.description = QStringLiteral("Lease 2");
        lease2.available = QDate(2001, 7, 1);
        lease2.returned = NoDate();
        lease2.days = 184;
        QCOMPARE(OneEmployee({old, lease1, lease2}, Combining()), std::int16_t(1));
        auto rows = WorkRows();
        QCOMPARE(Descriptions(*rows), (QStringList{QStringLiteral("Lease 1"), QStringLiteral("Lease 2")}));

        // With the leases first, the owned car of 2000 is not in the year and does not count.
        QCOMPARE(OneEmployee({lease1, lease2, old}, Combining()), std::int16_t(0));
        rows = WorkRows();
        QCOMPARE(Descriptions(*rows), QStringList{QStringLiteral("COMBINED VEHICLES")});
    }

    // A planning-year run combines the 2002 figures and writes them into both years'
    // fields, so nothing of 2001 reaches it.
    void planningYearFiguresFillBothYears()
    {
        Car a = Owned(QStringLiteral("A"), 20000, QDate(2001, 1, 1), NoDate(), 365);
        a.totalKm = 10000;
        a.personalKm = 2000;
        a.sbcReimb = 100;
        a.planDays = 365;
        a.planTotalKm = 20000;
        a.planPersonalKm = 8000;
        a.planSbcReimb = 300;
        Car b = a;
        b.description = QStringLiteral("B");
        b.cost = 30000;
        b.available = QDate(2001, 6, 1);
        b.returned = QDate(2002, 6, 30);
        b.totalKm = 5000;
        b.personalKm = 1000;
        b.planDays = 181;
        b.planTotalKm = 12000;
        b.planPersonalKm = 3000;
        b.planSbcReimb = 50;
        OneEmployee({a, b}, Combining(false));
        auto rows = WorkRows();
        QCOMPARE(rows->RecordCount(), qsizetype(1));
        for (const QString &year : {QStringLiteral("Cur"), QStringLiteral("Plan")}) {
            // 365 + 181 days, capped at 365; 20,000 + 12,000 km, 8,000 + 3,000 personal; 300 + 50.
            QCOMPARE(CIntX(rows->field(QStringLiteral("DaysAvailable") + year)), std::int16_t(365));
            QCOMPARE(CLngX(rows->field(QStringLiteral("TotalKm") + year)), 32000);
            QCOMPARE(CLngX(rows->field(QStringLiteral("PersonalKm") + year)), 11000);
            QCOMPARE(CCurX(rows->field(QStringLiteral("SBCReimb") + year)), Dollars(350));
        }
        // Day-weighted over the 2002 days: (365 x 20,000 + 181 x 30,000) / 365 = 12,730,000 / 365
        // = 34,876.71 -> 34,877.
        QCOMPARE(CCurX(rows->field(QStringLiteral("Cost"))), Dollars(34877));
    }

    // Owned vehicles whose dates put them in the year but whose stored days are 0: the
    // combined cost is 0, nothing fails, and the employees after them are all there.
    void combinedOwnedWithNoStoredDays()
    {
        FreshDatabase();
        const int company = AddCompany();
        AddVehicles(company, AddEmployee(company, Named(QStringLiteral("Ann"))),
                    {Owned(QStringLiteral("Ann 1"), 20000, QDate(2001, 2, 1), QDate(2001, 5, 31), 0),
                     Owned(QStringLiteral("Ann 2"), 25000, QDate(2001, 6, 1), NoDate(), 0)});
        AddVehicles(company, AddEmployee(company, Named(QStringLiteral("Bob"))),
                    {Owned(QStringLiteral("Bob 1"), 30000, QDate(2001, 1, 1), NoDate(), 365)});
        ScriptedPrompts prompts;
        QCOMPARE(CreateCV(AppDb(), Combining(), CompanyOf(company)), std::int16_t(0));
        QCOMPARE(prompts.shown.size(), 0);
        auto rows = WorkRows();
        QCOMPARE(Descriptions(*rows), (QStringList{QStringLiteral("COMBINED VEHICLES"), QStringLiteral("Bob 1")}));
        rows->MoveFirst();
        QCOMPARE(CCurX(rows->field(QStringLiteral("Cost"))), Currency());
        QCOMPARE(CIntX(rows->field(QStringLiteral("DaysAvailableCur"))), std::int16_t(0));
        auto report = ReportRows(company, true);
        QCOMPARE(Descriptions(*report), QStringList{QStringLiteral("Bob 1")});
    }

    // A vehicle whose dates leave it no day in the chosen year adds nothing to a report,
    // whatever day count is stored (the import copies it unchecked), combined or not.
    void vehicleOutsideTheYearByItsDates_data()
    {
        QTest::addColumn<bool>("combine");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<double>("cost");
        QTest::newRow("copied") << false << QStringList{QStringLiteral("Now")} << 20000.0;
        // The leased car of 2000 neither stops the owned ones combining nor adds to them.
        QTest::newRow("combined") << true << QStringList{QStringLiteral("COMBINED VEHICLES")} << 25000.0;
    }
    void vehicleOutsideTheYearByItsDates()
    {
        QFETCH(bool, combine);
        QFETCH(QStringList, reported);
        QFETCH(double, cost);
        Car stale = Owned(QStringLiteral("Returned in 2000"), 90000, QDate(1999, 1, 1), QDate(2000, 12, 31), 365);
        stale.leased = true;
        stale.costType = QStringLiteral("P");
        const Car now = Owned(QStringLiteral("Now"), 20000, QDate(2001, 1, 1), NoDate(), 365);
        // Two owned all year combine to the sum of their costs (20,000 + 5,000).
        QList<Car> cars{now, stale};
        if (combine)
            cars << Owned(QStringLiteral("Now too"), 5000, QDate(2001, 1, 1), NoDate(), 365);
        ReportChoices choices = Combining();
        choices.combined = combine;
        QCOMPARE(OneEmployee(cars, choices), std::int16_t(0));
        auto report = ReportRows(CompanyOf(1).companyNumber, true);
        QCOMPARE(Descriptions(*report), reported);
        report->MoveFirst();
        QCOMPARE(CCurX(report->field(QStringLiteral("Cost"))), Dollars(cost));
    }

    // The province and department choices, and the current employee alone, pick the
    // employees; texts compare without regard to case, departments trimmed.
    void chosenEmployees_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("currentOnly");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QStringList>("copied");
        QTest::newRow("whole company") << 1 << false << QString() << QString()
                                       << QStringList{QStringLiteral("Ann's"), QStringLiteral("Bea's"),
                                                      QStringLiteral("Cal's")};
        QTest::newRow("province qc") << 1 << false << QStringLiteral("qc") << QString()
                                     << QStringList{QStringLiteral("Ann's"), QStringLiteral("Cal's")};
        QTest::newRow("department with a quote")
            << 1 << false << QString() << QStringLiteral(" o'neil ") << QStringList{QStringLiteral("Ann's")};
        QTest::newRow("province and department")
            << 1 << false << QStringLiteral("QC") << QStringLiteral("SALES") << QStringList{QStringLiteral("Cal's")};
        // Kind 2 with the current employee: the filters are not used.
        QTest::newRow("current employee only")
            << 2 << true << QStringLiteral("ON") << QStringLiteral("X") << QStringList{QStringLiteral("Ann's")};
        // Kind 1 always covers the company, whatever the employee option.
        QTest::newRow("kind 1 ignores the employee option")
            << 1 << true << QString() << QString()
            << QStringList{QStringLiteral("Ann's"), QStringLiteral("Bea's"), QStringLiteral("Cal's")};
    }
    void chosenEmployees()
    {
        QFETCH(int, kind);
        QFETCH(bool, currentOnly);
        QFETCH(QString, province);
        QFETCH(QString, department);
        QFETCH(QStringList, copied);
        FreshDatabase();
        const int company = AddCompany();
        const Car car = Owned(QString(), 20000, QDate(2001, 1, 1), NoDate(), 365);
        const auto add = [&](const QString &name, const QString &prov, const QString &dept) {
            Car own = car;
            own.description = name + QStringLiteral("'s");
            const int employee = AddEmployee(company, Named(name, prov, dept));
            AddVehicles(company, employee, {own});
            return employee;
        };
        const int ann = add(QStringLiteral("Ann"), QStringLiteral("QC"), QStringLiteral("O'NEIL"));
        add(QStringLiteral("Bea"), QStringLiteral("ON"), QStringLiteral("SALES"));
        add(QStringLiteral("Cal"), QStringLiteral("QC"), QStringLiteral("sales "));
        ReportChoices choices;
        choices.iReport = ReportKind(kind);
        choices.currentEmployeeOnly = currentOnly;
        choices.provinceSelected = !province.isEmpty();
        choices.province = province;
        choices.departmentEntered = !department.isEmpty();
        choices.department = department;
        ReportCompany scope = CompanyOf(company);
        scope.currentEmployeeNumber = ann;
        CreateCV(AppDb(), choices, scope);
        auto rows = WorkRows();
        QCOMPARE(Descriptions(*rows), copied);
    }

    // The work table belongs to this program's connection: the file is not written,
    // another workstation's connection does not see the rows, and its own rebuild does
    // not disturb them.
    void workTableIsPrivateToTheConnection()
    {
        FreshDatabase();
        const int company = AddCompany();
        AddVehicles(company, AddEmployee(company, Named(QStringLiteral("Ann"), QStringLiteral("QC"))),
                    {Owned(QStringLiteral("Ann's"), 20000, QDate(2001, 1, 1), NoDate(), 365)});
        AddVehicles(company, AddEmployee(company, Named(QStringLiteral("Bob"), QStringLiteral("ON"))),
                    {Owned(QStringLiteral("Bob's"), 20000, QDate(2001, 1, 1), NoDate(), 365)});
        const QByteArray before = FileDigest(m_path);
        const QDateTime modified = QFileInfo(m_path).lastModified();
        QVERIFY(!before.isEmpty());

        ReportChoices everyone;
        CreateCV(AppDb(), everyone, CompanyOf(company));
        CreateCV(AppDb(), everyone, CompanyOf(company)); // a second run replaces the first's rows
        QCOMPARE(WorkRows()->RecordCount(), qsizetype(2));
        QCOMPARE(FileDigest(m_path), before);
        QCOMPARE(QFileInfo(m_path).lastModified(), modified);

        const std::unique_ptr<Database> other = Database::Open(m_path);
        QVERIFY(!other->HasTableDef(QStringLiteral("CVehicle")));
        ReportChoices quebecOnly;
        quebecOnly.provinceSelected = true;
        quebecOnly.province = QStringLiteral("QC");
        CreateCV(*other, quebecOnly, CompanyOf(company));
        auto theirs = other->OpenRecordset(QStringLiteral("SELECT * FROM CVehicle"), RecordsetType::Snapshot);
        theirs->MoveFirst();
        QCOMPARE(Descriptions(*theirs), QStringList{QStringLiteral("Ann's")});
        auto ours = WorkRows();
        QCOMPARE(Descriptions(*ours), (QStringList{QStringLiteral("Ann's"), QStringLiteral("Bob's")}));
        QCOMPARE(FileDigest(m_path), before);
        QVERIFY(!AppDb().TableDefs().isEmpty());
        for (const TableDefInfo &table : AppDb().TableDefs())
            QVERIFY(table.name.compare(QStringLiteral("CVehicle"), Qt::CaseInsensitive) != 0);
    }

    // A file that holds a CVehicle table of its own (an earlier edition kept the work
    // table there): the run neither reads nor changes it.
    void workTableOfTheFileIsLeftAlone()
    {
        FreshDatabase();
        const int company = AddCompany();
        AddVehicles(company, AddEmployee(company, Named(QStringLiteral("Ann"))),
                    {Owned(QStringLiteral("Ann's"), 20000, QDate(2001, 1, 1), NoDate(), 365)});
        AppDb().AppendTableDef(DefinedTable(QStringLiteral("CVehicle")));
        AppDb().Execute(QStringLiteral("INSERT INTO CVehicle (CompanyNumber, EmployeeNumber, Description) "
                                       "VALUES (1, 1, 'Left in the file')"));
        const QByteArray before = FileDigest(m_path);
        CreateCV(AppDb(), ReportChoices(), CompanyOf(company));
        QCOMPARE(Descriptions(*WorkRows()), QStringList{QStringLiteral("Ann's")});
        QCOMPARE(FileDigest(m_path), before);
        const std::unique_ptr<Database> other = Database::Open(m_path);
        auto kept = other->OpenRecordset(QStringLiteral("SELECT * FROM CVehicle"), RecordsetType::Snapshot);
        kept->MoveFirst();
        QCOMPARE(Descriptions(*kept), QStringList{QStringLiteral("Left in the file")});
    }

    // A rebuild that fails is reported under its routine's name, and the run gets the
    // count as far as it went.
    void failureIsReported()
    {
        FreshDatabase();
        const int company = AddCompany();
        Database &db = AppDb();
        db.Close();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        prompts.answer(MsgAnswer::OK);
        QCOMPARE(CreateCV(db, Combining(), CompanyOf(company)), std::int16_t(0));
        // Dropping the old table fails and is reported, the rebuild goes on, and making
        // the table fails in turn.
        QCOMPARE(prompts.shown.size(), 2);
        for (const MessageRequest &shown : std::as_const(prompts.shown)) {
            QCOMPARE(shown.title, QStringLiteral("PrintReports.CreateCV"));
            QVERIFY2(shown.text.startsWith(QStringLiteral("Object invalid or no longer set. (3420)")),
                     qPrintable(shown.text));
        }
    }

    // The figures of one report row for 2001, worked out by hand from the rules:
    // standby charge = cost x rate x factor x months, rounded; per-km operating cost at
    // 0.16 (0.13 for a salesperson); optional method at half the standby charge.
    void reportValues_data()
    {
        QTest::addColumn<Car>("car");
        QTest::addColumn<Person>("person");
        QTest::addColumn<QStringList>("expected");
        // Fields: rate, months, factor, dividend, divisor, SBCGross, SBCNet, OpCostIsZero,
        // OpCostGross, OpCostNet, TBTotal, PerKmOpCost, PerKmOpCostNet, PerKmTBTotal, OptionalCalcUsed.
        Car reduced = Owned(QStringLiteral("Reduced"), 30000, QDate(2001, 1, 1), NoDate(), 365);
        reduced.totalKm = 30000;
        reduced.personalKm = 2000;
        Person optional;
        optional.useOptionalCalc = true;
        // Business share 28/30 >= 0.9, 2,000 / 12 = 167 km a month: factor 2,000 / 12,000 = 0.1667.
        // 30,000 x 0.02 = 600 x 0.1667 = 100.02 x 12 = 1,200.24 -> 1,200. Per km 2,000 x 0.16 = 320,
        // below the optional 600.
        QTest::newRow("reduced standby charge")
            << reduced << optional << QStringList{"0.02", "12",  "0.1667", "2000", "12000", "1200", "1200", "false",
                                                  "320",  "320", "1520",   "320",  "320",   "1520", "false"};

        Car cheap = Owned(QStringLiteral("Cheap"), 10000, QDate(2001, 1, 1), NoDate(), 365);
        cheap.totalKm = 20000;
        cheap.personalKm = 9000;
        cheap.sbcReimb = 400;
        cheap.opCostReimb = 100;
        // 10,000 x 0.02 x 12 = 2,400, less 400 = 2,000. Per km 9,000 x 0.16 = 1,440; 45 % personal,
        // so the optional 2,400 / 2 = 1,200 is lower: 1,200 - 100 = 1,100. Per-km net 1,340.
        QTest::newRow("optional method lower")
            << cheap << optional << QStringList{"0.02", "12",   "1",    "0",    "12000", "2400", "2000", "false",
                                                "1200", "1100", "3100", "1440", "1340",  "3340", "true"};

        Car periodLease = Owned(QStringLiteral("Period lease"), 5000, QDate(2001, 1, 1), NoDate(), 365);
        periodLease.leased = true;
        periodLease.costType = QStringLiteral("P");
        periodLease.totalKm = 30000;
        periodLease.personalKm = 20000;
        Person salesperson;
        salesperson.salesperson = true;
        // Average cost 39,444 x 0.015 = 591.66 x 12 months = 7,099.92 -> 7,100, whatever the
        // lease; 20,000 km x 0.13 = 2,600.
        QTest::newRow("salesperson with a period lease")
            << periodLease << salesperson
            << QStringList{"0.015", "12",   "1",    "0",    "12000", "7100", "7100", "false",
                           "2600",  "2600", "9700", "2600", "2600",  "9700", "false"};

        Car monthly = periodLease;
        monthly.costType = QStringLiteral("M");
        monthly.cost = 500;
        // 500 x 2/3 = 333.3333 x 12 = 3,999.9996 -> 4,000; 20,000 x 0.16 = 3,200.
        QTest::newRow("monthly lease") << monthly << Person()
                                       << QStringList{"0.6667", "12",   "1",     "0",    "12000",
                                                      "4000",   "4000", "false", "3200", "3200",
                                                      "7200",   "3200", "3200",  "7200", "false"};

        Car halfPeriod = reduced;
        halfPeriod.returned = QDate(2001, 12, 11);
        halfPeriod.days = 345;
        halfPeriod.personalKm = 20000;
        // 345 / 30 = 11.5 periods, counted as 11: 30,000 x 0.02 x 11 = 6,600; divisor 11,000.
        QTest::newRow("exactly half a period left over")
            << halfPeriod << Person() << QStringList{"0.02", "11",   "1",    "0",    "11000", "6600", "6600", "false",
                                                     "3200", "3200", "9800", "3200", "3200",  "9800", "false"};

        Car covered = Owned(QStringLiteral("Covered"), 30000, QDate(2001, 1, 1), NoDate(), 365);
        covered.totalKm = 20000;
        covered.personalKm = 5000;
        covered.actualCost = 4000;
        covered.opCostReimb = 1000;
        // 5,000 / 20,000 x 4,000 = 1,000 reimbursed: no operating cost benefit. Business share
        // 0.75, factor 1: 30,000 x 0.02 x 12 = 7,200.
        QTest::newRow("reimbursements cover the operating cost")
            << covered << optional << QStringList{"0.02", "12", "1",    "0", "12000", "7200", "7200", "true",
                                                  "0",    "0",  "7200", "0", "0",     "7200", "false"};
    }
    void reportValues()
    {
        QFETCH(Car, car);
        QFETCH(Person, person);
        QFETCH(QStringList, expected);
        FreshDatabase();
        const int company = AddCompany(39444, 0);
        AddVehicles(company, AddEmployee(company, person), {car});
        const ReportCompany scope = CompanyOf(company, 39444, 0);
        CreateCV(AppDb(), ReportChoices(), scope);
        auto rows = ReportRows(company, true);
        QCOMPARE(rows->RecordCount(), qsizetype(1));

        ScriptedPrompts prompts;
        const TBVars federal = CalcTBVars(*rows, true, true, scope);
        const TBVars quebec = CalcTBVars(*rows, false, true, scope);
        const auto shown = [](const TBVars &v) {
            const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
            const auto number = [](float f) { return QString::number(double(f), 'g', 6); };
            return QStringList{
                v.SBCRateUsed.toPlainString(),    number(v.SBCMonthsUsed),        number(v.RednFactor),
                v.RednDividend.toPlainString(),   v.RednDivisor.toPlainString(),  v.SBCGross.toPlainString(),
                v.SBCNet.toPlainString(),         flag(v.OpCostIsZero),           v.OpCostGross.toPlainString(),
                v.OpCostNet.toPlainString(),      v.TBTotal.toPlainString(),      v.PerKmOpCost.toPlainString(),
                v.PerKmOpCostNet.toPlainString(), v.PerKmTBTotal.toPlainString(), flag(v.OptionalCalcUsed)};
        };
        QCOMPARE(shown(federal), expected);
        QCOMPARE(shown(quebec), expected);
        QCOMPARE(prompts.shown.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestReportValues)
#include "tst_reportvalues.moc"
