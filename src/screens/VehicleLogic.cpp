/*
 * Writes the Vehicle screen's typed entries into a vehicle record and links that vehicle to the
 * employee. WriteVehicle assigns the fixed fields and, through SetYearFields, each year's six
 * figures inside one EditRecord call. It then makes the written record current and stores that
 * record's VehicleNumber in the employee record. The vehicle write must come first, because the
 * number read afterwards must be the one of the record just written.
 */
#include "VehicleLogic.h"

#include "Functions.h"
#include "RecordEdit.h"
#include "VehicleRules.h"

namespace {

// One year's figures under the fields named with `year` ("Cur", "Plan"): days as
// Integer, kilometres as Long, amounts as Currency.
void SetYearFields(Recordset &vehicles, const VehicleYearEntries &typed, const QString &year)
{
    vehicles.setField(QStringLiteral("DaysAvailable") + year, CIntX(typed.daysAvailable));
    vehicles.setField(QStringLiteral("TotalKm") + year, int(CLngX(typed.totalKm)));
    vehicles.setField(QStringLiteral("PersonalKm") + year, int(CLngX(typed.personalKm)));
    vehicles.setField(QStringLiteral("SBCReimb") + year, CCurX(typed.sbcReimb));
    vehicles.setField(QStringLiteral("OpCostReimb") + year, CCurX(typed.opCostReimb));
    vehicles.setField(QStringLiteral("ActualCost") + year, CCurX(typed.actualCost));
}

} // namespace

std::int32_t WriteVehicle(Recordset &vehicles, Recordset &employees, const VehicleEntries &entries)
{
    EditRecord(vehicles, [&] {
        vehicles.setField(QStringLiteral("Description"), entries.description);
        vehicles.setField(QStringLiteral("SerialNumber"), entries.serialNumber);
        vehicles.setField(QStringLiteral("DateAvailable"), CDateX(entries.dateAvailable));
        vehicles.setField(QStringLiteral("DateReturned"), CDateX(entries.dateReturned));
        vehicles.setField(QStringLiteral("Leased"), entries.leased);
        vehicles.setField(QStringLiteral("Cost"), CCurX(entries.cost));
        // VehicleCostType turns the lease and the "Monthly payment" choice into the stored cost
        // type.
        vehicles.setField(QStringLiteral("CostType"), VehicleCostType(entries.leased, entries.monthlyPayment));
        vehicles.setField(QStringLiteral("PST"), CCurX(entries.pst));
        vehicles.setField(QStringLiteral("GST"), CCurX(entries.gst));
        SetYearFields(vehicles, entries.cur, QStringLiteral("Cur"));
        SetYearFields(vehicles, entries.plan, QStringLiteral("Plan"));
    });
    // Makes the record just written current, so VehicleNumber below is read from that record.
    vehicles.SetBookmark(vehicles.LastModified());

    const Value number = vehicles.field(QStringLiteral("VehicleNumber"));
    EditRecord(employees, [&] { employees.setField(QStringLiteral("CurrentVehicleNumber"), number); });
    // The same number that was stored in the employee record is returned as a 32-bit integer.
    return CLngX(number);
}
