#include "EmployeeBenefit.h"

#include "DaysAvailable.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "OperatingCost.h"
#include "Recordset.h"
#include "StandbyCharge.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int MaxDays = 365;

QString YearField(const QString &stem, bool currentYear)
{
    return stem + (currentYear ? QStringLiteral("Cur") : QStringLiteral("Plan"));
}

std::int16_t DaysInYear(const Recordset &vehicles, bool currentYear)
{
    const Value available = vehicles.field(QStringLiteral("DateAvailable"));
    const Value returned = vehicles.field(QStringLiteral("DateReturned"));
    return currentYear ? DaysAvailCur(available, returned) : DaysAvailNext(available, returned);
}

bool IsLeased(const Recordset &vehicles)
{
    return CB2Chk(vehicles.field(QStringLiteral("Leased"))) == Qt::Checked;
}

// Kilometres are 32-bit: a sum beyond that range is an overflow, as for one field.
std::int32_t AddKm(std::int32_t sum, std::int32_t km)
{
    const qint64 total = qint64(sum) + km;
    if (total > std::numeric_limits<std::int32_t>::max() || total < std::numeric_limits<std::int32_t>::min())
        RaiseRuntime(RuntimeError::Overflow);
    return std::int32_t(total);
}

struct PoolSums {
    Currency cost;
    Currency gst;
    Currency pst;
};

// Adds one vehicle's cost to the pool: a salesperson's vehicles all cost the average
// cost without taxes; a monthly lease payment counts for the days available only.
void AddCost(PoolSums &sums, const Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    const Currency cost = CCurX(vehicles.field(QStringLiteral("Cost")));
    const Currency gst = CCurX(vehicles.field(QStringLiteral("GST")));
    const Currency pst = CCurX(vehicles.field(QStringLiteral("PST")));
    if (terms.salesperson) {
        sums.cost += terms.AverageCost(currentYear);
        sums.gst = Currency();
        sums.pst = Currency();
        return;
    }
    const QString costType = CStrX(vehicles.field(QStringLiteral("CostType")));
    if (IsLeased(vehicles) && costType.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0) {
        const std::int16_t days = CIntX(vehicles.field(YearField(QStringLiteral("DaysAvailable"), currentYear)));
        sums.cost += LeasePaymentForDays(cost, days);
        sums.gst += LeasePaymentForDays(gst, days);
        sums.pst += LeasePaymentForDays(pst, days);
        return;
    }
    sums.cost += cost;
    sums.gst += gst;
    sums.pst += pst;
}

} // namespace

Currency AverageToDollars(Currency sum, int count)
{
    return Currency::fromRaw(DivideHalfEven(sum.raw(), count * Currency::Scale) * Currency::Scale);
}

Currency LeasePaymentForDays(Currency monthlyPayment, std::int16_t days)
{
    const float months = float(12.0 * days / double(MaxDays));
    return Currency::fromDouble(double(months) * monthlyPayment.toDouble()).roundedToDollars();
}

void AddUsage(VehicleYear &pool, const VehicleYear &vehicle)
{
    pool.days = std::int16_t(std::min(MaxDays, pool.days + vehicle.days));
    pool.totalKm = AddKm(pool.totalKm, vehicle.totalKm);
    pool.personalKm = AddKm(pool.personalKm, vehicle.personalKm);
    pool.sbcReimb += vehicle.sbcReimb;
    pool.opCostReimb += vehicle.opCostReimb;
    pool.actualCost += vehicle.actualCost;
}

Currency BenefitTerms::AverageCost(bool currentYear) const
{
    if (currentYear || aveCostPlan <= Currency())
        return aveCostCurr;
    return aveCostPlan;
}

BenefitParts BenefitOf(const VehicleYear &vehicle, bool currentYear, const BenefitTerms &terms)
{
    BenefitParts parts;
    const float rate = float(SBCRate(vehicle.costType, terms.salesperson).toDouble());
    const float factor = float(SBCRednRate(vehicle.days, vehicle.totalKm, vehicle.personalKm).toDouble());
    const float months = SBCMonths(vehicle.days);
    // A salesperson is charged 1.5 % of the company's average cost for every month the
    // vehicle is available, whatever it cost and however it is paid for: the single
    // charge for a period payment belongs to a leased vehicle's own payment.
    const Currency cost = terms.salesperson ? terms.AverageCost(currentYear) : vehicle.cost;
    const QString chargedCostType = terms.salesperson ? QStringLiteral("C") : vehicle.costType;
    parts.grossStandbyCharge = SBCCalc1(cost, rate, factor, months, chargedCostType);
    parts.standbyCharge = SBCCalc2(parts.grossStandbyCharge, vehicle.sbcReimb);
    if (!OpCostZero(vehicle.totalKm, vehicle.personalKm, vehicle.opCostReimb, vehicle.actualCost)) {
        parts.grossOperatingCost = OpCostCalc1(terms.salesperson, vehicle.totalKm, vehicle.personalKm,
                                               terms.useOptionalCalc, parts.grossStandbyCharge, currentYear);
        parts.operatingCost = OpCostCalc2(parts.grossOperatingCost, vehicle.opCostReimb);
    }
    return parts;
}

