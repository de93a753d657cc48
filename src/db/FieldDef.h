#pragma once

#include "Value.h"

#include <QList>
#include <QString>

// The engine's field type codes, as the table definitions and the field array hold them.
namespace FieldType {
constexpr int Boolean = 1; // Yes/No, stored 0/1
constexpr int Byte = 2;
constexpr int Integer = 3;  // signed 16-bit
constexpr int Long = 4;     // signed 32-bit
constexpr int Currency = 5; // 64-bit count of ten-thousandths
constexpr int Single = 6;
constexpr int Double = 7;
constexpr int Date = 8;  // ISO text "YYYY-MM-DD"
constexpr int Text = 10; // with a maximum length
constexpr int Memo = 12;
} // namespace FieldType

// Field attribute: the engine numbers new records in this field.
constexpr int FieldAutoIncrement = 16;
// Table attributes in the list of table definitions.
constexpr qint64 TableHiddenObject = 1;
constexpr qint64 TableSystemObject = 0x80000002;

// One field of a table definition, or one column of an open record set.
struct FieldDef {
    QString name;
    int type = FieldType::Text;
    int size = 0;                // maximum length of a Text field; the storage size of the others
    bool allowZeroLength = true; // Text and Memo only
    Value defaultValue;          // null: no default
    int attributes = 0;          // FieldAutoIncrement
    QString sourceTable;         // the table a record set's column comes from, when known

    bool isAutoIncrement() const { return (attributes & FieldAutoIncrement) != 0; }
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;
};

// A table in the list of table definitions.
struct TableDefInfo {
    QString name;
    qint64 attributes = 0;
};

// The declared column type that carries a field's type code and size ("TEXT(40)"),
// and the way back. An unknown declared type is read by SQLite's own affinity rules.
QString DeclaredType(int type, int size);
void ParseDeclaredType(const QString &declared, int &type, int &size);
// Storage size the engine reports for a field type that has no length of its own.
int StorageSize(int type);
