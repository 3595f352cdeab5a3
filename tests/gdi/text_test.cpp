/*
 * Checks font choice, measuring and drawing of text on Canvas surfaces. Most tests select a font
 * first and take their expected numbers from GetTextMetrics or GetTextExtent under that same font,
 * so cell positions follow from measured widths instead of fixed pixels. Where glyphs landed is
 * then read from the surface, as ink columns, single pixels or the character picture. Courier New
 * serves wherever a width must be an exact multiple of the character width.
 */
#include "canvas.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class Text : public Canvas {
  protected:
    // A positive height is that of the whole cell and a negative one that of the characters alone;
    // width 0 keeps the face's natural proportions.
    HFONT font(const char* face, int16_t height, int16_t width = 0, int16_t weight = FW_NORMAL, BYTE italic = 0) {
        return CreateFont(height, width, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
    }
    // Columns of the surface that hold any pixel other than white.
    std::vector<int> inkColumns() const {
        std::vector<int> columns;
        for (int x = 0; x < surface_->width(); ++x)
            for (int y = 0; y < surface_->height(); ++y)
                if (surface_->get(x, y) != (surface_->isMono() ? 1u : 0xFFFFFFu)) {
                    columns.push_back(x);
                    // One inked pixel is enough, so a column is listed once. The list is
                    // ascending, which lets callers take front() as the left edge of the ink and
                    // back() as the right.
                    break;
                }
        return columns;
    }
};

TEST_F(Text, MetricsOfTheMappedFaces) {
    // The average width is given as a range and the cell height exactly. Known names such as
    // "Helv" must be reported back as asked, while an unknown one reports the face that replaced
    // it.
    struct Case {
        const char* face;
        int16_t height;
        int tmHeight;
        int aveLow, aveHigh;
        const char* realised;
    } cases[] = {
        {"System", 0, 16, 7, 8, "System"},            // the system font cell
        {"Helv", -11, 13, 5, 6, "Helv"},              // 8 points at 96 dpi, the dialog font
        {"MS Sans Serif", -11, 13, 5, 6, "MS Sans Serif"},
        {"Arial", 40, 40, 14, 17, "Arial"},           // positive: the whole cell
        {"Times New Roman", -16, 19, 6, 8, "Times New Roman"},
        {"Courier New", -13, 15, 8, 8, "Courier New"},
        {"Tms Rmn", 20, 20, 7, 10, "Tms Rmn"},
        {"No Such Face", 20, 20, 7, 10, "Arial"},     // unknown faces fall back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        HDC dc = open(4, 4);
        SelectObject(dc, font(c.face, c.height));
        TEXTMETRIC tm{};
        ASSERT_TRUE(GetTextMetrics(dc, &tm));
        EXPECT_EQ(tm.tmHeight, c.tmHeight);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_GE(tm.tmAveCharWidth, c.aveLow);
        EXPECT_LE(tm.tmAveCharWidth, c.aveHigh);
        if (c.height < 0) {
            // For -11 the cell is 13 high, so 2 pixels of internal leading make up the difference.
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.height);
        }
        char face[LF_FACESIZE];
        // The returned length leaves out the terminating zero.
        EXPECT_EQ(GetTextFace(dc, sizeof face, face), static_cast<int16_t>(std::strlen(c.realised)));
        EXPECT_STREQ(face, c.realised);
    }
}

TEST_F(Text, UnknownFacesFallBackByPitchAndFamily) {
    // Fixed pitch or the modern family leads to Courier New, even when modern comes with
    // VARIABLE_PITCH. Roman leads to Times New Roman, and the rest to Arial.
    struct Case {
        BYTE pitchAndFamily;
        const char* realised;
        bool fixed;
    } cases[] = {{FIXED_PITCH, "Courier New", true},
                 {VARIABLE_PITCH | FF_MODERN, "Courier New", true},
                 {VARIABLE_PITCH | FF_ROMAN, "Times New Roman", false},
                 {FF_SWISS, "Arial", false},
                 {DEFAULT_PITCH, "Arial", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realised);
        HDC dc = open(2, 2);
        SelectObject(dc, CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.pitchAndFamily, "Nowhere"));
        char face[LF_FACESIZE];
        GetTextFace(dc, sizeof face, face);
        EXPECT_STREQ(face, c.realised);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, c.fixed);  // the bit means variable
        // Measures the claim as well as reading the flag: narrow and wide letters take equal room
        // only in a fixed pitch face.
        EXPECT_EQ(LOWORD(GetTextExtent(dc, "iiii", 4)) == LOWORD(GetTextExtent(dc, "MMMM", 4)), c.fixed);
    }
}

