#pragma once

#include "EngineError.h"
#include "FieldDef.h"
#include "Value.h"

#include <QList>
#include <QString>

// One prepared statement of an engine. A Connection makes it (prepare: owned by the
// caller; cached: kept by the connection, used through CachedStatement). Parameters are
// numbered from 1 in the order of their "?" places; columns from 0.
//
// A failure raises the engine's failure number (Failure), worded for the access and the
// object that describe() gave: what the statement was doing, and the file or table a
// message names (the SQL by default).
class Statement {
  public:
    virtual ~Statement() = default;

    virtual void describe(SqlAccess access, const QString &object) = 0;

    // Values are bound as the engine stores them: money exact, dates as dates.
    virtual void bind(int index, const Value &value) = 0;
    void bindAll(const QList<Value> &values);
    // Binds a row key (Connection::rowKeyColumn) or a row number.
    virtual void bindKey(int index, qint64 key) = 0;
    // The number of parameters, and the name of one ("" for a plain "?"), or the index of
    // a named one (":c0"), 0 when there is none.
    virtual int parameterCount() const = 0;
    virtual QString parameterName(int index) const = 0;
    virtual int parameterIndex(const QString &name) const = 0;

    // True while there is a row to read, false at the end.
    virtual bool step() = 0;
    // Back to before the first step, parameters cleared, no lock kept.
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    virtual QString columnName(int index) const = 0;
    // The result column as a field: its name, its declared type code and size, and the
    // table it comes from when it is a table's field under its own name.
    virtual FieldDef columnField(int index) const = 0;
    // The current row's value converted to the field type (type 0: as the engine holds it).
    virtual Value column(int index, int type) const = 0;
    // The current row's value as a row key (see Connection::rowKeyColumn) or a count.
    virtual qint64 columnKey(int index) const = 0;
};
