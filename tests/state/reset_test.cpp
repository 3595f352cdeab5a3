/*
 * Checks that ResetState empties the birthday list, with BirthNum back at -1, and zeroes the
 * harmony ratings.
 */
#include "state/reset.h"

#include <gtest/gtest.h>

#include "state/birthday_list.h"
#include "state/harmony.h"

namespace {

TEST(ResetState, EmptiesTheListAndClearsTheHarmony) {
    STOREBIRTHBOX({1990, 5, 10});
    HmB = HmF = HmI = 50;
    ResetState();
    EXPECT_EQ(BirthNum, -1);
    EXPECT_EQ(BIRTH[0].count, 0);
    EXPECT_EQ(HmB, 0);
    EXPECT_EQ(HmF, 0);
    EXPECT_EQ(HmI, 0);
}

} // namespace
