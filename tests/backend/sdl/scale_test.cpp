/*
 * Checks the two steps that lead to a whole-number display scale: reading Xft.dpi out of X
 * resource text, then choosing a scale from an override string and that dpi.
 */
#include "platform/backend/sdl/scale.h"

#include <gtest/gtest.h>

using namespace w16::sdl;

// The name must match in full, blanks around name and value are allowed, and the last newline may
// be absent. Zero, negative, infinite or non-numeric values count as no dpi.
TEST(XftDpi, FoundAmongOtherResources) {
    struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t192\n", 192.0},
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144.0},
        {"  Xft.dpi :  120.5  \n", 120.5},
        {"Xft.dpi:\t96", 96.0},
        {"", std::nullopt},
        {"Xcursor.size:\t24\n", std::nullopt},
        {"Xft.dpix:\t192\n", std::nullopt},
        {"XXft.dpi:\t192\n", std::nullopt},
        {"Xft.dpi:\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\tinf\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XftDpiFromResources(c.resources), c.dpi) << c.resources;
}

// 96 dpi is scale 1: 144 / 96 = 1.5 is a tie and stays 1, while 145 gives 2. Results are held to
// 1..8, and an override of "9" is ignored.
TEST(Scale, OverrideFirstThenTheNearestWholeScale) {
    struct {
        const char* gdkScale;
        std::optional<double> dpi;
        int scale;
    } cases[] = {
        {nullptr, std::nullopt, 1},
        {nullptr, 96.0, 1},
        {nullptr, 120.0, 1},
        {nullptr, 144.0, 1}, // a tie goes to the smaller scale
        {nullptr, 145.0, 2},
        {nullptr, 192.0, 2},
        {nullptr, 288.0, 3},
        {nullptr, 48.0, 1},
        {nullptr, 9600.0, 8},
        {"2", 96.0, 2},
        {"1", 192.0, 1},
        {"3", std::nullopt, 3},
        {"0", 192.0, 2}, // an unusable override is ignored
        {"-2", std::nullopt, 1},
        {"2x", std::nullopt, 1},
        {"", 192.0, 2},
        {"9", std::nullopt, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseScale(c.gdkScale, c.dpi), c.scale)
            << (c.gdkScale ? c.gdkScale : "unset") << " at " << c.dpi.value_or(0) << " dpi";
}
