#pragma once

#include "FieldDef.h"
#include "Value.h"

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

// How field values are stored: Yes/No as 0/1, Integer and Long as integers, Currency
// as the 64-bit count of ten-thousandths, dates as ISO text "YYYY-MM-DD" (NoDate is
// "0100-01-01"), texts as text. Null stays null.

// The value of a result column, read as the field type says (type 0: by storage class).
Value ColumnValue(sqlite3_stmt *statement, int column, int type);
// The same for a value SQLite hands a function of ours.
Value StoredValue(sqlite3_value *value, int type);

// The value converted to what the field stores. A text longer than the field or a
// number outside its range is failure 3163; a value that does not convert is 3421.
Value ConvertForField(const Value &value, const FieldDef &field);

// Binds a value as it is stored (money as its count, dates as ISO text).
void BindValue(sqlite3_stmt *statement, int index, const Value &value);
// Gives a value, stored the same way, as the result of a function of ours.
void ResultValue(sqlite3_context *context, const Value &value);

// A default value as SQLite's table information gives it ("''", "0").
Value DefaultFromSql(const QString &sqlText, int type);
// The SQL literal of a default value.
QString SqlLiteral(const Value &value);

QString IsoDate(QDate date);
