#pragma once

#include "FieldDef.h"

#include <QString>
#include <functional>

class Connection;

// A value that its new field refused: the field, and the record's key (the value of
// the table's auto-increment field, or its row number).
struct RefusedValue {
    QString field;
    QString record;
};

// What a copy of a table's records did.
struct RecordCopyResult {
    qint64 copied = 0;
    // Values that their new field refused and that took its default instead, and the
    // first MaxRefusedListed of them.
    qint64 valuesRefused = 0;
    QList<RefusedValue> refused;
    static constexpr int MaxRefusedListed = 10;
    // False when a record could not be written (its key is already taken by another
    // record); the copy stopped there and the caller must not keep what it wrote.
    bool complete = true;
};

// Copies every record of the table `from` into the empty table `to` (of the structure
// `toFields`), in the order of their rows, field by field under the same names,
// compared without regard to case. Each value is read as its old field's type and
// converted to its new field's type, so an amount kept as a plain number arrives as
// the same amount of money, not as its stored count; an amount kept as text or as a
// fraction in a money field ("12.50", "12,50 $") arrives as that many dollars. A value
// that the new field refuses (too long, out of range, not of its kind, a text that is
// no amount) gives way to the field's default; fields that `to` lacks are left behind.
//
// On the file the copy runs as INSERT ... SELECT statements that convert in SQL the
// values whose conversion SQL expresses exactly (a value already of its field's kind
// that fits it, a whole number becoming money), and hand the others, value by value,
// to the same conversion a single record would get. A server cannot call that
// conversion: there every record is read, converted by the program and written
// through a prepared INSERT, with the same results; the table's next number then
// follows the highest key written.
//
// `progress` hears (done, total) as the copy starts, every few thousand records and
// at the end. Failures other than a taken key raise the engine's number.
RecordCopyResult CopyRecords(Connection &connection, const QString &from, const QString &to,
                             const QList<FieldDef> &toFields,
                             const std::function<void(qint64 done, qint64 total)> &progress);
