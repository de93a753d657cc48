/*
 * Computes a free place for a new window from rectangles alone, without widgets. PlaceBeside
 * builds the list of candidate top-left corners, tests each against the area and every window, and
 * returns the first that fits. Edges supplies the grid of corners, and Clamp keeps the fallback
 * cascade inside the area.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {

// The edges a window may be put against: the area's near edges and the far edges of
// the windows (QRect's right() and bottom() are the last pixel inside).
QList<int> Edges(int areaStart, const QList<QRect> &windows, bool horizontal)
{
    QList<int> edges{areaStart};
    for (const QRect &window : windows)
        edges.append(horizontal ? window.right() + 1 : window.bottom() + 1);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

QPoint PlaceBeside(QSize size, const QRect &anchor, const QList<QRect> &others, const QRect &area, int step)
{
    QList<QRect> windows{anchor};
    windows.append(others);
    auto isFree = [&](QPoint at) {
        const QRect place(at, size);
        // A place is free only when it lies wholly inside the area and overlaps no window. Since
        // the candidates start at right() + 1 or bottom() + 1, a window placed flush against
        // another one does not overlap it.
        if (!area.contains(place))
            return false;
        return std::none_of(windows.begin(), windows.end(), [&](const QRect &w) { return w.intersects(place); });
    };

    QList<QPoint> tried;
    for (const QRect &window : windows) {
        tried.append(QPoint(window.right() + 1, window.top()));
        tried.append(QPoint(window.left(), window.bottom() + 1));
    }
    for (int y : Edges(area.top(), windows, false))
        for (int x : Edges(area.left(), windows, true))
            tried.append(QPoint(x, y));
    for (const QPoint &at : std::as_const(tried))
        if (isFree(at))
            return at;

    // Example: a step of 24 with two others shifts by 72. The clamp then puts a window that would
    // overshoot against the area's far edge, and a window larger than the area against its near
    // edge.
    const int shift = step * int(others.size() + 1);
    return QPoint(Clamp(anchor.left() + shift, area.left(), area.right() + 1 - size.width()),
                  Clamp(anchor.top() + shift, area.top(), area.bottom() + 1 - size.height()));
}
