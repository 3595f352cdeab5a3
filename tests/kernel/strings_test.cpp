// The lstr functions.
#include "kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Only the sign of a comparison has meaning, so results are reduced to -1, 0 or 1.
int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

TEST(Lstr, CopyCatAndLength) {
    // The x's would show behind the text if a copy left out its closing zero.
    char buffer[32] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    EXPECT_EQ(lstrcpy(buffer, "Helv"), buffer);
    EXPECT_STREQ(buffer, "Helv");
    EXPECT_EQ(lstrcat(buffer, "\\HANBIO.FNT"), buffer);
    EXPECT_STREQ(buffer, "Helv\\HANBIO.FNT");
    EXPECT_EQ(lstrlen(buffer), 15);
    EXPECT_EQ(lstrlen(nullptr), 0);
    lstrcpy(buffer, nullptr);
    EXPECT_STREQ(buffer, "");
}

TEST(Lstr, CopyNKeepsRoomForTheZero) {
    // The size counts the zero, so 6 leaves five characters of "Times New Roman".
    const struct {
        const char* source;
        int16_t size;
        const char* expected;
    } cases[] = {{"Times New Roman", 6, "Times"}, {"abc", 4, "abc"}, {"abc", 10, "abc"},
                 {"abc", 1, ""},                  {"", 5, ""}};
    for (const auto& c : cases) {
        char buffer[16];
        std::memset(buffer, 'X', sizeof buffer);
        EXPECT_EQ(lstrcpyn(buffer, c.source, c.size), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.source << " " << c.size;
    }
    char untouched[4] = "abc";
    // With size 0 there is no room even for the zero, so nothing may be written.
    lstrcpyn(untouched, "zzz", 0);
    EXPECT_STREQ(untouched, "abc");
}

TEST(Lstr, CompareWithAndWithoutCase) {
    // "Z" is below "a" by its byte but above it once case is folded. Bytes from 0x80 up compare as
    // unsigned: 0xB0 comes after "a", where a signed char would be negative.
    const struct {
        const char* a;
        const char* b;
        int exact;
        int folded;
    } cases[] = {
        {"PDF", "PDF", 0, 0},      {"PDF", "pdf", -1, 0},   {"abc", "abd", -1, -1},
        {"ABC", "abd", -1, -1},    {"abc", "ab", 1, 1},     {"", "a", -1, -1},
        {"\xb0\xa1", "a", 1, 1},   {"\xb0\xa1", "\xb0\xa1", 0, 0}, {"Z", "a", -1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(lstrcmp(c.a, c.b)), c.exact) << c.a << " " << c.b;
        EXPECT_EQ(Sign(lstrcmpi(c.a, c.b)), c.folded) << c.a << " " << c.b;
        // Swapping the arguments must flip the sign.
        EXPECT_EQ(Sign(lstrcmpi(c.b, c.a)), -c.folded);
    }
}

} // namespace