TEST_F(Text, WidthStretchesTheFaceToTheAverageAsked) {
    HDC dc = open(4, 4);
    SelectObject(dc, font("Arial", 40));
    const DWORD natural = GetTextExtent(dc, "Biorhythm", 9);
    // The natural average at this height is 14 to 17, as MetricsOfTheMappedFaces expects, so
    // asking for 8 roughly halves the text. The limit of two thirds below leaves room for
    // rounding.
    SelectObject(dc, font("Arial", 40, 8));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 40);
    EXPECT_NEAR(tm.tmAveCharWidth, 8, 1);
    const DWORD narrow = GetTextExtent(dc, "Biorhythm", 9);
    EXPECT_LT(LOWORD(narrow), LOWORD(natural) * 2 / 3);
    // Only the width is squeezed; the cell keeps its height of 40.
    EXPECT_EQ(HIWORD(narrow), 40);
}

TEST_F(Text, ExtentPacksWidthAndHeight) {
    HDC dc = open(4, 4);
    SelectObject(dc, font("Courier New", -13));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const DWORD extent = GetTextExtent(dc, "abcdef", 6);
    EXPECT_EQ(LOWORD(extent), 6 * tm.tmAveCharWidth);  // a fixed pitch
    EXPECT_EQ(HIWORD(extent), tm.tmHeight);
    // The count decides how much is measured, not the end of the string.
    EXPECT_EQ(LOWORD(GetTextExtent(dc, "abcdef", 2)), 2 * tm.tmAveCharWidth);
    EXPECT_EQ(LOWORD(GetTextExtent(dc, "", 0)), 0);
}

TEST_F(Text, OpaqueFillsTheCellAndTransparentOnlyInks) {
    HDC dc = open(40, 20);
    SelectObject(dc, font("Arial", 16));
    SetBkColor(dc, RGB(0, 0, 255));
    SetTextColor(dc, RGB(255, 0, 0));
    // The background mode is left at its default, which is opaque, so the cell is filled as well.
    TextOut(dc, 2, 2, "Hi", 2);
    const int width = LOWORD(GetTextExtent(dc, "Hi", 2));
    // The whole cell is blue or red; outside it nothing changed.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // Height 16 is the whole cell, so from y = 2 it covers rows 2 to 17.
            const bool inCell = x >= 2 && x < 2 + width && y >= 2 && y < 18;
            const uint32_t p = surface().get(x, y);
            if (inCell) {
                EXPECT_TRUE(p == 0x0000FF || p == 0xFF0000) << x << "," << y;
            } else {
                EXPECT_EQ(p, 0xFFFFFFu) << x << "," << y;
            }
        }
    // The cell's corner holds no ink, so it shows the fill colour here and stays white in the
    // transparent drawing below.
    EXPECT_EQ(surface().get(2, 2), 0x0000FFu);

    HDC clear = open(40, 20);
    SelectObject(clear, font("Arial", 16));
    SetBkMode(clear, TRANSPARENT);
    TextOut(clear, 2, 2, "Hi", 2);
    EXPECT_EQ(surface().get(2, 2), 0xFFFFFFu);
    EXPECT_FALSE(inkColumns().empty());
    // The width measured on the first DC still holds, since the same font is selected.
    for (int x : inkColumns()) EXPECT_TRUE(x >= 2 && x < 2 + width);
}

TEST_F(Text, IsTheSameOnEveryRunAndCrisp) {
    auto render = [&] {
        HDC dc = open(60, 20);
        SelectObject(dc, font("Helv", -11));
        TextOut(dc, 1, 1, "Forecast", 8);
        return picture();
    };
    const std::string first = render();
    // The second rendering opens its surface and makes its font again after the reset, so the
    // picture must not depend on what the first one left behind.
    w16::ResetGdi();
    EXPECT_EQ(render(), first);
    // Smoothed glyph edges would show up as 'x' or '?', so this also keeps antialiasing out.
    for (char c : first) EXPECT_TRUE(c == '.' || c == '#' || c == '\n') << "grey pixel";
}

