#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The field array: the definition of one table, loaded by TblStruct and read by
// the structure builder (TblSetup) and by the report work table's creation.
constexpr int MaxTableFields = 150;

struct FieldArrayRecord {
    std::array<QString, MaxTableFields> FldName;
    std::array<std::int16_t, MaxTableFields> FldType{};
    std::array<std::int16_t, MaxTableFields> FldSize{};
    std::int16_t FldCount = 0;
};

extern FieldArrayRecord FieldArray;

// Loads the definition of "Company", "Employee", "Vehicle" or "CVehicle" (names
// compared without regard to case; CVehicle has Vehicle's fields). Any other name
// leaves FldCount at 0.
void TblStruct(const QString &tableName);
// Appends one field. The 151st field of a table shows "Maximum number of fields in a
// table is exceeded." and ends the program.
void LoadFldArray(const QString &fieldName, int typeCode, int size);
