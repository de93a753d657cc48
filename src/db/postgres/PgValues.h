#pragma once

#include "Value.h"

#include <QByteArray>
#include <optional>

// How field values travel to and from the server, in libpq's text format. They are
// stored as in the file: Yes/No as boolean, Integer and Long as smallint and integer,
// Currency as the 64-bit count of ten-thousandths (bigint), dates as date (NoDate is
// 0100-01-01), texts as text.

// The text of a parameter; nullopt for null. Money goes as its count, a Yes/No as
// "true"/"false", a date as ISO.
std::optional<QByteArray> ParameterText(const Value &value);

// The value of a result's text as the field type says. Type 0 reads it by the server's
// type of the column (`typeOid`): bigint as a 64-bit count is read as a Long when it
// fits (count(*) and the like), as a Double otherwise.
Value ValueFromText(const char *text, int length, int fieldType, unsigned typeOid);