TEST_F(Text, AlignmentMovesTheCell) {
    HDC dc = open(60, 30);
    SelectObject(dc, font("Arial", 16));
    SetBkMode(dc, TRANSPARENT);
    const int width = LOWORD(GetTextExtent(dc, "W", 1));
    // (50, 20) is now the lower right corner of the cell, so the ink has to lie in the columns
    // from 50 - width to 49.
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    TextOut(dc, 50, 20, "W", 1);
    const auto columns = inkColumns();
    ASSERT_FALSE(columns.empty());
    EXPECT_GE(columns.front(), 50 - width);
    EXPECT_LT(columns.back(), 50);
    // Replaces the flags above, so the text is left and top aligned again. TextOut now ignores its
    // own coordinates, starts at the current position and moves it on by the text width, from 3 to
    // 3 + width.
    SetTextAlign(dc, TA_UPDATECP);
    MoveTo(dc, 3, 3);
    TextOut(dc, 0, 0, "W", 1);
    EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 3 + width);
}

TEST_F(Text, DrawsOnMonochromeBitmaps) {
    open(1, 1);
    HDC memory = CreateCompatibleDC(dc_);
    HBITMAP bitmap = CreateBitmap(30, 16, 1, 1, nullptr);
    SelectObject(memory, bitmap);
    // Starts all white, so the black pixels counted below come from the text.
    PatBlt(memory, 0, 0, 30, 16, WHITENESS);
    SelectObject(memory, GetStockObject(SYSTEM_FONT));
    TextOut(memory, 0, 0, "A", 1);
    int black = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 30; ++x) black += GetPixel(memory, static_cast<int16_t>(x), static_cast<int16_t>(y)) == 0;
    // Loose bounds on 480 pixels: enough ink for a letter, too little for a filled or inverted
    // bitmap.
    EXPECT_GT(black, 10);
    EXPECT_LT(black, 120);
}

TEST_F(Text, EnumFontsListsTheWindowsNamesFirst) {
    HDC dc = open(2, 2);
    struct Seen {
        std::vector<std::string> faces;
        // High enough that an ordinary walk reaches its end.
        int stopAfter = 1000;
    } seen;
    // Captures nothing, so that it can convert to the plain function pointer EnumFonts takes; its
    // state comes in through data.
    auto collect = [](const LOGFONT* lf, const TEXTMETRIC* tm, int16_t, LPSTR data) -> int16_t {
        auto* s = reinterpret_cast<Seen*>(data);
        EXPECT_GT(tm->tmHeight, 0);
        s->faces.emplace_back(lf->lfFaceName);
        // Returns the number of faces so far, or 0 once stopAfter is reached. With 3 it answers 1,
        // 2, 0.
        return static_cast<int16_t>(static_cast<int>(s->faces.size()) < s->stopAfter ? s->faces.size() : 0);
    };
    EXPECT_NE(EnumFonts(dc, nullptr, collect, reinterpret_cast<LPSTR>(&seen)), 0);
    const std::vector<std::string> windows = {"System", "Helv", "MS Sans Serif", "Arial", "Tms Rmn",
                                              "Times New Roman", "MS Serif", "Roman", "Courier", "Courier New"};
    // Strictly more, because other faces must follow the Windows names. It also keeps the range
    // taken below within the list.
    ASSERT_GT(seen.faces.size(), windows.size());
    EXPECT_EQ(std::vector<std::string>(seen.faces.begin(), seen.faces.begin() + windows.size()), windows);
    EXPECT_NE(std::find(seen.faces.begin(), seen.faces.end(), "Liberation Sans"), seen.faces.end());

    // A zero from the callback stops the walk, and it is what EnumFonts returns.
    seen = {};
    seen.stopAfter = 3;
    EXPECT_EQ(EnumFonts(dc, nullptr, collect, reinterpret_cast<LPSTR>(&seen)), 0);
    EXPECT_EQ(seen.faces.size(), 3u);
    // Also puts stopAfter back to 1000.
    seen = {};
    // A face name is matched without regard to case and listed in its own spelling. The callback
    // runs once and answers 1, which becomes the result.
    EXPECT_EQ(EnumFonts(dc, "courier new", collect, reinterpret_cast<LPSTR>(&seen)), 1);
    EXPECT_EQ(seen.faces, std::vector<std::string>{"Courier New"});
}

