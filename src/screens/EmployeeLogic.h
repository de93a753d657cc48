#pragma once

#include <QString>

class Recordset;

// What the Employee screen saves, as typed: the texts of text boxes 0 to 9, the
// province box's text and the three check boxes.
struct EmployeeEntries {
    QString fileNumber; // text box 0
    QString name;       // 1
    QString payPeriods; // 2
    QString department; // 3
    QString prov;       // province box
    bool salesperson = false;
    bool useOptionalCalc = false;
    bool multipleVehicle = false;
    QString payPeriodsToDateCur;  // 4
    QString payPeriodsToDatePlan; // 9
    QString tbIncludedCur;        // 5
    QString tbIncludedQCur;       // 6
    QString tbIncludedPlan;       // 7
    QString tbIncludedQPlan;      // 8
};

// Writes the entries into the current record of `employees` (Edit, assign, Update).
// Pay periods are read with CIntX and the amounts included with CCurX, so text that is
// not a number is stored as 0. A failed write leaves the record as stored and the set
// with no edit pending; the failure goes on to the caller.
void WriteEmployee(Recordset &employees, const EmployeeEntries &entries);
