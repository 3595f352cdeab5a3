// Renders every primitive and the mapped faces into one picture to look at.
#include "canvas.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class TestCard : public Canvas {};

// Narrows the coordinates and the length to the 16-bit values TextOut takes, so callers can lay
// out in int.
void Label(HDC dc, int x, int y, const char* text) { TextOut(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), text, static_cast<int16_t>(std::strlen(text))); }

TEST_F(TestCard, RendersAndSaves) {
    HDC dc = open(640, 480);
    const RECT all{0, 0, 640, 480};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    // Figures with pens of widths 1 to 3.
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    for (int w = 1; w <= 3; ++w) {
        HPEN pen = CreatePen(PS_SOLID, static_cast<int16_t>(w), RGB(0, 0, 128));
        HGDIOBJ old = SelectObject(dc, pen);
        // Columns start at 10, 80 and 150, which leaves 10 pixels between figures 60 wide.
        const int x = 10 + (w - 1) * 70;
        Rectangle(dc, static_cast<int16_t>(x), 10, static_cast<int16_t>(x + 60), 50);
        Ellipse(dc, static_cast<int16_t>(x), 60, static_cast<int16_t>(x + 60), 100);
        RoundRect(dc, static_cast<int16_t>(x), 110, static_cast<int16_t>(x + 60), 150, 16, 12);
        // The old pen goes back first, because a GDI object must not be deleted while it is
        // selected in a DC. The brushes and fonts below follow the same order.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    // Lines: a fan, dotted and dashed pens, XOR.
    for (int i = 0; i <= 8; ++i) {
        // LineTo moves the current position to its end point, so each ray of the fan has to return
        // to (260, 80) first.
        MoveTo(dc, 260, 80);
        LineTo(dc, static_cast<int16_t>(220 + i * 10), 10);
    }
    HPEN dot = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, dot);
    MoveTo(dc, 320, 10);
    LineTo(dc, 460, 10);
    SelectObject(dc, old);
    HPEN dash = CreatePen(PS_DASH, 1, RGB(200, 0, 0));
    SelectObject(dc, dash);
    MoveTo(dc, 320, 20);
    LineTo(dc, 460, 60);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // R2_NOT inverts what is on the surface whatever the pen's colour, and the null brush keeps
    // that to the outline, which crosses the dashed line.
    SetROP2(dc, R2_NOT);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 300, 30, 380, 140);
    // Without this the outlines and hatches of the rectangles below would invert the surface too.
    SetROP2(dc, R2_COPYPEN);
    // Brushes: solid palette, hatches, an inverted square.
    const COLORREF palette[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)};
    for (int i = 0; i < 6; ++i) {
        HBRUSH b = CreateSolidBrush(palette[i]);
        // Three swatches to a row, each 40 by 30. For i = 4, column 1 and row 1 give the rectangle
        // from (530, 50) to (570, 80).
        const RECT r{static_cast<int16_t>(480 + (i % 3) * 50), static_cast<int16_t>(10 + (i / 3) * 40),
                     static_cast<int16_t>(520 + (i % 3) * 50), static_cast<int16_t>(40 + (i / 3) * 40)};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    // The hatch styles are consecutive numbers from 0 to 5, so h also places the square; the last
    // one ends at x = 636, just inside the surface.
    for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; ++h) {
        HBRUSH b = CreateHatchBrush(static_cast<int16_t>(h), RGB(0, 0, 0));
        old = SelectObject(dc, b);
        Rectangle(dc, static_cast<int16_t>(400 + h * 40), 100, static_cast<int16_t>(436 + h * 40), 136);
        SelectObject(dc, old);
        DeleteObject(b);
    }
    // Lies across parts of the right two swatch columns and the white between them, so both
    // coloured and white pixels get inverted.
    const RECT invert{560, 20, 620, 60};
    InvertRect(dc, &invert);

    // A monochrome cell blitted in colour and stretched.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP cell = CreateBitmap(16, 16, 1, 1, nullptr);
    // 16 rows of 16 one-bit pixels, 2 bytes a row.
    BYTE bits[32];
    for (int y = 0; y < 16; ++y) {
        // Sets the bits of both diagonals and the border, then inverts them, so the figure is 0
        // bits on a ground of 1 bits. For y = 5 the bits are 0x8421 and the row is 0x7BDE.
        const WORD row = static_cast<WORD>(~((1u << (15 - y)) | (1u << y) | (y == 0 || y == 15 ? 0xFFFF : 0x8001)));
        // The high byte goes first because the leftmost pixel is the top bit of a row's first
        // byte; row 5 is stored as 7B, DE.
        bits[2 * y] = HIBYTE(row);
        bits[2 * y + 1] = LOBYTE(row);
    }
    SetBitmapBits(cell, 32, bits);
    old = SelectObject(memory, cell);
    // A blit from monochrome to colour paints 0 bits in the destination's text colour and 1 bits
    // in its background colour, so the figure comes out dark blue on pale yellow.
    SetTextColor(dc, RGB(0, 0, 160));
    SetBkColor(dc, RGB(255, 255, 200));
    BitBlt(dc, 10, 160, 16, 16, memory, 0, 0, SRCCOPY);
    // Each cell pixel becomes a 3 by 3 block.
    StretchBlt(dc, 40, 160, 48, 48, memory, 0, 0, 16, 16, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(cell);

    // The mapped faces at several sizes, bold, italic, underlined.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const char* faces[] = {"System", "Helv", "MS Sans Serif", "Arial", "Tms Rmn", "Times New Roman", "Courier", "Courier New", "Roman"};
    int y = 220;
    for (const char* face : faces) {
        int x = 10;
        // Negative heights ask for the height of the characters without internal leading; the
        // label prints them as positive numbers.
        for (int16_t height : {-11, -13, -16, -20}) {
            HFONT f = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
            old = SelectObject(dc, f);
            char text[64];
            std::snprintf(text, sizeof text, "%s %d", face, -height);
            Label(dc, x, y, text);
            // Measured while the font is still selected, so the next label starts 12 pixels after
            // this one's real end.
            x += LOWORD(GetTextExtent(dc, text, static_cast<int16_t>(std::strlen(text)))) + 12;
            SelectObject(dc, old);
            DeleteObject(f);
        }
        y += 24;
    }
    struct Style {
        int16_t weight;
        BYTE italic, underline, strike;
        const char* text;
    } styles[] = {{FW_BOLD, 0, 0, 0, "Bold Arial"}, {FW_NORMAL, 1, 0, 0, "Italic Arial"},
                  {FW_BOLD, 1, 1, 0, "Bold italic underlined"}, {FW_NORMAL, 0, 0, 1, "Struck out"}};
    int x = 10;
    for (const Style& s : styles) {
        HFONT f = CreateFont(-16, 0, 0, 0, s.weight, s.italic, s.underline, s.strike, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        old = SelectObject(dc, f);
        // The nine face rows of 24 pixels leave y at 436, so this row starts at 440 and still fits
        // the height of 480.
        Label(dc, x, y + 4, s.text);
        x += LOWORD(GetTextExtent(dc, s.text, static_cast<int16_t>(std::strlen(s.text)))) + 16;
        SelectObject(dc, old);
        DeleteObject(f);
    }
    // Opaque text, DrawText with a prefix, a stretched title.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(192, 192, 192));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    Label(dc, 110, 165, "Opaque system text");
    SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    RECT box{110, 185, 300, 210};
    SetBkMode(dc, TRANSPARENT);
    // A single & underlines the letter after it, and && prints one ampersand.
    DrawText(dc, "&File  E&xit  A&&B", -1, &box, DT_SINGLELINE | DT_LEFT);
    // A width of 20 asks for characters wider than is natural at this height, which stretches the
    // face.
    HFONT wide = CreateFont(30, 20, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    old = SelectObject(dc, wide);
    Label(dc, 320, 160, "Biorhythm");
    SelectObject(dc, old);
    DeleteObject(wide);

    const std::string path = std::string(GDI_TEST_OUTPUT_DIR) + "/gdi_test_card.png";
    // The only check on the picture is that it can be saved; the drawing itself is judged by eye.
    ASSERT_TRUE(surface().savePng(path));
    std::printf("test card: %s\n", path.c_str());
}

} // namespace
