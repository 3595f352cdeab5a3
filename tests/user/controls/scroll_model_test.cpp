/*
 * Checks the geometry of a scroll bar as plain arithmetic: layoutScroll places arrows and thumb,
 * scrollHit names the part under a point, and scrollPosAt turns a dragged thumb back into a
 * position. The last two work on the layout that the first returns.
 */
#include "platform/user/controls/scroll_model.h"
#include "user.h"

#include <gtest/gtest.h>

namespace {

using namespace w16::controls;

RECT r(int l, int t, int rr, int b) {
    return {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(rr), static_cast<int16_t>(b)};
}

bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

// Two square arrows of 15 would need 30 but the bar is 28 long, so each gets 14 and no thumb is
// left.
TEST(ScrollLayout, ASpinTooShortForAThumbSplitsIntoTwoArrows) {
    ScrollLayout l = layoutScroll(r(0, 0, 15, 28), true, {0, 0, 0});
    EXPECT_TRUE(l.lineUp == r(0, 0, 15, 14));
    EXPECT_TRUE(l.lineDown == r(0, 14, 15, 28));
    EXPECT_TRUE(IsRectEmpty(&l.thumb));
}

TEST(ScrollLayout, TheThumbTravelsTheShaftWithThePosition) {
    // A horizontal bar 100 long and 16 thick: arrows of 16, a shaft of 68, travel 52.
    struct Case {
        int16_t pos;
        int left;
    } cases[] = {{0, 16}, {255, 68}, {128, 16 + 128 * 52 / 255}};
    for (const Case& c : cases) {
        ScrollLayout l = layoutScroll(r(0, 0, 100, 16), false, {0, 255, c.pos});
        EXPECT_TRUE(l.thumb == r(c.left, 0, c.left + 16, 16)) << "pos " << c.pos;
    }
    // A range whose ends are equal has nowhere to go, so the thumb is empty.
    ScrollLayout empty = layoutScroll(r(0, 0, 100, 16), false, {5, 5, 5});
    EXPECT_TRUE(IsRectEmpty(&empty.thumb));
}

TEST(ScrollLayout, APressHitsTheRightPart) {
    ScrollLayout l = layoutScroll(r(0, 0, 16, 100), true, {0, 10, 5});  // thumb at 16 + 5 * 52 / 10 = 42
    struct Case {
        int y;
        int code;
    } cases[] = {{0, SB_LINEUP},   {15, SB_LINEUP},     {16, SB_PAGEUP},   {41, SB_PAGEUP}, {42, SB_THUMBTRACK},
                 {57, SB_THUMBTRACK}, {58, SB_PAGEDOWN}, {83, SB_PAGEDOWN}, {84, SB_LINEDOWN}, {100, -1}};
    // Far edges are exclusive: 15 is still the arrow and 16 the shaft, and 100 lies outside the
    // bar.
    for (const Case& c : cases) EXPECT_EQ(scrollHit(l, {8, static_cast<int16_t>(c.y)}), c.code) << "y " << c.y;
}

TEST(ScrollLayout, DraggingTheThumbMapsBackToPositionsInRange) {
    ScrollRange range{0, 255, 0};
    ScrollLayout l = layoutScroll(r(0, 0, 100, 16), false, range);
    // The last argument is where in the thumb it was grabbed, so the thumb's left edge is the
    // mouse minus 4. An edge at 42 is 26 into a travel of 52, and 26 * 255 / 52 = 127.5 must round
    // up to give back 128.
    EXPECT_EQ(scrollPosAt(l, range, 16 + 4, 4), 0);
    EXPECT_EQ(scrollPosAt(l, range, 68 + 4, 4), 255);
    EXPECT_EQ(scrollPosAt(l, range, 42 + 4, 4), 128);
    EXPECT_EQ(scrollPosAt(l, range, -50, 4), 0);  // dragged past either end: clamped
    EXPECT_EQ(scrollPosAt(l, range, 500, 4), 255);
}

} // namespace
