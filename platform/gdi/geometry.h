// Pixel geometry of the GDI primitives, as spans and points in device coordinates.
//
// A pixel (x, y) is the unit square [x, x + 1) x [y, y + 1). Filled figures cover the
// pixels whose centres lie inside them; boxes are right and bottom exclusive.
#pragma once

#include "wintypes.h"

#include <vector>

namespace w16 {

// One row of a figure: left <= x < right; empty when left >= right.
struct RowSpan {
    int left = 0;
    int right = 0;
    bool empty() const { return left >= right; }
};

// A figure as one span per row, rows top <= y < top + rows.size().
struct Rows {
    int top = 0;
    std::vector<RowSpan> rows;
    RowSpan at(int y) const {
        const int i = y - top;
        return i >= 0 && i < static_cast<int>(rows.size()) ? rows[i] : RowSpan{};
    }
};

// The filled round rectangle inside `box` whose corners are quarters of a cornerW x
// cornerH ellipse; corners of 0 give the rectangle, corners the size of the box the ellipse.
Rows RoundRectRows(int left, int top, int right, int bottom, int cornerW, int cornerH);

// What of `figure` lies on its border: the pixels of a row that have a 4-neighbour
// outside the figure are border, the others interior.
Rows InteriorRows(const Rows& figure);

// Calls plot(x, y) for each pixel of the line from `from` to `to`, leaving out `to`.
template <class F> void TraceLine(POINT from, POINT to, F&& plot) {
    int x = from.x, y = from.y;
    const int dx = to.x > from.x ? to.x - from.x : from.x - to.x;
    const int dy = to.y > from.y ? to.y - from.y : from.y - to.y;
    const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
    const int steps = dx > dy ? dx : dy;
    // Error term of a line that steps once per pixel along its major axis.
    int error = (dx > dy ? dx : -dy) / 2;
    for (int i = 0; i < steps; ++i) {
        plot(x, y);
        const int e = error;
        if (e > -dx) {
            error -= dy;
            x += sx;
        }
        if (e < dy) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace w16
