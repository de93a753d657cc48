/*
 * Answers keyed look-ups over a source table in one of two ways: from a hash index built once for
 * each table held in memory, or through a statement prepared on the temporary table. Run tries
 * memory first. RunInMemory gives nullopt when the table is not in memory, when the key count
 * differs, when a key field is missing or when a sought key is of another kind than its field. In
 * those cases Run has SourceSet load the table for SQL and RunSql answers. Each path keeps one
 * columns object for the query, so SourceFields searches positions again only when the path
 * changes.
 */
#include "SourceQuery.h"

#include "Connection.h"
#include "Database.h"
#include "DbfTable.h"
#include "EngineError.h"
#include "FieldValue.h"
#include "SourceSet.h"

#include <QScopeGuard>
#include <algorithm>
#include <bit>
#include <iterator>

namespace {

enum class KeyPart { Added, Null, OtherKind };

// A look-up key is compared as the engine compares a value with a field: a number by
// its value (0 and -0 alike), a text with the letters A to Z as a to z. Null never
// matches; a value of another kind than the field is for the engine to compare. The
// index hashes each part so, and keeps the records of one hash together in file order;
// a look-up compares the parts themselves, so that two keys of one hash stay apart.

quint64 Mixed(quint64 hash, quint64 part)
{
    // Folds the part into the hash so far and spreads its bits over the word, so that the result
    // depends on both the parts and their order.
    hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash ^= hash >> 31;
    hash *= 0x7fb5d329728ea185ULL;
    return hash ^ (hash >> 27);
}

char16_t Folded(QChar c)
{
    const char16_t unit = c.unicode();
    // Only ASCII A to Z are folded: "É" and "é" stay different, as the comparison rule says.
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
}

KeyPart AddToHash(quint64 &hash, const Value &value, bool numeric)
{
    switch (value.kind()) {
    case Value::Kind::Null: return KeyPart::Null;
    case Value::Kind::Double:
    case Value::Kind::Integer:
    case Value::Kind::Long: {
        // A number sought in a text key, or the reverse, is reported rather than hashed: an
        // indexed record with such a value is left out, and a sought key with one sends the query
        // to SQL.
        if (!numeric)
            return KeyPart::OtherKind;
        double number = value.numberAsDouble();
        // -0.0 == 0 holds, so this stores +0.0, and both zeros then give one bit pattern to
        // bit_cast.
        if (number == 0)
            number = 0;
        hash = Mixed(hash, std::bit_cast<quint64>(number));
        return KeyPart::Added;
    }
    case Value::Kind::Text: {
        if (numeric)
            return KeyPart::OtherKind;
        quint64 text = 0xcbf29ce484222325ULL; // FNV-1a over the folded letters
        for (const QChar c : value.asText())
            text = (text ^ Folded(c)) * 0x100000001b3ULL;
        // The length is mixed in with the folded letters.
        hash = Mixed(hash, text ^ quint64(value.asText().size()));
        return KeyPart::Added;
    }
    default: return KeyPart::OtherKind;
    }
}

// Whether two values that each hashed as a part of a key (AddToHash) are the same part.
bool SamePart(const Value &stored, const Value &sought, bool numeric)
{
    // Integer 3 and double 3.0 compare equal here, as they hashed alike.
    if (numeric)
        return stored.numberAsDouble() == sought.numberAsDouble();
    const QString &a = stored.asText();
    const QString &b = sought.asText();
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    }
    return true;
}

std::shared_ptr<SourceColumns> ColumnsNamed(const QStringList &names)
{
    auto columns = std::make_shared<SourceColumns>();
    columns->count = names.size();
    // The first of two columns of one name wins, as it did when they were searched in order.
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        columns->positions.insert(names[i].toLower(), int(i));
    // Adds the name as spelled only for the column that won its lower-case name. For
    // ["CODE","code"], "code" maps to 0, "code" as spelled is skipped, and "CODE" maps to 0.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        if (columns->positions.value(names[i].toLower()) == i)
            columns->positions.insert(names[i], int(i));
    }
    return columns;
}

} // namespace

// A table held in memory, indexed on the query's keys.
struct SourceQuery::MemoryIndex {
    const DbfTable *table = nullptr;
    std::shared_ptr<SourceColumns> columns;
    QList<int> keyColumns;
    QList<bool> numeric;
    QHash<quint64, SourceRows::Records> records; // by the hash of their keys

    // Only called for keys whose every part hashed as Added, so each pair is of the kind `numeric`
    // says.
    bool Matches(const QList<Value> &record, const QList<Value> &keys) const
    {
        for (qsizetype k = 0; k < keys.size(); ++k) {
            if (!SamePart(record[keyColumns[k]], keys[k], numeric[k]))
                return false;
        }
        return true;
    }
};

int SourceColumns::indexOf(const QString &name) const
{
    // The exact spelling is tried first, then the lower-case form.
    const auto spelled = positions.constFind(name);
    if (spelled != positions.constEnd())
        return spelled.value();
    return positions.value(name.toLower(), -1);
}

Value SourceRows::field(const QString &name) const
{
    // No current row is checked before the name, so 3021 wins over 3265.
    if (IsEOF())
        RaiseEngine(EngineError::NoCurrentRecord);
    const int column = m_columns ? m_columns->indexOf(name) : -1;
    if (column < 0)
        RaiseEngine(EngineError::ItemNotFound, name);
    return field(column);
}

