/*
 * Fills the birthday list and the harmony figures, then checks that ResetDialogState clears them;
 * BirthNum is -1 for an empty list.
 */
#include "dialogs/dialog_state.h"

#include <gtest/gtest.h>

#include "dialogs/birthday_list.h"
#include "dialogs/harmony.h"

namespace {

TEST(DialogState, ResetEmptiesTheListAndClearsTheHarmony) {
    STOREBIRTHBOX({1990, 5, 10});
    HmB = HmF = HmI = 50;
    ResetDialogState();
    EXPECT_EQ(BirthNum, -1);
    EXPECT_EQ(BIRTH[0].count, 0);
    EXPECT_EQ(HmB, 0);
    EXPECT_EQ(HmF, 0);
    EXPECT_EQ(HmI, 0);
}

} // namespace
