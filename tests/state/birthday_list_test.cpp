/*
 * Exercises the list of recently used birthdays and its text form in the settings. The list lives
 * in globals: BIRTH holds the entries and BirthNum the index of the last one, so -1 means empty.
 * The tests put a list in place with Load or READUSERBIRTHDAY, change it with STOREBIRTHBOX or
 * SORTBIRTHDAY, and compare what List and Users read back. Since that state outlives a test, the
 * fixture resets it on both sides of each one.
 */
#include "state/birthday_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Entry {
    YMD date;
    int16_t count;
};

class BirthdayList : public testing::Test {
  protected:
    void SetUp() override { ResetBirthdayList(); }
    void TearDown() override { ResetBirthdayList(); }

    // Writes straight into the globals, so a test can start from counts and orders that storing
    // would not produce. Nothing here checks the size: the caller must pass at most BIRTH_MAX
    // entries. No entries gives BirthNum -1.
    static void Load(const std::vector<Entry>& entries) {
        BirthNum = static_cast<int16_t>(entries.size()) - 1;
        for (size_t i = 0; i < entries.size(); ++i)
            BIRTH[i] = {entries[i].count, entries[i].date.year,
                        static_cast<uint8_t>(entries[i].date.month),
                        static_cast<uint8_t>(entries[i].date.day)};
    }
    static std::vector<Entry> List() {
        std::vector<Entry> entries;
        for (int i = 0; i <= BirthNum; ++i)
            entries.push_back({{BIRTH[i].year, BIRTH[i].month, BIRTH[i].day}, BIRTH[i].count});
        return entries;
    }
    // The text is copied into a std::string before the local buffer goes away.
    static std::string Users() {
        char buffer[USERS_TEXT_SIZE];
        return FormatUserBirthday(buffer);
    }
};

constexpr YMD A{1990, 5, 10}, B{1991, 1, 1}, C{1992, 2, 29}, D{1993, 8, 15}, X{1960, 2, 29};

// ASSERT_EQ leaves only this helper, not the calling test, but it does so before the loop could
// index past the end of a shorter list.
void ExpectList(const std::vector<Entry>& actual, const std::vector<Entry>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].date, expected[i].date) << "entry " << i;
        EXPECT_EQ(actual[i].count, expected[i].count) << "entry " << i;
    }
}

