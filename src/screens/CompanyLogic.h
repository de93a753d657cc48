#pragma once

#include "Currency.h"
#include "Value.h"

#include <QString>

class Database;
class Recordset;

// What the Company screen's controls hold, as typed: the texts of text boxes 0 to 11,
// the province box's text and the dealership box.
struct CompanyEntries {
    QString fileNumber; // text box 0
    QString name1;      // 1
    QString name2;      // 2
    QString address1;   // 3
    QString address2;   // 4
    QString city;       // 5
    QString prov;       // province box
    QString postal;     // 6
    QString payPeriods; // 7
    bool dealership = false;
    QString aveCostCurr;          // 8
    QString aveCostPlan;          // 9
    QString payPeriodsToDateCur;  // 10
    QString payPeriodsToDatePlan; // 11
};

// The name a company without a name is shown and saved under.
QString UnnamedCompany();

// Writes the entries into the current record of `companies` (Edit, assign, Update)
// and makes the written record current. Numbers are read with CIntX and CCurX, so
// text that is not a number is stored as 0. A failed write leaves the record as stored.
void WriteCompany(Recordset &companies, const CompanyEntries &entries);

// Adds a company holding every field's default, writes it and makes it current.
void AddCompany(Recordset &companies);

// Whether a stored yes/no field holds true (null counts as false).
bool StoredTrue(const Value &value);

// Whether any employee of the set is a salesperson. The set's current record is put
// back where it was.
bool AnySalesperson(Recordset &employees);
// Clears the salesperson flag of every employee of the set, in one transaction; the
// set's current record is put back where it was.
void ClearSalespersons(Database &database, Recordset &employees);

// An average cost becomes the cost of every salesperson's vehicle, so it may be neither
// negative nor beyond what a vehicle's cost box accepts: 0 to 999,999,999.99. A blank
// box counts as 0; text that is no amount (ReadAmount) is refused.
bool AverageCostInRange(const QString &typed);
constexpr auto AverageCostRangeMessage = QT_TRANSLATE_NOOP("Screens", "Value must be in the range 0 to 999,999,999.99");

// Whether the average cost typed differs from the stored one; a stored null counts as
// not different.
bool AverageCostChanged(const Value &stored, const QString &typed);
// Gives every vehicle of every salesperson of the set the cost `cost`, in one
// transaction. The numbers go into the statement as parameters. The set's current
// record is put back where it was.
void SetSalespersonVehicleCost(Database &database, Recordset &employees, qint32 companyNumber, Currency cost);
