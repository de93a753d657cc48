#pragma once

#include "Value.h"

#include <QString>

// The lines of the Employee screen's vehicle list, meant for a fixed-pitch font so
// that the columns line up: the description cut or padded to 35 characters and a
// blank, the date available (medium date style) padded to 11, then the date returned
// (empty while the vehicle is still available).
QString VehicleListLine(const Value &description, const Value &dateAvailable, const Value &dateReturned);
// "Vehicles" padded to 36, "Available" padded to 11, then "Returned".
QString VehicleListHeading();
