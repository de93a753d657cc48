// An employee's taxable benefit from a real vehicle table: one vehicle per year, the
// pooled vehicles, and the figures of the per-pay-period panel.
#include "BenefitPanel.h"
#include "DbState.h"
#include "EmployeeBenefit.h"
#include "Functions.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "StandbyCharge.h"
#include "StoredCompanyFixture.h"
#include "TblSetup.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace StoredCompany;

namespace {

BenefitTerms Terms(bool salesperson = false, double aveCostCurr = 0, double aveCostPlan = 0)
{
    BenefitTerms terms;
    terms.salesperson = salesperson;
    terms.aveCostCurr = Dollars(aveCostCurr);
    terms.aveCostPlan = Dollars(aveCostPlan);
    return terms;
}

} // namespace

class TestEmployeeBenefit : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    int m_database = 0;

    // A fresh database holding these vehicles, opened as the employee's vehicle set in
    // the order the screen lists them.
    std::unique_ptr<Recordset> Vehicles(const QList<Car> &cars)
    {
        CloseAppDatabase();
        AppDatabase = Database::Create(m_home.filePath(QStringLiteral("benefit%1.mdb").arg(++m_database)));
        TblSetupAll();
        AddVehicles(1, 1, cars);
        auto vehicles =
            AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Vehicle WHERE CompanyNumber = 1 AND EmployeeNumber = 1 "
                                                 "ORDER BY DateAvailable DESC, Description"),
                                  RecordsetType::Dynaset);
        if (vehicles->RecordCount() > 0)
            vehicles->MoveFirst();
        return vehicles;
    }

  private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetSettingsFolder(m_home.path());
        qputenv("TOLVANE_HOME", m_home.path().toUtf8());
        InitProgramState();
        SetConstants();
    }

    void cleanupTestCase() { CloseAppDatabase(); }

    // One owned vehicle, 30,000 with taxes, 30,000 km of which 20,000 personal: 7,200
    // standby charge and 3,200 operating cost (0.16) when available all year.
    void singleVehicle_data()
    {
        QTest::addColumn<QDate>("available");
        QTest::addColumn<QDate>("returned");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("planning");
        QTest::newRow("all of both years") << QDate(2000, 5, 1) << NoDate() << 10400 << 10400;
        QTest::newRow("returned in 2000: 0 whatever its stored days")
            << QDate(1999, 1, 1) << QDate(2000, 12, 31) << 0 << 0;
        QTest::newRow("returned 31 Dec 2001: nothing in 2002")
            << QDate(2000, 1, 1) << QDate(2001, 12, 31) << 10400 << 0;
        QTest::newRow("from 2002 only") << QDate(2002, 1, 1) << NoDate() << 0 << 10400;
    }
    void singleVehicle()
    {
        QFETCH(QDate, available);
        QFETCH(QDate, returned);
        QFETCH(int, current);
        QFETCH(int, planning);
        Car car;
        car.available = available;
        car.returned = returned;
        car.cost = 26000;
        car.gst = 1820;
        car.pst = 2180;
        car.totalKm = 30000;
        car.personalKm = 20000;
        auto vehicles = Vehicles({car});
        QCOMPARE(CalcTB(*vehicles, true, Terms()), Currency::fromInt(current));
        QCOMPARE(CalcTB(*vehicles, false, Terms()), Currency::fromInt(planning));
    }

    // 1,000 of 2,000 km personal, actual operating cost 1.14 and 0.57 reimbursed: the
    // employee paid exactly the personal share, so there is no operating cost benefit
    // (at 0.16 a km it would be 160 less the 0.57).
    void operatingCostExactlyReimbursedGivesNoBenefit()
    {
        Car car;
        car.totalKm = 2000;
        car.personalKm = 1000;
        car.actualCost = 1.14;
        car.opCostReimb = 0.57;
        auto vehicles = Vehicles({car});
        QCOMPARE(CalcTB(*vehicles, true, Terms()).toPlainString(), QStringLiteral("0"));
        QCOMPARE(CalcTB(*vehicles, false, Terms()).toPlainString(), QStringLiteral("0"));
    }

    // A salesperson is charged 1.5 % of the company's average cost: in 2002 its own
    // when above 0, else 2001's. Operating cost at the salesperson rate 0.13.
    void salespersonAverageCost_data()
    {
        QTest::addColumn<double>("aveCostPlan");
        QTest::addColumn<int>("single");
        QTest::addColumn<int>("combined");
        // 25,000 x 1.5 % x 12 = 4,500; 20,000 km x 0.13 = 2,600 (single); 40,000 km = 5,200.
        QTest::newRow("planning cost 0: current cost") << 0.0 << 7100 << 9700;
        // 30,000 x 1.5 % x 12 = 5,400.
        QTest::newRow("planning cost of its own") << 30000.0 << 8000 << 10600;
    }
    void salespersonAverageCost()
    {
        QFETCH(double, aveCostPlan);
        QFETCH(int, single);
        QFETCH(int, combined);
        const BenefitTerms terms = Terms(true, 25000, aveCostPlan);
        Car car;
        car.cost = 99999; // a salesperson's own cost plays no part
        car.totalKm = 30000;
        car.personalKm = 20000;
        auto alone = Vehicles({car});
        QCOMPARE(CalcTB(*alone, false, terms), Currency::fromInt(single));

        car.days = 182;
        Car second = car;
        second.description = QStringLiteral("Second");
        second.days = 183;
        auto both = Vehicles({car, second});
        const PooledVehicles pool = PoolVehicles(*both, false, terms);
        QCOMPARE(pool.data.cost, Dollars(aveCostPlan > 0 ? aveCostPlan : 25000));
        QCOMPARE(pool.data.days, std::int16_t(365));
        QCOMPARE(CalcTBCombined(*both, false, terms), Currency::fromInt(combined));
    }

    // Two owned vehicles become their day-weighted average vehicle over the days of both.
    void ownedVehiclesPool()
    {
        Car small;
        small.description = QStringLiteral("Small");
        small.cost = 18000;
        small.gst = 1000;
        small.pst = 1000;
        small.days = 180;
        small.totalKm = 15000;
        small.personalKm = 10000;
        Car large = small;
        large.description = QStringLiteral("Large");
        large.cost = 27000;
        large.gst = 1500;
        large.pst = 1500;
        large.days = 185;
        auto vehicles = Vehicles({small, large});
        vehicles->MoveLast();
        const PooledVehicles pool = PoolVehicles(*vehicles, true, Terms());
        QCOMPARE(pool.count, 2);
        // 18,000 x 180 + 27,000 x 185 = 8,235,000 / 365 = 22,561.64 -> 22,562; each tax
        // 1,000 x 180 + 1,500 x 185 = 457,500 / 365 = 1,253.42 -> 1,253.
        QCOMPARE(pool.data.cost, Dollars(25068));
        QCOMPARE(pool.data.costType, QStringLiteral("C"));
        QCOMPARE(pool.data.days, std::int16_t(365));
        QCOMPARE(SBCMonths(pool.data.days), 12.0f);
        QCOMPARE(vehicles->AbsolutePosition(), 0);
        // 2 % x 25,068 x 12 = 6,016.32, plus 20,000 personal km x 0.16 = 3,200.
        const BenefitParts parts = BenefitOf(pool.data, true, Terms());
        QCOMPARE(parts.standbyCharge, Dollars(6016));
        QCOMPARE(parts.operatingCost, Dollars(3200));
        QCOMPARE(CalcTBCombined(*vehicles, true, Terms()), Dollars(9216));
    }

    // Monthly lease payments count for the days available: 12 x 182 / 365 x 400 =
    // 2,393.42, so 2,393 each; together 4,786 over the 364 x 12 / 365 = 11.967 months
    // of both, an average payment of 399.93 -> 400 a month.
    void leasedVehiclesPool()
    {
        Car first;
        first.leased = true;
        first.costType = QStringLiteral("M");
        first.cost = 400;
        first.days = 182;
        first.totalKm = 10000;
        first.personalKm = 7500;
        Car second = first;
        second.description = QStringLiteral("Second");
        auto vehicles = Vehicles({first, second});
        const PooledVehicles pool = PoolVehicles(*vehicles, true, Terms());
        QVERIFY(pool.firstLeased);
        QCOMPARE(pool.data.cost, Dollars(400));
        QCOMPARE(pool.data.costType, QStringLiteral("M"));
        QCOMPARE(pool.data.days, std::int16_t(364));
        QCOMPARE(pool.data.totalKm, 20000);
        QCOMPARE(pool.data.personalKm, 15000);
        const BenefitParts parts = BenefitOf(pool.data, true, Terms());
        QCOMPARE(SBCRednRate(pool.data.days, pool.data.totalKm, pool.data.personalKm), Currency::fromInt(1));
        // 2/3 x 400 x 12 = 3,200, as the two leases one by one (2/3 x 400 x 6 each).
        QCOMPARE(parts.standbyCharge, Dollars(3200));
        // 15,000 personal km x 0.16.
        QCOMPARE(parts.operatingCost, Dollars(2400));
        QCOMPARE(CalcTBCombined(*vehicles, true, Terms()), Dollars(5600));
    }

    void poolTakesOnlyVehiclesOfTheYear_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<int>("pooledDays");
        QTest::addColumn<int>("pooledCost");
        // The costs of 400 days weigh on the 365 pooled days: 20,000 x 400 / 365 =
        // 21,917.81 -> 21,918.
        QTest::newRow("days of three add up to 400: 365") << QList<int>{150, 150, 100} << 365 << 21918;
        QTest::newRow("just under") << QList<int>{200, 164} << 364 << 20000;
    }
    void poolTakesOnlyVehiclesOfTheYear()
    {
        QFETCH(QList<int>, days);
        QFETCH(int, pooledDays);
        QFETCH(int, pooledCost);
        QList<Car> cars;
        for (const int d : days) {
            Car car;
            car.description = QStringLiteral("Car %1").arg(cars.size());
            car.cost = 20000;
            car.days = d;
            cars << car;
        }
        // A vehicle returned before the year adds nothing, neither days nor cost.
        Car gone;
        gone.description = QStringLiteral("Gone");
        gone.available = QDate(1999, 1, 1);
        gone.returned = QDate(1999, 12, 31);
        gone.cost = 90000;
        cars << gone;
        auto vehicles = Vehicles(cars);
        const PooledVehicles pool = PoolVehicles(*vehicles, true, Terms());
        QCOMPARE(pool.count, int(days.size()));
        QCOMPARE(pool.data.days, std::int16_t(pooledDays));
        QCOMPARE(pool.data.cost, Dollars(pooledCost));
    }

    void isCombined_data()
    {
        QTest::addColumn<QList<bool>>("leased");
        QTest::addColumn<bool>("combined");
        QTest::newRow("no vehicle") << QList<bool>{} << false;
        QTest::newRow("one vehicle") << QList<bool>{false} << false;
        QTest::newRow("two owned") << QList<bool>{false, false} << true;
        QTest::newRow("three leased") << QList<bool>{true, true, true} << true;
        QTest::newRow("leased and owned") << QList<bool>{true, false} << false;
        QTest::newRow("owned and leased") << QList<bool>{false, false, true} << false;
    }
    void isCombined()
    {
        QFETCH(QList<bool>, leased);
        QFETCH(bool, combined);
        QList<Car> cars;
        for (const bool isLeased : leased) {
            Car car;
            car.description = QStringLiteral("Car %1").arg(cars.size());
            car.leased = isLeased;
            car.costType = isLeased ? QStringLiteral("M") : QStringLiteral("C");
            cars << car;
        }
        auto vehicles = Vehicles(cars);
        if (!cars.isEmpty())
            vehicles->MoveLast();
        QCOMPARE(IsCombined(*vehicles), combined);
        if (!cars.isEmpty())
            QCOMPARE(vehicles->AbsolutePosition(), qsizetype(cars.size() - 1));
    }

    // What is left to include, spread over the pay periods that remain.
    void perPeriod_data()
    {
        QTest::addColumn<int>("payPeriods");
        QTest::addColumn<int>("toDate");
        QTest::addColumn<double>("included");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1,475 over 16 periods") << 26 << 10 << 500.0 << QStringLiteral("92");
        QTest::newRow("no period left") << 26 << 26 << 500.0 << QStringLiteral("0");
        QTest::newRow("more to date than in the year") << 26 << 30 << 500.0 << QStringLiteral("0");
        QTest::newRow("more included than the total") << 26 << 10 << 3000.0 << QStringLiteral("(64)");
        QTest::newRow("nothing included, one period") << 1 << 0 << 0.0 << QStringLiteral("1,975");
    }
    void perPeriod()
    {
        QFETCH(int, payPeriods);
        QFETCH(int, toDate);
        QFETCH(double, included);
        QFETCH(QString, shown);
        const std::optional<double> amount = PerPeriod(Dollars(1975), Dollars(included), payPeriods, toDate);
        QCOMPARE(amount ? FormatDollars(*amount) : QStringLiteral("0"), shown);
    }

    // The panel: the selected vehicle's figures, and the totals of all vehicles,
    // summed or pooled as asked and possible.
    void panelFigures()
    {
        Car first;
        first.description = QStringLiteral("A");
        first.cost = 20000;
        first.days = 180;
        first.totalKm = 15000;
        first.personalKm = 10000;
        Car second = first;
        second.description = QStringLiteral("B");
        second.cost = 30000;
        second.days = 200;
        auto vehicles = Vehicles({first, second});
        vehicles->MoveLast();

        const SingleVehicleFigures single = ComputeSingleVehicle(*vehicles, Terms(), true, true);
        QCOMPARE(single.vehicles, 2);
        QVERIFY(single.combinable && single.combined && single.ShowSingleQuebec() && single.ShowCombinedQuebec());
        // B: 2 % x 30,000 x 7 months = 4,200, plus 10,000 km x 0.16 = 1,600.
        QCOMPARE(single.current, Dollars(5800));
        QCOMPARE(vehicles->AbsolutePosition(), 1);

        PayPeriodEntries entries;
        entries.payPeriods = 26;
        entries.toDateCur = 10;
        entries.includedCur = Dollars(500);
        entries.includedQCur = Dollars(1000);
        const PerPayFigures pooled = ComputePerPay(*vehicles, Terms(), true, true, entries);
        QVERIFY(pooled.combined);
        QCOMPARE(pooled.totalCur, CalcTBCombined(*vehicles->Clone(), true, Terms()));
        QCOMPARE(pooled.totalCur, Dollars(9512));
        QCOMPARE(*pooled.perPdCur, (9512.0 - 500.0) / 16);
        QCOMPARE(*pooled.perPdQCur, (9512.0 - 1000.0) / 16);
        QCOMPARE(vehicles->AbsolutePosition(), 1);

        const PerPayFigures summed = ComputePerPay(*vehicles, Terms(), false, false, entries);
        QVERIFY(!summed.combined && !summed.ShowQuebec());
        // A: 2 % x 20,000 x 6 months = 2,400 plus 1,600; pooled, each cost for its days,
        // (20,000 x 180 + 30,000 x 200) / 365 = 26,301.37 -> 26,301 over 12 months (365
        // days at most) and 20,000 km: 6,312.24 plus 3,200 = 9,512.
        QCOMPARE(summed.totalCur, Dollars(4000 + 5800));
        QCOMPARE(vehicles->AbsolutePosition(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEmployeeBenefit)
#include "tst_employeebenefit.moc"
