#pragma once

#include "Value.h"

#include <QStringList>
#include <memory>
#include <vector>

class SourceRows;
struct SourceColumns;

// The fields a loop reads from the rows of a query, named once: their positions are
// found when rows come with other columns than the last (the first rows, or rows of the
// temporary table after rows held in memory) and the fields are read by position.
class SourceFields {
  public:
    explicit SourceFields(QStringList names) : m_names(std::move(names)) {}

    // Field `which` (its place among the names) of the current row; fails as reading
    // it by name does: 3265 when the rows lack it, 3021 when there is no current row.
    const Value &operator()(const SourceRows &rows, int which);
    // The same, but null when the rows lack the field.
    Value OrNull(const SourceRows &rows, int which);

  private:
    int position(const SourceRows &rows, int which);

    QStringList m_names;
    std::shared_ptr<const SourceColumns> m_columns; // held, so that its address stays its own
    std::vector<int> m_positions;
};
