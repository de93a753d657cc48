/*
 * Computes the taxable automobile benefit from stored Vehicle fields. StoredVehicleYear reads one
 * year's fields into a VehicleYear, finding the field positions once through VehicleYearFields
 * when many rows are read. PoolVehicles combines a whole set through CombineVehicles, and
 * BenefitOf turns either result into standby charge and operating cost parts. CalcTB,
 * CalcTBCombined and IsCombined wrap this in Guarded, so a failure returns 0 or false under their
 * handler names.
 */
#include "EmployeeBenefit.h"

#include "CombinedVehicles.h"
#include "DaysAvailable.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "OperatingCost.h"
#include "Recordset.h"
#include "StandbyCharge.h"

#include <algorithm>
#include <limits>

namespace {

// The year's day limit: the pool's days are capped at it, and a lease payment for this many days
// is 12 months.
constexpr int MaxDays = 365;

QString YearField(const QString &stem, bool currentYear)
{
    // Example: "TotalKm" becomes "TotalKmCur" for the current year and "TotalKmPlan" for the
    // planning year.
    return stem + (currentYear ? QStringLiteral("Cur") : QStringLiteral("Plan"));
}

std::int16_t DaysInYear(const Recordset &vehicles, bool currentYear)
{
    const Value available = vehicles.field(QStringLiteral("DateAvailable"));
    const Value returned = vehicles.field(QStringLiteral("DateReturned"));
    // Counts from the dates, unlike the stored day-count field that StoredVehicleYear reads.
    return currentYear ? DaysAvailCur(available, returned) : DaysAvailNext(available, returned);
}

bool IsLeased(const Recordset &vehicles)
{
    return CB2Chk(vehicles.field(QStringLiteral("Leased"))) == Qt::Checked;
}

// Kilometres are 32-bit: a sum beyond that range is an overflow, as for one field.
std::int32_t AddKm(std::int32_t sum, std::int32_t km)
{
    // Adding in 64 bits lets a sum past the 32-bit range be caught before it is narrowed.
    const qint64 total = qint64(sum) + km;
    if (total > std::numeric_limits<std::int32_t>::max() || total < std::numeric_limits<std::int32_t>::min())
        RaiseRuntime(RuntimeError::Overflow);
    return std::int32_t(total);
}

} // namespace

Currency AverageToDollars(Currency sum, int count)
{
    // Divides the raw amount by count times Currency::Scale with halves to even, then multiplies
    // by Scale again, so only whole dollars remain.
    return Currency::fromRaw(DivideHalfEven(sum.raw(), count * Currency::Scale) * Currency::Scale);
}

Currency LeasePaymentForDays(Currency monthlyPayment, std::int16_t days)
{
    // Example: 73 days give 12 x 73 / 365 = 2.4 months, and a 500 payment then becomes 1200.
    const float months = float(12.0 * days / double(MaxDays));
    return Currency::fromDouble(double(months) * monthlyPayment.toDouble()).roundedToDollars();
}

void AddUsage(VehicleYear &pool, const VehicleYear &vehicle)
{
    // Example: 300 days added to 200 give 365, not 500; the sums of money are not capped.
    pool.days = std::int16_t(std::min(MaxDays, pool.days + vehicle.days));
    pool.totalKm = AddKm(pool.totalKm, vehicle.totalKm);
    pool.personalKm = AddKm(pool.personalKm, vehicle.personalKm);
    pool.sbcReimb += vehicle.sbcReimb;
    pool.opCostReimb += vehicle.opCostReimb;
    pool.actualCost += vehicle.actualCost;
}

Currency BenefitTerms::AverageCost(bool currentYear) const
{
    // A planning-year average of 0 or below counts as not set, so the current year's is used.
    if (currentYear || aveCostPlan <= Currency())
        return aveCostCurr;
    return aveCostPlan;
}

QString ChargedCostType(const QString &costType, bool salesperson)
{
    return salesperson ? QStringLiteral("C") : costType;
}

bool ChargedByTheMonth(const QString &costType, bool salesperson)
{
    // Example: "p" and "P" are not charged by the month; a salesperson always is, since
    // ChargedCostType gives "C".
    return ChargedCostType(costType, salesperson).compare(QStringLiteral("P"), Qt::CaseInsensitive) != 0;
}

BenefitParts BenefitOf(const VehicleYear &vehicle, bool currentYear, const BenefitTerms &terms)
{
    BenefitParts parts;
    // The rate, reduction factor and months are narrowed to float before SBCCalc1 takes them.
    const float rate = float(SBCRate(vehicle.costType, terms.salesperson).toDouble());
    const float factor = float(SBCRednRate(vehicle.days, vehicle.totalKm, vehicle.personalKm).toDouble());
    const float months = SBCMonths(vehicle.days);
    // A salesperson is charged 1.5 % of the company's average cost for every month the
    // vehicle is available, whatever it cost and however it is paid for: the single
    // charge for a period payment belongs to a leased vehicle's own payment.
    const Currency cost = terms.salesperson ? terms.AverageCost(currentYear) : vehicle.cost;
    parts.grossStandbyCharge =
        SBCCalc1(cost, rate, factor, months, ChargedCostType(vehicle.costType, terms.salesperson));
    // SBCCalc2 nets the gross charge against sbcReimb; both operating cost parts stay 0 when
    // OpCostZero returns true.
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
    // The dates decide whether the vehicle is in the year; the stored fields then give the
    // figures.
    if (DaysInYear(vehicles, currentYear) <= 0)
        return std::nullopt;
    return StoredVehicleYear(vehicles, currentYear, terms);
}

