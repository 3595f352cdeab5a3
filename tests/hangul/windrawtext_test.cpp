/*
 * Draws with WinDrawText into memory surfaces and checks the pixels, the pen and the returned
 * sizes. A test registers a marked font file, opens a DC on a fresh surface, gives it to the
 * writer with setDC, sets pen, glyph set and colour as needed, and calls releaseDC at the end.
 * Syllables come from the registered glyphs, ASCII from the font of the DC.
 */
#include "hangul/windrawtext.h"

#include "platform/gdi/dc_hooks.h"
#include "tests/hangul/hangul_fixture.h"

#include <memory>

using namespace hangul;

namespace {

// Surface pixels hold red in the high byte, while RGB() puts it in the low one, so these constants
// cannot be passed to setTextColor.
constexpr uint32_t Red = 0xFF0000, White = 0xFFFFFF, Green = 0x00FF00;
constexpr BYTE Ga[] = {0x88, 0x61}; // 가: initial slot 0, medial slot 190 in set 0

// Set 0 where the ㄱ of 가 inks the top row and its ㅏ the right column; all else blank.
std::vector<BYTE> markedSet0() {
    std::vector<BYTE> glyphs(static_cast<size_t>(setLayout(0).glyphsNeeded) * GlyphBytes, 0);
    // The first two bytes of a glyph are its top row, so this inks all 16 pixels. In the loop
    // below, 0x01 in the second byte of a row is column 15.
    glyphs[0] = glyphs[1] = 0xFF;
    for (int y = 0; y < 16; ++y)
        glyphs[190 * GlyphBytes + 2 * y + 1] = 0x01;
    return glyphs;
}

// The surfaces are held by pointer, so they keep their addresses when the vector grows and DCs
// opened earlier still refer to them.
class DrawText : public HangulTest {
  protected:
    HDC open(int width, int height, uint32_t ground) {
        surfaces_.push_back(std::make_unique<w16::Surface>(width, height));
        surfaces_.back()->fill(ground);
        return w16::CreateSurfaceDC(*surfaces_.back(), {0, 0}, w16::Region(surfaces_.back()->rect()), nullptr);
    }
    w16::Surface& surface(size_t n = 0) { return *surfaces_[n]; }
    void registerMarked(WORD flags) {
        const std::string path = writeFile("HANBIO.FNT", makeFontFile(markedSet0()));
        ASSERT_GT(ReadFonts::registerFonts(path.c_str(), flags), 0);
    }

    WinDrawText r;
    std::vector<std::unique_ptr<w16::Surface>> surfaces_;
};

} // namespace

// The cell covers X 3 to 18 and Y 2 to 17. Its blank pixels must turn white over the green ground,
// and the ink is row 2 and column 3 + 15 = 18.
TEST_F(DrawText, SyllableIsAnOpaqueCellOfInkInTheTextColour) {
    registerMarked(RegEnglish | RegHangulSet0);
    const HDC dc = open(24, 20, Green);
    r.setDC(dc);
    r.putXY(3, 2);
    r.hanSet(0);
    r.setTextColor(dc, RGB(255, 0, 0));
    r.hputch(dc, Ga);
    r.releaseDC();
    EXPECT_EQ(r.x(), 3) << "hputch does not move the pen";
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool cell = x >= 3 && x < 19 && y >= 2 && y < 18;
            const bool ink = cell && (y == 2 || x == 18);
            EXPECT_EQ(surface().get(x, y), ink ? Red : cell ? White : Green) << x << "," << y;
        }
}

