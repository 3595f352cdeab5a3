/*
 * Counts the days from a birthday to another day and reduces the count to remainders by 23, 28 and
 * 33, next to general solar calendar arithmetic. The object keeps two dates and the results of the
 * last calcTotalDays; setting a date does not refresh them, so calculate again before reading the
 * getters. The form with two arguments overwrites the same results but leaves the stored dates
 * alone. The remaining calendar methods work just on the dates they are given.
 */
#include "calendar/totaldays.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// February is held at 28; getMonthDays answers 29 itself for leap years.
constexpr int16_t MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Sunday must stay at index 0 to match getWeek, which also relies on each name being three letters
// and a terminator.
constexpr const char* WEEK_NAMES[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Taken off before the remainders are formed; the stored and returned totals do not include it.
constexpr int LEAD_IN_DAYS = 5;

// A month outside 1..12 would read past the month table: a caller's bug, never a result.
void RequireMonth(int16_t month) {
    if (month >= 1 && month <= 12) return;
    std::fprintf(stderr, "calendar: invariant failed: month %d outside 1..12\n", month);
    std::abort();
}

// Leaves the day as it was, so 31 January becomes 31 February until the caller sets a new day.
YMD NextMonth(YMD date) {
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
    }
    return date;
}

YMD PreviousMonth(YMD date) {
    if (--date.month < 1) {
        date.month = 12;
        --date.year;
    }
    return date;
}

} // namespace

// Counts and phases stay zero until calcTotalDays runs; nothing reads them before.
TotalDays::TotalDays() : birthday{}, today{}, totalDays(0), body(0), feeling(0), intellect(0) {
    setToday();
}

void TotalDays::setBirthday(YMD date) {
    birthday = date;
}

void TotalDays::setToday(YMD date) {
    today = date;
}

void TotalDays::setToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    today = {static_cast<int16_t>(local.tm_year + 1900), static_cast<int16_t>(local.tm_mon + 1),
             static_cast<int16_t>(local.tm_mday)};
}

YMD TotalDays::getBirthday() const {
    return birthday;
}

YMD TotalDays::getToday() const {
    return today;
}

int16_t TotalDays::checkYoon(int16_t year) const {
    // Century years need division by 400: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int16_t TotalDays::getMonthDays(YMD date) const {
    RequireMonth(date.month);
    if (date.month == 2 && checkYoon(date.year)) return 29;
    return MONTH_DAYS[date.month - 1];
}

// A non-zero flag gives the day's position in its year, zero the days left after it. For 1 March
// of a common year that is 31 + 28 + 1 = 60, or 365 - 59 - 1 = 305.
int16_t TotalDays::addMonth(YMD date, int16_t flag) const {
    int s = 0;
    for (int16_t m = 1; m < date.month; ++m)
        s += getMonthDays({date.year, m, 1});
    if (flag != 0) return static_cast<int16_t>(s + date.day);
    int yearLength = checkYoon(date.year) ? 366 : 365;
    return static_cast<int16_t>(yearLength - s - date.day);
}

int32_t TotalDays::calcTotalDays(YMD from, YMD to) {
    int32_t total = 0;
    // Adds just the whole years strictly between the two dates; the partial years at both ends
    // come from addMonth. From 1999-12-30 to 2000-01-02 there are none, and 2 + 1 gives 3 days.
    for (int y = from.year + 1; y < to.year; ++y)
        total += checkYoon(static_cast<int16_t>(y)) ? 366 : 365;
    total += addMonth(to, 1);
    // Within one year the two positions are subtracted, so an earlier `to` gives a negative count;
    // an earlier year gives 0.
    if (to.year == from.year) {
        total -= addMonth(from, 1);
    } else if (to.year < from.year) {
        total = 0;
    } else {
        total += addMonth(from, 0);
    }
    totalDays = total;
    setting(total - LEAD_IN_DAYS);
    return total;
}

int32_t TotalDays::calcTotalDays() {
    return calcTotalDays(birthday, today);
}

// The remainder keeps the sign of n, so totals below 5 can leave negative phases: a total of 3
// stores -2 in all three. A total of 28 stores 0, 23 and 23.
void TotalDays::setting(int32_t n) {
    body = static_cast<int16_t>(n % 23);
    feeling = static_cast<int16_t>(n % 28);
    intellect = static_cast<int16_t>(n % 33);
}

int16_t TotalDays::getBody() const {
    return body;
}

int16_t TotalDays::getFeeling() const {
    return feeling;
}

int16_t TotalDays::getIntellect() const {
    return intellect;
}

// Zeller's congruence; the remainder is taken non-negative.
LPSTR TotalDays::getWeek(YMD date, LPSTR buffer) const {
    int m = date.month;
    int y = date.year;
    // The formula puts January and February at the end of the year before, as months 13 and 14.
    if (m <= 2) {
        m += 12;
        --y;
    }
    int c = y / 100;
    int k = y - 100 * c;
    // For 2000-01-01, c is 19 and k is 99, so w = 4 - 38 + 99 + 24 + 36 + 1 - 1 = 125, and 125 % 7
    // = 6 is Saturday.
    int w = c / 4 - 2 * c + k + k / 4 + (26 * (m + 1)) / 10 + date.day - 1;
    int index = ((w % 7) + 7) % 7;
    // Copies the terminator too, so the buffer needs at least 4 bytes.
    std::memcpy(buffer, WEEK_NAMES[index], 4);
    return buffer;
}

// Crosses one month boundary at most; callers keep n within that.
YMD TotalDays::getDay(YMD date, int16_t n) const {
    if (n == 0) return date;
    int s = date.day + n;
    if (s > 0) {
        int length = getMonthDays(date);
        if (s > length) {
            s -= length;
            date = NextMonth(date);
        }
    } else {
        // The month steps back first, because the length to add is that of the earlier month. From
        // 1 March with n = -1, s is 0 and becomes the last day of February.
        date = PreviousMonth(date);
        s += getMonthDays(date);
    }
    date.day = static_cast<int16_t>(s);
    return date;
}

YMD TotalDays::getLongDay(YMD date, int16_t n) const {
    if (n == 0) return date;
    int s;
    if (n > 0) {
        s = date.day + n;
        while (s > getMonthDays(date)) {
            s -= getMonthDays(date);
            date = NextMonth(date);
        }
    } else {
        // s counts back from the last day of the current month.
        s = n + date.day - getMonthDays(date);
        // From 2023-03-10 with n = -45, s starts at -66, passes -35 in February and reaches -7 in
        // January, where adding 31 gives the 24th. An s of 0 means the last day of the month.
        while (s + getMonthDays(date) <= 0) {
            s += getMonthDays(date);
            date = PreviousMonth(date);
        }
        s += getMonthDays(date);
    }
    date.day = static_cast<int16_t>(s);
    return date;
}

int16_t TotalDays::checkLogicDay(YMD date) const {
    if (date.year == 0 || date.month == 0 || date.day == 0) return 0;
    if (date.year < 1800 || date.year > 3000) return 0;
    // Has to precede getMonthDays, which aborts the program on a month outside 1..12.
    if (date.month < 1 || date.month > 12) return 0;
    return date.day >= 1 && date.day <= getMonthDays(date);
}

// Answers 1 when the second date is the same as or later than the first, comparing the smaller
// unit just when the larger ones are equal.
int16_t TotalDays::checkBTlogic(YMD first, YMD second) const {
    if (second.year != first.year) return second.year > first.year;
    if (second.month != first.month) return second.month > first.month;
    return second.day >= first.day;
}
