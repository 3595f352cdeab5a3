/*
 * Pins down how a table that owns its objects hands out 16-bit handles. Numbers count up from the
 * base given to the constructor for as many slots as the capacity allows, and 0 is the answer when
 * add finds no room or find finds no match. A removed handle stops answering at once, but its
 * number is not given out again until the unused rest of the range is gone.
 */
#include "platform/kernel/handles.h"

#include <gtest/gtest.h>

using w16::HandleTable;

TEST(HandleTable, HandlesComeFromTheRangeAndNameTheirObjects) {
    HandleTable<int> table(0x1000, 3);
    WORD a = table.add(std::make_unique<int>(1));
    WORD b = table.add(std::make_unique<int>(2));
    EXPECT_EQ(a, 0x1000);
    EXPECT_EQ(b, 0x1001);
    EXPECT_EQ(*table.get(a), 1);
    EXPECT_EQ(*table.get(b), 2);
    EXPECT_EQ(table.get(0x0FFF), nullptr);
    EXPECT_EQ(table.get(0x1002), nullptr) << "in the range, never given out";
    EXPECT_FALSE(table.remove(0x1002));
    EXPECT_EQ(table.get(0x1003), nullptr);
    EXPECT_EQ(table.used(), 2u);
    EXPECT_EQ(table.capacity(), 3u);
}

TEST(HandleTable, FreedHandlesAreReusedOnlyAfterTheRestOfTheRange) {
    HandleTable<int> table(0x2000, 3);
    WORD a = table.add(std::make_unique<int>(1));
    table.add(std::make_unique<int>(2));
    EXPECT_TRUE(table.remove(a));
    EXPECT_FALSE(table.remove(a));
    EXPECT_EQ(table.get(a), nullptr);
    // Of the three slots 0x2002 is still unused, so it goes out before the freed 0x2000 does; the
    // fifth add then finds none left.
    EXPECT_EQ(table.add(std::make_unique<int>(3)), 0x2002);
    EXPECT_EQ(table.add(std::make_unique<int>(4)), a);
    EXPECT_EQ(table.add(std::make_unique<int>(5)), 0) << "full";
}

TEST(HandleTable, FindAnswersTheFirstLiveMatchInHandleOrder) {
    HandleTable<int> table(0x3000, 4);
    WORD first = table.add(std::make_unique<int>(7));
    WORD second = table.add(std::make_unique<int>(7));
    table.add(std::make_unique<int>(8));
    auto seven = [](int value) { return value == 7; };
    EXPECT_EQ(table.find(seven), first);
    table.remove(first);
    EXPECT_EQ(table.find(seven), second) << "a freed slot is skipped";
    EXPECT_EQ(table.find([](int value) { return value == 9; }), 0);
}
