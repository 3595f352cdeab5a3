/*
 * Checks a percentage bar's length and pixels, the commas put into a number's digits, and the mode
 * name chosen from the Windows flags. The bar's length is tested as plain arithmetic first, then
 * PERCENTBOX draws into a memory bitmap whose pixels are read back. The other two tests compare
 * text only.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/about_box.h"
#include "dialogs/add_comma.h"
#include "dialogs/percent_bar.h"
#include "gdi.h"
#include "kernel.h"

namespace {

TEST(PercentBar, LengthInProportionToThePercentage) {
    struct Case {
        int16_t width, percent, length;
    };
    // The cases fit (width + 1) * percent / 100, truncated and held to the width: 53 * 34 / 100 is
    // 18, and 100% gives 53, held to 52.
    for (const Case& c : {Case{52, 0, 0}, Case{52, 100, 52}, Case{52, 50, 26}, Case{52, 34, 18},
                          Case{52, 1, 0}, Case{52, 99, 52}, Case{117, 3, 3}, Case{0, 50, 0}}) {
        const RECT area{0, 0, c.width, 9};
        EXPECT_EQ(PercentBarLength(area, c.percent), c.length)
            << c.width << " wide, " << c.percent << "%";
    }
}

// The bar is the pen's outline around the brush's fill, from the area's left to the length;
// the rest of the area keeps its background.
TEST(PercentBar, DrawsTheBarWithTheSelectedBrushAndPen) {
    struct Case {
        int16_t percent, length;
    };
    for (const Case& c : {Case{0, 0}, Case{34, 18}, Case{50, 26}, Case{100, 52}}) {
        w16::ResetGdi();
        HDC dc = CreateCompatibleDC(0);
        // The bitmap is 8 pixels wider than the bar's area, so drawing past the area would show.
        HBITMAP bitmap = CreateBitmap(60, 9, 1, 32, nullptr);
        SelectObject(dc, bitmap);
        PatBlt(dc, 0, 0, 60, 9, WHITENESS);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        SelectObject(dc, red);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        PERCENTBOX(dc, RECT{0, 0, 52, 9}, c.percent);
        for (int16_t x = 0; x < 60; ++x) {
            // At 34% the outline is at x 0 and 17, the fill from 1 to 16, and white starts at 18.
            // At 0% not even an outline is drawn.
            COLORREF expected = x >= c.length                 ? RGB(255, 255, 255)
                                : x == 0 || x == c.length - 1 ? RGB(0, 0, 0)
                                                              : RGB(255, 0, 0);
            EXPECT_EQ(GetPixel(dc, x, 4), expected) << c.percent << "% at x " << x;
        }
        EXPECT_EQ(GetPixel(dc, 5, 0), c.length > 5 ? RGB(0, 0, 0) : RGB(255, 255, 255));
        // The DC goes first, because the bitmap and brush are still selected into it.
        DeleteDC(dc);
        DeleteObject(bitmap);
        DeleteObject(red);
    }
}

TEST(AddComma, InsertsThousandsSeparators) {
    struct Case {
        const char* digits;
        const char* result;
    };
    for (const Case& c : {Case{"1234567", "1,234,567"}, Case{"123", "123"}, Case{"1000", "1,000"},
                          Case{"100000", "100,000"}, Case{"1000000", "1,000,000"},
                          Case{"12345", "12,345"}, Case{"1", "1"}, Case{"", ""}}) {
        char buffer[32];
        std::strcpy(buffer, c.digits);
        EXPECT_EQ(addComma(buffer, sizeof buffer), buffer);
        EXPECT_STREQ(buffer, c.result);
    }
}

TEST(AddComma, LeavesTheTextUnchangedWhenTheResultWouldNotFit) {
    char buffer[10] = "1234567"; // needs 10 characters with the terminating zero
    // One byte short, the call must leave the digits whole, and the next line relies on that by
    // using the same buffer.
    EXPECT_STREQ(addComma(buffer, 9), "1234567");
    EXPECT_STREQ(addComma(buffer, sizeof buffer), "1,234,567");
}

TEST(AboutBox, NamesTheFirstModeTheFlagsReport) {
    struct Case {
        DWORD flags;
        const char* mode;
    };
    // Several flags can be set at once; enhanced wins over large frame, then small frame, then
    // standard. Flags that name none of these give Real Mode.
    for (const Case& c :
         {Case{WF_ENHANCED | WF_PMODE | WF_CPU386, "386 Enhanced Mode"},
          Case{WF_ENHANCED | WF_LARGEFRAME, "386 Enhanced Mode"},
          Case{WF_LARGEFRAME | WF_SMALLFRAME | WF_STANDARD, "Real Mode(Large Frame EMS)"},
          Case{WF_SMALLFRAME | WF_STANDARD, "Real Mode(Small Frame EMS)"},
          Case{WF_STANDARD | WF_PMODE, "Standard Mode"}, Case{WF_CPU286, "Real Mode"},
          Case{0, "Real Mode"}}) {
        EXPECT_STREQ(ModeText(c.flags), c.mode) << std::hex << c.flags;
    }
}

} // namespace
