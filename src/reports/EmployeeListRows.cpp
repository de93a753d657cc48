/*
 * Turns the report query's rows into lines of the employee and vehicle list. EachEmployeeListRow
 * walks the record set from first to last and reads each row's employee, description, salesperson
 * flag and stored figures for the year. It marks the first row of each run of one employee number
 * and hands each line to a callback. EmployeeListRows collects the same lines into a list. Field
 * positions are looked up once, before the loop.
 */
#include "EmployeeListRows.h"

#include "EmployeeBenefit.h"
#include "EmployeeRuns.h"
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
    EachEmployeeListRow(rows, bCurr, company, [&list](const EmployeeListRow &row) { list.append(row); });
    return list;
}

void EachEmployeeListRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                         const std::function<void(const EmployeeListRow &)> &each)
{
    // An empty set returns at once: the cursor is not moved and `each` is never called.
    if (rows.RecordCount() == 0)
        return;
    const QString year = Year(bCurr);
    // A salesperson's vehicles all carry the company's average cost; the planning year
    // falls back on the current year's when none is set for it.
    BenefitTerms terms;
    terms.aveCostCurr = company.aveCostCurr;
    terms.aveCostPlan = company.aveCostPlan;
    // The start value makes the first row count as a new employee. For example, numbers 5, 5, 7
    // give newEmployee true, false, true.
    int lastEmployee = -9999;
    const ReportEmployeeFields employee(rows);
    const int description = rows.PositionOf(QStringLiteral("Description"));
    const int salesperson = rows.PositionOf(QStringLiteral("Salesperson"));
    const VehicleYearFields vehicle(rows, bCurr);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        EmployeeListRow row;
        SetEmployee(row, ReadReportEmployee(rows, employee));
        row.newEmployee = row.employeeNumber != lastEmployee;
        lastEmployee = row.employeeNumber;
        row.description = CStrX(rows.field(description));
        // The salesperson flag is set for each row before StoredVehicleYear reads `terms`, so one
        // row's flag never carries over to the next.
        terms.salesperson = CIntX(rows.field(salesperson)) != 0;
        const VehicleYear figures = StoredVehicleYear(rows, vehicle, terms);
        row.cost = figures.cost;
        row.daysAvailable = figures.days;
        row.totalKm = figures.totalKm;
        row.personalKm = figures.personalKm;
        row.sbcReimb = figures.sbcReimb;
        row.opCostReimb = figures.opCostReimb;
        row.actualCost = figures.actualCost;
        // `row` is a fresh local on each pass, and `each` sees it only during the call.
        // EmployeeListRows copies it into its list.
        each(row);
    }
}
