#pragma once

#include "FieldDef.h"

#include <QList>
#include <QString>
#include <QStringList>

// A field present in both tables of a copy: its old type code, and its new field.
struct CopiedField {
    int oldType;
    FieldDef to;
};

// "INSERT INTO to (...) SELECT ... FROM from": each field's stored value (the column
// `fromNames[i]` of `from`) as the record-by-record conversion would give it. Null
// stays null; a value whose conversion SQL expresses exactly (one of its field's kind
// that fits it, a whole number that becomes money, a yes/no from a number) is
// converted in SQL; any other goes to `function`(value, i, record key), which converts
// it as a single record's value would be. The caller adds the WHERE clause.
QString CopySql(const QString &from, const QString &to, const QList<CopiedField> &fields, const QStringList &fromNames,
                const QString &function);
