/*
 * Computes positions in client coordinates from counts and sizes alone and touches no window. The
 * arithmetic runs in int and is narrowed by to16 only when a RECT or POINT is built, so large
 * intermediate products do not wrap at 16 bits. Result i belongs to window i of the caller's list,
 * so the caller's order decides who goes where.
 */
#include "platform/user/mdi/arrange.h"

#include <algorithm>
#include <cmath>

namespace w16::mdi {
namespace {

int16_t to16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

RECT makeRect(int left, int top, int right, int bottom) { return {to16(left), to16(top), to16(right), to16(bottom)}; }

} // namespace

std::vector<RECT> cascadeRects(int count, int16_t width, int16_t height, int16_t step) {
    std::vector<RECT> rects;
    if (count <= 0) return rects;
    int cx = std::max(width - step * (count - 1), width / 2);
    int cy = std::max(height - step * (count - 1), height / 2);
    // How many steps fit before a window would cross the right or bottom edge.
    int fit = step > 0 ? std::max(1, std::min((width - cx) / step, (height - cy) / step) + 1) : count;
    for (int i = 0; i < count; ++i) {
        // With a 100 by 100 client, step 20 and five windows, cx and cy are 50 and fit is 3, so
        // the offsets run 0, 20, 40, 0, 20.
        int offset = (i % fit) * step;
        rects.push_back(makeRect(offset, offset, offset + cx, offset + cy));
    }
    return rects;
}

std::vector<RECT> tileRects(int count, int16_t width, int16_t height, bool horizontal) {
    std::vector<RECT> rects;
    if (count <= 0) return rects;
    // Seven windows give 2 columns, base 3 and longer 1: the first column holds 3 windows, the
    // second 4.
    int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
    int base = count / columns, longer = count % columns;
    int along = horizontal ? height : width;   // the extent split into columns
    int across = horizontal ? width : height;  // the extent each column splits into windows
    for (int c = 0; c < columns; ++c) {
        int inColumn = base + (c >= columns - longer ? 1 : 0);
        // Multiplying before dividing makes neighbours share an edge: 100 pixels in 3 columns
        // split at 0, 33, 66 and 100.
        int start = along * c / columns, end = along * (c + 1) / columns;
        for (int r = 0; r < inColumn; ++r) {
            int top = across * r / inColumn, bottom = across * (r + 1) / inColumn;
            rects.push_back(horizontal ? makeRect(top, start, bottom, end) : makeRect(start, top, end, bottom));
        }
    }
    return rects;
}

POINT iconPlace(int slot, int16_t width, int16_t height, int16_t spacing, int16_t iconSize) {
    int perRow = std::max(1, width / std::max<int>(spacing, 1));
    int column = slot % perRow, row = slot / perRow;
    return {to16(column * spacing + (spacing - iconSize) / 2),
            to16(height - (row + 1) * spacing + (spacing - iconSize) / 4)};
}

} // namespace w16::mdi
