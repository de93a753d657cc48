#pragma once

#include <QString>
#include <cstdint>

class Recordset;

// One year's figures as the Vehicle screen's boxes hold them: text boxes 7 to 12 for
// the current year, 13 to 18 for the planning year.
struct VehicleYearEntries {
    QString daysAvailable; // 7, 13
    QString totalKm;       // 8, 14
    QString personalKm;    // 9, 15
    QString sbcReimb;      // 10, 16
    QString opCostReimb;   // 11, 17
    QString actualCost;    // 12, 18
};

// What the Vehicle screen saves, as typed: the texts of its 19 text boxes (VehicleBox
// numbering), the lease box and the "Monthly payment" option. The checks of these
// entries before a save are in VehicleRules.h.
struct VehicleEntries {
    QString description;   // text box 0
    QString serialNumber;  // 1
    QString dateAvailable; // 2
    QString dateReturned;  // 3
    bool leased = false;
    // "Monthly payment" chosen; it counts only for a leased vehicle (VehicleCostType).
    bool monthlyPayment = false;
    QString cost; // 4
    QString pst;  // 5
    QString gst;  // 6
    VehicleYearEntries cur;
    VehicleYearEntries plan;
};

// Writes the entries into the current record of `vehicles` (Edit, assign, Update) and
// makes the written record current, then makes it the remembered vehicle of the current
// record of `employees`; gives the vehicle's number. Dates are read with CDateX (a blank
// or unreadable date is stored as NoDate), days with CIntX, kilometres with CLngX and
// amounts with CCurX, so text that is not a number is stored as 0. A failed write leaves
// the record it was writing as stored and its set with no edit pending; the failure goes
// on to the caller. The two writes belong together: the caller holds them in one
// transaction, so that a failure of the second undoes the first.
std::int32_t WriteVehicle(Recordset &vehicles, Recordset &employees, const VehicleEntries &entries);
