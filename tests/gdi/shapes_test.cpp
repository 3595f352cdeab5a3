/*
 * Draws GDI shapes on small surfaces and compares the result with pictures made of characters, one
 * for each pixel. A '.' is white, '#' black, 'x' the light grey of LTGRAY_BRUSH and '?' another
 * colour. Each table case goes through open, its own draw function and picture, and the expected
 * text also fixes the surface size. The last test reads pixels back from a monochrome memory
 * bitmap instead, where colours can only end up black or white.
 */
#include "canvas.h"

#include <functional>

namespace {

struct ShapeCase {
    const char* name;
    std::function<void(HDC)> draw;
    std::string expected;
};

class Shapes : public Canvas {};

TEST_F(Shapes, CoverageMatchesTheWindowsRules) {
    const std::vector<ShapeCase> cases = {
        {"rectangle: pen on the outermost pixels, right and bottom exclusive",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
             // Right 6 and bottom 5 are exclusive: the pen covers columns 1 and 5 and rows 1 and
             // 4, and the brush gets columns 2-4 of rows 2-3.
             Rectangle(dc, 1, 1, 6, 5);
         },
         Rows({".......", ".#####.", ".#xxx#.", ".#xxx#.", ".#####.", "......."})},
        {"rectangle with the null pen is one pixel narrower and lower",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             // The same box now fills only columns 1-4 and rows 1-3: without a pen the last column
             // and row stay unpainted.
             Rectangle(dc, 1, 1, 6, 5);
         },
         Rows({".......", ".####..", ".####..", ".####..", ".......", "......."})},
        {"rectangle with the null brush leaves the inside",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
             // A grey ground shows that the inside was left alone; on white, a white fill would
             // look the same.
             PatBlt(dc, 0, 0, 7, 6, PATCOPY);
             SelectObject(dc, GetStockObject(NULL_BRUSH));
             Rectangle(dc, 0, 0, 7, 6);
         },
         Rows({"#######", "#xxxxx#", "#xxxxx#", "#xxxxx#", "#xxxxx#", "#######"})},
        {"ellipse touches all four sides of its box",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
             Ellipse(dc, 0, 0, 7, 6);
         },
         Rows({"..###..", "##xxx##", "#xxxxx#", "#xxxxx#", "##xxx##", "..###.."})},
        {"round rectangle cuts only its corners",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
             RoundRect(dc, 0, 0, 7, 6, 4, 4);
         },
         Rows({".#####.", "#xxxxx#", "#xxxxx#", "#xxxxx#", "#xxxxx#", ".#####."})},
        {"pen of width 3 is centred on the outline",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_SOLID, 3, RGB(0, 0, 0)));
             // The outline runs along columns and rows 1 and 5. A pen of 3 reaches one pixel to
             // either side, 0-2 and 4-6, so only (3, 3) stays open.
             Rectangle(dc, 1, 1, 6, 6);
         },
         Rows({"#######", "#######", "#######", "###.###", "#######", "#######", "#######"})},
        {"inside-frame pen stays within the box",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_INSIDEFRAME, 2, RGB(0, 0, 0)));
             // Both pixels of the pen's width go inwards from the box edge, covering 1-2 and 4-5,
             // and nothing falls outside the box.
             Rectangle(dc, 1, 1, 6, 6);
         },
         Rows({".......", ".#####.", ".#####.", ".##.##.", ".#####.", ".#####.", "......."})},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = static_cast<int>(std::count(c.expected.begin(), c.expected.end(), '\n'));
        // Every row ends in a newline, so the first newline's position is the width and the number
        // of newlines is the height. Cases after the null pen one count on the black pen again, so
        // open has to give a DC with its default objects.
        HDC dc = open(static_cast<int>(c.expected.find('\n')), rows);
        c.draw(dc);
        EXPECT_EQ(picture(), c.expected);
    }
}

TEST_F(Shapes, FillFrameAndInvertRect) {
    HDC dc = open(6, 5);
    const RECT all{0, 0, 6, 5}, inner{1, 1, 5, 4};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetROP2(dc, R2_NOP);  // FillRect and FrameRect ignore the DC's mix mode
    FrameRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const RECT corner{0, 0, 2, 2};
    // Covers the frame's black corner at (1, 1), which turns white, and three grey pixels, which
    // turn from C0C0C0 to 3F3F3F and print as '?'.
    InvertRect(dc, &corner);
    EXPECT_EQ(picture(), Rows({"??xxxx", "?.###x", "x#xx#x", "x####x", "xxxxxx"}));
    EXPECT_EQ(surface().get(0, 0), 0x3F3F3Fu);
}

TEST_F(Shapes, ColoursMapToBlackOrWhiteOnMonochromeBitmaps) {
    open(1, 1);
    HDC memory = CreateCompatibleDC(dc_);
    HBITMAP bitmap = CreateBitmap(6, 4, 1, 1, nullptr);
    SelectObject(memory, bitmap);
    // On a black ground the white outline can only have come from the pen.
    PatBlt(memory, 0, 0, 6, 4, BLACKNESS);
    SelectObject(memory, CreatePen(PS_SOLID, 1, RGB(255, 255, 0)));  // light: white
    SelectObject(memory, CreateSolidBrush(RGB(0, 0, 160)));          // dark: black
    Rectangle(memory, 0, 0, 6, 4);
    std::string rows;
    for (int16_t y = 0; y < 4; ++y) {
        for (int16_t x = 0; x < 6; ++x) rows += GetPixel(memory, x, y) == RGB(255, 255, 255) ? '.' : '#';
        rows += '\n';
    }
    EXPECT_EQ(rows, Rows({"......", ".####.", ".####.", "......"}));
}

} // namespace
