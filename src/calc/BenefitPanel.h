#pragma once

#include "Currency.h"
#include "EmployeeBenefit.h"

#include <QtGlobal>
#include <cstdint>
#include <optional>

class Recordset;

// Everything the employee screen's "Taxable Benefit" and "Taxable Benefit Per Pay
// Period" panels show, computed without the screen so that the screen only writes it
// into its labels.

// The pay-period entries as the screen holds them (typed, not yet saved).
struct PayPeriodEntries {
    std::int16_t payPeriods = 0;
    std::int16_t toDateCur = 0;
    std::int16_t toDatePlan = 0;
    Currency includedCur;
    Currency includedQCur;
    Currency includedPlan;
    Currency includedQPlan;
};

// The selected vehicle's figures and which parts of the panel show.
struct SingleVehicleFigures {
    qsizetype vehicles = 0;
    bool quebec = false;
    // The vehicles can be pooled: "Show combined vehicles" is enabled (else cleared).
    bool combinable = false;
    // Combined figures are shown: asked for and possible.
    bool combined = false;
    Currency current;
    Currency planning;

    bool ShowSingle() const { return vehicles > 0; }
    bool ShowSingleQuebec() const { return vehicles > 0 && quebec; }
    bool ShowCombined() const { return combined; }
    bool ShowCombinedQuebec() const { return combined && quebec; }
};

// The yearly totals of all vehicles and the amount still to include per remaining pay
// period (nullopt when no period remains: the panel shows "0").
struct PerPayFigures {
    qsizetype vehicles = 0;
    bool quebec = false;
    bool combined = false;
    Currency totalCur;
    Currency totalPlan;
    std::optional<double> perPdCur;
    std::optional<double> perPdQCur;
    std::optional<double> perPdPlan;
    std::optional<double> perPdQPlan;

    bool ShowTotals() const { return vehicles > 0; }
    bool ShowQuebec() const { return vehicles > 0 && quebec; }
};

// The figures of the vehicle under the cursor. The cursor does not move.
SingleVehicleFigures ComputeSingleVehicle(const Recordset &vehicles, const BenefitTerms &terms, bool quebec,
                                          bool combinedAsked);

// The combined or summed totals and the amounts per remaining pay period, worked on a
// second cursor so that the selected vehicle stays selected.
PerPayFigures ComputePerPay(const Recordset &vehicles, const BenefitTerms &terms, bool quebec, bool combinedAsked,
                            const PayPeriodEntries &entries);

// (total - included) / remaining periods in double precision, or nullopt when no period
// remains.
std::optional<double> PerPeriod(Currency total, Currency included, int payPeriods, int toDate);
