#pragma once

#include "Bookmark.h"
#include "FieldDef.h"
#include "Value.h"

#include <QList>
#include <QString>
#include <memory>

struct RecordsetCore;
struct RowBatch;

// A cursor over the records of a query (Database::OpenRecordset).
//
// A dynaset is a keyset over one table: the record count is exact as soon as it is
// open, a record's fields are read from its row each time the cursor comes to it (and
// again after any write through the same database), a record added here joins
// the end of the set, and a deleted record leaves the cursor on a deleted position
// (field access fails with 3167) until it moves. A snapshot is a read-only copy.
// Clones share the records: a record one of them deletes is gone for all.
//
// Failures: 3021 no current record (BOF, EOF, empty), 3265 no field of that name,
// 3027 writing a snapshot, 3020 Update without AddNew or Edit, 3163 a text longer
// than its field or a number outside its range, 3113 changing an auto-increment
// number, 3159 a bookmark that is not in the set, 3420 the set or database is closed.
class Recordset {
  public:
    enum EditModeValue { EditNone = 0, EditInProgress = 1, EditAdd = 2 };

    explicit Recordset(std::shared_ptr<RecordsetCore> core);
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // BOF: before the first record; EOF: after the last. Both when the set is empty.
    bool IsBOF() const;
    bool IsEOF() const;
    qsizetype RecordCount() const;
    // 0-based; -1 at BOF or EOF. Setting it outside 0..RecordCount()-1 fails with 3001.
    qsizetype AbsolutePosition() const;
    void SetAbsolutePosition(qsizetype position);

    Bookmark GetBookmark() const;
    void SetBookmark(const Bookmark &bookmark);
    // The record last added or changed through this cursor.
    Bookmark LastModified() const;
    // A second cursor over the same records, standing on the first.
    std::unique_ptr<Recordset> Clone() const;

    // Moves to the first record, in set order, for which the WHERE-clause criterion
    // holds; when none does, NoMatch() is true and the cursor stays where it was.
    void FindFirst(const QString &criteria, const QList<Value> &params = {});
    bool NoMatch() const { return m_noMatch; }

    void AddNew();
    void Edit();
    // Writes the added or edited record. After AddNew the cursor stays where it was;
    // LastModified() gives the new record.
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const { return m_edit; }
    bool Updatable() const;

    Value field(const QString &name) const;
    // By position: a loop over many records finds its fields' positions once
    // (PositionOf) and reads them so, without a look-up of the name each time.
    Value field(int index) const;
    void setField(const QString &name, const Value &value);
    void setField(int index, const Value &value);
    bool hasField(const QString &name) const;
    // The position of the field of that name ("Table.Field" in a join), found as field()
    // finds it; -1 when there is none, which field(int) then refuses with 3265.
    int PositionOf(const QString &name) const;
    QList<FieldDef> Fields() const;
    int FieldCount() const;

    void Close();

  private:
    static constexpr qsizetype BeforeFirst = -1;
    static constexpr qsizetype AfterLast = -2;

    RecordsetCore &core() const;
    int fieldIndex(const QString &name) const;
    qsizetype count() const;
    bool onRecord() const;
    qint64 currentKey() const;
    // The current row; of a snapshot's, `column` at least (-1: every column).
    const QList<Value> &currentValues(int column = -1) const;
    void leaveEdit();
    void placeAt(qsizetype position, bool stepping = false);
    void keyRemoved(qsizetype position);
    qsizetype findInSet(const QString &criteria, const QList<Value> &params) const;

    std::shared_ptr<RecordsetCore> m_core;
    qsizetype m_pos = BeforeFirst;
    bool m_onDeleted = false;
    bool m_noMatch = false;
    qint64 m_lastModified = -1;

    int m_edit = EditNone;
    qint64 m_editKey = -1;
    QList<Value> m_buffer;
    QByteArray m_dirty; // one byte per field, 1 when written since AddNew or Edit

    mutable qint64 m_cacheKey = -1;
    mutable qint64 m_cacheStamp = -1;
    mutable QList<Value> m_cache;
    // This cursor's own rows read together around it (a dynaset on a server).
    std::shared_ptr<RowBatch> m_batch;
};
