// Recordset: adding, changing, deleting and finding records.
#include "Recordset.h"

#include "EngineError.h"
#include "FieldValue.h"
#include "RecordsetCore.h"
#include "SqlText.h"

#include <QSet>

namespace {

// Raises ReadOnly before an editing step changes any state or reaches the engine.
void RequireUpdatable(const RecordsetCore &core)
{
    if (!core.updatable)
        RaiseEngine(EngineError::ReadOnly);
}

} // namespace

void Recordset::AddNew()
{
    RecordsetCore &c = core();
    RequireUpdatable(c);
    leaveEdit();
    m_edit = EditAdd;
    // Auto-increment fields start empty and every other field starts at its default. Only the
    // fields that m_dirty marks are written, so these starting values are shown until Update but
    // are not inserted.
    for (const FieldDef &f : std::as_const(c.fields))
        m_buffer.append(f.isAutoIncrement() ? Value() : f.defaultValue);
    // One byte per field, all 0. Update uses this mask of written fields as the key for
    // insertStatement or updateStatement.
    m_dirty.fill(0, c.fields.size());
}

void Recordset::Edit()
{
    RecordsetCore &c = core();
    RequireUpdatable(c);
    const qint64 key = currentKey();
    // The stored row is read afresh, not from a batch. A row deleted since the set opened raises
    // RecordDeleted before any edit in progress is left.
    std::optional<QList<Value>> row = c.readRow(key);
    if (!row)
        RaiseEngine(EngineError::RecordDeleted);
    leaveEdit();
    m_edit = EditInProgress;
    // Update writes to this key, not to whatever record the cursor stands on by then.
    m_editKey = key;
    m_buffer = std::move(*row);
    m_dirty.fill(0, c.fields.size());
}

void Recordset::setField(int index, const Value &value)
{
    RecordsetCore &c = core();
    RequireUpdatable(c);
    if (index < 0 || index >= c.fields.size())
        RaiseEngine(EngineError::ItemNotFound);
    if (m_edit == EditNone)
        RaiseEngine(EngineError::UpdateWithoutEdit);
    const FieldDef &f = c.fields[index];
    // Auto-increment fields are refused only when changing an existing row; while adding, they may
    // be set and are written like any other marked field.
    if (m_edit == EditInProgress && f.isAutoIncrement())
        RaiseEngine(EngineError::FieldNotUpdatable, f.name);
    // The value is converted to the field's type first. The field is marked even when the value
    // equals the old one, so it will be written.
    m_buffer[index] = ConvertForField(value, f);
    m_dirty[index] = 1;
}

void Recordset::Update()
{
    RecordsetCore &c = core();
    if (m_edit == EditNone)
        RaiseEngine(EngineError::UpdateWithoutEdit);
    const bool adding = m_edit == EditAdd;
    // An edit with no written field never reaches the engine. An add always goes on; with no
    // written field, insertStatement gives DEFAULT VALUES.
    if (!adding && !m_dirty.contains(char(1))) {
        // Nothing changed: the record stays as it is.
        m_lastModified = m_editKey;
        m_cacheKey = -1;
        leaveEdit();
        return;
    }
    // The mask picks the statement. For example, fields a, b and c with b and c written give mask
    // 0,1,1 and "SET b=?1, c=?2 WHERE key=?3"; an insert takes only b and c.
    CachedStatement write(adding ? c.insertStatement(m_dirty) : c.updateStatement(m_dirty),
                          SqlAccess::Write, c.table);
    // `place` counts only the written fields, so the bound places run 1..n in field order,
    // matching the statement.
    int place = 0;
    for (int i = 0; i < c.fields.size(); ++i) {
        if (m_dirty[i])
            write.bind(++place, m_buffer[i]);
    }
    if (adding) {
        write.step();
        const qint64 rowKey = c.connection->lastInsertKey();
        // The new row's key goes at the end of the set, after every other record, whatever the
        // query's order.
        c.keys.push_back(rowKey);
        m_lastModified = rowKey;
        leaveEdit();
        return;
    }
    const qint64 key = m_editKey;
    // The row key takes the place after the last field, as updateStatement puts it last: with two
    // fields written, it is ?3.
    write.get().bindKey(place + 1, key);
    write.step();
    // No changed row means no row with that key remains; the edit is then not left, so the buffer
    // is kept.
    if (c.connection->rowsChanged() == 0)
        RaiseEngine(EngineError::RecordDeleted);
    m_lastModified = key;
    m_cacheKey = -1;
    leaveEdit();
}

void Recordset::CancelUpdate()
{
    if (m_edit == EditNone)
        RaiseEngine(EngineError::UpdateWithoutEdit);
    // Only the buffer is dropped; nothing reaches the engine.
    leaveEdit();
}

