#include "EmployeeListRows.h"

#include "NumberFunctions.h"
#include "Recordset.h"
#include "ReportValues.h"
#include "TextFunctions.h"

namespace {

QString Year(bool bCurr)
{
    return bCurr ? QStringLiteral("Cur") : QStringLiteral("Plan");
}

} // namespace

QList<EmployeeListRow> EmployeeListRows(Recordset &rows, bool bCurr, const ReportCompany &company)
{
    QList<EmployeeListRow> list;
    if (rows.RecordCount() == 0)
        return list;
    const QString year = Year(bCurr);
    // A salesperson's vehicles all carry the company's average cost; the planning year
    // falls back on the current year's when none is set for it.
    const Currency averageCost = bCurr || company.aveCostPlan <= Currency() ? company.aveCostCurr : company.aveCostPlan;
    int lastEmployee = -9999;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        EmployeeListRow row;
        row.employeeNumber = CLngX(rows.field(QStringLiteral("Employee.EmployeeNumber")));
        row.newEmployee = row.employeeNumber != lastEmployee;
        lastEmployee = row.employeeNumber;
        row.name = CStrX(rows.field(QStringLiteral("Name")));
        row.prov = CStrX(rows.field(QStringLiteral("Prov")));
        row.department = CStrX(rows.field(QStringLiteral("Department")));
        row.fileNumber = CStrX(rows.field(QStringLiteral("FileNumber")));
        row.description = CStrX(rows.field(QStringLiteral("Description")));
        if (CIntX(rows.field(QStringLiteral("Salesperson"))) != 0)
            row.cost = averageCost;
        else
            row.cost = CCurX(rows.field(QStringLiteral("Cost"))) + CCurX(rows.field(QStringLiteral("GST"))) +
                       CCurX(rows.field(QStringLiteral("PST")));
        row.daysAvailable = CIntX(rows.field(QStringLiteral("DaysAvailable") + year));
        row.totalKm = CLngX(rows.field(QStringLiteral("TotalKm") + year));
        row.personalKm = CLngX(rows.field(QStringLiteral("PersonalKm") + year));
        row.sbcReimb = CCurX(rows.field(QStringLiteral("SBCReimb") + year));
        row.opCostReimb = CCurX(rows.field(QStringLiteral("OpCostReimb") + year));
        row.actualCost = CCurX(rows.field(QStringLiteral("ActualCost") + year));
        list.append(row);
    }
    return list;
}
