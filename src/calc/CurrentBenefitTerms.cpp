/*
 * Gathers the benefit terms and the Quebec test from the current records of EmployeeSet and
 * CompanySet; each set is read only when HasCurrentRecord reports a record, so a missing one
 * leaves its fields at their defaults.
 */
#include "CurrentBenefitTerms.h"

#include "DbState.h"
#include "Functions.h"
#include "Provinces.h"

namespace {

// Only a field that CB2Chk reads as checked is true.
bool Flag(const Recordset &set, const QString &field)
{
    return CB2Chk(set.field(field)) == Qt::Checked;
}

} // namespace

BenefitTerms CurrentBenefitTerms()
{
    BenefitTerms terms;
    if (HasCurrentRecord(EmployeeSet)) {
        terms.salesperson = Flag(*EmployeeSet, QStringLiteral("Salesperson"));
        terms.useOptionalCalc = Flag(*EmployeeSet, QStringLiteral("UseOptionalCalc"));
    }
    if (HasCurrentRecord(CompanySet)) {
        terms.aveCostCurr = CCurX(CompanySet->field(QStringLiteral("AveCostCurr")));
        terms.aveCostPlan = CCurX(CompanySet->field(QStringLiteral("AveCostPlan")));
    }
    return terms;
}

bool CurrentEmployeeInQuebec()
{
    return HasCurrentRecord(EmployeeSet) && IsQuebecProv(CStrX(EmployeeSet->field(QStringLiteral("Prov"))));
}
