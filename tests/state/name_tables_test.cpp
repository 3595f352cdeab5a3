/*
 * Spot-checks the fixed tables of colours, colour names, fonts and window classes, whose entries
 * are found by index, so that a shifted entry shows up.
 */
#include "state/name_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(NameTables, GetColorNumLooksUpThePalette) {
    struct Case {
        int16_t index;
        COLORREF color;
    };
    // Indexes outside 0 to 15 give 0xFFFFFFFF, which no RGB value can equal because RGB leaves the
    // top byte zero.
    for (const Case& c : {Case{0, 0x000000}, Case{1, RGB(0, 0, 128)}, Case{7, RGB(192, 192, 192)},
                          Case{12, RGB(255, 0, 0)}, Case{13, RGB(255, 0, 255)},
                          Case{15, RGB(255, 255, 255)}, Case{16, 0xFFFFFFFF}, Case{-1, 0xFFFFFFFF}})
        EXPECT_EQ(GETCOLORNUM(c.index), c.color) << c.index;
}

TEST(NameTables, NamesStandBesideTheirColours) {
    EXPECT_STREQ(DefColor[0], " black");
    EXPECT_STREQ(DefColor[8], " dark gray");
    EXPECT_STREQ(DefColor[13], " light magenta");
    EXPECT_STREQ(DefColor[15], " white");
    EXPECT_STREQ(UsedText[3], "Times New Roman");
    EXPECT_STREQ(UsedText[4], "Arial");
    EXPECT_STREQ(UsedText[7], "Courier New");
    EXPECT_STREQ(ClassText[2], "ChildBioState");
}

} // namespace
