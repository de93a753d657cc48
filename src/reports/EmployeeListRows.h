#pragma once

#include "Currency.h"

#include <QList>
#include <QString>
#include <functional>

class Recordset;
struct ReportCompany;

// One line of the employee and vehicle list: a vehicle (or an employee's combined
// vehicle) of the run's rows with the figures of one taxation year, unrounded.
struct EmployeeListRow {
    int employeeNumber = 0;
    // The first line of a run of rows of one employee: the list prints the employee's
    // name, province, department and file number with it.
    bool newEmployee = false;
    QString name;
    QString prov;
    QString department;
    QString fileNumber;
    QString description;
    // Cost including taxes: the company's average cost for a salesperson, else
    // Cost + GST + PST.
    Currency cost;
    int daysAvailable = 0;
    int totalKm = 0;
    int personalKm = 0;
    Currency sbcReimb;
    Currency opCostReimb;
    Currency actualCost;
};

// The list's lines for the year (bCurr: 2001, else 2002), from the first of `rows` (the
// report query's rows) to the last, in their order. The list has no totals.
QList<EmployeeListRow> EmployeeListRows(Recordset &rows, bool bCurr, const ReportCompany &company);
// The same lines handed to `each` one at a time, none kept: a list of many vehicles is
// written out without holding all of its lines.
void EachEmployeeListRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                         const std::function<void(const EmployeeListRow &)> &each);
