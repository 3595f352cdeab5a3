#include "settings/value_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ValueForms, ShortListsStopAtTheFirstMismatch) {
    struct Case {
        const char* text;
        int16_t filled;
        std::vector<int16_t> fields; // starting from 7, 7, 7, 7
    };
    for (const Case& c : {
             Case{"1990,5,10", 3, {1990, 5, 10, 7}},
             Case{"-32768,-32768,-32768,-32768", 4, {-32768, -32768, -32768, -32768}},
             Case{"30,30,", 2, {30, 30, 7, 7}},
             Case{"1990", 1, {1990, 7, 7, 7}},
             Case{"1990,x,10", 1, {1990, 7, 7, 7}},
             Case{"1990 ,5,10", 1, {1990, 7, 7, 7}},
             Case{"1990, 5,10", 3, {1990, 5, 10, 7}},
             Case{"", 0, {7, 7, 7, 7}},
             Case{"65535,70000,-1", 3, {-1, 4464, -1, 7}},
             Case{"1,2,3,4,5", 4, {1, 2, 3, 4}},
         }) {
        int16_t fields[4] = {7, 7, 7, 7};
        EXPECT_EQ(ScanShorts(c.text, fields, 4), c.filled) << c.text;
        EXPECT_EQ(std::vector<int16_t>(fields, fields + 4), c.fields) << c.text;
    }
}

TEST(ValueForms, ColoursAreFreeHexadecimal) {
    COLORREF colors[3] = {1, 1, 1};
    EXPECT_EQ(ScanColors("ff,8000,FF0000", colors, 3), 3);
    EXPECT_EQ(colors[0], 0x0000FFu);
    EXPECT_EQ(colors[1], 0x008000u);
    EXPECT_EQ(colors[2], 0xFF0000u);
    EXPECT_EQ(ScanColors("0x80,zz", colors, 3), 1);
    EXPECT_EQ(colors[0], 0x80u);
    EXPECT_EQ(colors[1], 0x008000u);
}

TEST(ValueForms, DoubleLists) {
    double values[5] = {};
    EXPECT_EQ(ScanDoubles("1.6,2.8,2.0,1.2,1.2", values, 5), 5);
    EXPECT_DOUBLE_EQ(values[0], 1.6);
    EXPECT_DOUBLE_EQ(values[4], 1.2);
    EXPECT_EQ(ScanDoubles("0.66", values, 1), 1);
    EXPECT_DOUBLE_EQ(values[0], 0.66);
    EXPECT_EQ(ScanDoubles("3,abc", values, 3), 1);
    EXPECT_DOUBLE_EQ(values[1], 2.8);
}

TEST(ValueForms, PrintFormats) {
    ProfileText text;
    FormatUnsigned(2, text);
    EXPECT_STREQ(text, "2");
    FormatUnsigned(-1, text);
    EXPECT_STREQ(text, "65535");
    FormatSigned(-1, text);
    EXPECT_STREQ(text, "-1");
    const int16_t position[4] = {-32768, 10, 640, 480};
    FormatShorts(position, 4, text);
    EXPECT_STREQ(text, "-32768,10,640,480");
    FormatShorts(position + 2, 1, text);
    EXPECT_STREQ(text, "640");
    FormatDate({1990, 5, 11}, text);
    EXPECT_STREQ(text, "1990,05,11");
    FormatDate({800, 1, 1}, text);
    EXPECT_STREQ(text, "0800,01,01");
    const COLORREF colors[3] = {0xFF, 0x8000, 0xFF0000};
    FormatColors(colors, 3, text);
    EXPECT_STREQ(text, "0000FF,008000,FF0000");
    const double heights[3] = {2.8, 1.4, 1.8};
    FormatDoubles(heights, 3, 3, text);
    EXPECT_STREQ(text, "2.800,1.400,1.800");
    const double gaps[2] = {1.6, 1.234};
    FormatDoubles(gaps, 2, 2, text);
    EXPECT_STREQ(text, "1.60,1.23");
}

TEST(ValueForms, OverlongOutputIsCutToTheBuffer) {
    ProfileText text;
    const double large[5] = {1e15, 1e15, 1e15, 1e15, 1e15};
    FormatDoubles(large, 5, 2, text);
    const std::string whole = "1000000000000000.00,1000000000000000.00,1000000000000000.00,"
                              "1000000000000000.00,1000000000000000.00";
    EXPECT_EQ(std::string(text), whole.substr(0, PROFILE_VALUE_SIZE - 1));
}

} // namespace
