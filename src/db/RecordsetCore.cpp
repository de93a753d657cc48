/*
 * Holds what every cursor over one query shares: the list of record keys, the fields with their
 * name index, and either a snapshot's rows or what reads and writes a dynaset's table.
 * OpenDynasetCore takes a single-table query, collects the row keys it selects once, and leaves
 * each row to be read when asked, by readRow alone or by rowAt in batches that a cursor keeps for
 * itself; insertStatement and updateStatement build one statement for each set of written fields
 * and keep it. OpenSnapshotCore keeps up to PageRows rows in memory; a larger result goes into a
 * temporary table, from which snapshotRow reads pages of PageRows rows, holding only the columns
 * asked for so far (want). The destructor drops that table.
 */
#include "RecordsetCore.h"

#include "CachedStatement.h"
#include "EngineError.h"
#include "FieldValue.h"
#include "SqlText.h"

#include <QScopeGuard>
#include <limits>


namespace {

// A snapshot of more rows than this keeps them in a temporary table, and this many of
// them at a time in memory.
constexpr qsizetype PageRows = 512;

// How long a dynaset's batch of rows stands for what is stored, in milliseconds.
constexpr qint64 BatchFreshMs = 1000;

// Reads the rest of a result that turned out large into a new temporary table, in the
// query's order (its row ids are then 1, 2, ...). Gives the number of rows.
qint64 SpoolRows(RecordsetCore &core, const QString &sql, const QList<Value> &params)
{
    // Counts across every connection, so two snapshots never name their tables alike.
    static int spools = 0;
    Connection &connection = *core.connection;
    core.spool = QStringLiteral("temp.TolvaneRows%1").arg(++spools);
    const qint64 count = connection.spool(core.spool, int(core.fields.size()), sql, params);
    // No column is wanted yet; the first row asked for prepares the page read through want.
    core.wanted.assign(std::size_t(core.fields.size()), 0);
    return count;
}

} // namespace

RecordsetCore::~RecordsetCore()
{
    // Lets go of the statement that reads the temporary table before the table itself is dropped.
    pageRead.reset();
    if (spool.isEmpty() || !connection->isOpen())
        return;
    try {
        connection->exec(QStringLiteral("DROP TABLE ") + spool, SqlAccess::Write);
    } catch (const Failure &) {
        // Left to go with the connection, as every temporary table does.
    }
}

bool RecordsetCore::want(int column)
{
    // Nothing to do when that column is already read, or, for -1, when every column already is.
    if (column >= 0 ? wanted[std::size_t(column)] != 0 : pageColumns.size() == wanted.size())
        return false;
    bool added = false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if ((column < 0 || std::size_t(column) == i) && !wanted[i]) {
            wanted[i] = 1;
            added = true;
        }
    }
    if (!added)
        return false;
    // A wider set of columns makes the prepared read and the loaded page out of date; snapshotRow
    // then reads the page again.
    pageRead.reset();
    pageColumns.clear();
    QStringList columns;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i]) {
            pageColumns.push_back(int(i));
            columns.append(QStringLiteral("c%1").arg(i));
        }
    }
    const QString key = connection->rowKeyColumn(spool);
    // A page is the PageRows rows whose row ids come after ?1. Since the row ids are 1, 2, ...,
    // key 0 reads ids 1 to 512, the keys 0 to 511, so rows[k - pageStart] is key k.
    pageRead = connection->prepare(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                       QStringLiteral(" FROM ") + spool + QStringLiteral(" WHERE ") + key +
                                       QStringLiteral(" > ?1 ORDER BY ") + key + QStringLiteral(" LIMIT ") +
                                       QString::number(PageRows),
                                   SqlAccess::Read, spool);
    return true;
}

