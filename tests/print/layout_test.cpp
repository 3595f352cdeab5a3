/*
 * Checks the arithmetic that turns a page size and the layout settings into pixels: the box, the
 * fonts, the curves and the marks on them. Each function is called directly with numbers, without
 * a canvas or printer. Sizes are shares of the page with the fraction cut off, and several of them
 * build on each other: the box width gives the day width, which sets the scale of the curves along
 * x.
 */
#include "print/layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Names are copied without a length check, so each must fit its slot with the terminating null,
// and there may be no more names than slots. The order given is the slot order that GETFONTNUMBER
// returns.
FaceList Faces(std::initializer_list<const char*> names) {
    FaceList list{};
    for (const char* name : names)
        std::strcpy(list.names[list.count++], name);
    return list;
}

TEST(BoxGeometry, FollowsThePageAndTheBoxShare) {
    struct Case {
        int16_t cx, cy, width, height;
        double pspace;
        int16_t horz, vert, left;
    };
    // The width is cut to a multiple of 30 so that every day gets whole pixels: 90 % of 2550 is
    // 2295, and 2295 / 30 = 76 days' pixels make 2280. pspace is the share left over before that
    // cut, here 255. The left edge isn't always exactly half of what remains: (2550 - 2280) / 2
    // would be 135, but 134 is expected.
    const Case cases[] = {
        {2400, 3300, 90, 45, 240.0, 2160, 1485, 120},
        {2550, 3300, 90, 45, 255.0, 2280, 1485, 134}, // 2295 rounded down to 30 days
        {4800, 6600, 90, 45, 480.0, 4320, 2970, 240},
        {2550, 3300, 30, 8, 1785.0, 750, 264, 899},
        {2550, 3300, 96, 75, 102.0, 2430, 2475, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy) + ", " +
                     std::to_string(c.width) + " % x " + std::to_string(c.height) + " %");
        const BoxGeometry box = GETPRTVALUE(c.cx, c.cy, c.width, c.height);
        EXPECT_NEAR(box.pspace, c.pspace, 1e-9);
        EXPECT_EQ(box.pboxHorz, c.horz);
        EXPECT_EQ(box.pboxVert, c.vert);
        EXPECT_EQ(box.pleftX, c.left);
        EXPECT_EQ(box.pboxHorz % 30, 0);
    }
    const BoxGeometry box = GETPRTVALUE(2400, 3300, 90, 45);
    EXPECT_EQ(box.dayWidth(), 72);
    // 1485 is odd, so the half is rounded down and the lower part of the box is one pixel taller.
    EXPECT_EQ(box.halfHeight(), 742);
}

TEST(Fonts, HeightsAndWidthsAreSharesOfThePage) {
    const FaceList faces = Faces({"Times New Roman", "Courier New", "Arial"});
    char bio[FACE_NAME_SIZE] = "Times New Roman", small[FACE_NAME_SIZE] = "Courier New",
         normal[FACE_NAME_SIZE] = "Arial";
    const FontHeights heights =
        GETTEXTHEIGHT(faces, bio, small, normal, DEFAULT_DETAIL_VALUES.fontHeight, 3300);
    // The fraction is dropped, not rounded.
    EXPECT_EQ(heights.size[TITLE_FONT], 92);
    EXPECT_EQ(heights.size[SMALL_FONT], 46);
    EXPECT_EQ(heights.size[NORMAL_FONT], 59);

    struct Case {
        ChartFont font;
        int16_t height;
        double share;
        int16_t width;
        bool italic;
    };
    const Case records[] = {
        {TITLE_FONT, 92, 0.62, 57, false},
        {SMALL_FONT, 46, 0.6, 27, true},
        {NORMAL_FONT, 59, 0.59, 34, false},
    };
    for (const Case& c : records) {
        const LOGFONT record = ChartFontRecord(c.font, c.height, c.share, "Arial");
        // The record is compared byte by byte, so every field not set here has to be zero, and so
        // do the bytes of the face name after its end.
        LOGFONT expected{};
        expected.lfHeight = c.height;
        expected.lfWidth = c.width;
        expected.lfItalic = c.italic;
        std::strcpy(expected.lfFaceName, "Arial");
        EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0) << "font " << c.font;
    }
    // 2.8 % of 6600 is 184.8, cut to 184.
    EXPECT_EQ(NEARFONTSIZE(faces, bio, 0, 2.8, 6600), 184);
}

