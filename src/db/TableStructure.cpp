/*
 * Holds in code the field lists of the program's tables and loads one of them into the shared
 * FieldArray. TblStruct clears the count and appends each field of the named table through
 * LoadFldArray, in the listed order. Callers read FieldArray until the next TblStruct call
 * replaces it. Each routine runs its work inside GuardedVoid under its own routine name.
 */
#include "TableStructure.h"

#include <QCoreApplication>

#include "ErrorHandling.h"
#include "FieldDef.h"
#include "Prompts.h"

// There is one shared field array, and every TblStruct call overwrites its first FldCount entries.
FieldArrayRecord FieldArray;

namespace {

// One entry of a table's field list holds its name, its FieldType code and its size. The size is
// the text length for Text and 0 for every other type.
struct DefinedField {
    const char *name;
    int type;
    int size;
};

// These short aliases let the lists below read as columns.
constexpr int YesNo = FieldType::Boolean;
constexpr int Integer = FieldType::Integer;
constexpr int Long = FieldType::Long;
constexpr int Money = FieldType::Currency;
constexpr int Date = FieldType::Date;
constexpr int Text = FieldType::Text;

// Each list's order is the table's column order, which StructureMatches in TblSetup compares
// position by position.
const DefinedField CompanyFields[] = {
    {"CompanyNumber", Long, 0},
    {"CurrentEmployeeNumber", Long, 0},
    {"FileNumber", Text, 15},
    {"Name1", Text, 40},
    {"Name2", Text, 40},
    {"Address1", Text, 30},
    {"Address2", Text, 30},
    {"City", Text, 30},
    {"Prov", Text, 2},
    {"Postal", Text, 10},
    {"Dealership", YesNo, 0},
    {"AveCostCurr", Money, 0},
    {"AveCostPlan", Money, 0},
    {"PayPeriods", Integer, 0},
    {"PayPeriodsToDateCur", Integer, 0},
    {"PayPeriodsToDatePlan", Integer, 0},
};

const DefinedField EmployeeFields[] = {
    {"CompanyNumber", Long, 0},
    {"EmployeeNumber", Long, 0},
    {"CurrentVehicleNumber", Long, 0},
    {"Name", Text, 30},
    {"FileNumber", Text, 15},
    {"Prov", Text, 2},
    {"Salesperson", YesNo, 0},
    {"PayPeriods", Integer, 0},
    {"PayPeriodsToDateCur", Integer, 0},
    {"TBIncludedCur", Money, 0},
    {"TBIncludedQCur", Money, 0},
    {"PayPeriodsToDatePlan", Integer, 0},
    {"TBIncludedPlan", Money, 0},
    {"TBIncludedQPlan", Money, 0},
    {"UseOptionalCalc", YesNo, 0},
    {"MultipleVehicle", YesNo, 0},
    {"Department", Text, 6},
};

const DefinedField VehicleFields[] = {
    {"CompanyNumber", Long, 0},
    {"EmployeeNumber", Long, 0},
    {"VehicleNumber", Long, 0},
    {"Description", Text, 40},
    {"SerialNumber", Text, 20},
    {"DateAvailable", Date, 0},
    {"DateReturned", Date, 0},
    {"Leased", YesNo, 0},
    {"CostType", Text, 1},
    {"Cost", Money, 0},
    {"PST", Money, 0},
    {"GST", Money, 0},
    {"DaysAvailableCur", Integer, 0},
    {"DaysAvailablePlan", Integer, 0},
    {"TotalKmCur", Long, 0},
    {"TotalKmPlan", Long, 0},
    {"PersonalKmCur", Long, 0},
    {"PersonalKmPlan", Long, 0},
    {"SBCReimbCur", Money, 0},
    {"SBCReimbPlan", Money, 0},
    {"OpCostReimbCur", Money, 0},
    {"OpCostReimbPlan", Money, 0},
    {"ActualCostCur", Money, 0},
    {"ActualCostPlan", Money, 0},
};

// N is deduced from the array, so every entry is appended and none is skipped.
template <std::size_t N> void LoadAll(const DefinedField (&fields)[N])
{
    for (const DefinedField &f : fields)
        LoadFldArray(QString::fromLatin1(f.name), f.type, f.size);
}

// The comparison ignores case, so "company" and "COMPANY" both match "Company".
bool Is(const QString &name, const char *table)
{
    return name.compare(QLatin1String(table), Qt::CaseInsensitive) == 0;
}

} // namespace

void TblStruct(const QString &tableName)
{
    GuardedVoid(QStringLiteral("TlvW.TblStruct"), [&] {
        // The count is reset first, so an unknown name leaves an empty definition and not the
        // previous table's fields.
        FieldArray.FldCount = 0;
        // CVehicle loads the same list as Vehicle.
        if (Is(tableName, "Company"))
            LoadAll(CompanyFields);
        else if (Is(tableName, "Employee"))
            LoadAll(EmployeeFields);
        else if (Is(tableName, "Vehicle") || Is(tableName, "CVehicle"))
            LoadAll(VehicleFields);
    });
}

void LoadFldArray(const QString &fieldName, int typeCode, int size)
{
    GuardedVoid(QStringLiteral("TlvW.LoadFldArray"), [&] {
        // All 150 slots are used once FldCount reaches 150, so the next append is refused.
        if (FieldArray.FldCount > MaxTableFields - 1) {
            MsgBox(QCoreApplication::translate("Database", "Maximum number of fields in a table is exceeded."),
                   MsgButtons::OK, MsgIcon::Critical, QCoreApplication::translate("Database", "Error"));
            prompts().endProgram(ExitStatus::Failure);
            // Returning skips the writes below, which would index past the end of the arrays.
            return;
        }
        const int at = FieldArray.FldCount;
        FieldArray.FldName[at] = fieldName;
        // The type and size are narrowed to 16 bits to fit the record's arrays.
        FieldArray.FldType[at] = std::int16_t(typeCode);
        FieldArray.FldSize[at] = std::int16_t(size);
        // The count rises only after all three arrays are set at the same index.
        ++FieldArray.FldCount;
    });
}
