/*
 * Checks line drawing pixel by pixel against small text pictures, where # is black, . is white and
 * r is red. The table tests hand their cases to check, which opens a canvas the size of the
 * expected picture, runs the case's calls on it and compares the result. The other tests open
 * their own canvas because they also look at return values and exact surface colours. The pictures
 * rely on a line running from the current position and leaving out its end point.
 */
#include "canvas.h"

#include <functional>

namespace {

struct LineCase {
    const char* name;
    std::function<void(HDC)> draw;
    std::string expected;
};

class Lines : public Canvas {
  protected:
    // Opens a canvas per case, so a pen, mix mode or colour set by one case does not carry over
    // into the next.
    void check(const std::vector<LineCase>& cases) {
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The size comes from the expected text: rows are its newlines, and the width is the
            // offset of the first one. The last row therefore needs its newline too; a picture 7
            // wide and 4 high has four, the first at offset 7.
            const int rows = static_cast<int>(std::count(c.expected.begin(), c.expected.end(), '\n'));
            HDC dc = open(static_cast<int>(c.expected.find('\n')), rows);
            c.draw(dc);
            EXPECT_EQ(picture(), c.expected);
        }
    }
};

void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveTo(dc, static_cast<int16_t>(x0), static_cast<int16_t>(y0));
    LineTo(dc, static_cast<int16_t>(x1), static_cast<int16_t>(y1));
}

TEST_F(Lines, LeaveOutTheirEndPoint) {
    check({
        {"horizontal", [](HDC dc) { Line(dc, 0, 0, 4, 0); }, Rows({"####.", "....."})},
        {"leftwards", [](HDC dc) { Line(dc, 4, 1, 0, 1); }, Rows({".....", ".####"})},
        {"vertical", [](HDC dc) { Line(dc, 1, 0, 1, 2); }, Rows({".#.", ".#.", "..."})},
        {"diagonal", [](HDC dc) { Line(dc, 0, 0, 3, 3); }, Rows({"#...", ".#..", "..#.", "...."})},
        {"shallow", [](HDC dc) { Line(dc, 0, 0, 6, 2); }, Rows({"##.....", "..###..", ".....#.", "......."})},
        {"zero length draws nothing", [](HDC dc) { Line(dc, 1, 1, 1, 1); }, Rows({"...", "...", "..."})},
        {"polyline joints are drawn once",
         [](HDC dc) {
             // R2_NOT inverts the screen, so a joint painted twice would turn white again. (3,0)
             // and (3,2) each end one segment and start the next, and are painted by the second
             // only; (0,2) ends the last segment and stays white.
             SetROP2(dc, R2_NOT);
             const POINT p[] = {{0, 0}, {3, 0}, {3, 2}, {0, 2}};
             Polyline(dc, p, 4);
         },
         Rows({"####", "...#", ".###"})},
        {"null pen", [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             Line(dc, 0, 0, 3, 0);
         }, Rows({"...."})},
    });
}

TEST_F(Lines, PenWidthsAndStyles) {
    check({
        {"width 2 grows right and down",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_SOLID, 2, 0));
             Line(dc, 1, 1, 4, 1);
         },
         Rows({"......", ".####.", ".####.", "......"})},
        {"width 3 is centred",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_SOLID, 3, 0));
             Line(dc, 2, 2, 2, 4);
         },
         Rows({".....", ".###.", ".###.", ".###.", ".###.", "....."})},
        {"width 3 once under XOR where squares overlap",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_SOLID, 3, RGB(255, 255, 255)));
             // White XOR white is black, and a second pass would make it white again. The 3 by 3
             // squares at x 1, 2 and 3 overlap, so a solid block over columns 0 to 4 shows each
             // pixel mixed once.
             SetROP2(dc, R2_XORPEN);
             Line(dc, 1, 1, 4, 1);
         },
         Rows({"#####.", "#####.", "#####."})},
        {"dots of three, gaps in the background colour when opaque",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_DOT, 1, 0));
             SetBkColor(dc, RGB(255, 0, 0));
             Line(dc, 0, 0, 11, 0);
             SetBkMode(dc, TRANSPARENT);
             Line(dc, 0, 1, 11, 1);
         },
         Rows({"###rrr###rr", "###...###.."})},
        {"dashes of eighteen and six",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_DASH, 1, 0));
             SetBkMode(dc, TRANSPARENT);
             Line(dc, 0, 0, 26, 0);
         },
         Rows({"##################......##"})},
        {"styles wider than one pixel are solid",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_DOT, 2, 0));
             Line(dc, 0, 0, 7, 0);
         },
         Rows({"#######", "#######"})},
        {"dotted rectangle outline: the dots run on around the corners",
         [](HDC dc) {
             SelectObject(dc, CreatePen(PS_DOT, 1, 0));
             SelectObject(dc, GetStockObject(NULL_BRUSH));
             SetBkMode(dc, TRANSPARENT);
             // The outline is one run of 18 pixels, clockwise from the top left. Pixels 6 to 8 are
             // a dot that turns the top right corner, and 12 to 14 are the dot in the bottom row
             // at columns 4 to 2.
             Rectangle(dc, 0, 0, 8, 3);
         },
         Rows({"###...##", ".......#", "..###..."})},
    });
}

