/*
 * Keeps a position over the keys held by a RecordsetCore, which clones share, and reads the fields
 * of the record there. Each cursor adds itself to the core's cursor list when it is built and
 * removes itself on Close, so that keyRemoved can reach every cursor over the same keys. The
 * position is an index into those keys or one of the BeforeFirst and AfterLast marks, and the
 * moves here go through placeAt, which drops any pending edit and the cached row. Field reads go
 * through currentValues: a snapshot's row comes from the core, a dynaset's from this cursor's
 * cache, read again when the key or the connection's change stamp differs.
 */
#include "Recordset.h"

#include "EngineError.h"
#include "RecordsetCore.h"

#include <algorithm>

Recordset::Recordset(std::shared_ptr<RecordsetCore> core)
    : m_core(std::move(core)), m_batch(std::make_shared<RowBatch>())
{
    m_core->cursors.push_back(this);
    // An empty set starts before its first record; any other starts on its first.
    m_pos = m_core->keys.empty() ? BeforeFirst : 0;
}

Recordset::~Recordset()
{
    // Leaves the shared cursor list so that no other cursor's removal reaches this destroyed
    // object.
    Close();
}

void Recordset::Close()
{
    // A second Close, or the destructor after Close, does nothing.
    if (!m_core)
        return;
    auto &cursors = m_core->cursors;
    cursors.erase(std::remove(cursors.begin(), cursors.end(), this), cursors.end());
    m_core.reset();
    leaveEdit();
}

RecordsetCore &Recordset::core() const
{
    // Every read after Close, or after the connection is closed, fails here with ObjectClosed
    // (3420).
    if (!m_core || !m_core->connection->isOpen())
        RaiseEngine(EngineError::ObjectClosed);
    return *m_core;
}

qsizetype Recordset::count() const
{
    return qsizetype(core().keys.size());
}

bool Recordset::onRecord() const
{
    return !m_onDeleted && m_pos >= 0 && m_pos < count();
}

qint64 Recordset::currentKey() const
{
    // Checked before onRecord, which is also false on a deleted position, so that this case gets
    // RecordDeleted rather than NoCurrentRecord.
    if (m_onDeleted)
        RaiseEngine(EngineError::RecordDeleted);
    if (!onRecord())
        RaiseEngine(EngineError::NoCurrentRecord);
    return core().keys[std::size_t(m_pos)];
}

void Recordset::leaveEdit()
{
    m_edit = EditNone;
    m_editKey = -1;
    m_buffer.clear();
    m_dirty.resize(0);
}

void Recordset::placeAt(qsizetype position, bool stepping)
{
    // Only a step through the set reads from the rows read with the last ones; a cursor
    // placed anywhere else reads its row as stored now.
    if (!stepping)
        m_batch->stamp = -1;
    // Moving abandons an AddNew or Edit without writing it.
    leaveEdit();
    m_pos = position;
    m_onDeleted = false;
    // No key is -1, so the next field read fetches the row again.
    m_cacheKey = -1;
}

void Recordset::keyRemoved(qsizetype position)
{
    // A cursor on the removed position stays there marked deleted; one after it moves up by one,
    // so a cursor at 5 goes to 4 when position 3 is removed.
    if (m_pos == position)
        m_onDeleted = true;
    else if (m_pos > position)
        --m_pos;
}

void Recordset::MoveFirst()
{
    if (count() == 0)
        RaiseEngine(EngineError::NoCurrentRecord);
    placeAt(0);
}

void Recordset::MoveLast()
{
    if (count() == 0)
        RaiseEngine(EngineError::NoCurrentRecord);
    placeAt(count() - 1);
}

void Recordset::MoveNext()
{
    const qsizetype n = count();
    if (m_onDeleted) {
        // The record after the deleted one has moved up into its position.
        placeAt(m_pos < n ? m_pos : AfterLast, true);
        return;
    }
    if (m_pos == AfterLast || n == 0)
        RaiseEngine(EngineError::NoCurrentRecord);
    // From before the first record the next one is position 0.
    const qsizetype next = m_pos == BeforeFirst ? 0 : m_pos + 1;
    placeAt(next < n ? next : AfterLast, true);
}

