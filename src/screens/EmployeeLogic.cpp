/*
 * Copies every member of EmployeeEntries into the employee field with the matching meaning, all
 * inside one EditRecord call, so the fourteen assignments form a single edit of the current
 * record.
 */
#include "EmployeeLogic.h"

#include "Functions.h"
#include "RecordEdit.h"

void WriteEmployee(Recordset &employees, const EmployeeEntries &entries)
{
    EditRecord(employees, [&] {
        employees.setField(QStringLiteral("FileNumber"), entries.fileNumber);
        employees.setField(QStringLiteral("Name"), entries.name);
        // Text members are stored as typed. Only the three pay-period counts and the four included
        // amounts are converted, and the three flags go in straight from the check boxes.
        employees.setField(QStringLiteral("PayPeriods"), CIntX(entries.payPeriods));
        employees.setField(QStringLiteral("Department"), entries.department);
        employees.setField(QStringLiteral("Prov"), entries.prov);
        employees.setField(QStringLiteral("Salesperson"), entries.salesperson);
        employees.setField(QStringLiteral("UseOptionalCalc"), entries.useOptionalCalc);
        employees.setField(QStringLiteral("MultipleVehicle"), entries.multipleVehicle);
        employees.setField(QStringLiteral("PayPeriodsToDateCur"), CIntX(entries.payPeriodsToDateCur));
        employees.setField(QStringLiteral("PayPeriodsToDatePlan"), CIntX(entries.payPeriodsToDatePlan));
        employees.setField(QStringLiteral("TBIncludedCur"), CCurX(entries.tbIncludedCur));
        employees.setField(QStringLiteral("TBIncludedQCur"), CCurX(entries.tbIncludedQCur));
        employees.setField(QStringLiteral("TBIncludedPlan"), CCurX(entries.tbIncludedPlan));
        employees.setField(QStringLiteral("TBIncludedQPlan"), CCurX(entries.tbIncludedQPlan));
    });
}
