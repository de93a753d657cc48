/*
 * Reads the figures of one vehicle row for one year once, so every page that prints them works
 * from the same values. PageCost and PeriodSuffix are used alone by the data entry form. They also
 * feed ReadDetailFigures, which adds the report values from CalcTBVars and the year's entered
 * fields. Year fields are chosen by a Cur or Plan suffix, and the recordset is only read through
 * field(), never moved.
 */
#include "DetailFigures.h"

#include <QCoreApplication>

#include "EmployeeBenefit.h"
#include "NumberFunctions.h"
#include "OperatingCost.h"
#include "Recordset.h"
#include "TextFunctions.h"

namespace {

bool IsFlag(const Recordset &rows, const QString &field)
{
    return CB2Chk(rows.field(field)) == Qt::Checked;
}

// The year's field: "TotalKmCur" or "TotalKmPlan".
Value YearField(const Recordset &rows, const QString &stem, bool bCurr)
{
    // For example, stem "SBCReimb" with bCurr false reads "SBCReimbPlan".
    return rows.field(stem + (bCurr ? QStringLiteral("Cur") : QStringLiteral("Plan")));
}

} // namespace

Currency PageCost(const Recordset &rows, bool bCurr, const ReportCompany &company)
{
    if (!IsFlag(rows, QStringLiteral("Salesperson")))
        return CCurX(rows.field(QStringLiteral("Cost")));
    // Only the two averages are set; AverageCost picks the one for bCurr.
    BenefitTerms terms;
    terms.aveCostCurr = company.aveCostCurr;
    terms.aveCostPlan = company.aveCostPlan;
    return terms.AverageCost(bCurr);
}

QString PeriodSuffix(const Recordset &rows)
{
    if (!IsFlag(rows, QStringLiteral("Leased")))
        return QString();
    // Compared without case, so "m" also counts as monthly. The texts are only marked for
    // translation here; the caller translates them when printing.
    return CStrX(rows.field(QStringLiteral("CostType"))).compare(QLatin1String("M"), Qt::CaseInsensitive) == 0
               ? QString::fromUtf8(QT_TRANSLATE_NOOP("Reports", "/ Month"))
               : QString::fromUtf8(QT_TRANSLATE_NOOP("Reports", "/ Period"));
}

DetailFigures ReadDetailFigures(const Recordset &rows, bool bFed, bool bCurr, const ReportCompany &company)
{
    DetailFigures figures;
    figures.v = CalcTBVars(rows, bFed, bCurr, company);
    figures.leased = IsFlag(rows, QStringLiteral("Leased"));
    figures.periodSuffix = PeriodSuffix(rows);
    figures.cost = PageCost(rows, bCurr, company);
    figures.gst = CCurX(rows.field(QStringLiteral("GST")));
    figures.pst = CCurX(rows.field(QStringLiteral("PST")));
    const bool salesperson = IsFlag(rows, QStringLiteral("Salesperson"));
    // The standby charge of a salesperson is worked from the average cost alone.
    figures.costWithTaxes = salesperson ? figures.cost : figures.cost + figures.gst + figures.pst;
    figures.byTheMonth = ChargedByTheMonth(CStrX(rows.field(QStringLiteral("CostType"))), salesperson);
    figures.opCostRate = OpCostRate(salesperson, bCurr);
    figures.daysAvailable = CIntX(YearField(rows, QStringLiteral("DaysAvailable"), bCurr));
    figures.totalKm = CLngX(YearField(rows, QStringLiteral("TotalKm"), bCurr));
    figures.personalKm = CLngX(YearField(rows, QStringLiteral("PersonalKm"), bCurr));
    figures.sbcReimb = CCurX(YearField(rows, QStringLiteral("SBCReimb"), bCurr));
    figures.opCostReimb = CCurX(YearField(rows, QStringLiteral("OpCostReimb"), bCurr));
    figures.actualCost = CCurX(YearField(rows, QStringLiteral("ActualCost"), bCurr));
    return figures;
}
