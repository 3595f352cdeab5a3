/*
 * Checks the samples from which the three rhythm curves are drawn. A row stands for one rhythm,
 * and column k holds the sample for day number phase + k, computed as 100 - 100 * sin(2 * pi * n /
 * period) and cut to a whole number. SETBIODAYS takes a birthday and a forecast day, derives the
 * phases and fills Data, and also PData while PartFlag is set. Both the calendar globals and the
 * curve state persist between calls, so the fixture resets the two together.
 */
#include "state/curve_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/globals.h"
#include "tests/calendar/ymd_printer.h"

namespace {

class CurveData : public testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        ResetCurveState();
    }
    void TearDown() override {
        ResetGlobals();
        ResetCurveState();
    }
    // Sets the phases directly and bypasses the calendar, so a test can choose phases that no
    // single pair of dates would give together.
    void FillWithPhases(int16_t body, int16_t feeling, int16_t intellect) {
        iBody = body;
        iFeeling = feeling;
        iIntellect = intellect;
        SETBIOCURVEDATA();
    }
};

// In row order: body, feeling, intellect.
constexpr int PERIODS[CURVE_ROWS] = {23, 28, 33};
// Phases run from -5 (forecast day on the birthday) to period - 1 once the forecast day
// is on or after the birthday.
constexpr int16_t FIRST_PHASE = -5;

