// Compares every lunar date of 1900..2000 with the Korean standard's conversions, kept in
// lunar_reference.txt (named by LUNAR_REFERENCE; make_lunar_reference regenerates it).
#include "calendar/totaldays.h"
#include "tests/calendar/ymd_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One row of the reference file. The lunar date is a candidate and need not exist; solar is used
// only when valid is set.
struct Reference {
    YMD lunar;
    int16_t leap;
    bool valid;
    YMD solar;
};

std::string Describe(const Reference& r) {
    std::ostringstream text;
    text << "lunar " << r.lunar.year << "-" << r.lunar.month << "-" << r.lunar.day
         << (r.leap ? " (leap)" : "");
    return text.str();
}

// The rows are loaded once for the whole suite and shared through static storage, while each test
// gets its own TotalDays.
class LunarReference : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* path = std::getenv("LUNAR_REFERENCE");
        ASSERT_NE(path, nullptr) << "LUNAR_REFERENCE names no reference file";
        std::ifstream in(path);
        ASSERT_TRUE(in) << "cannot read " << path;
        int year, month, leap, dayOfMonth, valid, sy, sm, sd;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line.front() == '#') continue;
            std::istringstream fields(line);
            // Rows for dates that do not exist need the three solar numbers as well, or loading
            // stops here.
            ASSERT_TRUE(fields >> year >> month >> leap >> dayOfMonth >> valid >> sy >> sm >> sd)
                << "unreadable line in " << path << ": " << line;
            Reference r{
                {static_cast<int16_t>(year), static_cast<int16_t>(month),
                 static_cast<int16_t>(dayOfMonth)},
                static_cast<int16_t>(leap),
                valid == 1,
                {static_cast<int16_t>(sy), static_cast<int16_t>(sm), static_cast<int16_t>(sd)}};
            references().push_back(r);
            // Any valid day with the flag set reveals the year's leap month. The map has to be
            // complete before Compared is called, which holds because loading ends before the
            // tests start.
            if (r.valid && r.leap) leapMonths()[year] = static_cast<int16_t>(month);
        }
        // 101 years, 12 months, both flags, days 1..30.
        ASSERT_EQ(references().size(), 101u * 12 * 2 * 30) << "incomplete reference file " << path;
    }

    static std::vector<Reference>& references() {
        static std::vector<Reference> all;
        return all;
    }
    static std::map<int, int16_t>& leapMonths() {
        static std::map<int, int16_t> months;
        return months;
    }
    // The dialog sets the flag only for the year's leap month, so only those are compared.
    static bool Compared(const Reference& r) {
        // With leap month 5 in 1990, flagged rows of month 5 are compared and flagged rows of
        // month 6 are skipped.
        if (!r.leap) return true;
        auto found = leapMonths().find(r.lunar.year);
        return found != leapMonths().end() && found->second == r.lunar.month;
    }

    TotalDays days;
};

TEST_F(LunarReference, ValidityOfEveryCandidateDate) {
    // Covers impossible dates too, such as day 30 of a 29-day month.
    for (const Reference& r : references()) {
        if (!Compared(r)) continue;
        EXPECT_EQ(days.checkLunarLogicDay(r.lunar, r.leap), r.valid ? 1 : 0) << Describe(r);
    }
}

TEST_F(LunarReference, EveryDateConvertsToTheSameSolarDay) {
    // Lunar 1900-01-01 is day 1, not day 0, hence the + 1 in the comparison below.
    const YMD origin{1900, 1, 31};
    int validDays = 0;
    for (const Reference& r : references()) {
        if (!r.valid) continue;
        ++validDays;
        EXPECT_EQ(days.cvtLunarToSolar(r.lunar, r.leap), r.solar) << Describe(r);
        // Days since the solar day of lunar 1900-01-01 make the lunar day number.
        EXPECT_EQ(days.calcLunarTotalDays(r.lunar, r.leap), days.calcTotalDays(origin, r.solar) + 1)
            << Describe(r);
    }
    // Equals the lunar day number of 2000-12-29, the last valid date, so no valid day is missing
    // or counted twice.
    EXPECT_EQ(validDays, 36883);
}

TEST_F(LunarReference, LeapMonthsAndMonthLengths) {
    // Lengths are not stored in the file; they come from counting valid rows. A year's count
    // includes its leap month, and the month key carries the flag to keep the twins apart.
    std::map<int, int> yearLengths;
    std::map<std::tuple<int, int, int>, int> monthLengths;
    for (const Reference& r : references()) {
        if (!r.valid) continue;
        ++yearLengths[r.lunar.year];
        ++monthLengths[{r.lunar.year, r.lunar.month, r.leap}];
    }
    for (int16_t year = 1900; year <= 2000; ++year) {
        EXPECT_EQ(days.lunarDays(year), yearLengths[year]) << year;
        auto leap = leapMonths().find(year);
        for (int16_t month = 1; month <= 12; ++month) {
            bool isLeap = leap != leapMonths().end() && leap->second == month;
            EXPECT_EQ(days.checkDoubleMonth({year, month, 1}), isLeap ? 1 : 0)
                << year << "-" << month;
            // A month without rows would yield 0 here, and the next check would then fail on day
            // 0.
            int length = monthLengths[{year, month, 0}];
            EXPECT_EQ(days.checkLunarLogicDay({year, month, static_cast<int16_t>(length)}, 0), 1)
                << year << "-" << month;
            // The last day must be accepted and the one after it refused. The cast is needed
            // because length + 1 is an int, which braces will not narrow.
            EXPECT_EQ(days.checkLunarLogicDay({year, month, static_cast<int16_t>(length + 1)}, 0),
                      0)
                << year << "-" << month;
            if (isLeap) {
                int leapLength = monthLengths[{year, month, 1}];
                // The leap month follows its regular twin, so its first day lies the twin's full
                // length later. In 1990 that is 118 + 30 = 148.
                EXPECT_EQ(days.getLunarDays({year, month, 1}, 1),
                          days.getLunarDays({year, month, 1}, 0) + length)
                    << year << "-" << month;
                EXPECT_EQ(
                    days.checkLunarLogicDay({year, month, static_cast<int16_t>(leapLength + 1)}, 1),
                    0)
                    << year << "-" << month << " (leap)";
            }
        }
        // The result is an index into the leap years, so only its being -1 or not is compared.
        EXPECT_EQ(days.checkDoubleYear(year) != -1, leap != leapMonths().end()) << year;
    }
}

} // namespace