// With the pen at Y = 8, set 0 draws the letter at 7 and the other two at 6. The same letter put
// there by TextOut on a second surface must match byte for byte.
TEST_F(DrawText, AsciiIsDrawnByTextOutRaisedBySet) {
    registerMarked(15);
    struct Case {
        WORD set;
        int16_t rise;
    } cases[] = {{0, 1}, {1, 2}, {2, 2}};
    for (const Case& c : cases) {
        const HDC drawn = open(30, 30, White);
        r.setDC(drawn);
        r.hanSet(c.set);
        r.putXY(6, 8);
        r.eputch(drawn, 'A');
        r.releaseDC();
        const HDC direct = open(30, 30, White);
        TextOut(direct, 6, static_cast<int16_t>(8 - c.rise), "A", 1);
        // The last two surfaces are the ones this case opened, eputch's first.
        EXPECT_EQ(surface(surfaces_.size() - 2).bytes(), surface(surfaces_.size() - 1).bytes()) << "set " << c.set;
    }
}

TEST_F(DrawText, BoxputsAndExtentUseTheTargetsFont) {
    registerMarked(RegEnglish | RegHangulSet0);
    const HDC dc = open(200, 100, White);
    const int16_t a = static_cast<int16_t>(LOWORD(GetTextExtent(dc, "A", 1)));
    ASSERT_GT(a, 0);
    r.setDC(dc);
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(r.getHanTextExtent(dc, "\x88\x61" "A", 3), 16 + a);
    r.putXY(5, 5);
    r.hanSet(0);
    r.boxputs(dc, "\x88\x61" "A\n\x88\x61", RECT{0, 0, 200, 100});
    // The newline takes the pen back to X = 5 and down to 5 + 18 = 23, and the last syllable adds
    // 16.
    EXPECT_EQ(r.x(), 21);
    EXPECT_EQ(r.y(), 23);
    r.putXY(5, 5);
    r.puts(dc, "A\x88\x61");
    EXPECT_EQ(r.x(), 5 + a + 16);
    EXPECT_EQ(r.y(), 5);
    r.releaseDC();
}

// The four bytes shown are 4, 2 and the two of the syllable. The tab moves the pen by 64 without
// being counted, and the bell does neither.
TEST_F(DrawText, WritelnFormatsAndCountsTheShownBytes) {
    registerMarked(RegEnglish | RegHangulSet0);
    const HDC dc = open(200, 100, White);
    const int16_t four = static_cast<int16_t>(LOWORD(GetTextExtent(dc, "4", 1)));
    const int16_t two = static_cast<int16_t>(LOWORD(GetTextExtent(dc, "2", 1)));
    r.setDC(dc);
    r.putXY(10, 10);
    EXPECT_EQ(r.writeln(dc, "%d\t%s\a", 42, "\x88\x61"), 4);
    EXPECT_EQ(r.x(), 10 + four + two + 64 + 16);
    std::string longText(200, 'x');
    r.putXY(0, 40);
    EXPECT_EQ(r.writeln(dc, "%s", longText.c_str()), 128) << "cut at 128 characters";
    r.releaseDC();
}

// Set 3 is drawn from set 2. Set 0 is not registered here, yet its cell is still painted white
// over the green ground.
TEST_F(DrawText, SetNumbersAboveTwoDrawSetTwoAndMissingSetsDrawEmptyCells) {
    registerMarked(RegEnglish | RegHangulSet2);
    const HDC dc = open(40, 20, Green);
    r.setDC(dc);
    r.setTextColor(dc, RGB(255, 0, 0));
    r.hanSet(3);
    r.putXY(0, 0);
    r.hputch(dc, Ga);
    r.hanSet(0);
    r.putXY(20, 0);
    r.hputch(dc, Ga);
    r.releaseDC();
    // Every byte of set 2 is 3: the two rightmost pixels of each half-row are ink.
    EXPECT_EQ(surface().get(6, 5), Red);
    EXPECT_EQ(surface().get(15, 5), Red);
    EXPECT_EQ(surface().get(5, 5), White);
    for (int y = 0; y < 16; ++y)
        for (int x = 20; x < 36; ++x)
            EXPECT_EQ(surface().get(x, y), White) << x << "," << y;
}
