/*
 * Checks the solar side of TotalDays: day counts between dates, the three cycle phases, leap
 * years, month lengths, weekdays, date shifts and validity. calcTotalDays returns the count and
 * also stores the phases, which getBody, getFeeling and getIntellect read afterwards, so the count
 * has to run first. Expected values are fixed numbers, except that the local date is read from the
 * clock and long shifts are checked against the day count.
 */
#include "calendar/totaldays.h"
#include "tests/calendar/ymd_printer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// The total is the plain count from one date to the other, while the phases belong to the total
// minus 5, taken modulo 23, 28 and 33.
struct CountCase {
    YMD from;
    YMD to;
    int32_t total;
    int16_t body, feeling, intellect;
};

// For 1193 days the phases come from 1188: 1188 % 23 = 15, 1188 % 28 = 12 and 1188 % 33 = 0. An
// end date earlier in the same year counts backwards, -9 here, but 1989-12-31, in the year before,
// gives 0.
TEST(DayCount, GivesTheCountAndThePhasesOfFiveDaysBefore) {
    for (const CountCase& c :
         {CountCase{{1990, 5, 10}, {1993, 8, 15}, 1193, 15, 12, 0},
          CountCase{{1990, 5, 10}, {1990, 5, 10}, 0, -5, -5, -5},
          CountCase{{1990, 5, 10}, {1990, 5, 12}, 2, -3, -3, -3},
          CountCase{{1960, 2, 29}, {2000, 3, 1}, 14611, 1, 18, 20},
          CountCase{{1899, 12, 31}, {1900, 3, 1}, 60, 9, 27, 22},
          CountCase{{1990, 5, 10}, {1990, 5, 1}, -9, -14, -14, -14},
          CountCase{{1990, 5, 10}, {1989, 12, 31}, 0, -5, -5, -5},
          CountCase{{1800, 1, 1}, {3000, 12, 31}, 438655, 438650 % 23, 438650 % 28, 438650 % 33},
          CountCase{{1999, 12, 31}, {2000, 1, 1}, 1, -4, -4, -4}}) {
        // A fresh object for each case keeps phases of an earlier count from hiding a missing
        // update.
        TotalDays days;
        EXPECT_EQ(days.calcTotalDays(c.from, c.to), c.total) << c.from.year << " to " << c.to.year;
        EXPECT_EQ(days.getBody(), c.body) << c.from.year << " to " << c.to.year;
        EXPECT_EQ(days.getFeeling(), c.feeling) << c.from.year << " to " << c.to.year;
        EXPECT_EQ(days.getIntellect(), c.intellect) << c.from.year << " to " << c.to.year;
    }
}

// Without arguments the count uses the dates stored by setBirthday and setToday, so both are set
// first. The parentheses around YMD{...} keep the macro from splitting at its commas.
TEST(DayCount, OneArgumentFormCountsTheStoredDates) {
    TotalDays days;
    days.setBirthday({1990, 5, 10});
    days.setToday({1993, 8, 15});
    EXPECT_EQ(days.calcTotalDays(), 1193);
    EXPECT_EQ(days.getBody(), 15);
    EXPECT_EQ(days.getBirthday(), (YMD{1990, 5, 10}));
    EXPECT_EQ(days.getToday(), (YMD{1993, 8, 15}));
}

// The sign follows the dividend, as with % in C++: -34 gives -11, -6 and -1. setting takes its
// number as it is; the shift by 5 days belongs to calcTotalDays.
TEST(Phases, SettingTakesTheTruncatingRemainder) {
    struct Case {
        int32_t n;
        int16_t body, feeling, intellect;
    };
    for (const Case& c :
         {Case{0, 0, 0, 0}, Case{-7, -7, -7, -7}, Case{30, 7, 2, 30}, Case{-34, -11, -6, -1}}) {
        TotalDays days;
        days.setting(c.n);
        EXPECT_EQ(days.getBody(), c.body) << c.n;
        EXPECT_EQ(days.getFeeling(), c.feeling) << c.n;
        EXPECT_EQ(days.getIntellect(), c.intellect) << c.n;
    }
}

