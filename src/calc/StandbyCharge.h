#pragma once

#include "Currency.h"

#include <QString>
#include <cstdint>

// The standby charge: the benefit of having an automobile available. Cost types
// (compared without regard to case): "C" owned, "M" leased with a monthly payment,
// "P" leased with one payment for the whole period.
// Each function reports a failure (an overflow) through ErrorMsg under "TlvW." + its
// name and then gives 0.

// Months of availability: days / 30, to two decimals up to 30 days, to whole months
// beyond, an exact half taken down (45 days give 1, 75 give 2, 105 give 3).
float SBCMonths(std::int16_t days);

// 0.015 for a salesperson, else 0.02 for an owned vehicle, else two thirds as 0.6667.
Currency SBCRate(const QString &costType, bool salesperson);

// The reduction factor for low personal use: P / (1000 x months), to four decimals,
// when the vehicle was available (months > 0), driven (T > 0), driven less than 1000
// personal km a month and at least 90 % for business (both tested in single precision).
// Otherwise 1, except 0 for a vehicle available for some time but never driven.
Currency SBCRednRate(std::int16_t days, std::int32_t totalKm, std::int32_t personalKm);
// The parts of that fraction for the printed computation: 1000 x months always, and
// the personal km only when the reduction applies (else 0).
Currency SBCRednDivisor(std::int16_t days, std::int32_t totalKm, std::int32_t personalKm);
Currency SBCRednDividend(std::int16_t days, std::int32_t totalKm, std::int32_t personalKm);

// The standby charge before reimbursements: cost x rate (to four decimals) x factor x
// months (x 1 for a period payment), rounded to whole dollars, halves to even. A rate
// that rounds to 0.67 is taken as exactly two thirds in single precision.
Currency SBCCalc1(Currency cost, float rate, float factor, float months, const QString &costType);

// The standby charge after reimbursements: (gross - reimbursements) rounded to whole
// dollars, halves to even, and never below 0.
Currency SBCCalc2(Currency grossCharge, Currency reimbursements);
