/*
 * Computes the operating cost benefit of an employer's automobile. It picks the per-km rate from
 * the four PerKmRates globals and takes rate times personal km as the gross benefit, or the lower
 * of that and half the standby charge when the optional method is available. It also gives the net
 * benefit after reimbursements and tests whether reimbursements cancel the benefit. Each public
 * function runs inside Guarded with a default result.
 */
#include "OperatingCost.h"

#include "ErrorHandling.h"
#include "PerKmRates.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float OptionalShare = 0.5f;
constexpr double OptionalFraction = 0.5;

Currency RateInForce(bool salesperson, bool currentYear)
{
    float rate;
    if (currentYear)
        rate = salesperson ? KmRateThisYearSman : KmRateThisYear;
    else
        rate = salesperson ? KmRateNextYearSman : KmRateNextYear;
    return Currency::fromDouble(double(rate));
}

// Half the standby charge in whole dollars, when the optional calculation is available.
std::optional<Currency> OptionalAmount(std::int32_t totalKm, std::int32_t personalKm, bool useOptional,
                                       Currency grossStandbyCharge)
{
    // Personal share is tested in single precision against 0.5: 4999 of 10000 km gives 0.4999, so
    // the optional amount applies, while 5000 km does not. A total of 0 or less gives none and
    // keeps the division off zero.
    if (!useOptional || totalKm <= 0 || float(personalKm) / float(totalKm) >= OptionalShare)
        return std::nullopt;
    return Currency::fromDouble(OptionalFraction * grossStandbyCharge.toDouble()).roundedToDollars();
}

} // namespace

Currency OpCostRate(bool salesperson, bool currentYear)
{
    return Guarded(QStringLiteral("TlvW.OpCostRate"), Currency(), [&] { return RateInForce(salesperson, currentYear); });
}

Currency OpCostCalc1(bool salesperson, std::int32_t totalKm, std::int32_t personalKm, bool useOptional,
                     Currency grossStandbyCharge, bool currentYear)
{
    return Guarded(QStringLiteral("TlvW.OpCostCalc1"), Currency(), [&] {
        // For example, 0.16 x 12000 km gives 1920, rounded to whole dollars before any comparison.
        const Currency perKm = (RateInForce(salesperson, currentYear) * personalKm).roundedToDollars();
        const std::optional<Currency> optional = OptionalAmount(totalKm, personalKm, useOptional, grossStandbyCharge);
        // The smaller amount wins; with no optional amount the per-km figure stands.
        return optional ? std::min(*optional, perKm) : perKm;
    });
}

Currency OpCostCalc1Optional(bool, std::int32_t totalKm, std::int32_t personalKm, bool useOptional,
                             Currency grossStandbyCharge)
{
    return Guarded(QStringLiteral("TlvW.OpCostCalc1Optional"), Currency(), [&] {
        return OptionalAmount(totalKm, personalKm, useOptional, grossStandbyCharge)
            .value_or(Currency::fromInt(10'000'000'000));
    });
}

Currency OpCostCalc2(Currency grossBenefit, Currency reimbursements)
{
    return Guarded(QStringLiteral("TlvW.OpCostCalc2"), Currency(),
                   [&] { return std::max(grossBenefit.roundedToDollars() - reimbursements, Currency()); });
}

bool OpCostZero(std::int32_t totalKm, std::int32_t personalKm, Currency reimbursements, Currency actualCost)
{
    return Guarded(QStringLiteral("TlvW.OpCostZero"), false, [&] {
        if (totalKm <= 0 || reimbursements <= Currency() || actualCost <= Currency())
            return false;
        // For example, 5000 of 20000 km with an actual cost of 4000 gives 1000, so reimbursements
        // of 1000 or more make the benefit zero.
        return double(personalKm) / double(totalKm) * actualCost.toDouble() <= reimbursements.toDouble();
    });
}
