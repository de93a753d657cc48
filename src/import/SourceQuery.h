#pragma once

#include "Value.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;
struct sqlite3_stmt;

// The rows one of the import's queries found, read like a snapshot: in the order of
// the source table's file, with fields found by name without regard to case.
class SourceRows {
  public:
    bool IsEOF() const { return m_position >= m_rows.size(); }
    void MoveNext() { ++m_position; }
    qsizetype RecordCount() const { return m_rows.size(); }
    qsizetype AbsolutePosition() const { return IsEOF() ? -1 : m_position; }
    // 3265 when the table has no such field, 3021 when there is no current row.
    Value field(const QString &name) const;

  private:
    friend class SourceQuery;
    QStringList m_names;
    QList<QList<Value>> m_rows;
    qsizetype m_position = 0;
};

// One of the import's queries over the source tables ("SELECT * FROM CAR WHERE
// CAR_E_NO=?1"), prepared on first use and kept for the run, its keys bound as
// parameters. The source tables are indexed on these keys, so each run of it is an
// index search.
class SourceQuery {
  public:
    SourceQuery(Database &db, QString sql);
    ~SourceQuery();
    SourceQuery(const SourceQuery &) = delete;
    SourceQuery &operator=(const SourceQuery &) = delete;

    // A query that cannot be prepared (its table or a field is missing) fails with the
    // engine's number, at each run.
    SourceRows Run(const QList<Value> &keys = {});

  private:
    Database &m_db;
    QString m_sql;
    sqlite3_stmt *m_statement = nullptr;
    QStringList m_names;
};
