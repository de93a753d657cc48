#pragma once

#include "Database.h"
#include "Recordset.h"

#include <QString>
#include <QStringList>
#include <memory>

// The program-wide database state: the open database and the three record sets
// whose current records are the current company, employee and vehicle.
extern std::unique_ptr<Database> AppDatabase;
extern std::unique_ptr<Recordset> CompanySet;
extern std::unique_ptr<Recordset> EmployeeSet;
extern std::unique_ptr<Recordset> VehicleSet;
// Full path of this year's file "Tlv2001.mdb" in the program folder.
extern QString DatabasePath;
// The permanent tables that the structure check visits, in order.
extern QStringList TableNames;

// The open database; failure 91 when none is open.
Database &AppDb();
// Closes the three record sets and the database.
void CloseAppDatabase();

// True when the set is open and stands on a record.
bool HasCurrentRecord(const std::unique_ptr<Recordset> &set);
// The current record's number in `field`, or -9999 when the set has no current record.
int CurrentNumberOr9999(const std::unique_ptr<Recordset> &set, const QString &field);
// A field's text, null as the empty text.
QString FieldText(const Value &value);
