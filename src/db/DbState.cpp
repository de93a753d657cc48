/*
 * Defines the program-wide database and its three record sets, and the guards that turn a missing
 * set or closed database into failure 91 instead of a null dereference. HasCurrentRecord and
 * CurrentNumberOr9999 let routines read the current company, employee or vehicle without raising
 * when none is current.
 */
#include "DbState.h"

#include <QCoreApplication>

#include "Failure.h"

#include <cmath>

std::unique_ptr<Database> AppDatabase;
ProgramRecordset CompanySet;
ProgramRecordset EmployeeSet;
ProgramRecordset VehicleSet;
QString DatabasePath;
QStringList TableNames = {QStringLiteral("Company"), QStringLiteral("Employee"), QStringLiteral("Vehicle")};

namespace {

[[noreturn]] void RaiseNotSet()
{
    throw Failure(91, QCoreApplication::translate("Messages", "Object variable or With block variable not set"));
}

} // namespace

Recordset &ProgramRecordset::operator*() const
{
    if (!m_set)
        RaiseNotSet();
    return *m_set;
}

Database &AppDb()
{
    if (!AppDatabase || !AppDatabase->IsOpen())
        RaiseNotSet();
    return *AppDatabase;
}

void CloseAppDatabase()
{
    // The record sets are dropped before the database closes, since a set still open on a closed
    // database fails with 3420 from then on.
    VehicleSet.reset();
    EmployeeSet.reset();
    CompanySet.reset();
    if (AppDatabase)
        AppDatabase->Close();
    AppDatabase.reset();
}

bool HasCurrentRecord(const ProgramRecordset &set)
{
    return set && AppDatabase && AppDatabase->IsOpen() && !set->IsBOF() && !set->IsEOF();
}

int CurrentNumberOr9999(const ProgramRecordset &set, const QString &field)
{
    if (!HasCurrentRecord(set))
        return -9999;
    return int(std::lround(set->field(field).numberAsDouble()));
}

QString FieldText(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return QString();
    case Value::Kind::Text: return value.asText();
    default: return QString::number(value.numberAsDouble(), 'g', 15);
    }
}
