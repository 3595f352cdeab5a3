/*
 * Checks the lunar side of TotalDays with hand-picked dates: conversion to solar dates, day
 * numbers, leap month lookup and validity. A lunar date is a YMD plus a flag that selects the leap
 * month, which has the same number as the regular month before it. The cases gather around leap
 * months and the ends of the supported years 1900 to 2000.
 */
#include "calendar/totaldays.h"
#include "tests/calendar/ymd_printer.h"

#include <gtest/gtest.h>

namespace {

// A lunar date with its leap flag and the solar date it must convert to.
struct ConversionCase {
    YMD lunar;
    int16_t leap;
    YMD solar;
};

// The three 1990 rows show the order of the twins: month 5 starts on May 24, its leap twin 30 days
// later on June 23, and month 6 another 29 days later on July 22. The last day of lunar 2000 falls
// in solar 2001.
TEST(Lunar, ConvertsToTheSolarDate) {
    TotalDays days;
    for (const ConversionCase& c : {ConversionCase{{1900, 1, 1}, 0, {1900, 1, 31}},
                                    ConversionCase{{1960, 1, 1}, 0, {1960, 1, 28}},
                                    ConversionCase{{2000, 1, 1}, 0, {2000, 2, 5}},
                                    ConversionCase{{1990, 5, 1}, 1, {1990, 6, 23}},
                                    ConversionCase{{1990, 5, 1}, 0, {1990, 5, 24}},
                                    ConversionCase{{1990, 6, 1}, 0, {1990, 7, 22}},
                                    ConversionCase{{1900, 8, 1}, 1, {1900, 9, 24}},
                                    ConversionCase{{1900, 9, 1}, 0, {1900, 10, 23}},
                                    ConversionCase{{1984, 10, 1}, 1, {1984, 11, 23}},
                                    ConversionCase{{2000, 12, 29}, 0, {2001, 1, 23}},
                                    ConversionCase{{1978, 2, 30}, 0, {1978, 4, 7}},
                                    ConversionCase{{1978, 3, 1}, 0, {1978, 4, 8}}})
        EXPECT_EQ(days.cvtLunarToSolar(c.lunar, c.leap), c.solar)
            << c.lunar.year << "-" << c.lunar.month << "-" << c.lunar.day << " leap " << c.leap;
}

// Month 6 of 1990 gives 177 because both fifth months come before it: 118 + 30 + 29. The year 1900
// has 384 days with its leap month, against 354 for 2000 without one.
TEST(Lunar, DayNumbersAndYearLengths) {
    TotalDays days;
    EXPECT_EQ(days.calcLunarTotalDays({1900, 1, 1}, 0), 1);
    EXPECT_EQ(days.calcLunarTotalDays({2000, 12, 29}, 0), 36883);
    EXPECT_EQ(days.getLunarDays({1990, 5, 1}, 1), 148);
    EXPECT_EQ(days.getLunarDays({1990, 5, 1}, 0), 118);
    EXPECT_EQ(days.getLunarDays({1990, 6, 1}, 0), 177);
    // A flag on a month without a leap twin changes nothing.
    EXPECT_EQ(days.getLunarDays({1990, 6, 1}, 1), 177);
    EXPECT_EQ(days.lunarDays(1900), 384);
    EXPECT_EQ(days.lunarDays(2000), 354);
}

TEST(Lunar, LeapMonthLookup) {
    TotalDays days;
    struct YearCase {
        int16_t year, index;
    };
    // Index 0 is a real result, for 1900, so "no leap month" and years out of range have to be -1.
    for (const YearCase& c :
         {YearCase{1900, 0}, YearCase{1990, 33}, YearCase{1998, 36}, YearCase{1991, -1},
          YearCase{2000, -1}, YearCase{1899, -1}, YearCase{2001, -1}})
        EXPECT_EQ(days.checkDoubleYear(c.year), c.index) << c.year;
    struct MonthCase {
        YMD date;
        int16_t leap;
    };
    // Only year and month decide; the day plays no part in these cases.
    for (const MonthCase& c :
         {MonthCase{{1990, 5, 17}, 1}, MonthCase{{1990, 6, 1}, 0}, MonthCase{{1991, 5, 1}, 0},
          MonthCase{{1984, 10, 30}, 1}, MonthCase{{1900, 8, 1}, 1}})
        EXPECT_EQ(days.checkDoubleMonth(c.date), c.leap) << c.date.year << "-" << c.date.month;
}

TEST(Lunar, CheckLunarLogicDay) {
    TotalDays days;
    struct Case {
        YMD date;
        int16_t leap, valid;
    };
    // Twins can differ in length: day 30 exists in the leap fourth month of 1906 but not in the
    // regular one. A flag on a month without a leap twin, as in 1991-5, makes the date invalid.
    for (const Case& c :
         {Case{{1906, 4, 30}, 1, 1}, Case{{1906, 4, 30}, 0, 0}, Case{{1991, 5, 10}, 1, 0},
          Case{{1899, 12, 1}, 0, 0}, Case{{2001, 1, 1}, 0, 0}, Case{{1990, 5, 0}, 0, 0},
          Case{{1990, 5, -1}, 0, 0}, Case{{2000, 12, 29}, 0, 1}, Case{{2000, 12, 30}, 0, 0},
          Case{{1900, 1, 1}, 0, 1}, Case{{1990, 13, 1}, 0, 0}, Case{{1990, 5, 30}, 1, 0},
          Case{{1990, 5, 29}, 1, 1}, Case{{0, 5, 1}, 0, 0}})
        EXPECT_EQ(days.checkLunarLogicDay(c.date, c.leap), c.valid)
            << c.date.year << "-" << c.date.month << "-" << c.date.day << " leap " << c.leap;
}

} // namespace
