/*
 * Checks the life of GDI objects through their handles: creating, selecting, saving, reading back
 * and deleting them. The rule behind many of the tests is that an object cannot be deleted while a
 * device context, or a state saved from one, still holds it. Other tests compare the Win16 record
 * layouts and bitmap bits byte for byte, and follow the display from the built-in headless surface
 * to one supplied by the caller. The last two fill the handle table, which pens and brushes share,
 * and watch the free resources figure.
 */
#include "canvas.h"
#include "platform/gdi/screen.h"

#include <array>
#include <cstring>

namespace {

class Objects : public Canvas {};

TEST_F(Objects, SelectReturnsThePreviousAndDeleteRefusesWhatIsInUse) {
    HDC dc = open(2, 2);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    ASSERT_NE(red, 0);
    // SelectObject returns the object it replaces, which here also shows that a new device context
    // starts with the black pen.
    EXPECT_EQ(SelectObject(dc, red), GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(red));  // selected
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), red);
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_FALSE(DeleteObject(red));  // gone
    // A deleted handle is refused with 0, and the white pen selected before stays in place.
    EXPECT_EQ(SelectObject(dc, red), 0);
    for (int16_t stock : {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, SYSTEM_FONT, ANSI_VAR_FONT}) {
        EXPECT_NE(GetStockObject(stock), 0);
        EXPECT_FALSE(DeleteObject(GetStockObject(stock)));
    }
    EXPECT_EQ(GetStockObject(9), 0);
    // The handle's kind decides which slot is replaced: after all the pen changes the brush slot
    // still holds its default, and so does the font slot below.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(ANSI_FIXED_FONT)), GetStockObject(SYSTEM_FONT));
}

TEST_F(Objects, SavedStatesHoldTheirObjects) {
    HDC dc = open(2, 2);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    SetTextColor(dc, RGB(0, 0, 255));
    // SaveDC returns the new depth, so this state is level 1, with the red brush and blue text.
    EXPECT_EQ(SaveDC(dc), 1);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SetTextColor(dc, RGB(0, 255, 0));
    EXPECT_FALSE(DeleteObject(red));  // the saved state still has it
    EXPECT_EQ(SaveDC(dc), 2);
    // -1 takes off the newest state, level 2, which had green text. Level 1 stays and goes on
    // holding the red brush.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 255, 0));
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
    EXPECT_FALSE(RestoreDC(dc, 1));  // nothing saved any more
    // A 2 by 2 rectangle is all outline, so the restored red brush has no interior to fill and the
    // corner shows the pen's black.
    Rectangle(dc, 0, 0, 2, 2);
    EXPECT_EQ(surface().get(0, 0), 0u);  // the pen
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), red);
    EXPECT_TRUE(DeleteObject(red));
}

TEST_F(Objects, GetObjectFillsTheWin16Records) {
    struct BitmapCase {
        int16_t width, height;
        UINT planes, bits;
        int16_t widthBytes;
    } bitmaps[] = {{16, 16, 1, 1, 2}, {10, 3, 1, 1, 2}, {17, 1, 1, 1, 4}, {3, 2, 1, 32, 12}};
    for (const BitmapCase& c : bitmaps) {
        HBITMAP b = CreateBitmap(c.width, c.height, c.planes, c.bits, nullptr);
        ASSERT_NE(b, 0);
        std::array<BYTE, 16> raw;
        // The filler makes a write past the record visible. The buffer is two bytes longer than
        // the 14-byte record, and the count returned must be the record's size, not the buffer's.
        raw.fill(0xEE);
        EXPECT_EQ(GetObject(b, 16, raw.data()), 14);
        EXPECT_EQ(raw[14], 0xEE);  // 14 bytes, no more
        BITMAP bm;
        std::memcpy(&bm, raw.data(), sizeof bm);
        EXPECT_EQ(bm.bmType, 0);
        EXPECT_EQ(bm.bmWidth, c.width);
        EXPECT_EQ(bm.bmHeight, c.height);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes);
        EXPECT_EQ(bm.bmPlanes, 1);
        EXPECT_EQ(bm.bmBitsPixel, c.bits);
        const DWORD bits = bm.bmBits;  // packed: copied out before gtest takes a reference
        EXPECT_EQ(bits, 0u);
    }
    EXPECT_EQ(CreateBitmap(4, 4, 4, 1, nullptr), 0);  // planar colour is not kept
    EXPECT_EQ(CreateBitmap(0, 4, 1, 1, nullptr), 0);

    LOGPEN pen;
    // The record gives back the style the pen was created with, even at width 2, where lines are
    // drawn solid.
    EXPECT_EQ(GetObject(CreatePen(PS_DOT, 2, RGB(1, 2, 3)), sizeof pen, &pen), static_cast<int16_t>(sizeof pen));
    EXPECT_EQ(pen.lopnStyle, PS_DOT);
    EXPECT_EQ(pen.lopnWidth.x, 2);
    EXPECT_EQ(pen.lopnColor, RGB(1, 2, 3));
    LOGBRUSH brush;
    GetObject(GetStockObject(LTGRAY_BRUSH), sizeof brush, &brush);
    EXPECT_EQ(brush.lbStyle, BS_SOLID);
    EXPECT_EQ(brush.lbColor, RGB(192, 192, 192));
    LOGFONT font;
    GetObject(GetStockObject(SYSTEM_FONT), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "System");
    EXPECT_EQ(GetObject(0, sizeof font, &font), 0);
}

