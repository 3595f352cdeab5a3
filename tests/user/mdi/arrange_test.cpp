// Cascade, tile and icon places as numbers.
#include "platform/user/mdi/arrange.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds edges, not a width and height. Its equality and PrintTo let whole lists be compared in one
// EXPECT_EQ and printed readably when they differ.
struct Box {
    int left, top, right, bottom;
};
bool operator==(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Box.
void PrintTo(const Box& b, std::ostream* os) { *os << "{" << b.left << "," << b.top << "," << b.right << "," << b.bottom << "}"; }

std::vector<Box> boxes(const std::vector<RECT>& rects) {
    std::vector<Box> result;
    for (const RECT& r : rects) result.push_back({r.left, r.top, r.right, r.bottom});
    return result;
}

TEST(Cascade, StepsDownAndRestartsWhenTheClientIsFull) {
    // The steps come off the client's size: three windows need two steps of 24, so each is 640 -
    // 48 = 592 wide and 400 - 48 = 352 high. For ten, nine steps give a width of 640 - 216 = 424,
    // while the height would be 184 and is held at 200.
    struct Case {
        const char* what;
        int count;
        int16_t width, height;
        std::vector<Box> expected;
    } cases[] = {
        {"none", 0, 640, 400, {}},
        {"one fills the client", 1, 640, 400, {{0, 0, 640, 400}}},
        {"three end at the bottom right", 3, 640, 400, {{0, 0, 592, 352}, {24, 24, 616, 376}, {48, 48, 640, 400}}},
        // Half the client is the least size: 200 high leaves room for 8 steps of 24.
        {"ten wrap after nine", 10, 640, 400,
         {{0, 0, 424, 200},
          {24, 24, 448, 224},
          {48, 48, 472, 248},
          {72, 72, 496, 272},
          {96, 96, 520, 296},
          {120, 120, 544, 320},
          {144, 144, 568, 344},
          {168, 168, 592, 368},
          {192, 192, 616, 392},
          {0, 0, 424, 200}}},
    };
    for (const Case& c : cases) EXPECT_EQ(boxes(w16::mdi::cascadeRects(c.count, c.width, c.height, 24)), c.expected) << c.what;
}

TEST(Tile, GridFromTheSquareRoot) {
    // The whole part of the root is the number of columns: 1 for three windows, 2 for five.
    // Rectangles run down one column before the next begins. Row edges are taken from the full
    // height, 400 / 3 = 133 and 800 / 3 = 266, so the last row ends exactly at 400 and no strip is
    // left over.
    struct Case {
        const char* what;
        int count;
        bool horizontal;
        std::vector<Box> expected;
    } cases[] = {
        {"one", 1, false, {{0, 0, 600, 400}}},
        {"two stack in one column", 2, false, {{0, 0, 600, 200}, {0, 200, 600, 400}}},
        {"two side by side when horizontal", 2, true, {{0, 0, 300, 400}, {300, 0, 600, 400}}},
        {"three: the last column takes two", 3, false, {{0, 0, 600, 133}, {0, 133, 600, 266}, {0, 266, 600, 400}}},
        {"four in a square", 4, false, {{0, 0, 300, 200}, {0, 200, 300, 400}, {300, 0, 600, 200}, {300, 200, 600, 400}}},
        {"five: the last column takes three", 5, false,
         {{0, 0, 300, 200}, {0, 200, 300, 400}, {300, 0, 600, 133}, {300, 133, 600, 266}, {300, 266, 600, 400}}},
    };
    for (const Case& c : cases) EXPECT_EQ(boxes(w16::mdi::tileRects(c.count, 600, 400, c.horizontal)), c.expected) << c.what;
}

TEST(IconPlaces, RowsAlongTheBottomGrowUpwards) {
    // With a spacing of 64, a width of 330 holds five icons a row. Slot 11 is therefore column 1
    // of the third row: x = 16 + 64 = 80 and y = 344 - 2 * 64 = 216.
    struct Case {
        int slot;
        POINT expected;
    } cases[] = {{0, {16, 344}}, {1, {80, 344}}, {4, {272, 344}}, {5, {16, 280}}, {11, {80, 216}}};
    for (const Case& c : cases) {
        POINT p = w16::mdi::iconPlace(c.slot, 330, 400, 64, 32);
        EXPECT_EQ(p.x, c.expected.x) << c.slot;
        EXPECT_EQ(p.y, c.expected.y) << c.slot;
    }
}

} // namespace
