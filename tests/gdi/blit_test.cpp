/*
 * Checks block transfers on tiny surfaces: raster operations, copies between colour and
 * monochrome, stretching, overlap, single pixels and brush alignment. A test opens a white surface
 * through Canvas, draws, and compares pixels, bitmap bits or the letter picture with what it
 * expects. colourSource supplies memory DCs with known pixels to copy from. Tests with a table of
 * cases open a new surface for each case, so nothing drawn by one case reaches the next.
 */
#include "canvas.h"

#include <array>
#include <cstring>

namespace {

class Blits : public Canvas {
  protected:
    // A memory DC holding a colour bitmap with the given pixels (0x00RRGGBB, row by row).
    HDC colourSource(int width, int height, std::initializer_list<uint32_t> pixels) {
        HDC dc = CreateCompatibleDC(dc_);
        HBITMAP bitmap = CreateBitmap(static_cast<int16_t>(width), static_cast<int16_t>(height), 1, 32, nullptr);
        // `pixels` has to hold width times height values. At four bytes each, a 4 x 1 source
        // passes 16 bytes, and 32-bit rows need no padding.
        std::vector<uint32_t> bits(pixels);
        SetBitmapBits(bitmap, static_cast<DWORD>(bits.size() * 4), bits.data());
        SelectObject(dc, bitmap);
        return dc;
    }
};

TEST_F(Blits, EveryRop3FollowsItsTruthTable) {
    // With pattern F0, source CC and destination AA in every byte, the result byte is the
    // operation's own code.
    struct Case {
        const char* name;
        DWORD rop;
        // The operation's code is bits 16 to 23 of `rop`: 0x00B8074A holds B8, so each channel
        // becomes B8.
        uint32_t expected;
    } cases[] = {
        {"SRCCOPY", SRCCOPY, 0xCCCCCC},       {"SRCPAINT", SRCPAINT, 0xEEEEEE},
        {"SRCAND", SRCAND, 0x888888},         {"SRCINVERT", SRCINVERT, 0x666666},
        {"SRCERASE", SRCERASE, 0x444444},     {"NOTSRCCOPY", NOTSRCCOPY, 0x333333},
        {"NOTSRCERASE", NOTSRCERASE, 0x111111}, {"MERGECOPY", MERGECOPY, 0xC0C0C0},
        {"MERGEPAINT", MERGEPAINT, 0xBBBBBB}, {"PATCOPY", PATCOPY, 0xF0F0F0},
        {"PATPAINT", PATPAINT, 0xFBFBFB},     {"PATINVERT", PATINVERT, 0x5A5A5A},
        {"DSTINVERT", DSTINVERT, 0x555555},   {"BLACKNESS", BLACKNESS, 0x000000},
        {"WHITENESS", WHITENESS, 0xFFFFFF},   {"PSDPxax", 0x00B8074A, 0xB8B8B8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDC dc = open(2, 1);
        surface().fill(0xAAAAAA);
        HDC src = colourSource(1, 1, {0xCCCCCC});
        // The same F0 in all three channels lets one grey pixel test eight pattern bits per
        // channel. MERGEPAINT, for instance, ORs the inverted source 33 with AA and gives BB.
        SelectObject(dc, CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0)));
        EXPECT_TRUE(BitBlt(dc, 0, 0, 1, 1, src, 0, 0, c.rop));
        EXPECT_EQ(surface().get(0, 0), c.expected);
        // The second pixel lies outside the copy and must keep its fill.
        EXPECT_EQ(surface().get(1, 0), 0xAAAAAAu);
        DeleteDC(src);
    }
}

