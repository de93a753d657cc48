// The Employee screen's benefit panels through the real window over a real database:
// each figure shown is checked as the user reads it and against the benefit functions.
#include "BenefitPanel.h"
#include "CurrentBenefitTerms.h"
#include "EmployeeBenefit.h"
#include "EmployeeFixture.h"
#include "ScriptedPrompts.h"
#include "StandbyCharge.h"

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

} // namespace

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

    void ownedVehiclesCombineIntoTheirAverage()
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
        QCOMPARE(pool.data.cost, Currency::fromInt(25000));
        QCOMPARE(pool.data.days, std::int16_t(365));
        QCOMPARE(SBCMonths(pool.data.days), 12.0f);
        // 2 % x 25,000 x 12 = 6,000, plus 20,000 km x 0.16 = 3,200.
        QVERIFY(!screen->lblTBHead[5]->isHidden() && !screen->lblTBHead[6]->isHidden());
        CHECK_FIGURE(screen->lblTB[5], "9,200", Combined(true));
        CHECK_FIGURE(screen->lblTBTotalCur, "9,200", Combined(true));
        // Large is listed first: 2 % x 30,000 x 6 months = 3,600, plus 1,600.
        CHECK_FIGURE(screen->lblTB[1], "5,200", Single(true));

        // Unticking "Show combined vehicles" sums the single benefits instead.
        screen->chkMultipleVehicle->click();
        QVERIFY(screen->bDirty);
        QVERIFY(screen->lblTB[5]->isHidden());
        // Small: 2 % x 20,000 x 6 months = 2,400, plus 1,600.
        CHECK_FIGURE(screen->lblTBTotalCur, "9,200", SumOfSingles(true));
    }

    // 12 x 182 / 365 x 400 = 2,393 each; the pooled 4,786 is one period payment: 2/3 of
    // it is 3,191, with 15,000 personal km x 0.16 = 2,400 on top.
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
        QCOMPARE(pool.data.cost, Currency::fromInt(4786));
        QCOMPARE(pool.data.costType, QStringLiteral("P"));
        QCOMPARE(BenefitOf(pool.data, true, CurrentBenefitTerms()).standbyCharge, Currency::fromInt(3191));
        CHECK_FIGURE(screen->lblTB[5], "5,591", Combined(true));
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
        // 2 % x 20,000 x 12 = 4,800, plus 60,000 km x 0.16 = 9,600.
        CHECK_FIGURE(screen->lblTB[5], "14,400", Combined(true));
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
        // One: 2 % x 20,000 x 12 = 4,800 + 3,200; pooled: 4,800 + 40,000 km x 0.16.
        CHECK_FIGURE(screen->lblTB[1], "8,000", Single(true));
        CHECK_FIGURE(screen->lblTB[5], "11,200", Combined(true));
        CHECK_FIGURE(screen->lblTBTotalCur, "11,200", Combined(true));
        if (quebec) {
            // Quebec sees the same amounts as the federal columns.
            CHECK_FIGURE(screen->lblTB[3], "8,000", Single(true));
            CHECK_FIGURE(screen->lblTB[7], "11,200", Combined(true));
            CHECK_FIGURE(screen->lblTBTotalQCur, "11,200", Combined(true));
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
};

QTEST_MAIN(TestEmployeeBenefit)
#include "tst_employee_benefit.moc"
