/*
 * Builds the one combined vehicle shared by the Employee screen and the reports. Vehicles are read
 * from a set into ReportVehicle values and filtered by VehiclesInYear on their dates.
 * CombineVehicles then folds each one into a CombinedVehicles row: AddDates widens the date range,
 * AddUsage sums days and kilometres, and AddCost adds each vehicle's cost in its own kind's units.
 * SettleCost turns those sums into one cost as the first vehicle's kind reads it, and Figures
 * hands the result to the benefit formulas.
 */
#include "CombinedVehicles.h"

#include "DaysAvailable.h"
#include "Functions.h"
#include "Recordset.h"

namespace {

bool IsMonthlyLease(const ReportVehicle &vehicle)
{
    // Only a leased vehicle with cost type "M" (any case) is a monthly lease; an owned vehicle
    // with "M" is not.
    return vehicle.leased && vehicle.costType.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0;
}

void AddDates(CombinedVehicles &row, const ReportVehicle &vehicle)
{
    const QDate available = CDateX(vehicle.dateAvailable);
    const QDate returned = CDateX(vehicle.dateReturned);
    // The first vehicle taken sets both dates as they are, which is why CombineVehicles counts a
    // vehicle only after AddDates.
    if (row.count == 0) {
        row.earliest = available;
        row.latest = returned;
        return;
    }
    if (available < row.earliest)
        row.earliest = available;
    // A vehicle not returned keeps the combined vehicles available to the end.
    if (row.latest != NoDate() && (returned == NoDate() || returned > row.latest))
        row.latest = returned;
}

void AddCost(CombinedVehicles &row, const ReportVehicle &vehicle, std::int16_t days, bool salesperson, Currency average)
{
    // A salesperson's vehicle adds the average cost whatever its kind and clears the taxes, so the
    // row ends without GST or PST.
    if (salesperson) {
        row.cost += average;
        row.gst = Currency();
        row.pst = Currency();
    } else if (IsMonthlyLease(vehicle)) {
        // Example: a 500 monthly payment for 73 days is 2.4 months, so 1200 is added; SettleCost
        // later divides the summed payments by the combined months.
        row.cost += LeasePaymentForDays(vehicle.cost, days);
        row.gst += LeasePaymentForDays(vehicle.gst, days);
        row.pst += LeasePaymentForDays(vehicle.pst, days);
    } else if (vehicle.leased) {
        row.cost += vehicle.cost;
        row.gst += vehicle.gst;
        row.pst += vehicle.pst;
    } else {
        // Weighted by the days: a vehicle charged for half a year weighs half as much.
        row.cost += vehicle.cost * days;
        row.gst += vehicle.gst * days;
        row.pst += vehicle.pst * days;
    }
}

Currency PerMonthToDollars(Currency sum, float months)
{
    return months > 0.0f ? Currency::fromDouble(sum.toDouble() / double(months)).roundedToDollars() : Currency();
}

Currency PerDayToDollars(Currency sum, int days)
{
    return days > 0 ? AverageToDollars(sum, days) : Currency();
}

// The sums as the first vehicle's kind reads a cost. Nothing to share out (no month,
// no day) gives 0.
void SettleCost(CombinedVehicles &row)
{
    if (row.count == 0)
        return;
    // Example: 1200 for 73 days plus 5760 (600 a month for 292 days) gives 6960 over 365 days,
    // which is 12 months, so 580 a month.
    if (row.leased && row.costType.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0) {
        const float months = float(row.usage.days * 12.0 / 365.0);
        row.cost = PerMonthToDollars(row.cost, months);
        row.gst = PerMonthToDollars(row.gst, months);
        row.pst = PerMonthToDollars(row.pst, months);
    } else if (!row.leased) {
        // Over the combined days, at most 365: two vehicles available all year
        // combine to the sum of their costs, as each is charged for the whole year.
        row.cost = PerDayToDollars(row.cost, row.usage.days);
        row.gst = PerDayToDollars(row.gst, row.usage.days);
        row.pst = PerDayToDollars(row.pst, row.usage.days);
    }
}

} // namespace

ReportVehicleFields::ReportVehicleFields(const Recordset &set)
    : vehicleNumber(set.PositionOf(QStringLiteral("VehicleNumber"))),
      dateAvailable(set.PositionOf(QStringLiteral("DateAvailable"))),
      dateReturned(set.PositionOf(QStringLiteral("DateReturned"))), leased(set.PositionOf(QStringLiteral("Leased"))),
      current(set, true), planning(set, false)
{
}

ReportVehicle ReadReportVehicle(const Recordset &set)
{
    return ReadReportVehicle(set, ReportVehicleFields(set));
}

ReportVehicle ReadReportVehicle(const Recordset &set, const ReportVehicleFields &fields)
{
    ReportVehicle vehicle;
    vehicle.vehicleNumber = CLngX(set.field(fields.vehicleNumber));
    vehicle.dateAvailable = set.field(fields.dateAvailable);
    vehicle.dateReturned = set.field(fields.dateReturned);
    vehicle.leased = CB2Chk(set.field(fields.leased)) == Qt::Checked;
    // The cost fields are read through the current-year positions; Cost, GST and PST carry no year
    // suffix, so both years' positions are the same.
    vehicle.costType = CStrX(set.field(fields.current.costType));
    vehicle.cost = CCurX(set.field(fields.current.cost));
    vehicle.gst = CCurX(set.field(fields.current.gst));
    vehicle.pst = CCurX(set.field(fields.current.pst));
    // Default terms (not a salesperson) make each year's stored cost the vehicle's own cost with
    // its taxes.
    vehicle.current = StoredVehicleYear(set, fields.current, BenefitTerms());
    vehicle.planning = StoredVehicleYear(set, fields.planning, BenefitTerms());
    return vehicle;
}

QList<ReportVehicle> VehiclesInYear(const QList<ReportVehicle> &vehicles, bool currentYear)
{
    QList<ReportVehicle> inYear;
    for (const ReportVehicle &vehicle : vehicles) {
        // The day count comes from the dates, not from the stored DaysAvailable fields.
        const std::int16_t days = currentYear ? DaysAvailCur(vehicle.dateAvailable, vehicle.dateReturned)
                                              : DaysAvailNext(vehicle.dateAvailable, vehicle.dateReturned);
        if (days > 0)
            inYear.append(vehicle);
    }
    return inYear;
}

VehicleYear CombinedVehicles::Figures() const
{
    // The usage is copied whole; only the cost type and the cost, with its taxes folded back in,
    // are replaced.
    VehicleYear figures = usage;
    figures.costType = costType;
    figures.cost = cost + gst + pst;
    return figures;
}

CombinedVehicles CombineVehicles(const QList<ReportVehicle> &taken, const ReportVehicle &first, bool currentYear,
                                 bool salesperson, Currency averageCost)
{
    CombinedVehicles row;
    row.earliest = NoDate();
    row.latest = NoDate();
    // The kind comes from first, which need not be among taken; with nothing taken, count stays 0,
    // both dates stay NoDate and SettleCost returns at once.
    row.leased = first.leased;
    row.costType = first.costType;
    for (const ReportVehicle &vehicle : taken) {
        const VehicleYear &figures = currentYear ? vehicle.current : vehicle.planning;
        AddDates(row, vehicle);
        AddUsage(row.usage, figures);
        AddCost(row, vehicle, figures.days, salesperson, averageCost);
        ++row.count;
    }
    SettleCost(row);
    return row;
}
