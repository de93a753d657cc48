#pragma once

#include "Bookmark.h"
#include "Transaction.h"
#include "Value.h"

#include <QList>
#include <QStringList>
#include <optional>

class Database;
class Recordset;

// A record as a screen read it when it showed it: which record, and every field's value
// then. A save compares it with the record as stored, so that it never writes over a
// change another workstation made after the screen read the record.
struct RecordAsRead {
    Bookmark bookmark;
    QList<Value> values;
};

// What became of a record since the screen read it.
enum class SinceRead { Unchanged, Changed, Deleted };

// The current record of `set` as its cursor reads it, every field in the set's order.
// Failures as Recordset::field (3021 without a current record).
RecordAsRead ReadRecord(const Recordset &set);

// The fields of the record `bookmark` marks in `set`, as stored now: read afresh from
// the file, not as a cursor last read them. nullopt when the record is gone (or the
// bookmark invalid).
std::optional<QList<Value>> StoredValues(const Recordset &set, const Bookmark &bookmark);

// Whether the record `read` names is still stored as it was read. A `read` without a
// valid bookmark counts as deleted.
SinceRead CompareWithStored(const Recordset &set, const RecordAsRead &read);

// `read` takes the stored values of the named fields: what this program itself has just
// written into the record, so that its own writes never count as another workstation's.
void FollowOwnWrite(const Recordset &set, RecordAsRead &read, const QStringList &fields);

// The check and the write of a save, in one transaction that holds the write lock from
// its start, so that no other workstation can write between them. Constructing it
// compares the stored record with `read`; only when found() is Unchanged does the
// caller write the record through the set (with whatever belongs with it) and call
// Commit, which takes the record as now stored into `read`. Destroyed without Commit,
// or after a failed write, it rolls everything back.
class CheckedWrite {
  public:
    CheckedWrite(Database &database, const Recordset &set, RecordAsRead &read);
    CheckedWrite(const CheckedWrite &) = delete;
    CheckedWrite &operator=(const CheckedWrite &) = delete;

    SinceRead found() const { return m_found; }
    void Commit();

  private:
    Transaction m_transaction;
    const Recordset &m_set;
    RecordAsRead &m_read;
    SinceRead m_found;
};