TEST_F(Text, DrawTextPlacesLinesInTheRectangle) {
    HDC dc = open(120, 60);
    SelectObject(dc, font("Courier New", -13));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int cw = tm.tmAveCharWidth, lh = tm.tmHeight;
    // Sizes are in cells of the fixed pitch font. At 6 cells "aa bbb" just fits and "cc" wraps to
    // a second line; "\r\n" is a single break; a word too long for 3 cells widens the rectangle to
    // 8. The tab moves "b" to the stop at 8 cells, so the text ends at 9.
    struct Case {
        const char* name;
        const char* text;
        UINT format;
        int16_t width;
        int right, bottom;  // the rectangle DT_CALCRECT answers, from (0, 0)
    } cases[] = {
        {"one line", "abc", DT_SINGLELINE, 100, 3 * cw, lh},
        {"lines", "ab\r\nabcd\nx", 0, 100, 4 * cw, 3 * lh},
        {"word break", "aa bbb cc", DT_WORDBREAK, static_cast<int16_t>(6 * cw), 6 * cw, 2 * lh},
        {"long word stays whole", "abcdefgh", DT_WORDBREAK, static_cast<int16_t>(3 * cw), 8 * cw, lh},
        {"prefix", "&Open", DT_SINGLELINE, 100, 4 * cw, lh},
        {"double ampersand", "a&&b", DT_SINGLELINE, 100, 3 * cw, lh},
        {"no prefix", "a&&b", DT_SINGLELINE | DT_NOPREFIX, 100, 4 * cw, lh},
        {"tabs", "a\tb", DT_SINGLELINE | DT_EXPANDTABS, 200, 8 * cw + cw, lh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r{0, 0, c.width, 10};
        // DrawText returns the text height, which equals the bottom because the rectangle starts
        // at 0. The bottom of 10 passed in is overwritten.
        EXPECT_EQ(DrawText(dc, c.text, -1, &r, c.format | DT_CALCRECT), r.bottom);
        EXPECT_EQ(r.right, c.right);
        EXPECT_EQ(r.bottom, c.bottom);
    }
    EXPECT_EQ(picture().find('#'), std::string::npos);  // DT_CALCRECT draws nothing
}

TEST_F(Text, DrawTextAlignsAndUnderlinesThePrefixedLetter) {
    HDC dc = open(100, 30);
    SelectObject(dc, font("Courier New", -13));
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    RECT r{0, 0, 100, 30};
    EXPECT_EQ(DrawText(dc, "ab&c", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER), tm.tmHeight);
    // The & takes no room, so three cells are centred. With cells of 8 by 15 the text is 24 wide
    // and starts at column 38, row 7.
    const int width = 3 * tm.tmAveCharWidth, left = (100 - width) / 2, top = (30 - tm.tmHeight) / 2;
    const auto columns = inkColumns();
    ASSERT_FALSE(columns.empty());
    EXPECT_GE(columns.front(), left);
    EXPECT_LT(columns.back(), left + width);
    // The underline of "c" runs the whole cell width, one pixel under the baseline.
    const int underline = top + tm.tmAscent + 1;
    // Skips the cells of "a" and "b"; with the numbers above, "c" covers columns 54 to 61.
    for (int x = left + 2 * tm.tmAveCharWidth; x < left + width; ++x)
        EXPECT_EQ(surface().get(x, underline), 0u) << x;
    // The same row under "a" stays white, so only the prefixed letter is underlined.
    EXPECT_EQ(surface().get(left, underline), 0xFFFFFFu);

    // Right alignment, and clipping to the rectangle.
    HDC right = open(100, 30);
    SelectObject(right, font("Courier New", -13));
    RECT box{10, 0, 40, 30};
    // Twelve cells are far wider than the 30-pixel box. Aligned right, the text would begin left
    // of the surface, and clipping leaves only columns 10 to 39.
    DrawText(right, "abcdefghijkl", -1, &box, DT_SINGLELINE | DT_RIGHT);
    for (int x : inkColumns()) EXPECT_TRUE(x >= 10 && x < 40) << x;
}

} // namespace