TEST(Today, ConstructorAndSetTodayReadTheLocalDate) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    YMD expected{static_cast<int16_t>(local.tm_year + 1900), static_cast<int16_t>(local.tm_mon + 1),
                 static_cast<int16_t>(local.tm_mday)};
    TotalDays days;
    // Around midnight the clock may move on between the two readings.
    YMD fromConstructor = days.getToday();
    // A different stored date makes sure that setToday() really replaces it.
    days.setToday({1990, 5, 10});
    days.setToday();
    EXPECT_TRUE(fromConstructor == expected || days.getToday() == expected);
    EXPECT_EQ(days.checkLogicDay(days.getToday()), 1);
}

TEST(Calendar, LeapYearsAndMonthLengths) {
    TotalDays days;
    struct YearCase {
        int16_t year, leap;
    };
    // Centuries are leap years only when divisible by 400, so 2000 is one and 1900 and 2100 are
    // not.
    for (const YearCase& c : {YearCase{1996, 1}, YearCase{2000, 1}, YearCase{1900, 0},
                              YearCase{2100, 0}, YearCase{1800, 0}, YearCase{1999, 0}})
        EXPECT_EQ(days.checkYoon(c.year), c.leap) << c.year;
    // Only year and month matter to getMonthDays: day 31 of April and day 0 of December are
    // accepted.
    EXPECT_EQ(days.getMonthDays({2000, 2, 1}), 29);
    EXPECT_EQ(days.getMonthDays({1900, 2, 1}), 28);
    EXPECT_EQ(days.getMonthDays({1990, 4, 31}), 30);
    EXPECT_EQ(days.getMonthDays({1990, 12, 0}), 31);
}

// A month outside 1..12 ends the process, so callers have to check it first. EXPECT_DEATH runs the
// call in a child process and looks for the message in its error output.
TEST(CalendarDeathTest, MonthLengthNeedsAMonth) {
    TotalDays days;
    EXPECT_DEATH(days.getMonthDays({1990, 13, 1}), "invariant failed");
    EXPECT_DEATH(days.getMonthDays({1990, 0, 1}), "invariant failed");
}