TEST_F(Objects, BitmapBitsAreWordPaddedRows) {
    HBITMAP b = CreateBitmap(10, 2, 1, 1, nullptr);
    // Ten pixels use all of the first byte and the top two bits of the second, leftmost pixel in
    // the highest bit. Row 0 is all ones; row 1, 0x80 0x40, sets only pixels 0 and 9. The fifth
    // byte lies beyond the bitmap and must not be counted.
    const BYTE in[5] = {0xFF, 0xC0, 0x80, 0x40, 0x99};
    EXPECT_EQ(SetBitmapBits(b, 5, in), 4);  // 2 rows of 2 bytes
    BYTE out[6] = {};
    EXPECT_EQ(GetBitmapBits(b, 6, out), 4);
    EXPECT_EQ(std::memcmp(in, out, 4), 0);
    // A buffer shorter than the bitmap gets just as many bytes as it holds.
    EXPECT_EQ(GetBitmapBits(b, 1, out), 1);
    HDC dc = open(10, 2);
    HDC memory = CreateCompatibleDC(dc);
    SelectObject(memory, b);
    EXPECT_EQ(GetPixel(memory, 9, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(memory, 0, 1), RGB(255, 255, 255));
}

TEST_F(Objects, ABitmapGoesIntoOneMemoryDcAtATime) {
    HDC dc = open(2, 2);
    HBITMAP b = CreateCompatibleBitmap(dc, 4, 4);
    HDC first = CreateCompatibleDC(dc), second = CreateCompatibleDC(dc);
    EXPECT_NE(SelectObject(first, b), 0);
    // The refused selection leaves no hold on the bitmap, so it can be deleted below while the
    // second device context still exists.
    EXPECT_EQ(SelectObject(second, b), 0);
    EXPECT_EQ(SelectObject(dc, b), 0);  // not into a window DC either
    EXPECT_FALSE(DeleteObject(b));
    EXPECT_TRUE(DeleteDC(first));  // gives the bitmap back
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_TRUE(DeleteDC(second));
}

TEST_F(Objects, DisplayCapabilitiesAndMonochromeDetection) {
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(display, 0);
    EXPECT_EQ(GetDeviceCaps(display, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(display, VERTRES), 768);
    EXPECT_EQ(GetDeviceCaps(display, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(display, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_TRUE(GetDeviceCaps(display, RASTERCAPS) & RC_STRETCHBLT);
    // What the program does to tell a monochrome screen: an 8 x 8 compatible bitmap.
    BITMAP bm{};
    EXPECT_EQ(GetObject(CreateCompatibleBitmap(display, 8, 8), sizeof bm, &bm), 14);
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(CreateDC("NOSUCH", nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(DeleteDC(display));

    // A display DC draws on the headless screen.
    display = CreateDC("display", nullptr, nullptr, nullptr);
    SelectObject(display, GetStockObject(BLACK_BRUSH));
    // The block ends exactly at the screen's last pixel: 1000 + 24 = 1024 and 700 + 68 = 768. That
    // pixel is read back both through the device context and from the surface itself.
    PatBlt(display, 1000, 700, 24, 68, PATCOPY);
    EXPECT_EQ(GetPixel(display, 1023, 767), RGB(0, 0, 0));
    EXPECT_EQ(w16::DisplaySurface().get(1023, 767), 0u);
    DeleteDC(display);

    // USER names the real screen; the display follows it, and a reset keeps it.
    w16::Surface screen(800, 600);
    w16::SetDisplaySurface(&screen);
    w16::ResetGdi();
    display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetDeviceCaps(display, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(display, VERTRES), 600);
    PatBlt(display, 0, 0, 800, 600, WHITENESS);
    EXPECT_EQ(screen.get(799, 599), 0xFFFFFFu);
    DeleteDC(display);
    // The display only points at the local surface, so it has to be detached before screen goes
    // out of scope. The headless surface then takes over again.
    w16::SetDisplaySurface(nullptr);
    EXPECT_EQ(w16::DisplaySurface().width(), 1024);
}

} // namespace

#include "kernel.h"

namespace {

TEST_F(Objects, FreeSystemResourcesCountGdiHandles) {
    GetStockObject(BLACK_PEN);  // GDI reports from its first use
    // Taken after the stock object call, so that the cost of GDI's first use is not mistaken for
    // the pens'.
    const UINT before = GetFreeSystemResources(GFSR_GDIRESOURCES);
    std::vector<HPEN> pens;
    for (int i = 0; i < 5000; ++i) pens.push_back(CreatePen(PS_SOLID, 1, static_cast<COLORREF>(i)));
    const UINT during = GetFreeSystemResources(GFSR_GDIRESOURCES);
    // The 5000 pens must lower the figure by more than ten points, and deleting them must bring it
    // back exactly.
    EXPECT_LT(during + 10, before);
    for (HPEN pen : pens) DeleteObject(pen);
    EXPECT_EQ(GetFreeSystemResources(GFSR_GDIRESOURCES), before);
}

TEST_F(Objects, TheTableRunsOutCleanly) {
    std::vector<HBRUSH> brushes;
    while (HBRUSH b = CreateSolidBrush(0)) brushes.push_back(b);
    EXPECT_GT(brushes.size(), 10000u);
    // No slot is left for a pen either, because the brushes have used up the common table. Freeing
    // a single brush below is enough to make room for one.
    EXPECT_EQ(CreatePen(PS_SOLID, 1, 0), 0);
    EXPECT_LT(GetFreeSystemResources(GFSR_GDIRESOURCES), 30u);
    ASSERT_TRUE(DeleteObject(brushes.back()));
    EXPECT_NE(CreatePen(PS_SOLID, 1, 0), 0);
}

} // namespace
