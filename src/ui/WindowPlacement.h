#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window opened for the first time goes, in pixels, frames included: beside
// `anchor` (the main window), clear of it and of `others` (the windows already open),
// wholly inside `area` (the screen's available area). The places tried, in order:
// right of the anchor and then below it, right of and below each of the others in
// turn, then every corner that the area's and the windows' edges make, top to bottom
// and left to right. When none is free, the window is cascaded from the anchor's
// top-left corner, one `step` down and right for each window in `others`, and kept
// inside the area.
QPoint PlaceBeside(QSize size, const QRect &anchor, const QList<QRect> &others, const QRect &area, int step);