void Recordset::MovePrevious()
{
    const qsizetype n = count();
    if (m_onDeleted) {
        // The record before the deleted one keeps its position; deleting position 0 leaves nothing
        // before it, so the cursor goes to BOF.
        placeAt(m_pos > 0 ? std::min(m_pos - 1, n - 1) : BeforeFirst, true);
        return;
    }
    if (m_pos == BeforeFirst || n == 0)
        RaiseEngine(EngineError::NoCurrentRecord);
    // From after the last record the previous one is the last, n - 1.
    const qsizetype previous = m_pos == AfterLast ? n - 1 : m_pos - 1;
    placeAt(previous >= 0 ? previous : BeforeFirst, true);
}

bool Recordset::IsBOF() const
{
    return m_pos == BeforeFirst || count() == 0;
}

bool Recordset::IsEOF() const
{
    return m_pos == AfterLast || count() == 0;
}

qsizetype Recordset::RecordCount() const
{
    return count();
}

qsizetype Recordset::AbsolutePosition() const
{
    // Also -1 on a deleted position, since onRecord is false there.
    return onRecord() ? m_pos : -1;
}

void Recordset::SetAbsolutePosition(qsizetype position)
{
    if (position < 0 || position >= count())
        RaiseEngine(EngineError::InvalidArgument);
    placeAt(position);
}

Bookmark Recordset::GetBookmark() const
{
    return Bookmark{currentKey()};
}

void Recordset::SetBookmark(const Bookmark &bookmark)
{
    // The key is looked for in the set's own keys, so a bookmark whose record has left the set
    // fails with 3159 like an invalid one.
    const qsizetype position = bookmark.isValid() ? core().positionOf(bookmark.key) : -1;
    if (position < 0)
        RaiseEngine(EngineError::InvalidBookmark);
    placeAt(position);
}

Bookmark Recordset::LastModified() const
{
    if (m_lastModified < 0)
        RaiseEngine(EngineError::NoCurrentRecord);
    return Bookmark{m_lastModified};
}

std::unique_ptr<Recordset> Recordset::Clone() const
{
    // Called for its check: cloning a closed set fails with 3420 rather than sharing a null core.
    core();
    return std::make_unique<Recordset>(m_core);
}

bool Recordset::Updatable() const
{
    return core().updatable;
}

const QList<Value> &Recordset::currentValues(int column) const
{
    const qint64 key = currentKey();
    RecordsetCore &c = core();
    // A snapshot's rows are fixed; the column tells a snapshot kept in a temporary table which
    // column it must read.
    if (!c.updatable)
        return c.snapshotRow(key, column);
    const qint64 stamp = c.connection->changeStamp();
    // The cache holds only while the cursor stays on the same key and no write has gone through
    // the connection since it was read.
    if (key != m_cacheKey || stamp != m_cacheStamp) {
        std::optional<QList<Value>> row = c.rowAt(m_pos, *m_batch);
        // The key is still in the set but its row is gone from the table, deleted through another
        // cursor or statement.
        if (!row)
            RaiseEngine(EngineError::RecordDeleted);
        m_cache = std::move(*row);
        m_cacheKey = key;
        m_cacheStamp = stamp;
    }
    return m_cache;
}

int Recordset::fieldIndex(const QString &name) const
{
    const int index = core().indexOf(name);
    if (index < 0)
        RaiseEngine(EngineError::ItemNotFound);
    return index;
}

bool Recordset::hasField(const QString &name) const
{
    return core().indexOf(name) >= 0;
}

int Recordset::PositionOf(const QString &name) const
{
    return core().indexOf(name);
}

Value Recordset::field(int index) const
{
    if (index < 0 || index >= core().fields.size())
        RaiseEngine(EngineError::ItemNotFound);
    // During AddNew or Edit the pending values are read, not the stored ones.
    if (m_edit != EditNone)
        return m_buffer[index];
    return currentValues(index)[index];
}

Value Recordset::field(const QString &name) const
{
    return field(fieldIndex(name));
}

void Recordset::setField(const QString &name, const Value &value)
{
    setField(fieldIndex(name), value);
}

QList<FieldDef> Recordset::Fields() const
{
    return core().fields;
}

int Recordset::FieldCount() const
{
    return int(core().fields.size());
}