// With phase 0 the column equals the day number. Body on day 1 is 100 - 100 * sin(2 * pi / 23) =
// 73.02, stored as 73. Feeling on day 21 has the exact value 200 but is expected as 199, the
// largest sample allowed.
TEST_F(CurveData, ReferenceValuesByDayNumber) {
    FillWithPhases(0, 0, 0);
    struct Case {
        int row, n, value;
    };
    const std::vector<Case> cases = {
        {0, 0, 100},  {0, 1, 73},   {0, 2, 48},  {0, 3, 26},  {0, 4, 11},   {0, 5, 2},
        {0, 6, 0},    {0, 17, 199}, {1, 0, 100}, {1, 1, 77},  {1, 2, 56},   {1, 3, 37},
        {1, 4, 21},   {1, 5, 9},    {1, 6, 2},   {1, 7, 0},   {1, 8, 2},    {1, 9, 9},
        {1, 10, 21},  {1, 11, 37},  {1, 12, 56}, {1, 13, 77}, {1, 14, 100}, {1, 15, 122},
        {1, 21, 199}, {1, 28, 100}, {2, 0, 100}, {2, 1, 81},  {2, 2, 62},   {2, 3, 45},
        {2, 4, 30},   {2, 5, 18},   {2, 6, 9},   {2, 7, 2},   {2, 8, 0},    {2, 25, 199},
        {0, 23, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(Data[c.row][c.n], c.value) << "row " << c.row << " n " << c.n;
}

// Where the exact value is not a whole number (zero crossings, feeling's extremes) the
// decimal constants truncate as the exact sine does.
TEST_F(CurveData, MatchesTheExactSineWhereTruncationIsWellDefined) {
    for (int16_t phase = FIRST_PHASE; phase <= 32; ++phase) {
        FillWithPhases(phase, phase, phase);
        for (int row = 0; row < CURVE_ROWS; ++row) {
            const int period = PERIODS[row];
            // One loop serves three periods, so the shorter rhythms drop out early: body after
            // phase 22, feeling after 27.
            if (phase >= period) continue;
            for (int k = 0; k < CURVE_COLUMNS; ++k) {
                const int n = phase + k;
                const long double exact = 100.0L - 100.0L * std::sin(2.0L * M_PIl * n / period);
                // Close to a whole number the smallest rounding error decides the truncated
                // result, 100 or 99 for instance, so such points are left to the tests with fixed
                // values.
                if (std::fabs(exact - std::round(exact)) < 1e-3L) continue;
                EXPECT_EQ(Data[row][k], static_cast<int16_t>(exact)) << "row " << row << " n " << n;
            }
        }
    }
}

TEST_F(CurveData, ZeroCrossingsLieOnTheBaselineAndNoSampleReachesTheBottom) {
    for (int16_t phase = FIRST_PHASE; phase <= 32; ++phase) {
        FillWithPhases(phase, phase, phase);
        for (int row = 0; row < CURVE_ROWS; ++row) {
            const int period = PERIODS[row];
            if (phase >= period) continue;
            for (int k = 0; k < CURVE_COLUMNS; ++k) {
                // The remainder of a negative number is negative in C++, so the period is added
                // and the remainder taken again: -5 for body gives -5, then 18.
                const int cycle = (((phase + k) % period) + period) % period;
                EXPECT_GE(Data[row][k], 0);
                EXPECT_LE(Data[row][k], 199);
                // A half period falls on a whole day only for feeling, at 14; the odd periods 23
                // and 33 meet the baseline on a whole day only at the start of a cycle.
                if (cycle == 0 || 2 * cycle == period) {
                    EXPECT_EQ(Data[row][k], 100) << "row " << row << " n " << phase + k;
                }
            }
        }
    }
}

TEST_F(CurveData, NegativePhasesEqualTheirPositiveResidues) {
    FillWithPhases(-5, -5, -5);
    int16_t negative[CURVE_ROWS][CURVE_COLUMNS];
    // The next fill overwrites Data, so the first set of samples must be copied out before it.
    std::copy(&Data[0][0], &Data[0][0] + CURVE_ROWS * CURVE_COLUMNS, &negative[0][0]);
    FillWithPhases(23 - 5, 28 - 5, 33 - 5);
    for (int row = 0; row < CURVE_ROWS; ++row)
        for (int k = 0; k < CURVE_COLUMNS; ++k)
            EXPECT_EQ(negative[row][k], Data[row][k]) << row << "," << k;
}

// A phase is the remainder of the days lived by the period, less 5, because the forecast day sits
// in column 5. 1193 days leave 20, 17 and 5, which gives the phases 15, 12 and 0. Column 5 then
// shows day 20 of the body rhythm, 173.
TEST_F(CurveData, SetBioDaysUpdatesTheDayThePhasesAndTheSamples) {
    SETBIODAYS({1990, 5, 10}, {1993, 8, 15});
    EXPECT_EQ(day.getBirthday(), (YMD{1990, 5, 10}));
    EXPECT_EQ(day.getToday(), (YMD{1993, 8, 15}));
    EXPECT_EQ(PredictionDay, (YMD{1993, 8, 15}));
    EXPECT_EQ(iBody, 15);
    EXPECT_EQ(iFeeling, 12);
    EXPECT_EQ(iIntellect, 0);
    // Column 5 is the forecast day, 1193 days on: 1193 = 8 mod 23, 17 mod 28, 5 mod 33.
    EXPECT_EQ(Data[0][5], 173);
    EXPECT_EQ(Data[1][5], 162);
    EXPECT_EQ(Data[2][5], 18);
    EXPECT_EQ(Data[2][0], 100);
}

// No days lived gives phase -5, so day number 0 lands in column 5 and day 1 in column 6.
TEST_F(CurveData, ForecastDayOnTheBirthdayStartsAllRhythmsAtColumnFive) {
    SETBIODAYS({1990, 5, 10}, {1990, 5, 10});
    EXPECT_EQ(iBody, -5);
    EXPECT_EQ(Data[0][5], 100);
    EXPECT_EQ(Data[1][5], 100);
    EXPECT_EQ(Data[2][5], 100);
    EXPECT_EQ(Data[0][6], 73);
    EXPECT_EQ(Data[1][6], 77);
    EXPECT_EQ(Data[2][6], 81);
}

TEST_F(CurveData, PartnerSamplesFollowOnlyWhilePartFlagIsSet) {
    // The partner is born on the forecast day, so computed samples would show 100 in column 5. The
    // 0 expected first can therefore only be the reset value.
    part.birthday = {1990, 5, 10};
    SETBIODAYS({1960, 2, 29}, {1990, 5, 10});
    EXPECT_EQ(PData[0][5], 0) << "no partner window: PData untouched";

    PartFlag = 1;
    SETBIODAYS({1960, 2, 29}, {1990, 5, 10});
    EXPECT_EQ(PData[0][5], 100);
    EXPECT_EQ(PData[1][6], 77);
    EXPECT_EQ(PData[2][6], 81);

    // Closing the partner window keeps the last partner samples.
    PartFlag = 0;
    // The forecast day moves on by 22 days, which would change the partner's sample if it were
    // computed again; 77 is the value from the call before.
    SETBIODAYS({1960, 2, 29}, {1990, 6, 1});
    EXPECT_EQ(PData[1][6], 77);
}

// SETPARTNERCURVEDATA takes its dates from the object passed in, not from part. Equal dates mean
// phase -5 in all three rhythms, so Data filled with that phase must match PData cell for cell.
TEST_F(CurveData, PartnerDataFromAGivenCalendarObject) {
    TotalDays partner;
    partner.calcTotalDays({1990, 5, 10}, {1990, 5, 10});
    SETPARTNERCURVEDATA(partner);
    FillWithPhases(-5, -5, -5);
    for (int row = 0; row < CURVE_ROWS; ++row)
        for (int k = 0; k < CURVE_COLUMNS; ++k)
            EXPECT_EQ(PData[row][k], Data[row][k]) << row << "," << k;
}

} // namespace
