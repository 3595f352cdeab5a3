/*
 * Checks how well two birthdays agree in body, feeling and intellect. GETHARMONY reads BirthDay
 * and part.birthday, takes the days between them modulo 23, 28 and 33, and looks the ratings up in
 * HarmonyB, HarmonyF and HarmonyI; the results land in HmB, HmF and HmI. ChooseHarmonyText then
 * turns a body and a feeling rating into the number of a text.
 */
#include "state/harmony.h"

#include <gtest/gtest.h>

#include "state/globals.h"

namespace {

class Harmony : public testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        ResetHarmonyState();
    }
    void TearDown() override {
        ResetGlobals();
        ResetHarmonyState();
    }
    static void Rate(YMD mine, YMD partner) {
        BirthDay = mine;
        part.birthday = partner;
        GETHARMONY();
    }
};

// A distance of 0 or of a full cycle rates 100, and the rating is lowest half a cycle apart. 14
// days is half of 28, so feeling is 0. Half of 23 and of 33 is no whole day, so 11 and 12 share
// body 4, and 16 and 17 share intellect 3. From 1999-12-31 to 2003-01-01 is 1097 days, which
// selects entries 16, 5 and 8.
TEST_F(Harmony, DependsOnTheDistanceOfTheBirthdays) {
    struct Case {
        YMD mine, partner;
        int16_t body, feeling, intellect;
    };
    for (const Case& c : {
             Case{{1990, 5, 10}, {1990, 5, 10}, 100, 100, 100},
             Case{{1990, 5, 10}, {1990, 5, 24}, HarmonyB[14], 0, HarmonyI[14]},
             Case{{1990, 5, 10}, {1990, 5, 21}, 4, HarmonyF[11], HarmonyI[11]},
             Case{{1990, 5, 10}, {1990, 5, 22}, 4, HarmonyF[12], HarmonyI[12]},
             Case{{1990, 5, 10}, {1990, 5, 26}, HarmonyB[16], HarmonyF[16], 3},
             Case{{1990, 5, 10}, {1990, 5, 27}, HarmonyB[17], HarmonyF[17], 3},
             // Order does not matter, and whole cycles apart counts as together.
             Case{{1990, 5, 24}, {1990, 5, 10}, HarmonyB[14], 0, HarmonyI[14]},
             Case{{1990, 5, 10}, {1990, 6, 2}, 100, HarmonyF[23], HarmonyI[23]},
             // Across the reference year 2000 and past it.
             Case{{1999, 12, 31},
                  {2003, 1, 1},
                  HarmonyB[1097 % 23],
                  HarmonyF[1097 % 28],
                  HarmonyI[1097 % 33]},
             Case{{2003, 1, 1}, {2003, 1, 1}, 100, 100, 100},
         }) {
        Rate(c.mine, c.partner);
        EXPECT_EQ(HmB, c.body) << c.partner.year << "-" << c.partner.month << "-" << c.partner.day;
        EXPECT_EQ(HmF, c.feeling) << c.partner.year << "-" << c.partner.month << "-"
                                  << c.partner.day;
        EXPECT_EQ(HmI, c.intellect)
            << c.partner.year << "-" << c.partner.month << "-" << c.partner.day;
    }
}

// The index runs up to the period itself, so each table needs an entry there too, equal to entry
// 0. The symmetry is what makes the order of the two birthdays irrelevant.
TEST_F(Harmony, TablesAreSymmetricOverTheirCycles) {
    for (int d = 0; d <= 23; ++d)
        EXPECT_EQ(HarmonyB[d], HarmonyB[23 - d]) << d;
    for (int d = 0; d <= 28; ++d)
        EXPECT_EQ(HarmonyF[d], HarmonyF[28 - d]) << d;
    for (int d = 0; d <= 33; ++d)
        EXPECT_EQ(HarmonyI[d], HarmonyI[33 - d]) << d;
}

// A birthday out of the calendar's range (a hand-edited settings file) still rates.
TEST_F(Harmony, BirthdaysOutsideTheRangeStayWithinTheTables) {
    struct Pair {
        YMD mine, partner;
    };
    // These dates have no meaningful distance, so only the range of the ratings is checked. An
    // index outside a table, such as a negative remainder, would be the danger here.
    for (const Pair& p : {Pair{{1990, 5, 10}, {0, 0, 0}}, Pair{{1990, 5, 10}, {32767, 12, 31}},
                          Pair{{1990, 5, 10}, {-5, 1, 1}}, Pair{{-32768, 1, 13}, {32767, 1, 1}}}) {
        Rate(p.mine, p.partner);
        EXPECT_GE(HmB, 0);
        EXPECT_LE(HmB, 100);
        EXPECT_GE(HmF, 0);
        EXPECT_LE(HmF, 100);
        EXPECT_GE(HmI, 0);
        EXPECT_LE(HmI, 100);
    }
}

// The sum of the ratings does not decide alone: 29 and 100 add up to more than 48 and 71, yet get
// text 3 instead of 2. The three pairs with text 3 are those whose ratings lie more than 70 apart.
TEST_F(Harmony, AssessmentTextFollowsBodyAndFeeling) {
    struct Case {
        int16_t body, feeling, text;
    };
    for (const Case& c :
         {Case{100, 100, 2}, Case{100, 0, 3}, Case{30, 43, 0}, Case{30, 50, 1}, Case{39, 79, 1},
          Case{48, 71, 2}, Case{22, 100, 3}, Case{29, 100, 3}, Case{30, 30, 0}})
        EXPECT_EQ(ChooseHarmonyText(c.body, c.feeling), c.text) << c.body << " / " << c.feeling;
}

} // namespace