const QList<Value> &RecordsetCore::snapshotRow(qint64 key, int column)
{
    if (spool.isEmpty())
        return rows[std::size_t(key)];
    const bool wider = want(column);
    // With pageStart 0 and 512 rows loaded, key 300 is rows[300]; key 600 misses and reads a new
    // page starting at 600.
    if (!wider && key >= pageStart && key - pageStart < qint64(rows.size()))
        return rows[std::size_t(key - pageStart)];
    // The rows' lists are kept from page to page; only the wanted columns are read,
    // and the others are never looked at. Until the page is read whole, no key is in it.
    pageStart = std::numeric_limits<qint64>::max();
    std::size_t count = 0;
    Statement &read = *pageRead;
    // Resets the statement on every way out, a failure included, so its next bind starts on a
    // fresh run.
    const auto reset = qScopeGuard([&] { read.reset(); });
    read.bindKey(1, key);
    while (read.step()) {
        // The list grows only past the longest page read so far; earlier lists are reused.
        if (count == rows.size())
            rows.emplace_back(fields.size());
        QList<Value> &row = rows[count++];
        for (std::size_t c = 0; c < pageColumns.size(); ++c)
            row[pageColumns[c]] = read.column(int(c), fields[pageColumns[c]].type);
    }
    // A page near the end of the table is shorter than PageRows.
    rows.resize(count);
    pageStart = key;
    // Nothing after the key: the key lies past the table's last row.
    if (rows.empty())
        RaiseEngine(EngineError::NoCurrentRecord);
    return rows.front();
}

int RecordsetCore::indexOf(const QString &name) const
{
    // Callers mostly spell a field as the table does: that needs no lower-case copy.
    const auto spelled = bySpelling.constFind(name);
    if (spelled != bySpelling.constEnd())
        return spelled.value();
    return byName.value(name.toLower(), -1);
}

// A name shared by more than one field goes to the first of them, in both maps, so that looking it
// up by its exact spelling and by any other case gives the same field. A field of a join can also
// be named as table.field.
void RecordsetCore::indexNames()
{
    byName.clear();
    bySpelling.clear();
    for (int i = 0; i < fields.size(); ++i) {
        const QString plain = fields[i].name.toLower();
        if (!byName.contains(plain)) {
            byName.insert(plain, i);
            bySpelling.insert(fields[i].name, i);
        }
        if (!fields[i].sourceTable.isEmpty()) {
            const QString qualified = fields[i].sourceTable.toLower() + QLatin1Char('.') + plain;
            if (!byName.contains(qualified)) {
                byName.insert(qualified, i);
                bySpelling.insert(fields[i].sourceTable + QLatin1Char('.') + fields[i].name, i);
            }
        }
    }
}

Statement &RecordsetCore::insertStatement(const QByteArray &written)
{
    // Statements are kept by the mask of written fields: one for each combination, built on first
    // use.
    const auto found = inserts.constFind(written);
    if (found != inserts.constEnd())
        return *found.value();
    QStringList names;
    QStringList places;
    for (int i = 0; i < fields.size(); ++i) {
        if (written[i]) {
            names.append(QuoteName(fields[i].name));
            // Placeholders run 1, 2, ... in field order over the written fields only, in the order
            // the caller binds them.
            places.append(QLatin1Char('?') + QString::number(places.size() + 1));
        }
    }
    // A record with no field written takes every default.
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO ") + QuoteName(table) +
                                              QStringLiteral(" DEFAULT VALUES")
                                        : QStringLiteral("INSERT INTO ") + QuoteName(table) + QStringLiteral(" (") +
                                              names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                                              places.join(QLatin1Char(',')) + QLatin1Char(')');
    Statement &statement = connection->cached(sql, SqlAccess::Write);
    inserts.insert(written, &statement);
    return statement;
}

Statement &RecordsetCore::updateStatement(const QByteArray &written)
{
    const auto found = updates.constFind(written);
    if (found != updates.constEnd())
        return *found.value();
    QStringList assignments;
    for (int i = 0; i < fields.size(); ++i) {
        if (written[i])
            assignments.append(QuoteName(fields[i].name) + QStringLiteral("=?") +
                               QString::number(assignments.size() + 1));
    }
    // The row key is the last placeholder: with fields 0 and 2 written, SET a=?1,c=?2 WHERE
    // key=?3.
    const QString sql = QStringLiteral("UPDATE ") + QuoteName(table) + QStringLiteral(" SET ") +
                        assignments.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") +
                        connection->rowKeyColumn(table) + QStringLiteral("=?") +
                        QString::number(assignments.size() + 1);
    Statement &statement = connection->cached(sql, SqlAccess::Write);
    updates.insert(written, &statement);
    return statement;
}

