/*
 * Converts lunar dates to solar ones by counting days from the first lunar day of 1900 and then
 * walking that count through solar years and months. The lengths come from two tables: regular
 * months by year, and leap months through the index that checkDoubleYear returns, or -1 for a year
 * without one. The table lookups do not check the year, so dates should pass checkLunarLogicDay
 * first.
 */
#include "calendar/lunar_tables.h"
#include "calendar/totaldays.h"

namespace {

// Lunar 1900-01-01 fell on solar 1900-01-31, day 31 of the solar count.
constexpr int LUNAR_EPOCH_OFFSET = 30;

// The mask moves down from bit 11, so month 3 tests 0x200. The year must lie within the table and
// the month within 1..12.
int RegularMonthLength(int year, int month) {
    return (lDs[year - LUNAR_FIRST_YEAR] & (0x800 >> (month - 1))) ? 30 : 29;
}

} // namespace

int16_t TotalDays::checkDoubleYear(int16_t year) const {
    for (int16_t i = 0; i < LEAP_YEARS; ++i) {
        int entryYear = LeapEntryYear(dM[i]);
        if (entryYear == year) return i;
        // The entries ascend by year, so a later year proves that this one has no leap month.
        if (entryYear > year) break;
    }
    return -1;
}

int16_t TotalDays::checkDoubleMonth(YMD date) const {
    int16_t i = checkDoubleYear(date.year);
    return i != -1 && LeapEntryMonth(dM[i]) == date.month;
}

int16_t TotalDays::lunarDays(int16_t year) const {
    int total = 0;
    for (int m = 1; m <= 12; ++m)
        total += RegularMonthLength(year, m);
    int16_t i = checkDoubleYear(year);
    if (i != -1) total += LeapEntryLength(dM[i]);
    return static_cast<int16_t>(total);
}

// Gives the day's position in its lunar year, from 1. With a leap month after month 4, a day in
// month 5 counts months 1 to 4 plus the leap month, while a day in leap month 4 counts months 1 to
// 4 only.
int16_t TotalDays::getLunarDays(YMD date, int16_t leap) const {
    int s = 0;
    for (int m = 1; m < date.month; ++m)
        s += RegularMonthLength(date.year, m);
    int16_t i = checkDoubleYear(date.year);
    if (i != -1) {
        int leapMonth = LeapEntryMonth(dM[i]);
        // The leap month follows its regular twin.
        if (leap != 0 && leapMonth == date.month) s += RegularMonthLength(date.year, date.month);
        if (leapMonth < date.month) s += LeapEntryLength(dM[i]);
    }
    return static_cast<int16_t>(s + date.day);
}

WORD TotalDays::calcLunarTotalDays(YMD date, int16_t leap) const {
    unsigned total = 0;
    for (int16_t y = LUNAR_FIRST_YEAR; y < date.year; ++y)
        total += static_cast<unsigned>(lunarDays(y));
    // Lunar 1900-01-01 counts as 1. The end of 2000 is near 36,900, which fits an unsigned 16-bit
    // WORD but not a signed one.
    return static_cast<WORD>(total + static_cast<unsigned>(getLunarDays(date, leap)));
}

YMD TotalDays::cvtLunarToSolar(YMD date, int16_t leap) const {
    int n = calcLunarTotalDays(date, leap) + LUNAR_EPOCH_OFFSET;
    YMD solar{LUNAR_FIRST_YEAR, 1, 1};
    // The count is 1-based, so a value equal to the year's length is 31 December and stays in that
    // year. Lunar 1900-01-02 gives 2 + 30 = 32, which the month loop turns into 1 February.
    for (;;) {
        int yearLength = checkYoon(solar.year) ? 366 : 365;
        if (n <= yearLength) break;
        n -= yearLength;
        ++solar.year;
    }
    while (n > getMonthDays(solar)) {
        n -= getMonthDays(solar);
        ++solar.month;
    }
    solar.day = static_cast<int16_t>(n);
    return solar;
}

int16_t TotalDays::checkLunarLogicDay(YMD date, int16_t leap) const {
    if (date.year == 0 || date.month == 0 || date.day == 0) return 0;
    // Must come before the lookups below, which would otherwise index outside the tables.
    if (date.year < LUNAR_FIRST_YEAR || date.year > LUNAR_LAST_YEAR) return 0;
    if (date.month < 1 || date.month > 12) return 0;
    if (leap != 0) {
        int16_t i = checkDoubleYear(date.year);
        return i != -1 && date.day >= 1 && date.day <= LeapEntryLength(dM[i]);
    }
    return date.day >= 1 && date.day <= RegularMonthLength(date.year, date.month);
}
