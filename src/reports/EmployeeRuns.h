#pragma once

#include <QString>
#include <functional>

class Recordset;

// The company reports that print one line per employee take the run's rows in runs of
// adjacent rows of one employee (by Employee.EmployeeNumber): the rows of an employee
// are adjacent except under the cost order, where each run gets its own line.

// The employee's number and the texts the reports print, from the row on which `rows`
// stands (null fields as empty texts).
struct ReportEmployee {
    int number = 0;
    QString name;
    QString fileNumber;
    QString prov;
    QString department;
};
ReportEmployee ReadReportEmployee(const Recordset &rows);

// Where those fields stand in a set of the report query's rows, found once for the set.
struct ReportEmployeeFields {
    explicit ReportEmployeeFields(const Recordset &rows);
    int number, name, fileNumber, prov, department;
};
ReportEmployee ReadReportEmployee(const Recordset &rows, const ReportEmployeeFields &fields);

// Gives a report's row the employee's number and texts.
template <class Row> void SetEmployee(Row &row, const ReportEmployee &e)
{
    row.employeeNumber = e.number;
    row.name = e.name;
    row.fileNumber = e.fileNumber;
    row.prov = e.prov;
    row.department = e.department;
}

// Walks `rows` from the first to the last: `row` for every row, with its employee, and
// `finish` after the last row of each run.
void ForEachEmployeeRun(Recordset &rows, const std::function<void(const ReportEmployee &)> &row,
                        const std::function<void()> &finish);