std::optional<QList<Value>> RecordsetCore::readRow(qint64 rowKey)
{
    CachedStatement statement(*connection, rowSql, SqlAccess::Read, table);
    statement.get().bindKey(1, rowKey);
    // No row: the record was deleted, which the caller reports.
    if (!statement.step())
        return std::nullopt;
    QList<Value> values;
    values.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        values.append(statement.column(i, fields[i].type));
    return values;
}

std::optional<QList<Value>> RecordsetCore::rowAt(qsizetype position, RowBatch &batch)
{
    const qint64 key = keys[std::size_t(position)];
    const qsizetype size = connection->rowBatch();
    // A connection with batches of one row or none reads each row by itself.
    if (size <= 1)
        return readRow(key);
    const qint64 stamp = connection->changeStamp();
    // A batch holds while no write has gone through the connection since it was read and for at
    // most BatchFreshMs.
    const bool fresh = stamp == batch.stamp && batch.age.isValid() && batch.age.elapsed() < BatchFreshMs;
    const qsizetype offset = position - batch.start;
    // The key is compared too, because a removal shifts the positions after it.
    if (fresh && offset >= 0 && offset < qsizetype(batch.keys.size()) && batch.keys[std::size_t(offset)] == key)
        return batch.rows[std::size_t(offset)];

    // Walking back from the rows read last reads the rows before; else the rows after.
    const qsizetype count = qsizetype(keys.size());
    qsizetype start = position;
    if (fresh && position + 1 == batch.start)
        start = std::max<qsizetype>(0, position - size + 1);
    const qsizetype end = std::min(count, start + size);
    batch.keys.assign(keys.begin() + start, keys.begin() + end);
    batch.rows.assign(std::size_t(end - start), std::nullopt);
    batch.start = start;
    batch.stamp = -1; // until the batch is read whole

    const QString keyColumn = connection->rowKeyColumn(table);
    QStringList places;
    // The SQL text depends only on the batch size, so one cached statement serves every batch.
    for (qsizetype i = 1; i <= size; ++i)
        places.append(QLatin1Char('?') + QString::number(i));
    const QString sql = QStringLiteral("SELECT ") + keyColumn + QStringLiteral(", ") + selectList +
                        QStringLiteral(" FROM ") + QuoteName(table) + QStringLiteral(" WHERE ") + keyColumn +
                        QStringLiteral(" IN (") + places.join(QLatin1Char(',')) + QLatin1Char(')');
    CachedStatement statement(*connection, sql, SqlAccess::Read, table);
    // A short batch repeats its last key in the places left over.
    for (qsizetype i = 0; i < size; ++i)
        statement.get().bindKey(int(i) + 1, batch.keys[std::size_t(std::min(i, end - start - 1))]);
    QHash<qint64, std::size_t> offsets;
    offsets.reserve(batch.keys.size());
    for (std::size_t i = 0; i < batch.keys.size(); ++i)
        offsets.insert(batch.keys[i], i);
    while (statement.step()) {
        // Rows come back in no set order and are placed by their key; a key whose row is gone
        // leaves its place empty, and rowAt then returns no row.
        const auto found = offsets.constFind(statement.key(0));
        if (found == offsets.constEnd())
            continue;
        QList<Value> values;
        values.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            values.append(statement.column(i + 1, fields[i].type));
        batch.rows[found.value()] = std::move(values);
    }
    // The stamp is set only once the whole batch has been read, so a failure in the loop leaves
    // the batch marked not fresh.
    batch.stamp = stamp;
    batch.age.start();
    return batch.rows[std::size_t(position - start)];
}

