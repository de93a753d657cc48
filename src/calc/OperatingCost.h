#pragma once

#include "Currency.h"

#include <cstdint>

// The operating cost benefit: the benefit of having the automobile's running costs
// paid, charged per personal km, or optionally at half the standby charge.
// Each function reports a failure (an overflow) through ErrorMsg under "TlvW." + its
// name and then gives 0 (false for OpCostZero).

// The per-km rate in force (PerKmRates.h): salesperson or standard, current (2001) or
// planning (2002) year, to four decimals (0.16 gives 0.1600).
Currency OpCostRate(bool salesperson, bool currentYear);

// The benefit before reimbursements: OpCostRate x personal km, rounded to whole dollars;
// when the optional calculation is asked for and personal use is below half (in single
// precision), the smaller of that and half the standby charge rounded to whole dollars.
Currency OpCostCalc1(bool salesperson, std::int32_t totalKm, std::int32_t personalKm, bool useOptional,
                     Currency grossStandbyCharge, bool currentYear);

// Half the standby charge rounded to whole dollars when the optional calculation is
// available (asked for, T > 0, personal use below half), else 10,000,000,000, a value
// no per-km amount reaches, so callers can tell which method gave the benefit.
// The salesperson argument plays no part.
Currency OpCostCalc1Optional(bool salesperson, std::int32_t totalKm, std::int32_t personalKm, bool useOptional,
                             Currency grossStandbyCharge);

// The benefit after reimbursements: the gross benefit rounded to whole dollars, minus
// the reimbursements (which may leave cents), never below 0.
Currency OpCostCalc2(Currency grossBenefit, Currency reimbursements);

// True when the employee's reimbursements cover the personal share of the actual
// operating cost: T > 0, both amounts above 0, and P / T x actual cost <= reimbursements.
// The operating cost benefit is then 0.
bool OpCostZero(std::int32_t totalKm, std::int32_t personalKm, Currency reimbursements, Currency actualCost);
