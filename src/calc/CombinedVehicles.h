#pragma once

#include "Currency.h"
#include "EmployeeBenefit.h"
#include "Value.h"

#include <QDate>
#include <QList>
#include <QString>

class Recordset;

// An employee's vehicles of one year taken together as one vehicle: the one
// combination behind the Employee screen's combined figure and the reports' row
// "COMBINED VEHICLES", so that both always show the same benefit.

// One of an employee's vehicles as the combination reads it.
struct ReportVehicle {
    int vehicleNumber = 0;
    Value dateAvailable;
    Value dateReturned;
    bool leased = false;
    QString costType;
    Currency cost; // without the taxes
    Currency gst;
    Currency pst;
    VehicleYear current; // the stored figures of each year
    VehicleYear planning;
};

// The vehicle on which the set stands.
ReportVehicle ReadReportVehicle(const Recordset &set);

// Where a vehicle's fields stand in a set of Vehicle's fields (or of rows that hold
// them), found once for the set.
struct ReportVehicleFields {
    explicit ReportVehicleFields(const Recordset &set);
    int vehicleNumber, dateAvailable, dateReturned, leased;
    VehicleYearFields current, planning;
};
// The same, read by position.
ReportVehicle ReadReportVehicle(const Recordset &set, const ReportVehicleFields &fields);

// The vehicles whose dates leave them a day in the year (current year or planning
// year), in their order; their stored day counts play no part here.
QList<ReportVehicle> VehiclesInYear(const QList<ReportVehicle> &vehicles, bool currentYear);

// The combined vehicle. Its cost, GST and PST are read as the first vehicle's kind
// reads a cost: an owned vehicle's is the day-weighted average (each vehicle's cost
// counts for its own days, over the combined days), a monthly lease's the average
// monthly payment (each payment for its days, over the combined months), any other
// lease's the total of the period payments.
struct CombinedVehicles {
    QDate earliest;      // the earliest DateAvailable (NoDate when nothing was taken)
    QDate latest;        // the latest DateReturned; NoDate once one is still available
    VehicleYear usage;   // days (at most 365), kilometres, reimbursements and actual costs summed
    bool leased = false; // the first vehicle's
    QString costType;    // the first vehicle's
    Currency cost;
    Currency gst;
    Currency pst;
    int count = 0; // vehicles taken

    // The combined vehicle as the benefit formulas take it: the usage, the cost with
    // its taxes and the first vehicle's cost type.
    VehicleYear Figures() const;
};

// Combines `taken` (the vehicles of the year, with that year's figures) under the
// kind of `first`, the employee's first vehicle in vehicle-number order whether or
// not it is in the year. A salesperson's vehicles each count at `averageCost`,
// without taxes. Overflow of the kilometres or of a cost is failure 6.
CombinedVehicles CombineVehicles(const QList<ReportVehicle> &taken, const ReportVehicle &first, bool currentYear,
                                 bool salesperson, Currency averageCost);