void Recordset::Delete()
{
    RecordsetCore &c = core();
    RequireUpdatable(c);
    const qint64 key = currentKey();
    {
        CachedStatement remove(*c.connection,
                               QStringLiteral("DELETE FROM ") + QuoteName(c.table) + QStringLiteral(" WHERE ") +
                                   c.connection->rowKeyColumn(c.table) + QStringLiteral("=?1"),
                               SqlAccess::Write, c.table);
        remove.get().bindKey(1, key);
        remove.step();
        // The failure is raised before the key leaves the set, so the set is unchanged.
        if (c.connection->rowsChanged() == 0)
            RaiseEngine(EngineError::RecordDeleted);
    }
    leaveEdit();
    // The key at this cursor's position is removed, and every cursor sharing the core, this one
    // included, is told of the position so it can adjust.
    const qsizetype position = m_pos;
    c.keys.erase(c.keys.begin() + position);
    for (Recordset *cursor : c.cursors)
        cursor->keyRemoved(position);
}

void Recordset::FindFirst(const QString &criteria, const QList<Value> &params)
{
    const qsizetype position = findInSet(criteria, params);
    // On no match, the cursor stays where it was.
    m_noMatch = position < 0;
    if (!m_noMatch)
        placeAt(position);
}

qsizetype Recordset::findInSet(const QString &criteria, const QList<Value> &params) const
{
    RecordsetCore &c = core();
    Connection &connection = *c.connection;
    if (c.updatable) {
        // The engine picks the matching rows of the table; the first of them in set order wins.
        const QString sql =
            TranslateSql(QStringLiteral("SELECT ") + connection.rowKeyColumn(c.table) + QStringLiteral(" FROM ") +
                             QuoteName(c.table) + QStringLiteral(" WHERE (") + criteria + QLatin1Char(')'),
                         [&](const QString &table) { return connection.fieldsOf(table); });
        // All matching keys are collected first, and then the set's keys are walked in order, so
        // the first match in set order wins over the engine's order.
        QSet<qint64> matches;
        const std::unique_ptr<Statement> statement = connection.prepare(sql, SqlAccess::Read);
        statement->bindAll(params);
        while (statement->step())
            matches.insert(statement->columnKey(0));
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            if (matches.contains(c.keys[i]))
                return qsizetype(i);
        }
        return -1;
    }

    // A snapshot's rows are held here: each is handed to the engine as a one-row table
    // whose text columns compare without regard to case, as the stored ones do.
    QList<FieldDef> named;
    QList<int> columns;
    QStringList select;
    for (int i = 0; i < c.fields.size(); ++i) {
        const FieldDef &f = c.fields[i];
        // A field with no name, or whose name repeats an earlier one ignoring case, is left out,
        // since the one-row table can hold only one column of a name.
        if (f.name.isEmpty() || std::any_of(named.begin(), named.end(), [&](const FieldDef &n) {
                return n.name.compare(f.name, Qt::CaseInsensitive) == 0;
            }))
            continue;
        // Places are numbered by the count of kept fields, not by field index; `columns` maps each
        // place back to its field.
        select.append(connection.typedPlace(QStringLiteral(":c") + QString::number(named.size()), f) +
                      QStringLiteral(" AS ") + QuoteName(f.name));
        named.append(f);
        columns.append(i);
    }
    // For example, "WITH r AS (SELECT :c0 AS Name, :c1 AS Age) SELECT 1 FROM r WHERE (Age > ?)";
    // the translation knows only r's columns.
    const QString sql =
        TranslateSql(QStringLiteral("WITH r AS (SELECT ") + select.join(QStringLiteral(", ")) +
                         QStringLiteral(") SELECT 1 FROM r WHERE (") + criteria + QLatin1Char(')'),
                     [&](const QString &table) { return table == QLatin1String("r") ? named : QList<FieldDef>(); });
    const std::unique_ptr<Statement> statement = connection.prepare(sql, SqlAccess::Read);
    // The criterion's own "?" places are the parameters that carry no name.
    QList<int> criteriaPlaces;
    QList<int> columnPlaces;
    for (int p = 1; p <= statement->parameterCount(); ++p) {
        if (statement->parameterName(p).isEmpty())
            criteriaPlaces.append(p);
    }
    for (qsizetype i = 0; i < named.size(); ++i)
        columnPlaces.append(statement->parameterIndex(QStringLiteral(":c%1").arg(i)));
    qsizetype found = -1;
    for (std::size_t k = 0; k < c.keys.size() && found < 0; ++k) {
        // The row is read with every column, since every named column is bound. The reference is
        // used before the next snapshotRow call makes it invalid.
        const QList<Value> &row = c.snapshotRow(c.keys[k]);
        for (qsizetype i = 0; i < params.size() && i < criteriaPlaces.size(); ++i)
            statement->bind(criteriaPlaces[i], params[i]);
        for (qsizetype i = 0; i < columns.size(); ++i)
            statement->bind(columnPlaces[i], row[columns[i]]);
        if (statement->step())
            found = qsizetype(k);
        // Resetting lets the same prepared statement be stepped again for the next row.
        statement->reset();
    }
    return found;
}