// The stored date goes to the front whatever its count, and the others follow by falling count.
// Storing D into A 1, B 3, C 2 gives D 1, B 3, C 2, A 1. A date already listed is moved rather
// than doubled, and its count goes up by one: C 1 becomes C 2 and stands before X with 4.
TEST_F(BirthdayList, StoringKeepsTheNewestFirstAndTheRestByCount) {
    struct Case {
        const char* what;
        std::vector<Entry> before;
        YMD stored;
        std::vector<Entry> after;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, A, {{A, 1}}},
        {"same date again", {{A, 1}}, A, {{A, 2}}},
        {"new date", {{A, 1}, {B, 3}, {C, 2}}, D, {{D, 1}, {B, 3}, {C, 2}, {A, 1}}},
        {"known date moves to the front",
         {{X, 4}, {A, 3}, {B, 2}, {C, 1}},
         C,
         {{C, 2}, {X, 4}, {A, 3}, {B, 2}}},
        {"equal counts keep their order",
         {{X, 4}, {A, 2}, {B, 2}, {C, 1}},
         D,
         {{D, 1}, {X, 4}, {A, 2}, {B, 2}, {C, 1}}},
        {"same month number, other month", {{{1990, 7, 10}, 1}}, A, {{A, 1}, {{1990, 7, 10}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.before);
        STOREBIRTHBOX(c.stored);
        ExpectList(List(), c.after);
    }
}

// The equal counts keep the old entries in order, so it is the one in last place that makes room
// for the new date.
TEST_F(BirthdayList, AFullListDropsItsLastEntry) {
    std::vector<Entry> full;
    for (int16_t i = 0; i < BIRTH_MAX; ++i)
        full.push_back({{static_cast<int16_t>(1990 + i), 1, 1}, 1});
    Load(full);
    STOREBIRTHBOX(D);
    std::vector<Entry> expected = {{D, 1}};
    for (int16_t i = 0; i < BIRTH_MAX - 1; ++i)
        expected.push_back({{static_cast<int16_t>(1990 + i), 1, 1}, 1});
    ExpectList(List(), expected);
}

// Sorting from index 1 leaves A in front although its count is the lowest. C stays before X at 5
// and B before D at 2, because ties keep their order.
TEST_F(BirthdayList, SortingIsStableAndLeavesTheEntriesBeforeFirst) {
    Load({{A, 1}, {B, 2}, {C, 5}, {D, 2}, {X, 5}});
    SORTBIRTHDAY(1);
    ExpectList(List(), {{A, 1}, {C, 5}, {X, 5}, {B, 2}, {D, 2}});
}

// An item is hexadecimal: the last two digits are the day, the two before them the month and the
// rest the year, so 7C6050A is 0x7C6, 5, 0x0A, or 1990-05-10. Each date read starts with count 1.
// An unusable item is skipped and reading goes on behind it. Lower case and surrounding spaces are
// accepted, but writing gives upper case without spaces.
TEST_F(BirthdayList, UsersValueRoundTrips) {
    struct Case {
        const char* text;
        std::vector<Entry> list;
        const char* written;
    };
    const std::vector<Case> cases = {
        {"", {}, ""},
        {"7C6050A,7C60101", {{A, 1}, {{1990, 1, 1}, 1}}, "7C6050A,7C60101"},
        {"7c6050a", {{A, 1}}, "7C6050A"},
        {"708021C,BB80C1F", {{{1800, 2, 28}, 1}, {{3000, 12, 31}, 1}}, "708021C,BB80C1F"},
        {" 7C6050A , 7C60101", {{A, 1}, {{1990, 1, 1}, 1}}, "7C6050A,7C60101"},
        {"zz,7C6050A,,0x7C6050A,7C6-50A,123456789,7C60101",
         {{A, 1}, {{1990, 1, 1}, 1}},
         "7C6050A,7C60101"},
        // Not dates: 1800-02-29, month 13, day 0, year -1, year 3001.
        {"708021D,7C6050A,7C60D01,7C60500,FFFF0101,BB90101", {{A, 1}}, "7C6050A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        READUSERBIRTHDAY(c.text);
        ExpectList(List(), c.list);
        EXPECT_EQ(Users(), c.written);
    }
}

// Twelve valid items go in; the first ten stay and the last two are ignored, so the last index is
// 9 and its day is 0x0A.
TEST_F(BirthdayList, ReadingKeepsAtMostTenItems) {
    READUSERBIRTHDAY(
        "7C60101,7C60102,7C60103,7C60104,7C60105,7C60106,7C60107,7C60108,7C60109,7C6010A,"
        "7C6010B,7C6010C");
    ASSERT_EQ(BirthNum, 9);
    EXPECT_EQ(BIRTH[9].day, 10);
    EXPECT_EQ(Users(),
              "7C60101,7C60102,7C60103,7C60104,7C60105,7C60106,7C60107,7C60108,7C60109,7C6010A");
}

TEST_F(BirthdayList, EveryListFitsTheUsersBuffer) {
    // Year -1 prints as FFFF and 255 as FF, eight digits in place of the seven of a real date. Ten
    // such entries and nine commas make 89 characters, which leaves exactly one byte of the buffer
    // for the terminator.
    std::vector<Entry> odd(BIRTH_MAX, Entry{{-1, 255, 255}, 1});
    Load(odd);
    const std::string users = Users();
    EXPECT_EQ(users.size(), static_cast<size_t>(USERS_TEXT_SIZE - 1));
    EXPECT_EQ(users.substr(0, 18), "FFFFFFFF,FFFFFFFF,");
}

TEST_F(BirthdayList, TheLongestListOfDatesFitsTheSettingsValue) {
    // Counting the day down from 31 keeps the dates valid and distinct, so each call adds an
    // entry. Ten items of seven digits and nine commas are the 79 characters expected below.
    for (int16_t i = 0; i < BIRTH_MAX; ++i)
        STOREBIRTHBOX({3000, 12, static_cast<int16_t>(31 - i)});
    ASSERT_EQ(BirthNum, BIRTH_MAX - 1);
    EXPECT_EQ(Users().size(), 79u);
}

} // namespace
