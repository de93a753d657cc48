#pragma once

#include "Value.h"

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

// Field values in a SQLite file, stored as FieldValue.h says.

// The value of a result column, read as the field type says (type 0: by storage class).
Value ColumnValue(sqlite3_stmt *statement, int column, int type);
// The same for a value SQLite hands a function of ours.
Value StoredValue(sqlite3_value *value, int type);
// Binds a value as it is stored (money as its count, dates as ISO text).
void BindValue(sqlite3_stmt *statement, int index, const Value &value);
// Gives a value, stored the same way, as the result of a function of ours.
void ResultValue(sqlite3_context *context, const Value &value);
