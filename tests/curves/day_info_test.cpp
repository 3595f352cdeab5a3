/*
 * Checks how a day's three curve samples lead to an entry of DayInfo, and how LSTRDEL shortens a
 * caption. SetState writes today's and tomorrow's sample for one row, GETDAYINFO turns column k of
 * the three rows into an index, and Code gives the digit expected for each state. The index is a
 * base-3 number with body as its highest digit and intellect as its lowest.
 */
#include "curves/day_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "curves/caption_text.h"

namespace {

int16_t Code(int16_t state) {
    return state == 0 ? 0 : state == 1 ? 1 : 2;
}

// Two samples per row that give a state: high stays above the baseline (below 100).
void SetState(int16_t samples[CURVE_ROWS][CURVE_COLUMNS], int row, int k, int16_t state) {
    // Smaller values are higher on the screen. State 0 is made by a crossing, 90 then 110, rather
    // than by a sample on the baseline.
    const int16_t today = state == 1 ? 90 : state == -1 ? 110 : 90;
    const int16_t tomorrow = state == 1 ? 80 : state == -1 ? 120 : 110;
    samples[row][k] = today;
    samples[row][k + 1] = tomorrow;
}

TEST(DayInfo, EveryTripleFindsItsEntry) {
    const int16_t states[3] = {0, 1, -1};
    for (int16_t body : states)
        for (int16_t feeling : states)
            for (int16_t intellect : states)
                for (int16_t k : {0, 5, 30}) {
                    // Column 30 also writes column 31, since a state needs the next day's sample.
                    int16_t samples[CURVE_ROWS][CURVE_COLUMNS] = {};
                    SetState(samples, 0, k, body);
                    SetState(samples, 1, k, feeling);
                    SetState(samples, 2, k, intellect);
                    const int16_t index = GETDAYINFO(k, samples);
                    // For example, body 1, feeling -1 and intellect 0 give 9 * 1 + 3 * 2 + 0 = 15.
                    EXPECT_EQ(index, 9 * Code(body) + 3 * Code(feeling) + Code(intellect));
                    // These two assert, because the index is used on the table right after.
                    ASSERT_GE(index, 0);
                    ASSERT_LT(index, DAY_INFO_COUNT);
                    EXPECT_EQ(DayInfo[index].body, body);
                    EXPECT_EQ(DayInfo[index].feeling, feeling);
                    EXPECT_EQ(DayInfo[index].intellect, intellect);
                }
}

TEST(DayInfo, BaselineAndCrossingRules) {
    struct Case {
        int16_t today, tomorrow, state;
        const char* why;
    };
    // Today on 100 gives 0 whatever follows; otherwise the state is 0 only if tomorrow lies
    // strictly on the other side.
    for (const Case& c :
         {Case{100, 100, 0, "on the baseline"}, Case{100, 80, 0, "on the baseline, rising"},
          Case{90, 110, 0, "crossing downwards"}, Case{110, 90, 0, "crossing upwards"},
          Case{110, 100, -1, "the next day on the baseline does not count"},
          Case{90, 100, 1, "the next day on the baseline does not count"},
          Case{0, 1, 1, "top of the screen"}, Case{199, 198, -1, "bottom of the screen"}}) {
        int16_t samples[CURVE_ROWS][CURVE_COLUMNS] = {};
        // The other rows stay high, so only the feeling row decides the result.
        for (int row = 0; row < CURVE_ROWS; ++row)
            SetState(samples, row, 3, 1);
        samples[1][3] = c.today;
        samples[1][4] = c.tomorrow;
        EXPECT_EQ(DayInfo[GETDAYINFO(3, samples)].feeling, c.state) << c.why;
    }
}

TEST(DayInfo, AllHighAndAllLowDays) {
    int16_t samples[CURVE_ROWS][CURVE_COLUMNS] = {};
    for (int row = 0; row < CURVE_ROWS; ++row)
        SetState(samples, row, 10, 1);
    // High is digit 1 in each place: 9 + 3 + 1 = 13. Low is digit 2: 18 + 6 + 2 = 26.
    EXPECT_EQ(GETDAYINFO(10, samples), 13);
    for (int row = 0; row < CURVE_ROWS; ++row)
        SetState(samples, row, 10, -1);
    EXPECT_EQ(GETDAYINFO(10, samples), 26);
}

TEST(Caption, LstrdelCutsAtTheFirstBlankWithinTheCount) {
    struct Case {
        const char* text;
        int16_t count;
        const char* result;
    };
    // The blank after BioCurve is at index 8, so a count of 8 misses it and 9 reaches it.
    for (const Case& c : {Case{"Partner-Curve  -  1993, 05, 01", 31, "Partner-Curve"},
                          Case{"BioCurve", 31, "BioCurve"},
                          Case{"BioCurve  -  1993, 05, 01", 8, "BioCurve  -  1993, 05, 01"},
                          Case{"BioCurve  -  1993, 05, 01", 9, "BioCurve"},
                          Case{" leading", 31, ""}, Case{"", 31, ""}, Case{"a b", 0, "a b"}}) {
        char buffer[64];
        // LSTRDEL cuts in place, so it gets a writable copy, not the literal.
        std::strcpy(buffer, c.text);
        EXPECT_EQ(LSTRDEL(buffer, c.count), buffer);
        EXPECT_STREQ(buffer, c.result) << '"' << c.text << "\" count " << c.count;
    }
}

} // namespace