TEST_F(Blits, MonochromeToColourTakesTextAndBackgroundColours) {
    HDC dc = open(8, 2);
    // What the Hangul cell does: a 16 x 16 1-bit bitmap in a compatible DC, loaded with
    // SetBitmapBits, copied with SRCCOPY.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP cell = CreateBitmap(16, 16, 1, 1, nullptr);
    // Rows of a bitmap are padded to 16 bits, so each of the 16 rows takes two bytes and row 1
    // starts at bits[2].
    std::array<BYTE, 32> bits{};
    bits[0] = 0xA0;  // row 0: 1 0 1 0 0 0 0 0
    bits[2] = 0xFF;  // row 1: all ones
    EXPECT_EQ(SetBitmapBits(cell, 32, bits.data()), 32);
    const HBITMAP previous = static_cast<HBITMAP>(SelectObject(memory, cell));
    EXPECT_NE(previous, 0);
    // SetTextColor returns the colour it replaces, which is black in a new DC.
    EXPECT_EQ(SetTextColor(dc, RGB(255, 0, 0)), RGB(0, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    BitBlt(dc, 0, 0, 8, 2, memory, 0, 0, SRCCOPY);
    // Set bits take the background colour and clear bits the text colour, so A0 reads as b r b and
    // then five r.
    EXPECT_EQ(picture(), Rows({"brbrrrrr", "bbbbbbbb"}));
    // The cell must be out of the DC before it can be deleted.
    SelectObject(memory, previous);
    EXPECT_TRUE(DeleteObject(cell));
    EXPECT_TRUE(DeleteDC(memory));
}

// Copies start at any bit of the source and end anywhere: inside a byte, across bytes, off
// either surface. Columns beyond the source keep what they had.
TEST_F(Blits, MonochromeCopiesFromAnyColumn) {
    constexpr BYTE kBits[4] = {0xA5, 0x3C, 0xF0, 0x00};  // 24 pixels, padded to 32
    // The leftmost pixel is the highest bit of its byte. For x = 10 that is byte 1, 3C, shifted
    // right by 5, which gives 1.
    const auto bit = [&](int x) { return (kBits[x >> 3] >> (7 - (x & 7))) & 1; };
    struct Case {
        int16_t srcX, dstX, width;
    } cases[] = {{0, 0, 16}, {3, 0, 13}, {5, 2, 11}, {9, -3, 12}, {1, 1, 1}, {20, 0, 10}, {-2, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.srcX << " to " << c.dstX << " width " << c.width);
        HDC dc = open(16, 1);
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP row = CreateBitmap(24, 1, 1, 1, kBits);
        SelectObject(memory, row);
        SetTextColor(dc, RGB(255, 0, 0));
        SetBkColor(dc, RGB(0, 0, 255));
        BitBlt(dc, c.dstX, 0, c.width, 1, memory, c.srcX, 0, SRCCOPY);
        std::string expected;
        for (int x = 0; x < 16; ++x) {
            // Maps a surface column back to its source column. In the case from 9 to -3, column 0
            // takes source column 12. In the case from 20, columns 0 to 3 take 20 to 23 and the
            // rest stay white.
            const int sx = c.srcX + x - c.dstX;
            const bool copied = x >= c.dstX && x < c.dstX + c.width && sx >= 0 && sx < 24;
            expected += copied ? (bit(sx) ? 'b' : 'r') : '.';
        }
        EXPECT_EQ(picture(), expected + '\n');
        // The DC goes first, so the bitmap is no longer selected when it is deleted.
        DeleteDC(memory);
        DeleteObject(row);
    }
}

TEST_F(Blits, ColourToMonochromeTurnsTheSourceBackgroundWhite) {
    open(1, 1);
    HDC src = colourSource(4, 1, {0xFFFFFF, 0xFF0000, 0x0000FF, 0xFF0000});
    // The background colour of the source DC decides, not that of the monochrome one: pixels equal
    // to it become 1 and all others 0, even the white one.
    SetBkColor(src, RGB(255, 0, 0));
    HDC mono = CreateCompatibleDC(dc_);
    HBITMAP bitmap = CreateCompatibleBitmap(mono, 4, 1);  // a fresh memory DC is monochrome
    SelectObject(mono, bitmap);
    // A new bitmap's contents are undefined, so it is cleared first and the 1 bits can only come
    // from the copy.
    PatBlt(mono, 0, 0, 4, 1, BLACKNESS);
    BitBlt(mono, 0, 0, 4, 1, src, 0, 0, SRCCOPY);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    BYTE out[2] = {};
    EXPECT_EQ(GetBitmapBits(bitmap, 2, out), 2);
    // Only the upper four bits are pixels of this bitmap; the rest is padding.
    EXPECT_EQ(out[0] & 0xF0, 0x50);  // 0 1 0 1
}

// Each destination pixel takes one source pixel unblended. Halving 2 x 2 to a single pixel expects
// the black one at (1, 1).
TEST_F(Blits, StretchingPicksTheNearestPixel) {
    struct Case {
        const char* name;
        int16_t dw, dh, sw, sh;
        std::string expected;
    } cases[] = {
        {"doubled", 4, 4, 2, 2, Rows({"rrgg", "rrgg", "bb##", "bb##"})},
        {"halved", 1, 1, 2, 2, Rows({"#...", "....", "....", "...."})},
        {"mirrored across", -4, 2, 2, 2, Rows({"ggrr", "##bb", "....", "...."})},
        {"flipped over", 2, -2, 2, 2, Rows({"b#..", "rg..", "....", "...."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDC dc = open(4, 4);
        HDC src = colourSource(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000});
        // A negative extent runs backwards from its start: x 4 with width -4 covers columns 3 down
        // to 0, and y 2 with height -2 covers rows 1 and 0.
        const int16_t x = c.dw < 0 ? 4 : 0, y = c.dh < 0 ? 2 : 0;
        EXPECT_TRUE(StretchBlt(dc, x, y, c.dw, c.dh, src, 0, 0, c.sw, c.sh, SRCCOPY));
        EXPECT_EQ(picture(), c.expected);
        DeleteDC(src);
    }
}

TEST_F(Blits, OverlappingCopyOnOneSurface) {
    HDC dc = open(5, 1);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    SetPixel(dc, 1, 0, RGB(0, 255, 0));
    SetPixel(dc, 2, 0, RGB(0, 0, 255));
    // Copying in place from left to right would read pixels already overwritten and give "rrrr."
    // instead.
    BitBlt(dc, 1, 0, 3, 1, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(picture(), Rows({"rrgb."}));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, 0, 0, 0, SRCCOPY));  // a source is needed
    EXPECT_TRUE(BitBlt(dc, 0, 0, 1, 1, 0, 0, 0, BLACKNESS));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
}

TEST_F(Blits, PixelsAndNearestColours) {
    HDC dc = open(3, 1);
    EXPECT_EQ(SetPixel(dc, 1, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    // The surface keeps red in the high byte, while a COLORREF keeps it in the low one.
    EXPECT_EQ(surface().get(1, 0), 0x010203u);
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(1, 2, 3));
    // The surface is three pixels wide, so x 3 is the first column outside it.
    EXPECT_EQ(GetPixel(dc, 3, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, -1, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetNearestColor(dc, RGB(9, 8, 7)), RGB(9, 8, 7));
    // A new memory DC holds a 1 x 1 monochrome bitmap, so there is a pixel to set and each colour
    // becomes black or white.
    HDC mono = CreateCompatibleDC(dc);
    EXPECT_EQ(GetNearestColor(mono, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(GetNearestColor(mono, RGB(0, 0, 255)), RGB(0, 0, 0));
    EXPECT_EQ(SetPixel(mono, 0, 0, RGB(250, 250, 250)), RGB(255, 255, 255));
}

TEST_F(Blits, HatchedAndPatternBrushesAlignToTheBrushOrigin) {
    HDC dc = open(8, 2);
    SelectObject(dc, CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0)));
    // The pattern repeats every 8 pixels, so column 7 + 3 = 10 shows up at 2.
    SetBrushOrg(dc, 3, 0);  // the hatch column moves from x 7 to x 2
    PatBlt(dc, 0, 0, 8, 1, PATCOPY);
    HBITMAP pattern = CreateBitmap(2, 1, 1, 1, nullptr);
    const BYTE bits[2] = {0x40, 0};  // 0 1
    SetBitmapBits(pattern, 2, bits);
    SelectObject(dc, CreatePatternBrush(pattern));
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    // Back to 0, or the odd origin would swap the two colours of the pattern.
    SetBrushOrg(dc, 0, 0);
    PatBlt(dc, 0, 1, 8, 1, PATCOPY);
    EXPECT_EQ(picture(), Rows({"..#.....", "rbrbrbrb"}));
}

} // namespace
