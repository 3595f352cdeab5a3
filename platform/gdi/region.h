// w16::Region: a set of pixels kept as disjoint rectangles.
//
// Rectangles follow the Win16 convention everywhere in the layer: a RECT covers
// left <= x < right and top <= y < bottom, so a rectangle whose right equals its left
// (or whose bottom equals its top) is empty, and two rectangles sharing an edge
// value do not overlap.
//
// The rectangles are kept in a canonical banded form: sorted by top, then by left;
// rectangles of one band share top and bottom and neither touch nor overlap; bands
// with the same columns that touch vertically are merged. Two regions covering the
// same pixels therefore hold the same rectangles, and == compares them directly.
//
// One type serves invalid regions, paint clipping and backend flushes.
// Left out: non-rectangular (elliptic, polygonal) regions.
#pragma once

#include "wintypes.h"

#include <algorithm>
#include <vector>

namespace w16 {

inline bool IsEmptyRect(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }
RECT IntersectRects(const RECT& a, const RECT& b);  // empty rectangles come back as {0,0,0,0}
// The smallest rectangle holding both; an empty one adds nothing. Painting calls it per span.
inline RECT UnionRects(const RECT& a, const RECT& b) {
    if (IsEmptyRect(a)) return b;
    if (IsEmptyRect(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}
RECT OffsetRectBy(const RECT& r, int dx, int dy);   // coordinates saturate at the int16 range
// The pixels a point confined to `r` may take: an empty side still holds its left column or
// top row, so a confinement to a row of no height keeps the point on that row.
inline RECT ReachableRect(const RECT& r) {
    return {r.left, r.top, std::max(r.right, static_cast<int16_t>(r.left + 1)),
            std::max(r.bottom, static_cast<int16_t>(r.top + 1))};
}
inline POINT ClampIntoRect(POINT p, const RECT& r) {
    const RECT reach = ReachableRect(r);
    return {std::clamp(p.x, reach.left, static_cast<int16_t>(reach.right - 1)),
            std::clamp(p.y, reach.top, static_cast<int16_t>(reach.bottom - 1))};
}

class Region {
  public:
    Region() = default;
    explicit Region(const RECT& r);

    bool isEmpty() const { return rects_.empty(); }
    bool contains(int x, int y) const;
    // The smallest rectangle holding every pixel; {0,0,0,0} when empty.
    RECT bounds() const;

    void clear() { rects_.clear(); }
    Region& unite(const Region& other);
    Region& unite(const RECT& r) { return unite(Region(r)); }
    Region& intersect(const Region& other);
    Region& intersect(const RECT& r) { return intersect(Region(r)); }
    Region& subtract(const Region& other);
    Region& subtract(const RECT& r) { return subtract(Region(r)); }
    Region& offset(int dx, int dy);

    const std::vector<RECT>& rects() const { return rects_; }
    std::vector<RECT>::const_iterator begin() const { return rects_.begin(); }
    std::vector<RECT>::const_iterator end() const { return rects_.end(); }

    bool operator==(const Region& other) const;

  private:
    enum class Op { Unite, Intersect, Subtract };
    static Region combine(const Region& a, const Region& b, Op op);

    std::vector<RECT> rects_;
};

} // namespace w16
