/*
 * Turns each named field into a column position once per set of columns and then reads the current
 * row by that position, searching the names again only when the rows bring a columns object other
 * than the one last seen.
 */
#include "SourceFields.h"

#include "SourceQuery.h"

int SourceFields::position(const SourceRows &rows, int which)
{
    if (rows.columns() != m_columns) {
        m_columns = rows.columns();
        m_positions.assign(std::size_t(m_names.size()), -1);
        for (qsizetype i = 0; m_columns && i < m_names.size(); ++i)
            m_positions[std::size_t(i)] = m_columns->indexOf(m_names[i]);
    }
    return m_positions[std::size_t(which)];
}

const Value &SourceFields::operator()(const SourceRows &rows, int which)
{
    return rows.field(position(rows, which));
}

Value SourceFields::OrNull(const SourceRows &rows, int which)
{
    const int column = position(rows, which);
    // At the end of the rows the read still goes ahead, so that having no current row fails with
    // 3021 instead of quietly giving null.
    if (column < 0 && !rows.IsEOF())
        return Value();
    return rows.field(column);
}
