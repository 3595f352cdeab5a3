/*
 * Implements set arithmetic on pixel regions stored as lists of rectangles. The mutating
 * operations first settle cheap cases by comparing rectangles or bounds, and hand what remains to
 * one sweep, combine. The sweep cuts the plane at each top and bottom edge of both operands, works
 * out the columns kept in each horizontal band, and appends the bands downwards, which gives the
 * sorted, merged form that equality relies on. It writes into a fresh region, so an operand may be
 * the region being assigned.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <cstring>
#include <memory_resource>
#include <vector>

namespace w16 {

namespace {

// Takes an int so that the caller's sum is formed in full width before clamping: 32760 + 20
// arrives as 32780 and becomes 32767 instead of wrapping negative.
int16_t Saturate(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Coinciding edges count as inside, so a rectangle is inside itself.
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Strict comparisons make this an overlap test: columns 0 to 10 and 10 to 20 share only an edge
// value and give false.
bool Touches(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Half-open column range: left is covered, right is not.
struct Interval {
    int left;
    int right;
};

// Must be constructed with the sweep's memory resource; a default-constructed one would draw on
// the default resource instead.
template <class T> using Scratch = std::pmr::vector<T>;

// The columns of `region` in the band [top, bottom): every rectangle that reaches into
// the band spans it whole, because the bands are cut at every top and bottom.
void BandIntervals(std::span<const RECT> rects, int top, int bottom, Scratch<Interval>& out) {
    out.clear();
    for (const RECT& r : rects)
        if (r.top <= top && r.bottom >= bottom) out.push_back({r.left, r.right});
}

// The columns of one band where keep(in a, in b) holds, as disjoint, non-touching intervals.
template <class Keep>
void CombineIntervals(const Scratch<Interval>& inA, const Scratch<Interval>& inB, Keep keep, Scratch<int>& xs,
                      Scratch<Interval>& out) {
    xs.clear();
    for (const auto* list : {&inA, &inB})
        for (const Interval& iv : *list) {
            xs.push_back(iv.left);
            xs.push_back(iv.right);
        }
    // With the edges sorted and unique, no interval starts or ends inside a slice from xs[k] to
    // xs[k + 1], so testing its first column decides the whole slice.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    out.clear();
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        const int x = xs[k];
        auto covers = [x](const Scratch<Interval>& list) {
            return std::any_of(list.begin(), list.end(),
                               [x](const Interval& iv) { return iv.left <= x && x < iv.right; });
        };
        if (!keep(covers(inA), covers(inB))) continue;
        // Joins slices that abut. Uniting 0 to 10 with 10 to 20 gives the cuts 0, 10, 20 and two
        // kept slices, which come out as the single interval 0 to 20.
        if (!out.empty() && out.back().right == x)
            out.back().right = xs[k + 1];
        else
            out.push_back({x, xs[k + 1]});
    }
}

// Adds the band [top, bottom) to rects, merged into the band above when that one touches
// it and has the same columns.
void AppendBand(const Scratch<Interval>& band, int top, int bottom, RectList& rects, size_t& previousBandStart) {
    const size_t previousCount = rects.size() - previousBandStart;
    // The count test comes before back(), which must not be read on an empty list. Comparing
    // bottom with top keeps bands apart when an empty band, which is never appended, lies between
    // them.
    bool merged = previousCount == band.size() && previousCount > 0 && rects.back().bottom == top;
    for (size_t k = 0; k < band.size() && merged; ++k)
        merged = rects[previousBandStart + k].left == band[k].left &&
                 rects[previousBandStart + k].right == band[k].right;
    if (merged) {
        // The narrowing loses nothing, as each edge was read from a RECT in the first place.
        for (size_t k = previousBandStart; k < rects.size(); ++k) rects[k].bottom = static_cast<int16_t>(bottom);
        return;
    }
    // Moves only when a new band is emitted; after a merge the extended band stays the candidate
    // for the next one.
    previousBandStart = rects.size();
    for (const Interval& iv : band)
        rects.push_back({static_cast<int16_t>(iv.left), static_cast<int16_t>(top), static_cast<int16_t>(iv.right),
                         static_cast<int16_t>(bottom)});
}

} // namespace

RectList& RectList::operator=(const RectList& other) {
    if (this == &other) return *this;
    // Emptied before allocating, so a throwing allocation leaves a valid empty list. Storage that
    // is already large enough is reused.
    size_ = 0;
    if (other.size_ > capacity_) {
        heap_ = std::make_unique<RECT[]>(other.size_);
        capacity_ = other.size_;
    }
    std::memcpy(data(), other.data(), other.size_ * sizeof(RECT));
    size_ = other.size_;
    return *this;
}

RectList& RectList::operator=(RectList&& other) noexcept {
    if (this == &other) return *this;
    // Heap storage changes owner, while inline rectangles live inside the object and have to be
    // copied.
    if (other.heap_) {
        heap_ = std::move(other.heap_);
        capacity_ = other.capacity_;
    } else {
        if (other.size_ > capacity_) return *this = static_cast<const RectList&>(other);
        std::memcpy(data(), other.inline_, other.size_ * sizeof(RECT));
    }
    size_ = other.size_;
    other.size_ = 0;
    // With its heap block gone, the source stores inline again; a larger capacity left here would
    // let push_back write past the inline array.
    other.capacity_ = kInline;
    return *this;
}

void RectList::grow() {
    const uint32_t capacity = capacity_ * 2;
    auto bigger = std::make_unique<RECT[]>(capacity);
    std::memcpy(bigger.get(), data(), size_ * sizeof(RECT));
    heap_ = std::move(bigger);
    capacity_ = capacity;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Disjoint inputs give crossed edges, such as left 20 and right 10, which are normalised to
    // the zero rectangle.
    return IsEmptyRect(r) ? RECT{} : r;
}

RECT OffsetRectBy(const RECT& r, int dx, int dy) {
    return {Saturate(r.left + dx), Saturate(r.top + dy), Saturate(r.right + dx), Saturate(r.bottom + dy)};
}

Region::Region(const RECT& r) {
    if (!IsEmptyRect(r)) rects_.push_back(r);
}

bool Region::contains(int x, int y) const {
    for (const RECT& r : *this)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

bool Region::containsRect(const RECT& r) const {
    if (IsEmptyRect(r)) return true;
    return std::any_of(begin(), end(), [&r](const RECT& own) { return Inside(r, own); });
}

RECT Region::bounds() const {
    if (isRect()) return rects_[0];
    RECT b{};
    for (const RECT& r : *this) b = UnionRects(b, r);
    return b;
}

Region& Region::unite(const RECT& r) {
    // An empty r also returns here. An r covered only by several rectangles together goes on to
    // the sweep, which yields the same region.
    if (containsRect(r)) return *this;
    if (isEmpty() || (isRect() && Inside(rects_[0], r))) return *this = Region(r);
    return *this = combine(*this, Region(r), Op::Unite);
}

Region& Region::unite(const Region& other) {
    if (other.isEmpty()) return *this;
    if (other.isRect()) return unite(other.rects_[0]);
    if (isEmpty()) return *this = other;
    return *this = combine(*this, other, Op::Unite);
}

Region& Region::intersect(const RECT& r) {
    if (isEmpty()) return *this;
    const RECT b = bounds();
    // When r encloses the bounds, nothing can be cut off, however many rectangles there are.
    if (Inside(b, r)) return *this;
    if (!Touches(b, r)) return *this = Region();
    if (isRect()) return *this = Region(IntersectRects(b, r));
    return *this = combine(*this, Region(r), Op::Intersect);
}

Region& Region::intersect(const Region& other) {
    if (other.isRect()) return intersect(other.rects_[0]);
    if (other.isEmpty()) return *this = Region();
    if (isRect()) {
        const RECT mine = rects_[0];
        return *this = Region(other).intersect(mine);
    }
    return *this = combine(*this, other, Op::Intersect);
}

Region& Region::subtract(const RECT& r) {
    if (isEmpty() || !Touches(bounds(), r)) return *this;
    return *this = combine(*this, Region(r), Op::Subtract);
}

Region& Region::subtract(const Region& other) {
    if (other.isRect()) return subtract(other.rects_[0]);
    if (isEmpty() || other.isEmpty()) return *this;
    return *this = combine(*this, other, Op::Subtract);
}

Region& Region::offset(int dx, int dy) {
    bool saturated = false;
    for (RECT& r : std::span<RECT>(rects_.data(), rects_.size())) {
        const RECT moved = OffsetRectBy(r, dx, dy);
        // The sums on the right are plain ints, so any clamped edge shows up as a difference.
        saturated = saturated || moved.left != r.left + dx || moved.top != r.top + dy ||
                    moved.right != r.right + dx || moved.bottom != r.bottom + dy;
        r = moved;
    }
    // Saturation at the edge of the coordinate range can squash or overlap rectangles.
    if (saturated) *this = combine(*this, Region(), Op::Unite);
    return *this;
}

bool Region::operator==(const Region& other) const {
    return std::equal(begin(), end(), other.begin(), other.end(), [](const RECT& a, const RECT& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    });
}

Region Region::combine(const Region& a, const Region& b, Op op) {
    // Scratch space on the stack: regions of a few dozen rectangles never reach the heap.
    std::byte arena[4096];
    // Declared before the vectors so that it outlives them. It falls back to the default resource
    // once the arena is full, and frees nothing until it is destroyed.
    std::pmr::monotonic_buffer_resource memory(arena, sizeof arena);
    Scratch<int> ys(&memory), xs(&memory);
    // Reserved at its final size, since each regrowth would leave the old block unused in the
    // arena.
    ys.reserve(2 * (a.rects_.size() + b.rects_.size()));
    for (const Region* region : {&a, &b})
        for (const RECT& r : *region) {
            ys.push_back(r.top);
            ys.push_back(r.bottom);
        }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    const auto keep = [op](bool ina, bool inb) {
        return op == Op::Unite ? (ina || inb) : op == Op::Intersect ? (ina && inb) : (ina && !inb);
    };
    Region result;
    Scratch<Interval> inA(&memory), inB(&memory), band(&memory);
    size_t previousBandStart = 0;  // first rectangle of the last band emitted
    // Uniting {0,0,10,10} with {5,5,15,15} cuts at 0, 5, 10 and 15, and the three bands keep
    // columns 0 to 10, 0 to 15 and 5 to 15.
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const int top = ys[i], bottom = ys[i + 1];
        BandIntervals(a.rects(), top, bottom, inA);
        BandIntervals(b.rects(), top, bottom, inB);
        CombineIntervals(inA, inB, keep, xs, band);
        if (!band.empty()) AppendBand(band, top, bottom, result.rects_, previousBandStart);
    }
    return result;
}

} // namespace w16
