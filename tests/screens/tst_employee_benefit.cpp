// The Employee screen's benefit panels through the real window over a real database:
// each figure shown is checked as the user reads it and against the benefit functions.
#include "BenefitPanel.h"
#include "CurrentBenefitTerms.h"
#include "EmployeeBenefit.h"
#include "EmployeeFixture.h"
#include "RecordingSurface.h"
#include "ReportValues.h"
#include "ScriptedPrompts.h"
#include "SelectRecords.h"
#include "StandbyCharge.h"
#include "TBSummaryReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Days, kilometres and reimbursements, the same in both years.
Fields Usage(int days, int totalKm, int personalKm)
{
    return {{QStringLiteral("DaysAvailable"), Value(std::int16_t(days))},
            {QStringLiteral("TotalKm"), Value(totalKm)},
            {QStringLiteral("PersonalKm"), Value(personalKm)}};
}

Fields Cost(double cost, double gst = 0, double pst = 0)
{
    return {{QStringLiteral("Cost"), Money(cost)},
            {QStringLiteral("GST"), Money(gst)},
            {QStringLiteral("PST"), Money(pst)}};
}

Fields MonthlyLease(double payment)
{
    return {{QStringLiteral("Leased"), Value(true)},
            {QStringLiteral("CostType"), Value("M")},
            {QStringLiteral("Cost"), Money(payment)}};
}

// The pooled and single figures as the benefit functions give them for the current
// employee's vehicles, on cursors of their own so the screen's selection stays.
Currency Single(bool currentYear)
{
    return CalcTB(*VehicleSet, currentYear, CurrentBenefitTerms());
}
Currency Combined(bool currentYear)
{
    return CalcTBCombined(*VehicleSet->Clone(), currentYear, CurrentBenefitTerms());
}
PooledVehicles Pool(bool currentYear)
{
    return PoolVehicles(*VehicleSet->Clone(), currentYear, CurrentBenefitTerms());
}
Currency SumOfSingles(bool currentYear)
{
    Currency sum;
    auto cursor = VehicleSet->Clone();
    for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext())
        sum += CalcTB(*cursor, currentYear, CurrentBenefitTerms());
    return sum;
}

// One vehicle as a test adds it: its description, its fields, and the days and
// kilometres of both years.
struct Car {
    QString description;
    Fields values;
    Fields usage;
};

Fields AvailableFrom(const QDate &date)
{
    return {{QStringLiteral("DateAvailable"), Value(date)}};
}

// The summary of the current year with "Combine vehicles where possible", drawn for
// the current company on the recording surface: what it prints for `name` (the last
// text on the employee's line, the federal benefit).
QString SummaryFigure(const QString &name)
{
    ReportChoices choices;
    choices.combined = true;
    std::int16_t notCombined = 0;
    const ReportCompany company = CurrentReportCompany();
    const std::unique_ptr<Recordset> rows = SelectRecords(AppDb(), choices, company, notCombined);
    if (!rows || rows->RecordCount() != 1 || notCombined != 0)
        return QStringLiteral("(not one combined row)");
    RecordingSurface surface;
    PrintTBSummaryReport(surface, *rows, true, company);
    QString figure;
    std::optional<double> line;
    for (const PrintedText &text : surface.pages().value(0).texts) {
        if (!line && text.text == name)
            line = text.y;
        else if (line && text.y == *line)
            figure = text.text;
    }
    return figure;
}

} // namespace

Q_DECLARE_METATYPE(QList<Car>)

// A label shows the amount the user expects, and the benefit functions agree.
#define CHECK_FIGURE(label, shown, formula)                                                                            \
    do {                                                                                                               \
        QVERIFY2(!(label)->isHidden(), qPrintable((label)->objectName() + QStringLiteral(" is hidden")));              \
        QCOMPARE((label)->text(), QStringLiteral(shown));                                                              \
        QCOMPARE(FormatDollars(formula), QStringLiteral(shown));                                                       \
    } while (false)

class TestEmployeeBenefit : public QObject {
    Q_OBJECT
    EmployeeFixture f;

