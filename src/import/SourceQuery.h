#pragma once

#include "Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class Database;
class SourceSet;
struct DbfTable;
class Statement;

// The columns of a query's rows, found by name without regard to case: the position
// of each name as spelled and lower-cased.
struct SourceColumns {
    qsizetype count = 0;
    QHash<QString, int> positions;
    int indexOf(const QString &name) const;
};

// The rows one of the import's queries found, read like a snapshot: in the order of
// the source table's file, with fields found by name without regard to case.
class SourceRows {
  public:
    using Records = std::vector<const QList<Value> *>;

    bool IsEOF() const { return m_position >= m_count; }
    void MoveNext() { ++m_position; }
    qsizetype RecordCount() const { return m_count; }
    qsizetype AbsolutePosition() const { return IsEOF() ? -1 : m_position; }
    // 3265 when the table has no such field, 3021 when there is no current row.
    Value field(const QString &name) const;
    // By position: a loop finds the positions of the fields it reads once for the
    // query's columns (columns()->indexOf) and reads them so. A position the rows lack
    // (-1) fails with 3265, no current row with 3021.
    const Value &field(int column) const;
    // The columns of the rows; the same object for every run of one query.
    const std::shared_ptr<const SourceColumns> &columns() const { return m_columns; }

  private:
    friend class SourceQuery;
    std::shared_ptr<const SourceColumns> m_columns;
    QList<Value> m_cells; // read through SQL: row after row
    // Found in memory: the records themselves, in the query's index (which the pointer
    // keeps alive).
    std::shared_ptr<const Records> m_records;
    qsizetype m_count = 0;
    qsizetype m_position = 0;
};

// One of the import's queries over a source table: every record, or those whose keys
// equal the values given ("SELECT * FROM CAR WHERE CAR_E_NO=?1"). While the table is
// held in memory (SourceSet), a hash table of its keys answers, comparing as the
// engine compares: numbers by value, texts without regard to the case of the letters
// A to Z. Otherwise, or when a key is of another kind than its field, the query runs on
// the temporary table, prepared on first use and kept for the run, indexed on its keys.
class SourceQuery {
  public:
    // `sources` may be null: the query then always runs on the temporary table.
    SourceQuery(Database &db, SourceSet *sources, QString table, QStringList keys = {});
    ~SourceQuery();
    SourceQuery(const SourceQuery &) = delete;
    SourceQuery &operator=(const SourceQuery &) = delete;

    // A query that cannot be prepared (its table or a field is missing) fails with the
    // engine's number, at each run.
    SourceRows Run(const QList<Value> &keys = {});

  private:
    struct MemoryIndex;
    std::optional<SourceRows> RunInMemory(const QList<Value> &keys);
    SourceRows RunSql(const QList<Value> &keys);

    Database &m_db;
    SourceSet *m_sources;
    QString m_table;
    QStringList m_keys;
    QString m_sql;
    std::unique_ptr<Statement> m_statement;
    std::shared_ptr<SourceColumns> m_columns;
    std::shared_ptr<MemoryIndex> m_memory;
};