TEST(Fonts, AMissingFaceWalksItsFallbacks) {
    struct Case {
        const char* what;
        FaceList faces;
        const char* face;
        int16_t start;
        const char* chosen;
    };
    // start says where in the fixed list of fallbacks the search begins: 0 at Times New Roman, 1
    // at Arial, 4 at Courier New. It goes forward only, so a start of 1 passes over a listed Times
    // New Roman and takes Roman. The order of the fallbacks decides, not that of the faces: Arial
    // is chosen although Courier is listed first.
    const Case cases[] = {
        {"listed faces stay", Faces({"Tms Rmn", "Zapf"}), "Zapf", 0, "Zapf"},
        {"title walks from Times New Roman", Faces({"Courier", "Arial"}), "Zapf", 0, "Arial"},
        {"small walks from Courier New", Faces({"Arial", "Tms Rmn"}), "Zapf", 4, "Tms Rmn"},
        {"small never takes Arial", Faces({"Arial", "MS Serif"}), "Zapf", 4, "Zapf"},
        {"normal walks from Arial", Faces({"Times New Roman", "Roman"}), "Zapf", 1, "Roman"},
        {"the last fallback", Faces({"Courier"}), "Zapf", 0, "Courier"},
        {"no fallback listed", Faces({"Zapf Chancery"}), "Zapf", 0, "Zapf"},
        {"an empty list", Faces({}), "Arial", 1, "Arial"},
        {"start past the walk", Faces({"Arial"}), "Zapf", 7, "Zapf"},
        {"comparison is exact", Faces({"arial", "Courier"}), "Arial", 1, "Courier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char face[FACE_NAME_SIZE];
        std::strcpy(face, c.face);
        // The chosen name is written back into face, so the buffer needs the full FACE_NAME_SIZE.
        // The height is 1.4 % of 3300 whichever face is found, even when none is.
        EXPECT_EQ(NEARFONTSIZE(c.faces, face, c.start, 1.4, 3300), 46);
        EXPECT_STREQ(face, c.chosen);
    }
}

TEST(Fonts, SlotsByExactName) {
    const FaceList faces = Faces({"Arial", "Courier New", "Arial Black"});
    EXPECT_EQ(GETFONTNUMBER(faces, "Arial"), 0);
    EXPECT_EQ(GETFONTNUMBER(faces, "Arial Black"), 2);
    // Case matters, and part of a name is no match: "Courier" doesn't find "Courier New". A
    // missing face gives -1, which must not be used as an index.
    EXPECT_EQ(GETFONTNUMBER(faces, "arial"), -1);
    EXPECT_EQ(GETFONTNUMBER(faces, "Courier"), -1);
}

TEST(Curves, PositiveRhythmsLieAboveTheZeroLine) {
    // Day width 76, half height 742 (2550 x 3300). At the phase's start a rhythm is on the
    // zero line; a quarter period later at its top (row 0), three quarters at its bottom.
    struct Case {
        Rhythm rhythm;
        int16_t x, phase, y;
    };
    // x counts pixels and phase counts days, so x = 7 * 76 with phase 0 and x = 0 with phase 7
    // give the same height. A full period of 23 days brings the body back to the zero line. The
    // intellect at 2280 is 30 days into its 33, at a sine of about -0.54: 742 + 0.54 * 742 is
    // about 1143.
    const Case cases[] = {
        {BODY, 0, 0, 742},       {FEELING, 0, 0, 742},        {INTELLECT, 0, 0, 742},
        {FEELING, 7 * 76, 0, 0}, {FEELING, 21 * 76, 0, 1484}, {FEELING, 0, 7, 0},
        {BODY, 0, 23, 742},      {INTELLECT, 2280, 0, 1143},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rhythm " + std::to_string(c.rhythm) + " at " + std::to_string(c.x) +
                     ", phase " + std::to_string(c.phase));
        EXPECT_NEAR(CurveY(c.rhythm, c.x, c.phase, 76, 742), c.y, 1);
    }
    // Half of 23, 28 and 33 days at 72 pixels a day, for example 11.5 * 72 = 828. The odd periods
    // need the fraction kept.
    EXPECT_DOUBLE_EQ(CurveHalfPeriod(BODY, 72), 828.0);
    EXPECT_DOUBLE_EQ(CurveHalfPeriod(FEELING, 72), 1008.0);
    EXPECT_DOUBLE_EQ(CurveHalfPeriod(INTELLECT, 72), 1188.0);
}

TEST(Curves, StepsMarksAndTheDateGap) {
    // The step is the largest divisor of the width that is not above 10, so that the last sample
    // falls exactly on the right edge. 2283 is divisible by 3 but by nothing from 4 to 10, and 11
    // leaves only 1.
    EXPECT_EQ(SampleStep(2280), 10);
    EXPECT_EQ(SampleStep(2160), 10);
    EXPECT_EQ(SampleStep(2283), 3);
    EXPECT_EQ(SampleStep(7), 7);
    EXPECT_EQ(SampleStep(11), 1);
    // Widths 1 and 2 have their own sizes; any other value, zero and negative ones included, gets
    // the 5 of width 3.
    const int16_t pens[][2] = {{1, 3}, {2, 4}, {3, 5}, {0, 5}, {7, 5}, {-1, 5}};
    for (const auto& pen : pens)
        EXPECT_EQ(MarkHalfSize(pen[0]), pen[1]) << "pen width " << pen[0];
    // Values below 1 become 1, so the result can be divided by without a further check; larger
    // ones pass unchanged.
    const int16_t divisors[][2] = {{2, 2}, {1, 1}, {0, 1}, {-4, 1}, {9, 9}};
    for (const auto& divisor : divisors)
        EXPECT_EQ(DateGapDivisor(divisor[0]), divisor[1]) << "stored " << divisor[0];
}

} // namespace