VehicleYearFields::VehicleYearFields(const Recordset &vehicles, bool currentYear)
    : currentYear(currentYear), costType(vehicles.PositionOf(QStringLiteral("CostType"))), cost(vehicles.PositionOf(QStringLiteral("Cost"))),
      gst(vehicles.PositionOf(QStringLiteral("GST"))), pst(vehicles.PositionOf(QStringLiteral("PST"))),
      days(vehicles.PositionOf(YearField(QStringLiteral("DaysAvailable"), currentYear))),
      totalKm(vehicles.PositionOf(YearField(QStringLiteral("TotalKm"), currentYear))),
      personalKm(vehicles.PositionOf(YearField(QStringLiteral("PersonalKm"), currentYear))),
      sbcReimb(vehicles.PositionOf(YearField(QStringLiteral("SBCReimb"), currentYear))),
      opCostReimb(vehicles.PositionOf(YearField(QStringLiteral("OpCostReimb"), currentYear))),
      actualCost(vehicles.PositionOf(YearField(QStringLiteral("ActualCost"), currentYear)))
{
}

VehicleYear StoredVehicleYear(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    return StoredVehicleYear(vehicles, VehicleYearFields(vehicles, currentYear), terms);
}

VehicleYear StoredVehicleYear(const Recordset &vehicles, const VehicleYearFields &fields, const BenefitTerms &terms)
{
    VehicleYear vehicle;
    vehicle.costType = CStrX(vehicles.field(fields.costType));
    // The stored day count, not the count from the dates, gives the months.
    vehicle.days = CIntX(vehicles.field(fields.days));
    // A salesperson's cost is the company's average cost for the year, ignoring the vehicle's cost
    // and taxes.
    if (terms.salesperson)
        vehicle.cost = terms.AverageCost(fields.currentYear);
    else
        vehicle.cost = CCurX(vehicles.field(fields.cost)) + CCurX(vehicles.field(fields.gst)) +
                       CCurX(vehicles.field(fields.pst));
    vehicle.totalKm = CLngX(vehicles.field(fields.totalKm));
    vehicle.personalKm = CLngX(vehicles.field(fields.personalKm));
    vehicle.sbcReimb = CCurX(vehicles.field(fields.sbcReimb));
    vehicle.opCostReimb = CCurX(vehicles.field(fields.opCostReimb));
    vehicle.actualCost = CCurX(vehicles.field(fields.actualCost));
    return vehicle;
}

PooledVehicles PoolVehicles(Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    PooledVehicles pool;
    // An empty set returns an empty pool, before all.first() could be reached with no vehicle.
    if (vehicles.RecordCount() == 0)
        return pool;
    QList<ReportVehicle> all;
    const ReportVehicleFields fields(vehicles);
    for (vehicles.MoveFirst(); !vehicles.IsEOF(); vehicles.MoveNext())
        all.append(ReadReportVehicle(vehicles, fields));
    // The walk leaves the set at its end, so it is put back on its first record.
    vehicles.MoveFirst();
    // The reports take the vehicles in the order they were added: so does the screen,
    // so that the same first vehicle gives the combination its kind.
    std::stable_sort(all.begin(), all.end(),
                     [](const ReportVehicle &a, const ReportVehicle &b) { return a.vehicleNumber < b.vehicleNumber; });
    const CombinedVehicles combined = CombineVehicles(VehiclesInYear(all, currentYear), all.first(), currentYear,
                                                      terms.salesperson, terms.AverageCost(currentYear));
    pool.data = combined.Figures();
    // A salesperson is charged on the average cost, as for a single vehicle.
    if (terms.salesperson)
        pool.data.cost = terms.AverageCost(currentYear);
    pool.count = combined.count;
    pool.firstLeased = combined.leased;
    return pool;
}

Currency CalcTB(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms)
{
    return Guarded(QStringLiteral("Employee.CalcTB"), Currency(), [&] {
        const std::optional<VehicleYear> vehicle = VehicleYearOf(vehicles, currentYear, terms);
        // Gives 0 when the dates leave the vehicle no day in the year.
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
        // One vehicle or none is never combined.
        if (vehicles.RecordCount() < 2)
            return false;
        // The clone does the search, so the caller's current record is kept.
        const std::unique_ptr<Recordset> cursor = vehicles.Clone();
        cursor->MoveFirst();
        const bool firstLeased = IsLeased(*cursor);
        // Searches for a vehicle of the opposite kind to the first; NoMatch means every vehicle is
        // leased like the first, or every one is owned.
        cursor->FindFirst(firstLeased ? QStringLiteral("Leased=False") : QStringLiteral("Leased=True"));
        return cursor->NoMatch();
    });
}