qsizetype RecordsetCore::positionOf(qint64 key) const
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key)
            return qsizetype(i);
    }
    return -1;
}

std::shared_ptr<RecordsetCore> OpenDynasetCore(std::shared_ptr<Connection> connection, const QString &sql,
                                               const QList<Value> &params)
{
    const std::optional<SingleTableQuery> query = ParseSingleTableQuery(sql);
    // A query that is not over a single table gives no core.
    if (!query)
        return nullptr;
    auto core = std::make_shared<RecordsetCore>();
    core->connection = connection;
    core->updatable = true;
    core->table = connection->tableName(query->table);
    if (core->table.isEmpty())
        RaiseEngine(EngineError::TableNotFound, query->table);
    const QList<FieldDef> tableFields = connection->fieldsOf(core->table);
    if (query->columns.isEmpty()) {
        core->fields = tableFields;
    } else {
        for (const QString &column : query->columns) {
            auto found = std::find_if(tableFields.begin(), tableFields.end(), [&](const FieldDef &f) {
                return f.name.compare(column, Qt::CaseInsensitive) == 0;
            });
            // A column the table does not have fails with TooFewParameters.
            if (found == tableFields.end())
                RaiseEngine(EngineError::TooFewParameters);
            core->fields.append(*found);
        }
    }
    QStringList names;
    for (const FieldDef &f : std::as_const(core->fields))
        names.append(QuoteName(f.name));
    core->selectList = names.join(QStringLiteral(", "));
    // readRow reads a single row by its key with this statement.
    core->rowSql = QStringLiteral("SELECT ") + core->selectList + QStringLiteral(" FROM ") + QuoteName(core->table) +
                   QStringLiteral(" WHERE ") + connection->rowKeyColumn(core->table) + QStringLiteral(" = ?1");
    core->indexNames();

    // The query itself keeps its own spelling of the table, which its clauses may use.
    const QString keySql = QStringLiteral("SELECT ") + QuoteName(query->table) + QLatin1Char('.') +
                           connection->rowKeyColumn(core->table) + QStringLiteral(" FROM ") + QuoteName(query->table) +
                           QLatin1Char(' ') + query->tail;
    const std::unique_ptr<Statement> statement = connection->prepare(keySql, SqlAccess::Read, core->table);
    statement->bindAll(params);
    // The keys are fixed here: records that come to meet the criteria later do not join the set.
    while (statement->step())
        core->keys.push_back(statement->columnKey(0));
    return core;
}

std::shared_ptr<RecordsetCore> OpenSnapshotCore(std::shared_ptr<Connection> connection, const QString &sql,
                                                const QList<Value> &params)
{
    auto core = std::make_shared<RecordsetCore>();
    core->connection = connection;
    // Only a plain SELECT can fill a table; anything else is kept here whatever its size.
    const bool spoolable = LeadingKeyword(sql) == QLatin1String("SELECT");
    std::unique_ptr<Statement> statement = connection->prepare(
        spoolable ? connection->firstRowsSql(sql, int(PageRows) + 1) : sql, SqlAccess::Read, sql);
    const int columns = statement->columnCount();
    for (int i = 0; i < columns; ++i)
        core->fields.append(statement->columnField(i));
    core->indexNames();
    statement->bindAll(params);
    while (statement->step()) {
        if (spoolable && qsizetype(core->rows.size()) == PageRows) {
            // The first run is dropped before the query runs again into the temporary table.
            statement.reset();
            core->rows.clear();
            core->keys.clear();
            const qint64 count = SpoolRows(*core, sql, params);
            // Every key is below count, so no key is found in a page until one is read.
            core->pageStart = count; // no page read yet
            for (qint64 key = 0; key < count; ++key)
                core->keys.push_back(key);
            return core;
        }
        QList<Value> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(statement->column(i, core->fields[i].type));
        // A key of a snapshot kept in memory is its row's index in rows.
        core->keys.push_back(qint64(core->rows.size()));
        core->rows.push_back(std::move(row));
    }
    return core;
}
