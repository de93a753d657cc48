#pragma once

#include <QList>

// Where the columns of a company report stand, worked out from what they must hold. A
// figure is never shortened: a right-aligned column keeps its place while its widest
// text fits between it and the column on its left, and otherwise it and every column
// to its left move left to make room. A text column then runs from its place to the
// nearest column to its right that shares its line, and what it prints is shortened
// to fit.

enum class ColumnAlign { Left, Right };

struct ColumnExtent {
    ColumnAlign align = ColumnAlign::Left;
    double x = 0;    // where the column is placed: its left edge (Left) or right edge (Right)
    int line = 0;    // the line of a row the column prints on: 0 the first, 1 the one below
    double need = 0; // Right: the width of its widest text (heading, value, total, total rule)
    double hang = 0; // Right: how far a negative amount's ")" stands past the right edge
};

struct ColumnPlace {
    double left = 0;  // where its text may start
    double right = 0; // where its text must end (a right-aligned column: its right edge)
};

// The gap kept between two columns, inches.
constexpr double ColumnGap = 0.04;

// The places of `columns`, in their order. Right-aligned columns move left only when
// their texts need it (a negative amount's ")" included, which stays inside pageRight); text columns end ColumnGap
// before the next column that prints on the same line, else at pageRight. With rowsMeet, a row's second line also meets
// the first line of the next row (the lines are printed on the same y), so columns of line 1 end before columns of line
// 0 as well.
QList<ColumnPlace> PlaceColumns(const QList<ColumnExtent> &columns, double pageRight, bool rowsMeet = false);
