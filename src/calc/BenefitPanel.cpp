/*
 * Works out the figures of the employee screen's benefit panels from a vehicle set and the benefit
 * terms. ComputeSingleVehicle reads the vehicle under the cursor through CalcTB for both years.
 * ComputePerPay totals every vehicle, pooled with CalcTBCombined or summed with CalcTB, then
 * spreads what remains over the pay periods not yet elapsed with PerPeriod.
 */
#include "BenefitPanel.h"

#include "Recordset.h"

#include <memory>

SingleVehicleFigures ComputeSingleVehicle(const Recordset &vehicles, const BenefitTerms &terms, bool quebec,
                                          bool combinedAsked)
{
    SingleVehicleFigures figures;
    figures.vehicles = vehicles.RecordCount();
    figures.quebec = quebec;
    figures.combinable = IsCombined(vehicles);
    // Combined figures need both the request and IsCombined's consent, so a request on a set
    // mixing leased and owned vehicles is dropped.
    figures.combined = combinedAsked && figures.combinable;
    // With no vehicle, current and planning stay 0 and only the counts and flags are filled.
    if (figures.vehicles == 0)
        return figures;
    figures.current = CalcTB(vehicles, true, terms);
    figures.planning = CalcTB(vehicles, false, terms);
    return figures;
}

std::optional<double> PerPeriod(Currency total, Currency included, int payPeriods, int toDate)
{
    // Example: total 1200, included 300, 26 periods with 20 to date leaves 6, giving 900 / 6 =
    // 150; 26 or more to date gives nullopt rather than a division by zero or by a negative count.
    const int remaining = payPeriods - toDate;
    if (remaining <= 0)
        return std::nullopt;
    return (total - included).toDouble() / double(remaining);
}

PerPayFigures ComputePerPay(const Recordset &vehicles, const BenefitTerms &terms, bool quebec, bool combinedAsked,
                            const PayPeriodEntries &entries)
{
    PerPayFigures figures;
    figures.vehicles = vehicles.RecordCount();
    figures.quebec = quebec;
    if (figures.vehicles == 0)
        return figures;
    // A cursor of its own walks the vehicles, so the selected vehicle stays selected.
    const std::unique_ptr<Recordset> cursor = vehicles.Clone();
    figures.combined = combinedAsked && IsCombined(*cursor);
    if (figures.combined) {
        figures.totalCur = CalcTBCombined(*cursor, true, terms);
        figures.totalPlan = CalcTBCombined(*cursor, false, terms);
    } else {
        for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext()) {
            figures.totalCur += CalcTB(*cursor, true, terms);
            figures.totalPlan += CalcTB(*cursor, false, terms);
        }
    }
    // The Quebec amounts use the same totals and elapsed periods, with only their own included
    // amounts.
    figures.perPdCur = PerPeriod(figures.totalCur, entries.includedCur, entries.payPeriods, entries.toDateCur);
    figures.perPdQCur = PerPeriod(figures.totalCur, entries.includedQCur, entries.payPeriods, entries.toDateCur);
    figures.perPdPlan = PerPeriod(figures.totalPlan, entries.includedPlan, entries.payPeriods, entries.toDatePlan);
    figures.perPdQPlan = PerPeriod(figures.totalPlan, entries.includedQPlan, entries.payPeriods, entries.toDatePlan);
    return figures;
}
