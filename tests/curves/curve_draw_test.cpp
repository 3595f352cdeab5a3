// The curve screen's pixels: baseline, ticks and marker in syspen, each curve through its
// samples in its pen's colour, later curves over earlier ones.
#include "curves/curve_draw.h"

#include <gtest/gtest.h>

#include "curves/curve_window.h"
#include "gdi.h"
#include "state/globals.h"
#include "state/objects.h"
#include "state/registry.h"

namespace {

// COLORREF keeps red in the low byte and blue in the high one, so RED is 0x0000FF and BLUE is
// 0xFF0000.
constexpr COLORREF WHITE = 0xFFFFFF;
constexpr COLORREF GREY = 0xC0C0C0;
constexpr COLORREF RED = 0x0000FF, GREEN = 0x008000, BLUE = 0xFF0000, MAGENTA = 0xFF00FF;
constexpr RECT AREA = {0, 0, 401, 200};

class CurveScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetObjects();
        ResetGlobals();
        ResetRegistry();
        w16::ResetGdi();
        BodyColor = RED;
        FeelingColor = GREEN;
        IntellectColor = BLUE;
        part.color = 13;
        MAKEOBJECT();
        HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        dc = CreateCompatibleDC(display);
        // The bitmap is made to match the display, not dc: a new memory DC holds a monochrome
        // bitmap, and one compatible with it could not show the pens' colours.
        bitmap = CreateCompatibleBitmap(display, AREA.right, AREA.bottom);
        DeleteDC(display);
        old = SelectObject(dc, bitmap);
        // A new bitmap's pixels are not defined, so the area is whitened before tests compare
        // untouched points with WHITE.
        PatBlt(dc, 0, 0, AREA.right, AREA.bottom, WHITENESS);
        SETBIODAYS({1970, 3, 14}, {1993, 5, 1});
    }
    void TearDown() override {
        // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        TERMINATEOBJECT();
        ResetRegistry();
        w16::ResetGdi();
    }
    // Puts one window in the registry and returns its index for DrawBioScreen. Index 0 holds only
    // because SetUp empties the registry, so call it once per test.
    int16_t Register(WORD kind, int16_t markX = MARK_FORECAST) {
        STOREMDIWINDOW(0x8001, kind);
        Ginfo[0].markX = markX;
        return 0;
    }
    COLORREF At(int x, int y) { return GetPixel(dc, static_cast<int16_t>(x), static_cast<int16_t>(y)); }

    HDC dc = 0;
    HBITMAP bitmap = 0;
    HGDIOBJ old = 0;
};

TEST_F(CurveScreen, BaselineTicksAndMarkerAreDrawnInTheSystemPen) {
    // The marker is put at 70, away from the forecast column 64 and from the ticks, so each can be
    // checked on its own.
    DrawBioScreen(dc, AREA, Register(0, 70));
    for (int x : {0, 5, 200, 400})
        EXPECT_EQ(At(x, 100), GREY) << x;
    EXPECT_EQ(At(5, 99), WHITE);
    for (int i = 0; i < 30; ++i) {
        // Ticks stand 13 pixels apart from 12 to 389 and cover rows 97 to 102; the rows just
        // outside must stay white.
        int x = 12 + 13 * i;
        EXPECT_EQ(At(x, 97), GREY) << x;
        EXPECT_EQ(At(x, 102), GREY) << x;
        EXPECT_EQ(At(x, 96), WHITE) << x;
        EXPECT_EQ(At(x, 103), WHITE) << x;
    }
    EXPECT_EQ(At(11, 97), WHITE);
    for (int y : {0, 50, 150, 199})
        EXPECT_EQ(At(70, y), GREY) << y;
    // The tick at 64 ends at row 102 and the marker is at 70, so nothing may be drawn here.
    EXPECT_EQ(At(64, 50), WHITE);
}

TEST_F(CurveScreen, AWindowNotYetRegisteredShowsTheMarkerOnTheForecastDay) {
    DrawBioScreen(dc, AREA, -1);
    EXPECT_EQ(At(64, 10), GREY);
}

struct KindCase {
    WORD kind;
    int row;          // the row drawn last, which owns every one of its sample points
    bool partnerData; // rows taken from PData
    COLORREF colour;
};

class CurveKinds : public CurveScreen, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CurveKinds, EverySamplePointLiesOnTheTopCurveInItsPen) {
    const KindCase& c = GetParam();
    PartFlag = 1;
    part.birthday = {1980, 7, 2};
    part.curve = 1;
    // The partner's birthday differs from the one in SetUp and must be set before this call, so
    // that PData holds rows other than Data's.
    SETPARTNERCURVE();
    DrawBioScreen(dc, AREA, Register(c.kind));
    const int16_t(*rows)[CURVE_COLUMNS] = c.partnerData || (c.kind & KIND_PARTNER) ? PData : Data;
    // A partner curve takes its row from part.curve, not from the case.
    int row = (c.kind & KIND_PARTNER) ? part.curve : c.row;
    // Column k lies at x = 13 * k - 1, so column 0 would fall at -1, outside the area. Column 5
    // falls at 64, where the forecast marker stands, so the curve must also cover the marker.
    for (int k = 1; k < CURVE_COLUMNS - 1; ++k)
        EXPECT_EQ(At(13 * k - 1, rows[row][k]), c.colour) << "column " << k;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CurveKinds,
                         ::testing::Values(KindCase{KIND_BODY, 0, false, RED},
                                           KindCase{KIND_FEELING, 1, false, GREEN},
                                           KindCase{KIND_INTELLECT, 2, false, BLUE},
                                           KindCase{KIND_ALL, 2, false, BLUE},
                                           KindCase{KIND_ALL | KIND_PARTNERDATA, 2, true, BLUE},
                                           KindCase{KIND_FEELING | KIND_PARTNER, 1, false, MAGENTA}));

TEST_F(CurveScreen, OnlyTheKindsRowsAreDrawn) {
    DrawBioScreen(dc, AREA, Register(KIND_BODY));
    for (int k = 1; k < CURVE_COLUMNS - 1; ++k) {
        // A point shared with the body curve or the baseline says nothing about the feeling row.
        if (Data[1][k] == Data[0][k] || Data[1][k] == SCREEN_BASELINE) continue;
        EXPECT_NE(At(13 * k - 1, Data[1][k]), GREEN) << k;
    }
    // The scan of the whole area also catches green between the sample points.
    int greens = 0;
    for (int y = 0; y < AREA.bottom; ++y)
        for (int x = 0; x < AREA.right; ++x)
            greens += At(x, y) == GREEN;
    EXPECT_EQ(greens, 0);
}

} // namespace
