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
// One type serves invalid regions, paint clipping and backend flushes. Most regions hold
// one rectangle or a few, so those live inside the Region itself and are combined without
// allocating; a rectangle already inside, or a region inside a clipping rectangle, costs a
// comparison.
// Left out: non-rectangular (elliptic, polygonal) regions.
#pragma once

#include "wintypes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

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

// The rectangles of a region: a few inline, more on the heap.
class RectList {
  public:
    RectList() = default;
    RectList(const RectList& other) { *this = other; }
    RectList& operator=(const RectList& other);
    RectList(RectList&& other) noexcept { *this = std::move(other); }
    RectList& operator=(RectList&& other) noexcept;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    RECT* data() { return heap_ ? heap_.get() : inline_; }
    const RECT* data() const { return heap_ ? heap_.get() : inline_; }
    RECT& operator[](size_t i) { return data()[i]; }
    const RECT& operator[](size_t i) const { return data()[i]; }
    RECT& back() { return data()[size_ - 1]; }
    void clear() { size_ = 0; }
    void push_back(const RECT& r) {
        if (size_ == capacity_) grow();
        data()[size_++] = r;
    }

  private:
    static constexpr uint32_t kInline = 4;
    void grow();

    RECT inline_[kInline];
    std::unique_ptr<RECT[]> heap_;
    uint32_t size_ = 0;
    uint32_t capacity_ = kInline;
};

class Region {
  public:
    Region() = default;
    explicit Region(const RECT& r);

    bool isEmpty() const { return rects_.empty(); }
    bool contains(int x, int y) const;
    // The smallest rectangle holding every pixel; {0,0,0,0} when empty.
    RECT bounds() const;

    // Whether every pixel of `r` lies in one rectangle of the region; an empty `r` does.
    bool containsRect(const RECT& r) const;

    void clear() { rects_.clear(); }
    Region& unite(const Region& other);
    Region& unite(const RECT& r);
    Region& intersect(const Region& other);
    Region& intersect(const RECT& r);
    Region& subtract(const Region& other);
    Region& subtract(const RECT& r);
    Region& offset(int dx, int dy);

    std::span<const RECT> rects() const { return {rects_.data(), rects_.size()}; }
    const RECT* begin() const { return rects_.data(); }
    const RECT* end() const { return rects_.data() + rects_.size(); }

    bool operator==(const Region& other) const;

  private:
    enum class Op { Unite, Intersect, Subtract };
    static Region combine(const Region& a, const Region& b, Op op);
    bool isRect() const { return rects_.size() == 1; }

    RectList rects_;
};

} // namespace w16
