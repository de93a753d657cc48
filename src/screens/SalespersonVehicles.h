#pragma once

#include "Currency.h"

class Recordset;

// What becomes of an employee's vehicles when the employee becomes a salesperson:
// every vehicle available in the current or the planning year is charged at the
// company's average cost. Vehicles available in neither year keep their data.

// True when the vehicle under the cursor has a day in 2001 or 2002 by its dates.
bool AvailableInEitherYear(const Recordset &vehicles);
// True when some vehicle of the set does. The set does not move.
bool AnyVehicleInEitherYear(const Recordset &vehicles);
// Turns each such vehicle into "Vehicle at average cost" at `averageCost`, without
// serial number, lease or taxes. Returns how many were written. The set does not move.
int ConvertToAverageCost(const Recordset &vehicles, Currency averageCost);
