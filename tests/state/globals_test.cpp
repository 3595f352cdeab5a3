/*
 * Gives the shared globals values other than their start values, calls ResetGlobals and checks
 * that they are back, so that tests using them do not depend on their order.
 */
#include "state/globals.h"

#include <gtest/gtest.h>

#include "tests/calendar/ymd_printer.h"

namespace {

TEST(Globals, ResetReturnsEveryGlobalToItsStartValue) {
    BirthDay = {1990, 5, 10};
    PredictionDay = {1993, 8, 15};
    PartFlag = 1;
    part = {{1991, 1, 2}, 2, 12};
    day.setToday({1800, 1, 1});
    ChangeFlag = NewFlag = State = IncArrow = 1;
    OrgXY[3] = sWin[0] = 640;
    BodyColor = 0xFF;
    WinDir[0] = 'x';
    ResetGlobals();
    EXPECT_EQ(ChangeFlag, 0);
    EXPECT_EQ(NewFlag, 0);
    EXPECT_EQ(State, 0);
    EXPECT_EQ(IncArrow, 0);
    EXPECT_EQ(OrgXY[3], 0);
    EXPECT_EQ(sWin[0], 0);
    EXPECT_EQ(BodyColor, 0u);
    EXPECT_STREQ(WinDir, "");
    EXPECT_EQ(BirthDay, (YMD{}));
    EXPECT_EQ(PredictionDay, (YMD{}));
    EXPECT_EQ(PartFlag, 0);
    EXPECT_EQ(part.birthday, (YMD{}));
    EXPECT_EQ(part.curve, 0);
    EXPECT_EQ(part.color, 0);
    // The start date of day is set by its constructor, so a fresh TotalDays supplies the expected
    // value.
    EXPECT_EQ(day.getToday(), TotalDays().getToday());
}

} // namespace