std::optional<VehicleYear> VehicleYearOf(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    if (DaysInYear(vehicles, currentYear) <= 0)
        return std::nullopt;
    return StoredVehicleYear(vehicles, currentYear, terms);
}

VehicleYear StoredVehicleYear(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    const auto field = [&](const QString &stem) { return vehicles.field(YearField(stem, currentYear)); };
    VehicleYear vehicle;
    vehicle.costType = CStrX(vehicles.field(QStringLiteral("CostType")));
    // The stored day count, not the count from the dates, gives the months.
    vehicle.days = CIntX(field(QStringLiteral("DaysAvailable")));
    if (terms.salesperson)
        vehicle.cost = terms.AverageCost(currentYear);
    else
        vehicle.cost = CCurX(vehicles.field(QStringLiteral("Cost"))) + CCurX(vehicles.field(QStringLiteral("GST"))) +
                       CCurX(vehicles.field(QStringLiteral("PST")));
    vehicle.totalKm = CLngX(field(QStringLiteral("TotalKm")));
    vehicle.personalKm = CLngX(field(QStringLiteral("PersonalKm")));
    vehicle.sbcReimb = CCurX(field(QStringLiteral("SBCReimb")));
    vehicle.opCostReimb = CCurX(field(QStringLiteral("OpCostReimb")));
    vehicle.actualCost = CCurX(field(QStringLiteral("ActualCost")));
    return vehicle;
}

PooledVehicles PoolVehicles(Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    PooledVehicles pool;
    if (vehicles.RecordCount() == 0)
        return pool;
    PoolSums sums;
    for (vehicles.MoveFirst(); !vehicles.IsEOF(); vehicles.MoveNext()) {
        if (DaysInYear(vehicles, currentYear) <= 0)
            continue;
        AddUsage(pool.data, StoredVehicleYear(vehicles, currentYear, terms));
        AddCost(sums, vehicles, currentYear, terms);
        ++pool.count;
    }
    vehicles.MoveFirst();
    pool.firstLeased = IsLeased(vehicles);
    if (pool.count > 0 && !pool.firstLeased) {
        sums.cost = AverageToDollars(sums.cost, pool.count);
        sums.gst = AverageToDollars(sums.gst, pool.count);
        sums.pst = AverageToDollars(sums.pst, pool.count);
    }
    pool.data.cost = pool.count > 0 ? sums.cost + sums.gst + sums.pst : Currency();
    pool.data.costType = pool.firstLeased ? QStringLiteral("P") : QStringLiteral("C");
    return pool;
}

Currency CalcTB(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    return Guarded(QStringLiteral("Employee.CalcTB"), Currency(), [&] {
        const std::optional<VehicleYear> vehicle = VehicleYearOf(vehicles, currentYear, terms);
        return vehicle ? BenefitOf(*vehicle, currentYear, terms).Benefit() : Currency();
    });
}

Currency CalcTBCombined(Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    return Guarded(QStringLiteral("Employee.CalcTBCombined"), Currency(), [&] {
        const PooledVehicles pool = PoolVehicles(vehicles, currentYear, terms);
        return BenefitOf(pool.data, currentYear, terms).Benefit();
    });
}

bool IsCombined(const Recordset &vehicles)
{
    return Guarded(QStringLiteral("Employee.IsCombined"), false, [&] {
        if (vehicles.RecordCount() < 2)
            return false;
        const std::unique_ptr<Recordset> cursor = vehicles.Clone();
        cursor->MoveFirst();
        const bool firstLeased = IsLeased(*cursor);
        cursor->FindFirst(firstLeased ? QStringLiteral("Leased=False") : QStringLiteral("Leased=True"));
        return cursor->NoMatch();
    });
}