const Value &SourceRows::field(int column) const
{
    if (IsEOF())
        RaiseEngine(EngineError::NoCurrentRecord);
    if (column < 0 || !m_columns || column >= m_columns->count)
        RaiseEngine(EngineError::ItemNotFound);
    // SQL rows are flat and row after row: with 3 columns, row 2 column 1 is cell 7.
    if (m_records)
        return (*(*m_records)[std::size_t(m_position)])[column];
    return m_cells[m_position * m_columns->count + column];
}

SourceQuery::SourceQuery(Database &db, SourceSet *sources, QString table, QStringList keys)
    : m_db(db), m_sources(sources), m_table(std::move(table)), m_keys(std::move(keys))
{
    // Table CAR with keys CAR_E_NO and CAR_NO gives "SELECT * FROM CAR WHERE CAR_E_NO=?1 AND
    // CAR_NO=?2".
    m_sql = QStringLiteral("SELECT * FROM ") + m_table;
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        m_sql += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + m_keys[i] + QStringLiteral("=?") +
                 QString::number(i + 1);
}

SourceQuery::~SourceQuery() = default;

SourceRows SourceQuery::Run(const QList<Value> &keys)
{
    if (std::optional<SourceRows> rows = RunInMemory(keys))
        return std::move(*rows);
    if (m_sources)
        m_sources->LoadForSql(m_table);
    return RunSql(keys);
}

std::optional<SourceRows> SourceQuery::RunInMemory(const QList<Value> &keys)
{
    const DbfTable *table = m_sources ? m_sources->InMemory(m_table) : nullptr;
    if (!table || keys.size() != m_keys.size())
        return std::nullopt;
    // The index is built again only when SourceSet hands over another table object; otherwise
    // look-ups reuse it.
    if (!m_memory || m_memory->table != table) {
        auto memory = std::make_shared<MemoryIndex>();
        memory->table = table;
        QStringList names;
        for (const DbfField &field : table->fields)
            names.append(field.name);
        memory->columns = ColumnsNamed(names);
        for (const QString &key : std::as_const(m_keys)) {
            const int column = table->fieldIndex(key);
            if (column < 0)
                return std::nullopt; // the engine names the missing field
            memory->keyColumns.append(column);
            memory->numeric.append(table->fields[column].isNumeric());
        }
        memory->records.reserve(table->records.size());
        for (const QList<Value> &record : table->records) {
            quint64 hash = 0;
            bool matchable = true;
            // A record whose key holds null or a value of the other kind stops hashing and is
            // never indexed, so it matches nothing.
            for (qsizetype k = 0; k < memory->keyColumns.size() && matchable; ++k)
                matchable = AddToHash(hash, record[memory->keyColumns[k]], memory->numeric[k]) == KeyPart::Added;
            if (matchable)
                memory->records[hash].push_back(&record);
        }
        m_memory = std::move(memory);
    }
    SourceRows rows;
    rows.m_columns = m_memory->columns;
    quint64 hash = 0;
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const KeyPart part = AddToHash(hash, keys[k], m_memory->numeric[k]);
        if (part == KeyPart::OtherKind)
            return std::nullopt;
        // A null key matches nothing, so empty rows are returned without running the engine.
        if (part == KeyPart::Null)
            return rows;
    }
    const auto found = m_memory->records.constFind(hash);
    if (found == m_memory->records.constEnd())
        return rows;
    const SourceRows::Records &group = found.value();
    // Records of one hash are checked part by part, since different keys can share a hash.
    const bool whole = std::all_of(group.begin(), group.end(),
                                   [&](const QList<Value> *record) { return m_memory->Matches(*record, keys); });
    if (whole) {
        // Aliases the group inside the index without copying it, and the pointer keeps m_memory,
        // and with it the group, alive.
        rows.m_records = std::shared_ptr<const SourceRows::Records>(m_memory, &group);
    } else {
        // A mixed group is filtered into a new list of pointers that keeps the file order.
        auto matching = std::make_shared<SourceRows::Records>();
        std::copy_if(group.begin(), group.end(), std::back_inserter(*matching),
                     [&](const QList<Value> *record) { return m_memory->Matches(*record, keys); });
        rows.m_records = std::move(matching);
    }
    rows.m_count = qsizetype(rows.m_records->size());
    return rows;
}

SourceRows SourceQuery::RunSql(const QList<Value> &keys)
{
    Connection &connection = m_db.connection();
    if (!m_statement) {
        // If prepare throws, m_statement stays empty, so every later run tries again and fails
        // with the engine's number.
        m_statement = connection.prepare(m_sql, SqlAccess::Read);
        QStringList names;
        for (int i = 0; i < m_statement->columnCount(); ++i)
            names.append(m_statement->columnName(i));
        m_columns = ColumnsNamed(names);
    }
    SourceRows rows;
    rows.m_columns = m_columns;
    Statement &statement = *m_statement;
    // The reset runs even when binding or stepping throws, so the next run starts from a fresh
    // statement.
    const auto reset = qScopeGuard([&] { statement.reset(); });
    statement.bindAll(keys);
    while (statement.step()) {
        for (int i = 0; i < m_columns->count; ++i)
            rows.m_cells.append(statement.column(i, 0));
        ++rows.m_count;
    }
    return rows;
}
