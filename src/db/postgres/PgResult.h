#pragma once

#include "Value.h"

#include <QString>

struct pg_result;

// One result of the server, freed with the object. Values are read in libpq's text
// format; `fieldType` (a FieldType code, 0 for "by the column's server type") says how.
class PgResult {
  public:
    PgResult() = default;
    explicit PgResult(pg_result *result) : m_result(result) {}
    ~PgResult();
    PgResult(PgResult &&other) noexcept : m_result(other.m_result) { other.m_result = nullptr; }
    PgResult &operator=(PgResult &&other) noexcept;
    PgResult(const PgResult &) = delete;
    PgResult &operator=(const PgResult &) = delete;

    int rows() const;
    int columns() const;
    QString columnName(int column) const;
    bool isNull(int row, int column) const;
    QString text(int row, int column) const;
    Value value(int row, int column, int fieldType = 0) const;
    // Rows that an INSERT, UPDATE or DELETE changed.
    qint64 affectedRows() const;
    pg_result *handle() const { return m_result; }

  private:
    pg_result *m_result = nullptr;
};
