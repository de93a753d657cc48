#pragma once

#include "FieldDef.h"

#include <QString>

// The CREATE TABLE statement of a table definition. Each field's declared type
// carries its type code and size; text compares without regard to case; an
// auto-increment Long is the row id. Checks named "<field>:size", "<field>:range" and
// "<field>:zls" keep every write inside the definition, whichever statement makes it.
QString CreateTableSql(const TableDef &definition);
