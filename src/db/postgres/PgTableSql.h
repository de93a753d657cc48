#pragma once

#include "FieldDef.h"

#include <QList>
#include <QString>
#include <QStringList>

class PgSession;

// Each year's database is a schema of the server's database ("tlv2001", "tlv2000")
// with the same tables, fields, sizes and keys as the file:
// - text compares without regard to case (the schema's collation tlv_nocase, ICU's
//   case-insensitive level, which the server cannot use for LIKE: TranslateSqlForServer
//   matches LIKE by other means);
// - Currency is the schema's domain tlv_currency over bigint: the same 64-bit count of
//   ten-thousandths as the file, so sums stay exact and the program's conversions and
//   overflow checks are the file's; Byte is the domain tlv_byte (0 to 255);
// - Yes/No is boolean, dates are date, Integer and Long smallint and integer, Text
//   varchar(size), Memo text;
// - an auto-increment key is an identity column and the primary key; a table without
//   one gets the hidden identity column tlv_rowid as its row key, which the catalogue
//   reading leaves out.

// The column that identifies a row of the table for a dynaset: the auto-increment key,
// else the hidden HiddenRowKey.
inline const char *const HiddenRowKey = "tlv_rowid";
QString RowKeyOf(const TableDef &definition);

// The statements that make an empty year schema with its collation and domains.
QStringList CreateYearSchemaSql(const QString &schema);
// The server's type of a field type's values, as a cast names it (Currency: bigint).
QString ServerTypeName(int fieldType);
// The CREATE TABLE statement of a table definition in the year's schema, or of a
// temporary table (for the run of one program) that uses the year's types.
QString CreateServerTableSql(const TableDef &definition, const QString &schema, bool temporary = false);
// The literal of a value in the server's SQL (true/false, the count for money, DATE '...').
QString ServerLiteral(const Value &value);

// The tables of a schema as the server's catalogue holds them: names as stored, and
// each table's fields (name, type code, size, default, zero-length, auto-increment).
// ReadServerTable finds the table without regard to case; an empty list when there is
// no such table.
QStringList ServerTables(PgSession &session, const QString &schema);
QList<FieldDef> ReadServerTable(PgSession &session, const QString &schema, const QString &table);
// Makes the next number an auto-increment key gives follow the highest one stored,
// after records were written with their own numbers (import, bring-forward).
void AdvanceAutoIncrement(PgSession &session, const QString &schema, const QString &table, const QString &field);
