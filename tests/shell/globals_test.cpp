#include "shell/globals.h"

#include <gtest/gtest.h>

#include "tests/calendar/ymd_printer.h"

namespace {

TEST(ShellState, ResetClearsTheDatesAndThePartnerAndRereadsTheClock) {
    BirthDay = {1990, 5, 10};
    PredictionDay = {1993, 8, 15};
    PartFlag = 1;
    part = {{1991, 1, 2}, 2, 12};
    day.setToday({1800, 1, 1});
    ResetShellState();
    EXPECT_EQ(BirthDay, (YMD{}));
    EXPECT_EQ(PredictionDay, (YMD{}));
    EXPECT_EQ(PartFlag, 0);
    EXPECT_EQ(part.birthday, (YMD{}));
    EXPECT_EQ(part.curve, 0);
    EXPECT_EQ(part.color, 0);
    EXPECT_EQ(day.getToday(), TotalDays().getToday());
}

} // namespace
