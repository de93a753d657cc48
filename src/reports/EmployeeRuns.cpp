#include "EmployeeRuns.h"

#include "NumberFunctions.h"
#include "Recordset.h"
#include "TextFunctions.h"

ReportEmployee ReadReportEmployee(const Recordset &rows)
{
    ReportEmployee employee;
    employee.number = CLngX(rows.field(QStringLiteral("Employee.EmployeeNumber")));
    employee.name = CStrX(rows.field(QStringLiteral("Name")));
    employee.fileNumber = CStrX(rows.field(QStringLiteral("FileNumber")));
    employee.prov = CStrX(rows.field(QStringLiteral("Prov")));
    employee.department = CStrX(rows.field(QStringLiteral("Department")));
    return employee;
}

void ForEachEmployeeRun(Recordset &rows, const std::function<void(const ReportEmployee &)> &row,
                        const std::function<void()> &finish)
{
    if (rows.RecordCount() == 0)
        return;
    bool open = false;
    int current = 0;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const ReportEmployee employee = ReadReportEmployee(rows);
        if (open && employee.number != current)
            finish();
        open = true;
        current = employee.number;
        row(employee);
    }
    finish();
}
