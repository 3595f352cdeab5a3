// w16::Painter: the span filler under RasterDevice.
//
// Every primitive is reduced to horizontal spans in device coordinates; the painter
// moves them onto the surface (adding the device origin), clips them to its clip
// region and applies a per-pixel operation. It also records the bounding rectangle of
// what it touched, in surface coordinates, so window DCs can report it for presenting.
#pragma once

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>

namespace w16 {

// count pixels of a colour row set to `value`, at the speed of memset: wmemset is the C
// library's vector fill of 32-bit units.
inline void FillPixels(uint32_t* row, int count, uint32_t value) {
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    if (count < 16) {
        std::fill_n(row, count, value);  // the pixels of lines and glyphs: no call is cheaper
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(value), static_cast<size_t>(count));
}

class Painter {
  public:
    // `clip` is in surface coordinates and must lie inside the surface.
    Painter(Surface& surface, POINT origin, const Region& clip)
        : surface_(surface), origin_(origin), clip_(clip), clipBounds_(clip.bounds()) {}

    // Whether the device point lies inside the clip.
    bool visible(int x, int y) const { return clip_.contains(x + origin_.x, y + origin_.y); }
    // The part of the surface touched so far; empty when nothing was drawn.
    RECT drawn() const {
        if (drawnLeft_ >= drawnRight_) return {};
        return {static_cast<int16_t>(drawnLeft_), static_cast<int16_t>(drawnTop_), static_cast<int16_t>(drawnRight_),
                static_cast<int16_t>(drawnBottom_)};
    }

    // Applies op(x, y, pixel) -> pixel to left <= x < right of row y (device coordinates);
    // op sees device coordinates and pixels in the surface's format.
    template <class Op> void span(int y, int left, int right, Op&& op) {
        clipped(y, left, right, [&](int sy, int from, int to) {
            if (surface_.isMono()) {
                for (int x = from; x < to; ++x)
                    surface_.set(x, sy, op(x - origin_.x, y, surface_.get(x, sy)) & 1);
            } else {
                uint32_t* row = surface_.colourRow(sy);
                for (int x = from; x < to; ++x) row[x] = op(x - origin_.x, y, row[x]) & 0xFFFFFF;
            }
        });
    }

    // Sets left <= x < right of row y (device coordinates) to `value`, a pixel in the
    // surface's format.
    void fill(int y, int left, int right, uint32_t value) {
        clipped(y, left, right, [&](int sy, int from, int to) { fillRow(sy, from, to, value); });
    }

    // Sets the device rectangle to `value`. The clip is walked once for the whole of it,
    // not once for each row.
    void fillRect(const RECT& rect, uint32_t value) {
        const int left = rect.left + origin_.x, top = rect.top + origin_.y;
        const int right = rect.right + origin_.x, bottom = rect.bottom + origin_.y;
        for (const RECT& r : clip_) {
            if (r.top >= bottom) break;  // the bands below start lower still
            const int from = std::max<int>(left, r.left), to = std::min<int>(right, r.right);
            const int first = std::max<int>(top, r.top), last = std::min<int>(bottom, r.bottom);
            if (from >= to || first >= last) continue;
            noteDrawn(from, first, to, last);
            for (int sy = first; sy < last; ++sy) fillRow(sy, from, to, value);
        }
    }

    // Calls write(surfaceY, from, to) for each part of row y, left <= x < right (device
    // coordinates), inside the clip, in surface coordinates; the write needs no clipping of
    // its own.
    template <class Write> void clipped(int y, int left, int right, Write&& write) {
        const int sy = y + origin_.y;
        if (sy < clipBounds_.top || sy >= clipBounds_.bottom) return;
        const int sl = left + origin_.x, sr = right + origin_.x;
        if (sl >= clipBounds_.right || sr <= clipBounds_.left || sl >= sr) return;
        for (const RECT& r : clip_) {
            if (sy < r.top) break;  // the bands below start lower still
            if (sy >= r.bottom) continue;
            const int from = std::max<int>(sl, r.left), to = std::min<int>(sr, r.right);
            if (from >= to) continue;
            noteDrawn(from, sy, to, sy + 1);
            write(sy, from, to);
        }
    }

  private:
    // Row sy from `from` to `to` (surface coordinates, inside the clip) set to `value`.
    void fillRow(int sy, int from, int to, uint32_t value) {
        if (!surface_.isMono()) {
            FillPixels(surface_.colourRow(sy) + from, to - from, value & 0xFFFFFF);
            return;
        }
        uint8_t* row = surface_.row(sy);
        const uint8_t all = value & 1 ? 0xFF : 0x00;
        int x = from;
        for (; x < to && (x & 7); ++x) surface_.set(x, sy, value & 1);
        for (; x + 8 <= to; x += 8) row[x >> 3] = all;
        for (; x < to; ++x) surface_.set(x, sy, value & 1);
    }

    void noteDrawn(int left, int top, int right, int bottom) {
        drawnLeft_ = std::min(drawnLeft_, left);
        drawnRight_ = std::max(drawnRight_, right);
        drawnTop_ = std::min(drawnTop_, top);
        drawnBottom_ = std::max(drawnBottom_, bottom);
    }

    Surface& surface_;
    POINT origin_;
    const Region& clip_;
    RECT clipBounds_;
    // The box of what was drawn, empty (left >= right) until something is.
    int drawnLeft_ = INT_MAX, drawnTop_ = INT_MAX, drawnRight_ = INT_MIN, drawnBottom_ = INT_MIN;
};

} // namespace w16
