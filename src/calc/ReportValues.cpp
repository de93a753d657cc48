// The figures of one report row, from the same formulas as the employee screen's.
#include "ReportValues.h"

#include "DbState.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "OperatingCost.h"
#include "Recordset.h"
#include "StandbyCharge.h"

namespace {

// A field counts as set only when CB2Chk reads it as checked.
bool Flag(const Recordset &row, int field)
{
    return CB2Chk(row.field(field)) == Qt::Checked;
}

// Fills one row's figures in order: the standby charge parts, then the operating cost, then the
// per-km-only variant that shows what the optional method saved. TBTotal and PerKmTBTotal read
// fields set earlier, so the order matters.
void Fill(TBVars &vars, const Recordset &row, const ReportRowFields &fields, bool bCurr, const ReportCompany &company)
{
    BenefitTerms terms;
    terms.salesperson = Flag(row, fields.salesperson);
    terms.useOptionalCalc = Flag(row, fields.useOptionalCalc);
    terms.aveCostCurr = company.aveCostCurr;
    terms.aveCostPlan = company.aveCostPlan;

    // terms carries the salesperson flag and the company averages into the stored-year read and
    // into BenefitOf.
    const VehicleYear vehicle = StoredVehicleYear(row, fields.vehicle, terms);
    vars.SBCRateUsed = SBCRate(vehicle.costType, terms.salesperson);
    const std::int16_t days = vehicle.days;
    const std::int32_t totalKm = vehicle.totalKm;
    const std::int32_t personalKm = vehicle.personalKm;
    vars.RednFactor = float(SBCRednRate(days, totalKm, personalKm).toDouble());
    vars.RednDividend = SBCRednDividend(days, totalKm, personalKm);
    vars.RednDivisor = SBCRednDivisor(days, totalKm, personalKm);
    vars.SBCMonthsUsed = SBCMonths(days);

    const BenefitParts parts = BenefitOf(vehicle, bCurr, terms);
    vars.SBCGross = parts.grossStandbyCharge;
    vars.SBCNet = parts.standbyCharge;
    // When reimbursements cover the personal share, the operating cost fields and optional stay 0,
    // so OptionalCalcUsed ends false.
    vars.OpCostIsZero = OpCostZero(totalKm, personalKm, vehicle.opCostReimb, vehicle.actualCost);
    Currency optional;
    if (!vars.OpCostIsZero) {
        vars.OpCostGross = parts.grossOperatingCost;
        vars.OpCostNet = parts.operatingCost;
        // OpCostCalc1Optional returns 10,000,000,000 when the optional method is unavailable, so
        // the comparison below comes out false against any smaller per-km amount.
        optional = OpCostCalc1Optional(terms.salesperson, totalKm, personalKm, terms.useOptionalCalc,
                                       parts.grossStandbyCharge);
    }
    // When OpCostNet is left at 0, the total is the standby charge alone.
    vars.TBTotal = vars.SBCNet + vars.OpCostNet;
    if (!vars.OpCostIsZero) {
        // The per-km amount alone: the same calculation without the optional method.
        vars.PerKmOpCost = OpCostCalc1(terms.salesperson, totalKm, personalKm, false, Currency(), bCurr);
        vars.PerKmOpCostNet = OpCostCalc2(vars.PerKmOpCost, vehicle.opCostReimb);
    }
    vars.PerKmTBTotal = vars.SBCNet + vars.PerKmOpCostNet;
    // The test is strictly less, so a tie counts as the per-km method. For example, an optional
    // 1500 against a per-km 1920 sets it, while the unavailable 10,000,000,000 does not.
    vars.OptionalCalcUsed = !vars.OpCostIsZero && optional < vars.PerKmOpCost;
}

} // namespace

ReportCompany ReportCompanyOf(const Recordset &companies)
{
    ReportCompany company;
    company.companyNumber = CLngX(companies.field(QStringLiteral("CompanyNumber")));
    company.name1 = companies.field(QStringLiteral("Name1"));
    company.name2 = companies.field(QStringLiteral("Name2"));
    company.aveCostCurr = CCurX(companies.field(QStringLiteral("AveCostCurr")));
    company.aveCostPlan = CCurX(companies.field(QStringLiteral("AveCostPlan")));
    return company;
}

ReportRowFields::ReportRowFields(const Recordset &rows, bool bCurr)
    : salesperson(rows.PositionOf(QStringLiteral("Salesperson"))),
      useOptionalCalc(rows.PositionOf(QStringLiteral("UseOptionalCalc"))), vehicle(rows, bCurr)
{
}

ReportCompany CurrentReportCompany()
{
    ReportCompany company;
    // Without a current company row, the company fields keep their defaults, with number 0.
    if (HasCurrentRecord(CompanySet))
        company = ReportCompanyOf(*CompanySet);
    company.currentEmployeeNumber = CurrentNumberOr9999(EmployeeSet, QStringLiteral("EmployeeNumber"));
    return company;
}

TBVars CalcTBVars(const Recordset &rows, bool bFed, bool bCurr, const ReportCompany &company)
{
    Q_UNUSED(bFed);
    TBVars vars;
    // This overload looks up the field positions on each call; the other takes positions found
    // once for the set.
    GuardedVoid(QStringLiteral("PrintReports.CalcTBVars"),
                [&] { Fill(vars, rows, ReportRowFields(rows, bCurr), bCurr, company); });
    return vars;
}

TBVars CalcTBVars(const Recordset &rows, const ReportRowFields &fields, bool bFed, bool bCurr,
                  const ReportCompany &company)
{
    // Federal and Quebec benefits follow the same formulas.
    Q_UNUSED(bFed);
    TBVars vars;
    GuardedVoid(QStringLiteral("PrintReports.CalcTBVars"), [&] { Fill(vars, rows, fields, bCurr, company); });
    return vars;
}
