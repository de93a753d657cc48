#include "ColumnLayout.h"

#include <algorithm>

QList<ColumnPlace> PlaceColumns(const QList<ColumnExtent> &columns, double pageRight, bool rowsMeet)
{
    QList<ColumnPlace> places(columns.size());

    // Right-aligned columns from the rightmost leftwards: each ends where it is placed,
    // or further left when its neighbour on the right starts too close.
    QList<qsizetype> figures;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].align == ColumnAlign::Right)
            figures.append(i);
    }
    std::stable_sort(figures.begin(), figures.end(),
                     [&](qsizetype a, qsizetype b) { return columns[a].x > columns[b].x; });
    // A negative amount's ")" stays inside the page's right edge too.
    double nextLeft = pageRight + ColumnGap;
    for (qsizetype i : figures) {
        const ColumnExtent &c = columns[i];
        const double right = std::min(c.x, nextLeft - ColumnGap - c.hang);
        places[i] = {right - c.need, right};
        nextLeft = places[i].left;
    }

    // Text columns: from their place to the next column that shares their line.
    const auto meets = [&](int line, int other) { return line == other || (rowsMeet && line == 1 && other == 0); };
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ColumnExtent &c = columns[i];
        if (c.align != ColumnAlign::Left)
            continue;
        double end = pageRight;
        for (qsizetype j = 0; j < columns.size(); ++j) {
            // A figure column counts by where it is placed, even when its texts reach further left.
            const double start = columns[j].align == ColumnAlign::Left ? columns[j].x : places[j].left;
            if (j != i && meets(c.line, columns[j].line) && columns[j].x > c.x)
                end = std::min(end, start - ColumnGap);
        }
        places[i] = {c.x, end};
    }
    return places;
}
