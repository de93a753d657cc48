#pragma once

#include "SqlText.h"

#include <QString>
#include <functional>

// The program's SQL as the server reads it, with the same meaning as on the file. The
// statement first goes through TranslateSql (DELETE *, INSERT ... SELECT *, amounts
// compared with Currency fields), then:
// - parameters "?" and "?N" become "$N" (a bare "?" takes the next number after the
//   highest so far, as on the file);
// - the names of tables and of their fields are quoted in their stored spelling
//   ("VEHICLE" is "Vehicle"), and so are the aliases after AS and their uses; "temp."
//   is the session's own "pg_temp.";
// - a Yes/No field compared with a number compares with false (0) or true (any other);
// - #m/d/yyyy# date literals become DATE 'yyyy-mm-dd';
// - LIKE compares as on the file, where only A to Z match their small letters and no
//   character escapes: the ICU collation of the text fields cannot run LIKE;
// - ORDER BY a text field orders as on the file (A to Z folded to small letters, then
//   by character codes), not by the server's ICU order, so lists and reports come out
//   in the same order on both engines; nulls come first in rising order and last in
//   falling order, as on the file.
struct ServerCatalogue {
    // The table's name as stored, empty when there is none (names compared without
    // regard to case).
    std::function<QString(const QString &table)> tableName;
    FieldsOfTable fieldsOf;
};

QString TranslateSqlForServer(const QString &sql, const ServerCatalogue &catalogue);
// The same for a statement that already went through TranslateSql, as every statement
// that reaches a connection has (TranslateSql is not to be applied twice: an amount
// would be scaled twice).
QString ServerDialect(const QString &sql, const ServerCatalogue &catalogue);