TEST_F(Lines, ViewportAndWindowOriginsShiftLogicalCoordinates) {
    HDC dc = open(6, 4);
    EXPECT_EQ(SetViewportOrg(dc, 2, 1), static_cast<DWORD>(MAKELONG(0, 0)));
    EXPECT_EQ(SetViewportOrg(dc, 3, 1), static_cast<DWORD>(MAKELONG(2, 1)));
    SetWindowOrg(dc, 1, 0);  // logical (1, 0) lands on the viewport origin
    EXPECT_EQ(MoveTo(dc, 1, 0), 0u);
    // Device is logical minus window origin plus viewport origin: (1,0) maps to (3,1) and (3,0) to
    // (5,1), so columns 3 and 4 of row 1 are painted.
    LineTo(dc, 3, 0);
    EXPECT_EQ(MoveTo(dc, 0, 2), static_cast<DWORD>(MAKELONG(3, 0)));  // the old position
    LineTo(dc, 0, 3);
    EXPECT_EQ(GetCurrentPosition(dc), static_cast<DWORD>(MAKELONG(0, 3)));
    EXPECT_EQ(picture(), Rows({"......", "...##.", "......", "..#..."}));
    EXPECT_EQ(GetViewportOrg(dc), static_cast<DWORD>(MAKELONG(3, 1)));
    EXPECT_EQ(GetWindowOrg(dc), static_cast<DWORD>(MAKELONG(1, 0)));
}

TEST_F(Lines, Rop2MixesPenAndScreen) {
    // The red bytes 0x0F and 0x55 hold all four pairings of a pen bit with a screen bit, so red
    // alone tells the sixteen modes apart. For R2_XORPEN it is 0x0F ^ 0x55 = 0x5A. COLORREF keeps
    // red in the low byte, the surface in the high one.
    const COLORREF pen = RGB(0x0F, 0xF0, 0x33);
    const uint32_t dst = 0x55AA0F;  // as a surface pixel: R 0x55, G 0xAA, B 0x0F
    struct Case {
        int16_t rop;
        uint32_t expected;
    } cases[] = {
        {R2_BLACK, 0x000000},   {R2_NOTMERGEPEN, 0xA005C0}, {R2_MASKNOTPEN, 0x500A0C},
        {R2_NOTCOPYPEN, 0xF00FCC}, {R2_MASKPENNOT, 0x0A5030}, {R2_NOT, 0xAA55F0},
        {R2_XORPEN, 0x5A5A3C},  {R2_NOTMASKPEN, 0xFA5FFC}, {R2_MASKPEN, 0x05A003},
        {R2_NOTXORPEN, 0xA5A5C3}, {R2_NOP, 0x55AA0F},      {R2_MERGENOTPEN, 0xF5AFCF},
        {R2_COPYPEN, 0x0FF033}, {R2_MERGEPENNOT, 0xAFF5F3}, {R2_MERGEPEN, 0x5FFA3F},
        {R2_WHITE, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rop);
        HDC dc = open(2, 1);
        surface().fill(dst);
        SelectObject(dc, CreatePen(PS_SOLID, 1, pen));
        EXPECT_EQ(SetROP2(dc, c.rop), R2_COPYPEN);
        Line(dc, 0, 0, 1, 0);
        EXPECT_EQ(surface().get(0, 0), c.expected);
        EXPECT_EQ(surface().get(1, 0), dst);
    }
}

} // namespace

namespace {

TEST_F(Lines, VeryWidePensCoverTheirSquare) {
    HDC dc = open(40, 40);
    SelectObject(dc, CreatePen(PS_SOLID, 30000, RGB(0, 0, 0)));
    // The pen reaches about 15000 pixels to each side of the line, far past the canvas, so
    // opposite corners must both be black.
    Line(dc, -1000, 20, 1000, 20);
    EXPECT_EQ(surface().get(0, 0), 0u);
    EXPECT_EQ(surface().get(39, 39), 0u);
}

} // namespace