// Flag 1 gives the day's number within the year and flag 0 the days left after it. For 1990-5-10
// that is 31 + 28 + 31 + 30 + 10 = 130 and 365 - 130 = 235.
TEST(Calendar, AddMonthGivesTheOrdinalDayOrTheDaysThatFollow) {
    TotalDays days;
    struct Case {
        YMD date;
        int16_t flag, result;
    };
    for (const Case& c :
         {Case{{1990, 5, 10}, 1, 130}, Case{{1990, 5, 10}, 0, 235}, Case{{2000, 12, 31}, 1, 366},
          Case{{2000, 12, 31}, 0, 0}, Case{{1990, 1, 1}, 1, 1}, Case{{1990, 1, 1}, 0, 364}})
        EXPECT_EQ(days.addMonth(c.date, c.flag), c.result)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

TEST(Calendar, GetWeekNamesTheWeekday) {
    TotalDays days;
    struct Case {
        YMD date;
        const char* name;
    };
    for (const Case& c :
         {Case{{1990, 5, 10}, "Thu"}, Case{{2000, 3, 1}, "Wed"}, Case{{1900, 1, 1}, "Mon"},
          Case{{1800, 1, 1}, "Wed"}, Case{{3000, 12, 31}, "Wed"}, Case{{1993, 5, 17}, "Mon"},
          Case{{2000, 2, 29}, "Tue"}, Case{{1900, 1, 31}, "Wed"}}) {
        // The filler shows whether getWeek ends the name with a terminator of its own, as the x
        // characters would otherwise follow it.
        char buffer[8] = "xxxxxxx";
        // Compares addresses: the caller's own buffer is returned.
        EXPECT_EQ(days.getWeek(c.date, buffer), buffer);
        EXPECT_STREQ(buffer, c.name);
    }
}

// A start date, a signed number of days and the date it must lead to.
struct ShiftCase {
    YMD date;
    int16_t n;
    YMD result;
};

// These shifts reach no further than the neighbouring month, but may cross a year or a leap day.
// May 10 minus 10 would be day 0 and has to become April 30.
TEST(Calendar, GetDayCrossesOneMonthBoundary) {
    TotalDays days;
    for (const ShiftCase& c :
         {ShiftCase{{1990, 5, 30}, 5, {1990, 6, 4}}, ShiftCase{{1990, 1, 3}, -5, {1989, 12, 29}},
          ShiftCase{{1990, 12, 29}, 5, {1991, 1, 3}}, ShiftCase{{1990, 5, 10}, 0, {1990, 5, 10}},
          ShiftCase{{2000, 3, 1}, -1, {2000, 2, 29}}, ShiftCase{{1990, 5, 10}, -10, {1990, 4, 30}},
          ShiftCase{{1990, 5, 10}, 21, {1990, 5, 31}}})
        EXPECT_EQ(days.getDay(c.date, c.n), c.result) << c.n;
}

// The last two rows use the extremes of int16_t, so the arithmetic must hold for -32768, whose
// negation does not fit that type.
TEST(Calendar, GetLongDayShiftsAnyDistance) {
    TotalDays days;
    for (const ShiftCase& c :
         {ShiftCase{{2000, 3, 5}, -5, {2000, 2, 29}},
          ShiftCase{{1999, 12, 31}, 366, {2000, 12, 31}},
          ShiftCase{{1990, 5, 10}, -400, {1989, 4, 5}}, ShiftCase{{1990, 5, 10}, 0, {1990, 5, 10}},
          ShiftCase{{1990, 1, 1}, -1, {1989, 12, 31}}, ShiftCase{{1990, 5, 31}, -31, {1990, 4, 30}},
          ShiftCase{{1990, 5, 10}, 32767, {2080, 1, 25}},
          ShiftCase{{1990, 5, 10}, -32768, {1900, 8, 22}}})
        EXPECT_EQ(days.getLongDay(c.date, c.n), c.result) << c.n;
}

TEST(Calendar, GetLongDayAgreesWithTheDayCount) {
    TotalDays days;
    const YMD start{1999, 11, 20};
    // Steps of 7 from -800 reach 796 and cross several year ends and the leap day of 2000.
    for (int16_t n = -800; n <= 800; n += 7) {
        YMD moved = days.getLongDay(start, n);
        ASSERT_EQ(days.checkLogicDay(moved), 1) << n;
        // The earlier date always goes first, since calcTotalDays does not count back into an
        // earlier year.
        if (n >= 0)
            EXPECT_EQ(days.calcTotalDays(start, moved), n);
        else
            EXPECT_EQ(days.calcTotalDays(moved, start), -n);
    }
}

TEST(Calendar, CheckLogicDayAcceptsOnlyExistingDatesInRange) {
    TotalDays days;
    struct Case {
        YMD date;
        int16_t valid;
    };
    // Years run from 1800 to 3000 inclusive. Month 13 must return 0 here, although getMonthDays
    // ends the process on it.
    for (const Case& c : {Case{{2000, 2, 29}, 1}, Case{{1900, 2, 29}, 0}, Case{{3000, 12, 31}, 1},
                          Case{{1800, 1, 1}, 1}, Case{{1799, 12, 31}, 0}, Case{{3001, 1, 1}, 0},
                          Case{{1990, 13, 1}, 0}, Case{{1990, 0, 1}, 0}, Case{{1990, -1, 1}, 0},
                          Case{{1990, 5, 0}, 0}, Case{{1990, 5, -3}, 0}, Case{{1990, 4, 31}, 0},
                          Case{{0, 5, 10}, 0}})
        EXPECT_EQ(days.checkLogicDay(c.date), c.valid)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

TEST(Calendar, CheckBTlogicIsOnOrAfter) {
    TotalDays days;
    struct Case {
        YMD first, second;
        int16_t result;
    };
    // The result is 1 when the second date is the same as or later than the first. The year
    // outweighs month and day, so 1991-1-1 passes against 1990-5-10.
    for (const Case& c :
         {Case{{1990, 5, 10}, {1990, 5, 10}, 1}, Case{{1990, 5, 10}, {1990, 5, 9}, 0},
          Case{{1990, 5, 10}, {1990, 5, 11}, 1}, Case{{1990, 5, 10}, {1990, 4, 30}, 0},
          Case{{1990, 5, 10}, {1991, 1, 1}, 1}, Case{{1990, 5, 10}, {1989, 12, 31}, 0}})
        EXPECT_EQ(days.checkBTlogic(c.first, c.second), c.result);
}

} // namespace
