#pragma once

#include "Database.h"
#include "Recordset.h"

#include <QString>
#include <QStringList>
#include <memory>

// One of the program-wide record sets: empty until the database opens, and again
// after it closes or fails to open. Using an empty one raises failure 91, as AppDb()
// does without a database, so that the routine's own handler reports it and the
// program goes on.
class ProgramRecordset {
  public:
    ProgramRecordset &operator=(std::unique_ptr<Recordset> set)
    {
        m_set = std::move(set);
        return *this;
    }
    void reset() { m_set.reset(); }
    explicit operator bool() const { return bool(m_set); }
    Recordset &operator*() const;
    Recordset *operator->() const { return &**this; }

  private:
    std::unique_ptr<Recordset> m_set;
};

// The program-wide database state: the open database and the three record sets
// whose current records are the current company, employee and vehicle.
extern std::unique_ptr<Database> AppDatabase;
extern ProgramRecordset CompanySet;
extern ProgramRecordset EmployeeSet;
extern ProgramRecordset VehicleSet;
// Full path of this year's file "Tlv2001.mdb" in the program folder.
extern QString DatabasePath;
// The permanent tables that the structure check visits, in order.
extern QStringList TableNames;

// The open database; failure 91 when none is open.
Database &AppDb();
// Closes the three record sets and the database.
void CloseAppDatabase();

// True when the set is open and stands on a record.
bool HasCurrentRecord(const ProgramRecordset &set);
// The current record's number in `field`, or -9999 when the set has no current record.
int CurrentNumberOr9999(const ProgramRecordset &set, const QString &field);
// A field's text, null as the empty text.
QString FieldText(const Value &value);
