#pragma once

#include "Connection.h"
#include "FieldDef.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>
#include <vector>

class Recordset;

// The records that a record set and its clones share. A dynaset keeps the row keys
// of one table in the order of its query and reads each row when a cursor stands on
// it; a snapshot keeps a copy of every row: here when they are few, else in a
// temporary table of the connection from which one page of rows at a time is read,
// so that a large result costs no more memory than a small one. Keys are the engine's
// row keys (dynaset) or row numbers (snapshot); a bookmark is a key.
// dynaset: the rows a cursor last read together (Connection::rowBatch), from position
// start on, each with its key; nullopt for a row deleted since the set opened. Each
// cursor has its own, so that a clone made to read a record afresh does.
struct RowBatch {
    std::vector<qint64> keys;
    std::vector<std::optional<QList<Value>>> rows;
    qsizetype start = 0;
    qint64 stamp = -1;
    QElapsedTimer age;
};

struct RecordsetCore {
    RecordsetCore() = default;
    ~RecordsetCore();
    RecordsetCore(const RecordsetCore &) = delete;
    RecordsetCore &operator=(const RecordsetCore &) = delete;

    std::shared_ptr<Connection> connection;
    bool updatable = false;
    QString table;                  // dynaset: the table's stored name
    QList<FieldDef> fields;         // in the order of the query
    QHash<QString, int> byName;     // lower-case "field" and "table.field"
    QHash<QString, int> bySpelling; // the same as the fields spell them, found without lowering
    QString selectList;             // dynaset: the quoted field names
    QString rowSql;                 // dynaset: reads one row by its id
    std::vector<qint64> keys;       // in set order: row keys (Connection::rowKeyColumn) or row numbers
    std::vector<QList<Value>> rows; // snapshot: the copied rows, or the page read last
    QString spool;                  // snapshot: the temporary table holding its rows, if any
    // The snapshot's page reads fetch only the columns its cursors have asked for
    // (`wanted`, one byte per field); pageColumns lists them in the statement's order.
    std::vector<char> wanted;
    std::vector<int> pageColumns;
    std::unique_ptr<Statement> pageRead;
    qint64 pageStart = 0; // the key of rows[0]
    std::vector<Recordset *> cursors;
    // dynaset: the statements that add and change records, per set of fields written
    // (one byte per field, 1 when written); the connection keeps them prepared.
    QHash<QByteArray, Statement *> inserts;
    QHash<QByteArray, Statement *> updates;

    // The field's position, or -1. "Employee.EmployeeNumber" names a field of a join.
    int indexOf(const QString &name) const;
    // The dynaset row as stored now; nullopt when it has been deleted.
    std::optional<QList<Value>> readRow(qint64 rowKey);
    // The dynaset row at a position of the set, read with the rows around it where the
    // engine reads in batches. A batch serves a cursor stepping through the set while
    // this connection writes nothing, for a moment only, so that a cursor moving on
    // still sees what others saved; a cursor placed on a record reads it afresh.
    std::optional<QList<Value>> rowAt(qsizetype position, RowBatch &batch);
    // The snapshot's row of that key; valid until another row is asked for. Of a large
    // snapshot's row, only `column` and the columns asked for before are sure to be
    // read; every column when `column` is -1.
    const QList<Value> &snapshotRow(qint64 key, int column = -1);
    // Adds a column (-1: all of them) to those a page read fetches; true when the page
    // read changed.
    bool want(int column);
    // Position of a key in set order, or -1.
    qsizetype positionOf(qint64 key) const;
    void indexNames();
    // "INSERT INTO table (written fields) VALUES (?1, ...)", or DEFAULT VALUES.
    Statement &insertStatement(const QByteArray &written);
    // "UPDATE table SET field=?1, ... WHERE rowkey=?n", the row key last.
    Statement &updateStatement(const QByteArray &written);
};

// Opens the cores. `sql` is already translated; params fill its "?" places in order.
std::shared_ptr<RecordsetCore> OpenDynasetCore(std::shared_ptr<Connection> connection, const QString &sql,
                                               const QList<Value> &params);
std::shared_ptr<RecordsetCore> OpenSnapshotCore(std::shared_ptr<Connection> connection, const QString &sql,
                                                const QList<Value> &params);
