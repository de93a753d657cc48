/*
 * Derives the standby charge from days, km and cost: Months feeds both the low-use reduction and
 * the gross charge, from which SBCCalc2 takes reimbursements; each public function runs its work
 * inside Guarded under its own name.
 */
#include "StandbyCharge.h"

#include "ErrorHandling.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float TwoThirds = 2.0f / 3.0f;
constexpr float KmPerMonth = 1000.0f;
constexpr float BusinessShare = 0.9f;

float Months(std::int16_t days)
{
    // Up to 30 days, hundredths of a month (days x 10 / 3 never ends in a half);
    // nearbyint rounds to the nearest under the default rounding mode.
    if (days <= 30)
        return float(std::nearbyint(days / 30.0 * 100.0) / 100.0);
    // Beyond, whole 30-day periods, a part of more than half counting as one: an exact
    // half (45, 75, 105 ... days) is taken to the lower whole number, as the law counts it.
    return float((days + 14) / 30);
}

bool ReductionApplies(float months, std::int32_t totalKm, std::int32_t personalKm)
{
    // No availability or no recorded driving (a zero or negative total) means no reduction, which
    // also keeps both divisions below from dividing by zero.
    if (months <= 0.0f || totalKm <= 0)
        return false;
    const float personalPerMonth = float(personalKm) / months;
    // The difference is taken in 64 bits, where no pair of 32-bit figures can overflow.
    const float businessShare = float(std::int64_t(totalKm) - personalKm) / float(totalKm);
    return personalPerMonth < KmPerMonth && businessShare >= BusinessShare;
}

Currency ReductionRate(std::int16_t days, std::int32_t totalKm, std::int32_t personalKm)
{
    const float months = Months(days);
    // For 365 days Months gives 12; with 100,000 km in all and 6,000 personal, 500 a month and 94
    // % business qualify, and the rate is 6,000 / 12,000 = 0.5.
    if (ReductionApplies(months, totalKm, personalKm))
        return Currency::fromDouble(double(personalKm) / double(months * KmPerMonth));
    // Not reduced: 1 when there were no days or any total other than 0 was recorded, a negative
    // one included; only a vehicle available with a total of exactly 0 reaches 0.
    if (months == 0.0f || totalKm != 0)
        return Currency::fromInt(1);
    return Currency();
}

Currency GrossCharge(Currency cost, float rate, float factor, float months, const QString &costType)
{
    // Compared at two decimals, so 0.6667 from SBCRate, like any rate within half a hundredth of
    // 0.67, becomes the float two thirds.
    if (std::nearbyint(double(rate) * 100.0) == 67.0)
        rate = TwoThirds;
    // The cost times rate is fixed to four decimals before the factor and months apply: 30,000 x
    // 0.02 gives 600, and with factor 1 and 12 months the charge is 7,200.
    const Currency base = Currency::fromDouble(cost.toDouble() * double(rate));
    double product = base.toDouble() * double(factor);
    if (costType.compare(QStringLiteral("P"), Qt::CaseInsensitive) != 0)
        product *= double(months);
    return Currency::fromDouble(product).roundedToDollars();
}

} // namespace

float SBCMonths(std::int16_t days)
{
    return Guarded(QStringLiteral("TlvW.SBCMonths"), 0.0f, [&] { return Months(days); });
}

Currency SBCRate(const QString &costType, bool salesperson)
{
    return Guarded(QStringLiteral("TlvW.SBCRate"), Currency(), [&] {
        if (salesperson)
            return Currency::fromRaw(150);
        if (costType.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0)
            return Currency::fromRaw(200);
        return Currency::fromRaw(6667);
    });
}

Currency SBCRednRate(std::int16_t days, std::int32_t totalKm, std::int32_t personalKm)
{
    return Guarded(QStringLiteral("TlvW.SBCRednRate"), Currency(),
                   [&] { return ReductionRate(days, totalKm, personalKm); });
}

Currency SBCRednDivisor(std::int16_t days, std::int32_t, std::int32_t)
{
    return Guarded(QStringLiteral("TlvW.SBCRednDivisor"), Currency(),
                   [&] { return Currency::fromDouble(double(Months(days) * KmPerMonth)); });
}

Currency SBCRednDividend(std::int16_t days, std::int32_t totalKm, std::int32_t personalKm)
{
    return Guarded(QStringLiteral("TlvW.SBCRednDividend"), Currency(), [&] {
        return ReductionApplies(Months(days), totalKm, personalKm) ? Currency::fromInt(personalKm) : Currency();
    });
}

Currency SBCCalc1(Currency cost, float rate, float factor, float months, const QString &costType)
{
    return Guarded(QStringLiteral("TlvW.SBCCalc1"), Currency(),
                   [&] { return GrossCharge(cost, rate, factor, months, costType); });
}

Currency SBCCalc2(Currency grossCharge, Currency reimbursements)
{
    return Guarded(QStringLiteral("TlvW.SBCCalc2"), Currency(),
                   [&] { return std::max((grossCharge - reimbursements).roundedToDollars(), Currency()); });
}
