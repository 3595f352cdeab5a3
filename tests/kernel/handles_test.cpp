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
    EXPECT_EQ(table.get(0x1003), nullptr);
    EXPECT_EQ(table.used(), 2u);
}

TEST(HandleTable, FreedHandlesAreReusedOnlyAfterTheRestOfTheRange) {
    HandleTable<int> table(0x2000, 3);
    WORD a = table.add(std::make_unique<int>(1));
    table.add(std::make_unique<int>(2));
    EXPECT_TRUE(table.remove(a));
    EXPECT_FALSE(table.remove(a));
    EXPECT_EQ(table.get(a), nullptr);
    EXPECT_EQ(table.add(std::make_unique<int>(3)), 0x2002);
    EXPECT_EQ(table.add(std::make_unique<int>(4)), a);
    EXPECT_EQ(table.add(std::make_unique<int>(5)), 0) << "full";
}
