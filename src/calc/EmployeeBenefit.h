#pragma once

#include "Currency.h"

#include <QString>
#include <cstdint>
#include <optional>

class Recordset;

// An employee's taxable benefit from the automobiles made available: for one vehicle
// and one year, or for all the employee's vehicles pooled as if they were one.
// Benefits are computed from the stored fields each time and never stored.

// What the benefit depends on besides the vehicles: the employee's stored flags and
// the company's average costs.
struct BenefitTerms {
    bool salesperson = false;
    bool useOptionalCalc = false;
    Currency aveCostCurr;
    Currency aveCostPlan;

    // The cost charged to a salesperson: the current year's average cost, or for the
    // planning year its own when above 0, else the current year's.
    Currency AverageCost(bool currentYear) const;
};

// One vehicle's data for one year as the formulas take it, or the pooled data of
// several vehicles. `cost` includes the sales taxes.
struct VehicleYear {
    QString costType;
    Currency cost;
    std::int16_t days = 0;
    std::int32_t totalKm = 0;
    std::int32_t personalKm = 0;
    Currency sbcReimb;
    Currency opCostReimb;
    Currency actualCost;
};

// The pieces of a benefit, kept apart for checking and for the printed computation.
struct BenefitParts {
    Currency grossStandbyCharge;
    Currency standbyCharge;      // after reimbursements
    Currency grossOperatingCost; // before reimbursements; 0 when the reimbursements cover it
    Currency operatingCost;      // after reimbursements; 0 when the reimbursements cover it
    Currency Benefit() const { return standbyCharge + operatingCost; }
};

// The pooled data of the employee's vehicles available in the year, how many were
// taken, and whether the first vehicle (which gives the pool its kind) is leased.
struct PooledVehicles {
    VehicleYear data;
    int count = 0;
    bool firstLeased = false;
};

// The cost type a standby charge is worked as: a salesperson's charge is by the month
// ("C") whatever the vehicle's own cost type, anyone else's by the vehicle's.
QString ChargedCostType(const QString &costType, bool salesperson);
// The standby charge is multiplied by the months available: for every charged cost
// type but the period payment ("P").
bool ChargedByTheMonth(const QString &costType, bool salesperson);

// The standby charge and operating cost benefit of one vehicle (or pool) for a year.
// A salesperson is charged on the company's average cost for the year, by the month,
// whatever the vehicle's cost and cost type.
BenefitParts BenefitOf(const VehicleYear &vehicle, bool currentYear, const BenefitTerms &terms);

// The vehicle under the cursor for the year; nullopt when its dates leave it no day in
// that year (whatever its stored day count says).
std::optional<VehicleYear> VehicleYearOf(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms);
// The vehicle under the cursor for the year as stored, whatever its dates say.
VehicleYear StoredVehicleYear(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms);

// Where a vehicle's fields of one year stand in a set of Vehicle's fields (or of rows
// that hold them), found once for the set; -1 for a field the set lacks.
struct VehicleYearFields {
    VehicleYearFields(const Recordset &vehicles, bool currentYear);
    bool currentYear;
    int costType, cost, gst, pst;
    int days, totalKm, personalKm, sbcReimb, opCostReimb, actualCost;
};
// The same, read by position.
VehicleYear StoredVehicleYear(const Recordset &vehicles, const VehicleYearFields &fields, const BenefitTerms &terms);

// A monthly lease payment turned into the payment for the days available:
// 12 x days / 365 months (single precision) x the payment, rounded to whole dollars.
Currency LeasePaymentForDays(Currency monthlyPayment, std::int16_t days);
// sum / count rounded to whole dollars, halves to even.
Currency AverageToDollars(Currency sum, int count);
// Adds a vehicle's days (the pool keeps at most 365), kilometres and reimbursements
// to a pool of vehicles. Overflow of the kilometres is failure 6.
void AddUsage(VehicleYear &pool, const VehicleYear &vehicle);

// Pools every vehicle of the set whose dates leave it a day in the year, by the same
// combination as the reports' row "COMBINED VEHICLES" (CombineVehicles): days added up
// to at most 365, kilometres and reimbursements added, and the cost read as the kind of
// the first vehicle added (the lowest vehicle number) reads it: the day-weighted cost
// of owned vehicles, the average monthly payment, or the total of period payments. A
// salesperson's pool costs the average cost. The set is left on its first record.
PooledVehicles PoolVehicles(Recordset &vehicles, bool currentYear, const BenefitTerms &terms);

// The taxable benefit of the vehicle under the cursor for the current year (flag true)
// or the planning year. Failures: "Employee.CalcTB", 0.
Currency CalcTB(const Recordset &vehicles, bool currentYear, const BenefitTerms &terms);

// The pooled benefit of all the vehicles of the set; the set is left on its first
// record. Failures: "Employee.CalcTBCombined", 0.
Currency CalcTBCombined(Recordset &vehicles, bool currentYear, const BenefitTerms &terms);

// True when the set holds two vehicles or more and all are leased or all are owned.
// The set does not move. Failures: "Employee.IsCombined", false.
bool IsCombined(const Recordset &vehicles);
