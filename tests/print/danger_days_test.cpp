/*
 * Checks the lists of critical days that SETDANGERDAY builds from sampled curves. A sample is a
 * height on the chart, with 100 as the zero line, smaller values positive and larger ones
 * negative. Column 5 is the forecast day, 26 December 2026, and each further column is a day
 * later. Most tests fill just the body row and compare its list as text, where every entry is a
 * date with the direction of the crossing, padded to 12 characters.
 */
#include "print/danger_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr YMD FORECAST{2026, 12, 26};

// A row on the zero line but for the samples given from column 5 on.
std::vector<int16_t> Row(std::vector<int16_t> fromForecastDay, int16_t rest) {
    // Columns that fromForecastDay doesn't reach, including the five before the forecast day, hold
    // rest. Where rest differs in sign from the last given sample, that step is a crossing too.
    std::vector<int16_t> row(SAMPLE_COLUMNS, rest);
    for (size_t i = 0; i < fromForecastDay.size(); ++i)
        row[5 + i] = fromForecastDay[i];
    return row;
}

std::string BodyList(const std::vector<int16_t>& row) {
    int16_t data[3][SAMPLE_COLUMNS] = {};
    for (int k = 0; k < SAMPLE_COLUMNS; ++k) {
        // The other two rhythms stay at 50, positive throughout. The row must have SAMPLE_COLUMNS
        // entries, as Row makes it.
        data[0][k] = row[k];
        data[1][k] = data[2][k] = 50;
    }
    return SETDANGERDAY(data, FORECAST).DangerBody;
}

TEST(CriticalDays, ListsEachChangeOfSignInDateOrder) {
    struct Case {
        const char* what;
        std::vector<int16_t> row;
        const char* list;
    };
    // A crossing between two days lists both: 80 on the 27th and 110 on the 28th lie on either
    // side of 100. A sample of exactly 100 is listed alone, and the step away from it adds
    // nothing.
    const Case cases[] = {
        {"always positive", Row({}, 50), ": "},
        {"a fall lists both days", Row({30, 80, 110, 150}, 150), ": 12. 27(-)   12. 28(-)   "},
        {"a rise", Row({150, 120, 90}, 50), ": 12. 27(+)   12. 28(+)   "},
        {"a zero after a positive day lists the zero day alone", Row({30, 100, 150}, 150),
         ": 12. 27(-)   "},
        {"a zero on the forecast day itself", Row({100, 150}, 150), ": 12. 26(+)   "},
        {"the day before the forecast day is not examined",
         [] {
             std::vector<int16_t> row = Row({150}, 150);
             row[4] = 50;
             return row;
         }(),
         ": "},
        {"a change on the last pair, into the next month",
         [] {
             // Column 30 is 25 days after 26 December, so 20 January, and column 31 is the 21st.
             // Months are padded with a space, which is why two spaces follow the colon.
             std::vector<int16_t> row = Row({}, 50);
             row[31] = 150;
             return row;
         }(),
         ":  1. 20(-)    1. 21(-)   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BodyList(c.row), c.list);
    }
}

TEST(CriticalDays, AWholeNumberOfBodyCyclesStartsOnTheZeroLine) {
    // Body samples of a forecast day 23·n days after the birthday.
    std::vector<int16_t> row(SAMPLE_COLUMNS, 0);
    // Index 0 is 26 December. The curve falls through 100 between index 11 (86, 6 January) and
    // index 12 (113, 7 January), and is back on it at index 23, 18 January. The zero on the
    // forecast day is marked (+) here with 0 in the column before it, just as it is above with 150
    // there.
    const int16_t samples[] = {100, 73,  48,  27,  12,  3,   1,   6,   18,  36,  60,  86,
                               113, 139, 163, 181, 194, 199, 196, 187, 172, 151, 126, 100};
    for (int i = 0; i < 24; ++i)
        row[5 + i] = samples[i];
    // The next cycle begins: these repeat samples 1 to 3.
    row[29] = 73;
    row[30] = 48;
    row[31] = 27;
    EXPECT_EQ(BodyList(row), ": 12. 26(+)    1. 06(-)    1. 07(-)    1. 18(+)   ");
}

TEST(CriticalDays, TheThreeListsFitTheirBuffers) {
    int16_t data[3][SAMPLE_COLUMNS];
    // Alternating signs every day: far more crossings than real rhythms have.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < SAMPLE_COLUMNS; ++k)
            data[r][k] = k % 2 ? 50 : 150;
    const DangerTexts texts = SETDANGERDAY(data, FORECAST);
    // Two characters for the leading ": " and 12 for each entry. The lists stop at 6, 5 and 4
    // entries however many crossings follow, which bounds their length at 74, 62 and 50
    // characters.
    EXPECT_EQ(std::string(texts.DangerBody).size(), 2u + 6 * 12);
    EXPECT_EQ(std::string(texts.DangerFeeling).size(), 2u + 5 * 12);
    EXPECT_EQ(std::string(texts.DangerIntellect).size(), 2u + 4 * 12);
}

} // namespace
