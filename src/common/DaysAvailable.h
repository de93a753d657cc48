#pragma once

#include "Value.h"

#include <cstdint>

// Days a vehicle is available in the current year (2001) or the planning year (2002),
// both ends counted. Each argument may be a date, a text that reads as a date, NoDate,
// null or anything else; a date available that is no date or falls before the year
// counts from 1 January, a date returned that is no date or falls after the year counts
// to 31 December. A period outside the year, or one that ends before it starts, gives 0.
// Failures: "TlvW.DaysAvailCur" / "TlvW.DaysAvailNext", 0.
std::int16_t DaysAvailCur(const Value &dateAvailable, const Value &dateReturned);
std::int16_t DaysAvailNext(const Value &dateAvailable, const Value &dateReturned);
