/*
 * Checks region set operations against plain bitmaps on a 12 by 12 grid. The same rectangle lists
 * take two routes to a mask, one through Region and its point test and one by painting pixels
 * directly, and the two masks must agree for union, intersection and difference. The later tests
 * pin what masks can't show: one rectangle list for one set of pixels, exclusive right and bottom
 * edges, and clamped coordinates.
 */
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

#include <bitset>
#include <vector>

namespace {

using w16::Region;

// Also the limit for the coordinates in kPairs: painting a mask does no range check, so a pixel at
// x = 12, y = 0 would set bit 12, which is (0, 1).
constexpr int kSize = 12;
using Mask = std::bitset<kSize * kSize>;

Region Build(const std::vector<RECT>& rects) {
    Region r;
    for (const RECT& rect : rects) r.unite(rect);
    return r;
}

Mask Pixels(const Region& r) {
    Mask m;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) m[y * kSize + x] = r.contains(x, y);
    return m;
}

// Stays clear of Region so that it can judge it. An empty rectangle such as {3, 3, 3, 9} paints
// nothing, because its x loop never runs.
Mask Pixels(const std::vector<RECT>& rects) {
    Mask m;
    for (const RECT& rc : rects)
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) m[y * kSize + x] = true;
    return m;
}

// Compares each rectangle with the later ones only, which covers every pair once. It doesn't ask
// for the fewest rectangles; SamePixelsGiveTheSameRectangles looks at that.
void ExpectCanonical(const Region& r) {
    const auto& rects = r.rects();
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_FALSE(w16::IsEmptyRect(rects[i]));
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_TRUE(w16::IsEmptyRect(w16::IntersectRects(rects[i], rects[j]))) << i << " overlaps " << j;
    }
}

struct Pair {
    const char* name;
    std::vector<RECT> a;
    std::vector<RECT> b;
};

const std::vector<Pair> kPairs = {
    {"disjoint", {{0, 0, 3, 3}}, {{5, 5, 8, 9}}},
    {"sharing an edge", {{0, 0, 4, 4}}, {{4, 0, 8, 4}}},
    {"overlapping", {{1, 1, 7, 7}}, {{4, 3, 10, 11}}},
    {"nested", {{0, 0, 10, 10}}, {{3, 3, 5, 6}}},
    {"cross", {{4, 0, 6, 12}}, {{0, 5, 12, 7}}},
    {"empty b", {{2, 2, 6, 6}}, {{3, 3, 3, 9}}},
    {"many", {{0, 0, 2, 12}, {5, 1, 9, 4}, {1, 8, 11, 10}}, {{1, 1, 6, 11}, {8, 0, 12, 2}}},
};

TEST(Region, BooleanOperationsMatchPixelSets) {
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.name);
        const Mask a = Pixels(p.a), b = Pixels(p.b);
        // The operations change the region they are called on, so each starts from its own copy of
        // a.
        Region u = Build(p.a), i = Build(p.a), s = Build(p.a);
        u.unite(Build(p.b));
        i.intersect(Build(p.b));
        s.subtract(Build(p.b));
        EXPECT_EQ(Pixels(u), a | b);
        EXPECT_EQ(Pixels(i), a & b);
        // ~b sets every grid pixel outside b, and the & with a brings that back to a's own pixels.
        EXPECT_EQ(Pixels(s), a & ~b);
        ExpectCanonical(u);
        ExpectCanonical(i);
        ExpectCanonical(s);
    }
}

TEST(Region, SamePixelsGiveTheSameRectangles) {
    // Two L shapes made in different orders and cuts.
    Region a = Build({{0, 0, 2, 6}, {0, 4, 6, 6}});
    // Both lists cover columns 0-1 in rows 0-3 and columns 0-5 in rows 4-5.
    Region b = Build({{0, 4, 6, 6}, {0, 0, 1, 5}, {1, 0, 2, 4}});
    EXPECT_EQ(a, b);
    ASSERT_EQ(a.rects().size(), 2u);
    // Touching rectangles of the same columns become one.
    Region c = Build({{2, 0, 5, 3}, {2, 3, 5, 7}});
    ASSERT_EQ(c.rects().size(), 1u);
    EXPECT_EQ(c.rects()[0].bottom, 7);
}

TEST(Region, RightAndBottomAreExclusive) {
    Region r(RECT{2, 3, 5, 7});
    EXPECT_TRUE(r.contains(2, 3));
    EXPECT_TRUE(r.contains(4, 6));
    EXPECT_FALSE(r.contains(5, 6));
    EXPECT_FALSE(r.contains(4, 7));
    EXPECT_FALSE(r.contains(1, 3));
    // Zero width (4 to 4) and reversed edges (5 to 2) both count as empty.
    EXPECT_TRUE(Region(RECT{4, 4, 4, 9}).isEmpty());
    EXPECT_TRUE(Region(RECT{5, 4, 2, 9}).isEmpty());
}

TEST(Region, BoundsAndOffset) {
    Region r = Build({{1, 2, 3, 4}, {6, 0, 9, 1}});
    RECT b = r.bounds();
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.right, 9);
    EXPECT_EQ(b.bottom, 4);
    r.offset(-1, 10);
    EXPECT_TRUE(r.contains(0, 12));
    EXPECT_FALSE(r.contains(1, 2));
    EXPECT_EQ(r.bounds().bottom, 14);
    EXPECT_EQ(Region().bounds().right, 0);
}

TEST(Region, OffsetSaturatesAtTheCoordinateRange) {
    // 32000 + 800 and 32700 + 800 both pass 32767, so both edges clamp to it and no width is left.
    // In the second case only the right edge clamps, which leaves 32100 to 32767.
    Region r(RECT{32000, 0, 32700, 5});
    r.offset(800, 0);
    EXPECT_TRUE(r.isEmpty());
    Region s(RECT{32000, 0, 32700, 5});
    s.offset(100, 0);
    EXPECT_EQ(s.bounds().right, 32767);
    EXPECT_EQ(s.bounds().left, 32100);
}

} // namespace
