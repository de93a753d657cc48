/*
 * Keeps a save from writing over changes made since a screen read a record. ReadRecord captures
 * the bookmark and values. StoredValues reads the same record again through a fresh clone of the
 * set, and CompareWithStored says whether it is unchanged, changed or deleted. CheckedWrite opens
 * a transaction first, so that the comparison and the write happen under the same lock.
 */
#include "SaveCheck.h"

#include "EngineError.h"
#include "Failure.h"
#include "Recordset.h"

#include <memory>

// A fresh cursor has nothing cached, so it reads the row from the file. The record is
// gone whether another workstation deleted it or this program did.
std::optional<QList<Value>> StoredValues(const Recordset &set, const Bookmark &bookmark)
{
    if (!bookmark.isValid())
        return std::nullopt;
    const std::unique_ptr<Recordset> fresh = set.Clone();
    try {
        fresh->SetBookmark(bookmark);
        return ReadRecord(*fresh).values;
    } catch (const Failure &failure) {
        // Only the failures that mean the record is gone become nullopt; any other failure is
        // raised to the caller.
        if (failure.number == EngineError::RecordDeleted || failure.number == EngineError::InvalidBookmark)
            return std::nullopt;
        throw;
    }
}

RecordAsRead ReadRecord(const Recordset &set)
{
    RecordAsRead read;
    read.bookmark = set.GetBookmark();
    const int count = set.FieldCount();
    read.values.reserve(count);
    for (int i = 0; i < count; ++i)
        read.values.append(set.field(i));
    return read;
}

SinceRead CompareWithStored(const Recordset &set, const RecordAsRead &read)
{
    const std::optional<QList<Value>> stored = StoredValues(set, read.bookmark);
    if (!stored)
        return SinceRead::Deleted;
    return *stored == read.values ? SinceRead::Unchanged : SinceRead::Changed;
}

void FollowOwnWrite(const Recordset &set, RecordAsRead &read, const QStringList &fields)
{
    const std::optional<QList<Value>> stored = StoredValues(set, read.bookmark);
    // Nothing changes if the record is gone or its field count no longer matches `read`. Otherwise
    // fields are matched by name, ignoring case, at the same position in Fields() and in the
    // values.
    if (!stored || stored->size() != read.values.size())
        return;
    const QList<FieldDef> definitions = set.Fields();
    for (qsizetype i = 0; i < definitions.size(); ++i) {
        if (fields.contains(definitions[i].name, Qt::CaseInsensitive))
            read.values[i] = (*stored)[i];
    }
}

CheckedWrite::CheckedWrite(Database &database, const Recordset &set, RecordAsRead &read)
    : m_transaction(database, true), m_set(set), m_read(read), m_found(CompareWithStored(set, read))
{
}

void CheckedWrite::Commit()
{
    // Read before the commit, inside the transaction, so this program's own write is seen as
    // stored and no other workstation's write can come between.
    std::optional<QList<Value>> stored = StoredValues(m_set, m_read.bookmark);
    m_transaction.Commit();
    if (stored)
        m_read.values = std::move(*stored);
}
