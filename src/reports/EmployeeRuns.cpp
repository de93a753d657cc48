/*
 * Reads an employee's number and printed texts from a report row, and splits rows into runs of one
 * employee. ReportEmployeeFields finds the field positions once. ReadReportEmployee reads by those
 * positions. ForEachEmployeeRun calls `row` for each row and `finish` where a run ends.
 */
#include "EmployeeRuns.h"

#include "NumberFunctions.h"
#include "Recordset.h"
#include "TextFunctions.h"

ReportEmployeeFields::ReportEmployeeFields(const Recordset &rows)
    : number(rows.PositionOf(QStringLiteral("Employee.EmployeeNumber"))), name(rows.PositionOf(QStringLiteral("Name"))),
      fileNumber(rows.PositionOf(QStringLiteral("FileNumber"))), prov(rows.PositionOf(QStringLiteral("Prov"))),
      department(rows.PositionOf(QStringLiteral("Department")))
{
}

// Looks the positions up on every call. Loops use the overload that takes positions found once.
ReportEmployee ReadReportEmployee(const Recordset &rows)
{
    return ReadReportEmployee(rows, ReportEmployeeFields(rows));
}

ReportEmployee ReadReportEmployee(const Recordset &rows, const ReportEmployeeFields &fields)
{
    ReportEmployee employee;
    employee.number = CLngX(rows.field(fields.number));
    employee.name = CStrX(rows.field(fields.name));
    employee.fileNumber = CStrX(rows.field(fields.fileNumber));
    employee.prov = CStrX(rows.field(fields.prov));
    employee.department = CStrX(rows.field(fields.department));
    return employee;
}

void ForEachEmployeeRun(Recordset &rows, const std::function<void(const ReportEmployee &)> &row,
                        const std::function<void()> &finish)
{
    // With no rows, neither callback is called, not even `finish`.
    if (rows.RecordCount() == 0)
        return;
    bool open = false;
    int current = 0;
    const ReportEmployeeFields fields(rows);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const ReportEmployee employee = ReadReportEmployee(rows, fields);
        // `open` keeps `finish` from firing before the first row, even when that row's number
        // equals the start value 0. Numbers 3, 3, 4 give row, row, finish, row, finish.
        if (open && employee.number != current)
            finish();
        open = true;
        current = employee.number;
        row(employee);
    }
    finish();
}
