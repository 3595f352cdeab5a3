/*
 * Computes figures as one span per row: rounded rectangles up to full ellipses, and a figure's
 * inside without its one-pixel border.
 */
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <cmath>

namespace w16 {

Rows RoundRectRows(int left, int top, int right, int bottom, int cornerW, int cornerH) {
    Rows figure;
    figure.top = top;
    if (right <= left || bottom <= top) return figure;
    const int width = right - left, height = bottom - top;
    const int cw = std::clamp(cornerW, 0, width), ch = std::clamp(cornerH, 0, height);
    figure.rows.resize(height, RowSpan{left, right});
    if (cw < 2 || ch < 2) return figure;

    // The corner ellipse, sampled at pixel centres; its rows mirror top to bottom.
    const double a = cw / 2.0, b = ch / 2.0;
    for (int r = 0; r < (ch + 1) / 2; ++r) {
        const double dy = (r + 0.5 - b) / b;
        const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        // Counts the columns whose centres lie outside the arc: for a 4 x 4 corner, row 0 has half
        // = 1.32 and inset ceil(0.18) = 1, and row 1 has inset 0.
        const int inset = static_cast<int>(std::ceil(a - half - 0.5));
        const RowSpan span{left + inset, right - inset};
        figure.rows[r] = span;
        figure.rows[height - 1 - r] = span;
    }
    return figure;
}

Rows InteriorRows(const Rows& figure) {
    Rows inner;
    inner.top = figure.top;
    inner.rows.resize(figure.rows.size());
    for (size_t i = 0; i < figure.rows.size(); ++i) {
        const int y = figure.top + static_cast<int>(i);
        const RowSpan self = figure.rows[i], above = figure.at(y - 1), below = figure.at(y + 1);
        if (self.empty() || above.empty() || below.empty()) continue;
        // A pixel stays only if all four neighbours are in the figure, so a 4 x 3 rectangle keeps
        // two pixels, in its middle row.
        inner.rows[i] = {std::max({self.left + 1, above.left, below.left}),
                         std::min({self.right - 1, above.right, below.right})};
    }
    return inner;
}

} // namespace w16