  private slots:
    void initTestCase() { EmployeeFixture::pinLocale(); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // Owned, 30,000 with taxes, 30,000 km of which 20,000 personal: 7,200 + 3,200. The
    // other vehicle went back in 2000 but still stores 365 days for 2001.
    void vehicleReturnedBefore2001GivesNothing()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.addVehicle(company, ann, QStringLiteral("New"), Cost(26000, 1820, 2180), Usage(365, 30000, 20000));
        f.addVehicle(company, ann, QStringLiteral("Old"),
                     Cost(26000, 1820, 2180) + Fields{{QStringLiteral("DateAvailable"), Value(QDate(1999, 1, 1))},
                                                      {QStringLiteral("DateReturned"), Value(QDate(2000, 12, 31))}},
                     Usage(365, 30000, 20000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(screen->lstVehicles->count(), 2);
        QCOMPARE(screen->lstVehicles->currentRow(), 0);
        CHECK_FIGURE(screen->lblTB[1], "10,400", Single(true));
        CHECK_FIGURE(screen->lblTB[2], "10,400", Single(false));

        const QRect line = screen->lstVehicles->visualItemRect(screen->lstVehicles->item(1));
        QTest::mouseClick(screen->lstVehicles->viewport(), Qt::LeftButton, {}, line.center());
        QTRY_COMPARE(CStrX(VehicleSet->field(QStringLiteral("Description"))), QStringLiteral("Old"));
        QCOMPARE(CIntX(VehicleSet->field(QStringLiteral("DaysAvailableCur"))), 365);
        CHECK_FIGURE(screen->lblTB[1], "0", Single(true));
        CHECK_FIGURE(screen->lblTB[2], "0", Single(false));
        // Picking a vehicle leaves the yearly totals as they are.
        CHECK_FIGURE(screen->lblTBTotalCur, "10,400", SumOfSingles(true));
        QVERIFY(!screen->bDirty);
    }

    // 1.5 % of the average cost; 2002 has no average cost of its own, so 2001's counts.
    void salespersonWithoutPlanningCostIsChargedTheCurrentCost()
    {
        const int company = f.addCompany({{QStringLiteral("Dealership"), Value(true)},
                                          {QStringLiteral("AveCostCurr"), Money(25000)},
                                          {QStringLiteral("AveCostPlan"), Money(0)}});
        const int sam = f.addEmployee(
            company, QStringLiteral("Sam"),
            {{QStringLiteral("Salesperson"), Value(true)}, {QStringLiteral("MultipleVehicle"), Value(true)}});
        f.addVehicle(company, sam, QStringLiteral("A car"), Cost(99999), Usage(182, 30000, 20000));
        f.addVehicle(company, sam, QStringLiteral("B car"), Cost(99999), Usage(183, 30000, 20000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QVERIFY(screen->chkSalesperson->isChecked());
        QVERIFY(screen->chkMultipleVehicle->isEnabled() && screen->chkMultipleVehicle->isChecked());
        QCOMPARE(CurrentBenefitTerms().AverageCost(false), Currency::fromInt(25000));
        // A car: 25,000 x 1.5 % x 6 months = 2,250, plus 20,000 km x 0.13 = 2,600.
        CHECK_FIGURE(screen->lblTB[2], "4,850", Single(false));
        // Pooled: 25,000 x 1.5 % x 12 months = 4,500, plus 40,000 km x 0.13 = 5,200.
        QCOMPARE(Pool(false).data.cost, Currency::fromInt(25000));
        CHECK_FIGURE(screen->lblTB[6], "9,700", Combined(false));
        CHECK_FIGURE(screen->lblTBTotalPlan, "9,700", Combined(false));
    }

    // A salesperson is charged 1.5 % of the average cost for every month, whatever the
    // lease: a period payment is charged once only for the leased vehicle's own payment.
    void salespersonWithAPeriodLeaseIsChargedByTheMonth()
    {
        const int company =
            f.addCompany({{QStringLiteral("Dealership"), Value(true)}, {QStringLiteral("AveCostCurr"), Money(39444)}});
        const int sam = f.addEmployee(
            company, QStringLiteral("Sam"),
            {{QStringLiteral("Salesperson"), Value(true)}, {QStringLiteral("MultipleVehicle"), Value(true)}});
        const Fields periodLease = {{QStringLiteral("Leased"), Value(true)},
                                    {QStringLiteral("CostType"), Value("P")},
                                    {QStringLiteral("Cost"), Money(5000)}};
        f.addVehicle(company, sam, QStringLiteral("Lease"), periodLease, Usage(365, 30000, 20000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        // 39,444 x 1.5 % = 591.66 x 12 months = 7,099.92 -> 7,100, plus 20,000 km x 0.13 = 2,600.
        CHECK_FIGURE(screen->lblTB[1], "9,700", Single(true));
        CHECK_FIGURE(screen->lblTBTotalCur, "9,700", SumOfSingles(true));
    }

    void salespersonWithTwoPeriodLeasesCombined()
    {
        const int company =
            f.addCompany({{QStringLiteral("Dealership"), Value(true)}, {QStringLiteral("AveCostCurr"), Money(39444)}});
        const int sam = f.addEmployee(
            company, QStringLiteral("Sam"),
            {{QStringLiteral("Salesperson"), Value(true)}, {QStringLiteral("MultipleVehicle"), Value(true)}});
        const Fields periodLease = {{QStringLiteral("Leased"), Value(true)},
                                    {QStringLiteral("CostType"), Value("P")},
                                    {QStringLiteral("Cost"), Money(5000)}};
        f.addVehicle(company, sam, QStringLiteral("Lease A"), periodLease, Usage(182, 15000, 10000));
        f.addVehicle(company, sam, QStringLiteral("Lease B"), periodLease, Usage(183, 15000, 10000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QVERIFY(screen->chkMultipleVehicle->isEnabled() && screen->chkMultipleVehicle->isChecked());
        // Pooled: 365 days, 12 months: the average cost once, 39,444 x 1.5 % x 12 = 7,100, plus
        // 20,000 personal km x 0.13 = 2,600.
        CHECK_FIGURE(screen->lblTB[5], "9,700", Combined(true));
        CHECK_FIGURE(screen->lblTBTotalCur, "9,700", Combined(true));
    }

    // Each cost counts for its own days: 20,000 x 180 + 30,000 x 185 over the 365
    // combined days (with the taxes rounded each on its own, 22,562 + 1,253 + 1,253).
    void ownedVehiclesCombineIntoTheirDayWeightedAverage()
    {
        const int company = f.addCompany();
        const int ann =
            f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("MultipleVehicle"), Value(true)}});
        f.addVehicle(company, ann, QStringLiteral("Small"), Cost(18000, 1000, 1000), Usage(180, 15000, 10000));
        f.addVehicle(company, ann, QStringLiteral("Large"), Cost(27000, 1500, 1500), Usage(185, 15000, 10000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        const PooledVehicles pool = Pool(true);
        QCOMPARE(pool.data.cost, Currency::fromInt(25068));
        QCOMPARE(pool.data.days, std::int16_t(365));
        QCOMPARE(SBCMonths(pool.data.days), 12.0f);
        // 2 % x 25,068 x 12 = 6,016.32, plus 20,000 km x 0.16 = 3,200.
        QVERIFY(!screen->lblTBHead[5]->isHidden() && !screen->lblTBHead[6]->isHidden());
        CHECK_FIGURE(screen->lblTB[5], "9,216", Combined(true));
        CHECK_FIGURE(screen->lblTBTotalCur, "9,216", Combined(true));
        // Large is listed first: 2 % x 30,000 x 6 months = 3,600, plus 1,600.
        CHECK_FIGURE(screen->lblTB[1], "5,200", Single(true));

        // Unticking "Show combined vehicles" sums the single benefits instead.
        screen->chkMultipleVehicle->click();
        QVERIFY(screen->bDirty);
        QVERIFY(screen->lblTB[5]->isHidden());
        // Small: 2 % x 20,000 x 6 months = 2,400, plus 1,600.
        CHECK_FIGURE(screen->lblTBTotalCur, "9,200", SumOfSingles(true));
    }

    // 12 x 182 / 365 x 400 = 2,393 each; the pooled 4,786 over the 11.97 months of the
    // 364 days is an average payment of 400 a month: 2/3 x 400 x 12 = 3,200, as the two
    // leases one by one (2/3 x 400 x 6 each), with 15,000 personal km x 0.16 = 2,400 on top.
    void leasedVehiclesPoolTheirPayments()
    {
        const int company = f.addCompany();
        const int ann =
            f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("MultipleVehicle"), Value(true)}});
        f.addVehicle(company, ann, QStringLiteral("Lease one"), MonthlyLease(400), Usage(182, 10000, 7500));
        f.addVehicle(company, ann, QStringLiteral("Lease two"), MonthlyLease(400), Usage(182, 10000, 7500));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        const PooledVehicles pool = Pool(true);
        QCOMPARE(pool.data.cost, Currency::fromInt(400));
        QCOMPARE(pool.data.costType, QStringLiteral("M"));
        QCOMPARE(BenefitOf(pool.data, true, CurrentBenefitTerms()).standbyCharge, Currency::fromInt(3200));
        CHECK_FIGURE(screen->lblTB[5], "5,600", Combined(true));
    }

    // The screen's combined figure is the one the summary prints for the employee's
    // row "COMBINED VEHICLES": the same combination, the same first vehicle.
    void screenAndSummaryShowTheSameCombinedBenefit_data()
    {
        QTest::addColumn<QList<Car>>("cars");
        QTest::addColumn<QString>("combined");
        // Each cost for its own days: (30,000 x 365 + 36,500 x 184) / 365 = 48,400 over
        // 549 days, at most 365: 2 % x 48,400 x 12 = 11,616, plus 25,000 personal km x
        // 0.16 = 4,000. (One by one: 7,200 + 2 % x 36,500 x 6 = 4,380, plus 3,200 + 800;
        // the costs averaged over the two cars, 33,250, gave only 7,980 + 4,000.)
        QTest::newRow("one all year, one for 184 days")
            << QList<Car>{{QStringLiteral("Year car"), Cost(30000), Usage(365, 30000, 20000)},
                          {QStringLiteral("Half-year car"), Cost(36500) + AvailableFrom(QDate(2001, 7, 1)),
                           Usage(184, 10000, 5000)}}
            << QStringLiteral("15,616");
        // (20,000 x 180 + 30,000 x 185) / 365 = 25,068.49: the cost 18,000 x 180 +
        // 27,000 x 185 = 8,235,000 / 365 = 22,561.64 -> 22,562, each tax 457,500 / 365 =
        // 1,253.42 -> 1,253; 2 % x 25,068 x 12 = 6,016.32, plus 20,000 km x 0.16 = 3,200.
        QTest::newRow("180 and 185 days")
            << QList<Car>{{QStringLiteral("Small"), Cost(18000, 1000, 1000), Usage(180, 15000, 10000)},
                          {QStringLiteral("Large"), Cost(27000, 1500, 1500), Usage(185, 15000, 10000)}}
            << QStringLiteral("9,216");
        // 12 x 182 / 365 x 400 = 2,393.42 -> 2,393 each; 4,786 over 364 x 12 / 365 =
        // 11.967 months is 400 a month: 2/3 x 400 x 12 = 3,200, plus 15,000 km x 0.16.
        QTest::newRow("two monthly leases of 182 days")
            << QList<Car>{{QStringLiteral("Lease one"), MonthlyLease(400), Usage(182, 10000, 7500)},
                          {QStringLiteral("Lease two"), MonthlyLease(400), Usage(182, 10000, 7500)}}
            << QStringLiteral("5,600");
        // The period lease was added first and gives the kind, though the monthly one is
        // listed first: 6,000 + 12 x 184 / 365 x 500 = 3,024.66 -> 3,025 is one payment
        // of 9,025: 2/3 x 9,025 = 6,016.67 -> 6,017, plus 15,000 km x 0.16 = 2,400. (Read
        // as a monthly payment, 9,025 / 12 = 752 a month would give 6,016.)
        QTest::newRow("the first vehicle added gives the kind")
            << QList<Car>{{QStringLiteral("Period lease"),
                           Fields{{QStringLiteral("Leased"), Value(true)},
                                  {QStringLiteral("CostType"), Value("P")},
                                  {QStringLiteral("Cost"), Money(6000)}},
                           Usage(365, 10000, 7500)},
                          {QStringLiteral("Monthly lease"), MonthlyLease(500) + AvailableFrom(QDate(2001, 7, 1)),
                           Usage(184, 10000, 7500)}}
            << QStringLiteral("8,417");
    }
    void screenAndSummaryShowTheSameCombinedBenefit()
    {
        QFETCH(QList<Car>, cars);
        QFETCH(QString, combined);
        const int company = f.addCompany();
        const int ann =
            f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("MultipleVehicle"), Value(true)}});
        for (const Car &car : cars)
            f.addVehicle(company, ann, car.description, car.values, car.usage);
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QVERIFY(screen->chkMultipleVehicle->isChecked());
        QVERIFY(!screen->lblTB[5]->isHidden());
        QCOMPARE(screen->lblTB[5]->text(), combined);
        QCOMPARE(screen->lblTBTotalCur->text(), combined);
        QCOMPARE(SummaryFigure(QStringLiteral("Ann")), combined);
    }

    // 150 + 150 + 100 days: pooled as 365 days, 12 months, not 13.
    void pooledDaysStopAt365()
    {
        const int company = f.addCompany();
        const int ann =
            f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("MultipleVehicle"), Value(true)}});
        f.addVehicle(company, ann, QStringLiteral("One"), Cost(20000), Usage(150, 30000, 20000));
        f.addVehicle(company, ann, QStringLiteral("Two"), Cost(20000), Usage(150, 30000, 20000));
        f.addVehicle(company, ann, QStringLiteral("Three"), Cost(20000), Usage(100, 30000, 20000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(Pool(true).data.days, std::int16_t(365));
        // The 400 days of cost weigh on the 365 combined days: 20,000 x 400 / 365 =
        // 21,917.81 -> 21,918; 2 % x 21,918 x 12 = 5,260.32, plus 60,000 km x 0.16 = 9,600.
        CHECK_FIGURE(screen->lblTB[5], "14,860", Combined(true));
    }

    void leasedAndOwnedCannotBeCombined()
    {
        const int company = f.addCompany();
        const int ann =
            f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("MultipleVehicle"), Value(true)}});
        f.addVehicle(company, ann, QStringLiteral("Leased"), MonthlyLease(400), Usage(365, 20000, 15000));
        f.addVehicle(company, ann, QStringLiteral("Owned"), Cost(20000), Usage(365, 20000, 15000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QVERIFY(!screen->chkMultipleVehicle->isEnabled());
        QVERIFY(!screen->chkMultipleVehicle->isChecked());
        for (const int i : {5, 6})
            QVERIFY(screen->lblTB[i]->isHidden());
        QVERIFY(screen->lblTBHead[5]->isHidden() && screen->lblTBHead[6]->isHidden());
        // Leased: 2/3 x 400 x 12 = 3,200 + 2,400; owned: 2 % x 20,000 x 12 = 4,800 + 2,400.
        CHECK_FIGURE(screen->lblTBTotalCur, "12,800", SumOfSingles(true));
        QVERIFY(!IsCombined(*VehicleSet));
    }

    void quebecColumns_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<bool>("quebec");
        QTest::newRow("Quebec") << QStringLiteral("QC") << true;
        QTest::newRow("Ontario") << QStringLiteral("ON") << false;
        QTest::newRow("Nunavut and Northwest Territories") << QStringLiteral("NT") << false;
    }
    void quebecColumns()
    {
        QFETCH(QString, prov);
        QFETCH(bool, quebec);
        const int company = f.addCompany();
        const int ann =
            f.addEmployee(company, QStringLiteral("Ann"),
                          {{QStringLiteral("Prov"), Value(prov)}, {QStringLiteral("MultipleVehicle"), Value(true)}});
        f.addVehicle(company, ann, QStringLiteral("One"), Cost(20000), Usage(365, 30000, 20000));
        f.addVehicle(company, ann, QStringLiteral("Two"), Cost(20000), Usage(365, 30000, 20000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        const QList<QWidget *> quebecOnly{
            screen->lblTB[3],         screen->lblTB[4],        screen->lblTB[7],          screen->lblTB[8],
            screen->lblTBHead[1],     screen->lblTBHead[2],    screen->lblTBHead[3],      screen->lblTBHead[4],
            screen->lblEstFederalCur, screen->lblEstQuebecCur, screen->lblEstFederalPlan, screen->lblEstQuebecPlan,
            screen->lblTBTotalQCur,   screen->lblTBTotalQPlan, screen->lblTBPerPdQCur,    screen->lblTBPerPdQPlan,
            screen->txt[6],           screen->txt[8]};
        for (QWidget *widget : quebecOnly)
            QVERIFY2(widget->isHidden() != quebec, qPrintable(widget->objectName()));
        // One: 2 % x 20,000 x 12 = 4,800 + 3,200. Pooled, each cost for its 365 days over
        // the 365 combined days: 40,000, so 9,600 + 40,000 km x 0.16 = 6,400, as the two
        // one by one.
        CHECK_FIGURE(screen->lblTB[1], "8,000", Single(true));
        CHECK_FIGURE(screen->lblTB[5], "16,000", Combined(true));
        CHECK_FIGURE(screen->lblTBTotalCur, "16,000", Combined(true));
        if (quebec) {
            // Quebec sees the same amounts as the federal columns.
            CHECK_FIGURE(screen->lblTB[3], "8,000", Single(true));
            CHECK_FIGURE(screen->lblTB[7], "16,000", Combined(true));
            CHECK_FIGURE(screen->lblTBTotalQCur, "16,000", Combined(true));
        }
    }

    void withoutVehiclesThePanelsStayEmpty()
    {
        const int company = f.addCompany();
        f.addEmployee(company, QStringLiteral("Ann"), {{QStringLiteral("Prov"), Value("QC")}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(screen->lstVehicles->count(), 0);
        QCOMPARE(screen->lstVehicles->currentRow(), -1);
        for (QWidget *widget : QList<QWidget *>{screen->lblTB[1], screen->lblTB[3], screen->lblTBTotalCur,
                                                screen->lblTBPerPdCur, screen->lblTBTotalQCur, screen->txt[6]})
            QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
        QVERIFY(!screen->chkMultipleVehicle->isEnabled());
    }

    // 1,975 for the year (12,345 personal km x 0.16, the standby charge reimbursed), 500
    // already included, 26 periods of which 10 gone: 1,475 / 16 = 92.19.
    void amountPerRemainingPayPeriod()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"),
                                      {{QStringLiteral("PayPeriods"), Value(std::int16_t(26))},
                                       {QStringLiteral("PayPeriodsToDateCur"), Value(std::int16_t(10))},
                                       {QStringLiteral("TBIncludedCur"), Money(500)}});
        f.addVehicle(company, ann, QStringLiteral("Sedan"), Cost(1000),
                     Usage(365, 20000, 12345) + Fields{{QStringLiteral("SBCReimb"), Money(240)}});
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        CHECK_FIGURE(screen->lblTBTotalCur, "1,975", SumOfSingles(true));
        QCOMPARE(screen->txt[5]->text(), QStringLiteral("500"));
        const auto perPeriod = [&](double included, int toDate) {
            return *PerPeriod(SumOfSingles(true), Currency::fromDouble(included), 26, toDate);
        };
        CHECK_FIGURE(screen->lblTBPerPdCur, "92", perPeriod(500, 10));

        // The figures follow the pay periods and amounts as they are typed and left.
        screen->txt[4]->setFocus();
        screen->txt[4]->selectAll();
        QTest::keyClicks(screen->txt[4], QStringLiteral("26"));
        screen->txt[5]->setFocus();
        QCOMPARE(screen->lblTBPerPdCur->text(), QStringLiteral("0"));
        QVERIFY(!PerPeriod(SumOfSingles(true), Currency::fromInt(500), 26, 26));

        screen->txt[4]->setText(QStringLiteral("10"));
        screen->txt[5]->setFocus();
        screen->txt[5]->selectAll();
        QTest::keyClicks(screen->txt[5], QStringLiteral("3000"));
        screen->txt[7]->setFocus();
        QCOMPARE(screen->txt[5]->text(), QStringLiteral("3,000"));
        CHECK_FIGURE(screen->lblTBPerPdCur, "(64)", perPeriod(3000, 10));
        QVERIFY(screen->bDirty);
    }

    // A figure of ten digits shows whole: each label is at least as wide as its text.
    // 2 % x 20,000,000,000 x 12 months comes to about 4,800,000,000.
    void aTenDigitFigureShowsWhole()
    {
        const int company = f.addCompany();
        const int ann = f.addEmployee(company, QStringLiteral("Ann"));
        f.addVehicle(company, ann, QStringLiteral("Fleet"), Cost(20000000000.0), Usage(365, 30000, 20000));
        f.reopen();
        Employee *screen = f.edit();
        QVERIFY(screen);
        for (QLabel *label : {screen->lblTB[1], screen->lblTB[2], screen->lblTBTotalCur, screen->lblTBTotalPlan}) {
            QCOMPARE(label->text().size(), 13);
            QVERIFY(label->text().startsWith(QStringLiteral("4,")));
            QTRY_VERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(label->objectName()));
        }
    }
};

QTEST_MAIN(TestEmployeeBenefit)
#include "tst_employee_benefit.moc"
