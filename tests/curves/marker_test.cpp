// The day marker's arithmetic and the toolbox's step of the forecast day, without windows.
#include "curves/marker.h"

#include <gtest/gtest.h>

#include "curves/forecast.h"
#include "state/curve_data.h"
#include "state/globals.h"
#include "state/registry.h"

namespace {

// Each day column takes the 13 pixels from 5 left of it to 7 right: 7 to 19 give 12, and 20 to 32
// give 25. Thirty columns fill 7 to 396, and -1 marks a click outside.
TEST(Marker, ClicksSnapToTheNearestDayInsideTheClickRange) {
    const struct {
        int16_t x, column;
    } cases[] = {{6, -1}, {7, 12}, {19, 12}, {20, 25}, {65, 64}, {71, 64}, {72, 77},
                 {389, 389}, {396, 389}, {397, -1}, {-3, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(SnapToDay(c.x), c.column) << c.x;
}

// The cases fit (markX + 1) / 13 - 5 in integer division: 76 gives 77 / 13 - 5 = 0, and 10 gives
// 11 / 13 - 5 = -5.
TEST(Marker, TheOffsetOfAMarkerTruncatesTowardZero) {
    const struct {
        int16_t markX, offset;
    } cases[] = {{64, 0}, {70, 0}, {76, 0}, {77, 1}, {12, -4}, {10, -5}, {389, 25}, {390, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(MarkerOffset(c.markX), c.offset) << c.markX;
}

class ForecastStep : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        ResetRegistry();
    }
};

TEST_F(ForecastStep, StepsStayInTheYearsAndNotBeforeTheBirthday) {
    // In the first case 30 days lead to 3001-01-19, and the year is put back to 3000. In the last,
    // the year is corrected before the birthday is compared, or the result would be 1800-01-01.
    const struct {
        YMD birthday, from;
        int16_t step;
        YMD to;
    } cases[] = {
        {{1990, 1, 1}, {3000, 12, 20}, 30, {3000, 1, 19}},
        {{1990, 1, 1}, {1990, 1, 11}, -30, {1990, 1, 1}},
        {{1990, 12, 31}, {1991, 1, 20}, -10, {1991, 1, 10}},
        {{1990, 1, 1}, {2000, 2, 1}, 0, {2000, 2, 1}},
        // The year bound moves only the year, as at 3000: 1799-12-06 becomes 1800-12-06.
        {{1800, 1, 1}, {1800, 1, 5}, -30, {1800, 12, 6}},
    };
    for (const auto& c : cases) {
        BirthDay = c.birthday;
        SETBIODAYS(c.birthday, c.from);
        StepForecastDay(c.step);
        EXPECT_EQ(PredictionDay, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        // The step must leave the global date and the day object in agreement.
        EXPECT_EQ(day.getToday(), c.to);
    }
}

} // namespace
