#pragma once

#include "FieldDef.h"
#include "Value.h"

#include <QDate>
#include <cmath>
#include <cstdint>

// How field values are stored: Yes/No as 0/1, Integer and Long as integers, Currency
// as the 64-bit count of ten-thousandths, dates as ISO text "YYYY-MM-DD" (NoDate is
// "0100-01-01"), texts as text. Null stays null. Each engine reads and binds them so
// (for SQLite: SqliteValue.h).

// The value converted to what the field stores. A text longer than the field or a
// number outside its range is failure 3163; a value that does not convert is 3421.
Value ConvertForField(const Value &value, const FieldDef &field);

// A default value as the table's definition gives it ("''", "0").
Value DefaultFromSql(const QString &sqlText, int type);
// The SQL literal of a default value.
QString SqlLiteral(const Value &value);

QString IsoDate(QDate date);
// The date of an ISO text ("YYYY-MM-DD", anything after the day ignored); invalid when it is none.
QDate DateFromText(const QString &text);
// The date of a day number counted from 30 December 1899, as dates stored as numbers are.
QDate DateFromDayNumber(double days);
// A date of years 1 to 9999, which FormatIsoDate writes.
bool FourDigitYear(QDate date);
// "YYYY-MM-DD" into `text` (11 bytes with the terminating zero), without the cost of
// formatting through QString; returns the length.
int FormatIsoDate(QDate date, char *text);
// Halves to even, as stored numbers are rounded to whole ones.
inline std::int64_t RoundHalfEven(double d)
{
    return static_cast<std::int64_t>(std::nearbyint(d));
}
