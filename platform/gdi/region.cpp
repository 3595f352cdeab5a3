#include "platform/gdi/region.h"

#include <algorithm>

namespace w16 {

namespace {

int16_t Saturate(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

struct Interval {
    int left;
    int right;
};

// The columns of `region` in the band [top, bottom): every rectangle that reaches into
// the band spans it whole, because the bands are cut at every top and bottom.
void BandIntervals(const std::vector<RECT>& rects, int top, int bottom, std::vector<Interval>& out) {
    out.clear();
    for (const RECT& r : rects)
        if (r.top <= top && r.bottom >= bottom) out.push_back({r.left, r.right});
}

// The columns of one band where keep(in a, in b) holds, as disjoint, non-touching intervals.
template <class Keep>
void CombineIntervals(const std::vector<Interval>& inA, const std::vector<Interval>& inB, Keep keep,
                      std::vector<Interval>& out) {
    std::vector<int> xs;
    for (const auto* list : {&inA, &inB})
        for (const Interval& iv : *list) {
            xs.push_back(iv.left);
            xs.push_back(iv.right);
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    out.clear();
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        const int x = xs[k];
        auto covers = [x](const std::vector<Interval>& list) {
            return std::any_of(list.begin(), list.end(),
                               [x](const Interval& iv) { return iv.left <= x && x < iv.right; });
        };
        if (!keep(covers(inA), covers(inB))) continue;
        if (!out.empty() && out.back().right == x)
            out.back().right = xs[k + 1];
        else
            out.push_back({x, xs[k + 1]});
    }
}

// Adds the band [top, bottom) to rects, merged into the band above when that one touches
// it and has the same columns.
void AppendBand(const std::vector<Interval>& band, int top, int bottom, std::vector<RECT>& rects,
                size_t& previousBandStart) {
    const size_t previousCount = rects.size() - previousBandStart;
    bool merged = previousCount == band.size() && previousCount > 0 && rects.back().bottom == top;
    for (size_t k = 0; k < band.size() && merged; ++k)
        merged = rects[previousBandStart + k].left == band[k].left &&
                 rects[previousBandStart + k].right == band[k].right;
    if (merged) {
        for (size_t k = previousBandStart; k < rects.size(); ++k) rects[k].bottom = static_cast<int16_t>(bottom);
        return;
    }
    previousBandStart = rects.size();
    for (const Interval& iv : band)
        rects.push_back({static_cast<int16_t>(iv.left), static_cast<int16_t>(top), static_cast<int16_t>(iv.right),
                         static_cast<int16_t>(bottom)});
}

} // namespace

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return IsEmptyRect(r) ? RECT{} : r;
}

RECT OffsetRectBy(const RECT& r, int dx, int dy) {
    return {Saturate(r.left + dx), Saturate(r.top + dy), Saturate(r.right + dx), Saturate(r.bottom + dy)};
}

Region::Region(const RECT& r) {
    if (!IsEmptyRect(r)) rects_.push_back(r);
}

bool Region::contains(int x, int y) const {
    for (const RECT& r : rects_)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

RECT Region::bounds() const {
    RECT b{};
    for (const RECT& r : rects_) b = UnionRects(b, r);
    return b;
}

Region& Region::unite(const Region& other) { return *this = combine(*this, other, Op::Unite); }
Region& Region::intersect(const Region& other) { return *this = combine(*this, other, Op::Intersect); }
Region& Region::subtract(const Region& other) { return *this = combine(*this, other, Op::Subtract); }

Region& Region::offset(int dx, int dy) {
    for (RECT& r : rects_) r = OffsetRectBy(r, dx, dy);
    // Saturation at the edge of the coordinate range can squash or overlap rectangles.
    return *this = combine(*this, Region(), Op::Unite);
}

bool Region::operator==(const Region& other) const {
    return std::equal(rects_.begin(), rects_.end(), other.rects_.begin(), other.rects_.end(),
                      [](const RECT& a, const RECT& b) {
                          return a.left == b.left && a.top == b.top && a.right == b.right &&
                                 a.bottom == b.bottom;
                      });
}

Region Region::combine(const Region& a, const Region& b, Op op) {
    std::vector<int> ys;
    for (const Region* region : {&a, &b})
        for (const RECT& r : region->rects_) {
            ys.push_back(r.top);
            ys.push_back(r.bottom);
        }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    const auto keep = [op](bool ina, bool inb) {
        return op == Op::Unite ? (ina || inb) : op == Op::Intersect ? (ina && inb) : (ina && !inb);
    };
    Region result;
    std::vector<Interval> inA, inB, band;
    size_t previousBandStart = 0;  // first rectangle of the last band emitted
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const int top = ys[i], bottom = ys[i + 1];
        BandIntervals(a.rects_, top, bottom, inA);
        BandIntervals(b.rects_, top, bottom, inB);
        CombineIntervals(inA, inB, keep, band);
        if (!band.empty()) AppendBand(band, top, bottom, result.rects_, previousBandStart);
    }
    return result;
}

} // namespace w16
