// The glyph sets as a reader meets them: every syllable tells itself apart, and every Korean
// text of the program is drawn beside the same text in the Baekmuk bitmap fonts.
#include "hangul/layout.h"
#include "hangul/windrawtext.h"

#include "platform/gdi/dc_hooks.h"
#include "tests/hangul/baekmuk.h"
#include "tests/hangul/hangul_fixture.h"
#include "tests/hangul/korean_texts.h"
#include "tests/hangul/ksx1001.h"

#include <map>
#include <memory>

using namespace hangul;

namespace {

constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, Grey = 0xC0C0C0;

// Writes the three-byte form, which fits U+0800 to U+FFFF and so all Hangul syllables: U+AC00
// becomes EA B0 80.
std::string utf8(char32_t c) {
    std::string s;
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

// Reads a 16 x 16 cell back from the surface as a glyph image. Only pixels of exactly the ink
// colour count, so the ground may be any other colour.
Image cellAt(const w16::Surface& surface, int left, int top, uint32_t ink) {
    Image image{};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (surface.get(left + x, top + y) == ink)
                image[static_cast<size_t>(2 * y + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
    return image;
}

// A COLORREF keeps red in its low byte, while the surface wants it in the high one: RGB(0, 0, 128)
// becomes 0x000080.
uint32_t rgbOf(COLORREF c) { return static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); }

// Lays a text out as boxputs does, with Baekmuk's syllables and the target's ASCII.
class BaekmukCanvas : public TextCanvas {
  public:
    // Syllables are set straight on the page, but ASCII goes through the device context. The
    // origin must therefore equal the context's viewport origin, or the two would drift apart.
    BaekmukCanvas(HDC target, w16::Surface& page, POINT origin, const BaekmukFont& font, COLORREF ink)
        : target_(target), page_(page), origin_(origin), font_(font), ink_(rgbOf(ink)) {}
    int16_t asciiWidth(BYTE ch) override {
        const char c = static_cast<char>(ch);
        // The low word of the extent is the width; the high word is the height.
        return static_cast<int16_t>(LOWORD(GetTextExtent(target_, &c, 1)));
    }
    void drawSyllable(int16_t x, int16_t y, const BYTE* code) override {
        // Joins the lead and trail bytes into one code: 0x88 and 0x61 give 0x8861. A code the font
        // lacks gives an empty image and draws nothing.
        const Image image = font_.glyph(static_cast<WORD>(code[0] << 8 | code[1]));
        for (int py = 0; py < 16; ++py)
            for (int px = 0; px < 16; ++px)
                if (image[static_cast<size_t>(2 * py + px / 8)] & (0x80 >> (px % 8)))
                    page_.set(origin_.x + x + px, origin_.y + y + py, ink_);
    }
    void drawAscii(int16_t x, int16_t y, BYTE ch) override {
        const char c = static_cast<char>(ch);
        TextOut(target_, x, static_cast<int16_t>(y - 1), &c, 1);
    }

  private:
    HDC target_;
    w16::Surface& page_;
    POINT origin_;
    const BaekmukFont& font_;
    uint32_t ink_;
};

// Each set beside the Baekmuk font nearest its character.
struct Pairing {
    const char* set;
    const char* font;
};
// Indexed by set number, so the order must match the sets in the font file. The names also go into
// captions and picture file names.
constexpr Pairing Pairings[SetCount] = {{"Myungjo", "batang16"}, {"Gothic", "dotum16"}, {"Saemul", "gulim16"}};

class Glyphs : public HangulTest {
  protected:
    HDC open(w16::Surface& page) { return w16::CreateSurfaceDC(page, {0, 0}, w16::Region(page.rect()), nullptr); }

    // The Baekmuk fonts, or none with a message when they are not installed.
    std::vector<std::unique_ptr<BaekmukFont>> baekmuk() {
        std::vector<std::unique_ptr<BaekmukFont>> fonts;
        for (const Pairing& p : Pairings) {
            // One missing font empties the whole result, so callers can index the list by set
            // without checking each entry.
            fonts.push_back(BaekmukFont::open(p.font));
            if (!fonts.back())
                return {};
        }
        return fonts;
    }

    static void label(HDC dc, int x, int y, const std::string& text) {
        SetTextColor(dc, RGB(0, 0, 0));
        TextOut(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), text.c_str(), static_cast<int16_t>(text.size()));
    }

    WinDrawText r;
};

// A row is two bytes, and it is blank only when both are zero.
bool rowIsBlank(const Image& image, int row) {
    return (image[static_cast<size_t>(2 * row)] | image[static_cast<size_t>(2 * row + 1)]) == 0;
}

} // namespace

// Drawn by the program's own text drawer, no two of the 2,350 syllables share an image, and
// none fills all 16 rows: lines 18 pixels apart keep a gap of three rows.
TEST_F(Glyphs, EveryKsSyllableDrawsDistinctlyInEachSet) {
    ASSERT_EQ(ReadFonts::registerFonts(HANBIO_FNT, RegHangulSet0 | RegHangulSet1 | RegHangulSet2), 3);
    constexpr int Columns = 50, Pitch = 18;
    const int count = static_cast<int>(ksSyllables().size());
    // Evaluated from left to right: 2,350 syllables make 47 rows, or 846 pixels.
    w16::Surface sheet(Columns * Pitch, (count + Columns - 1) / Columns * Pitch);
    for (unsigned set = 0; set < SetCount; ++set) {
        // Wipes the previous set's ink, which would otherwise be read back as part of this set's
        // cells.
        sheet.fill(Grey);
        const HDC dc = open(sheet);
        r.setDC(dc);
        r.hanSet(static_cast<WORD>(set));
        r.setTextColor(dc, RGB(0, 0, 0));
        for (int n = 0; n < count; ++n) {
            const WORD code = ksSyllables()[static_cast<size_t>(n)].johab;
            const BYTE bytes[2] = {HIBYTE(code), LOBYTE(code)};
            // Syllable 123 lands in column 23 of row 2, at (414, 36). The loop that reads the
            // cells back must use the same formula.
            r.putXY(static_cast<int16_t>(n % Columns * Pitch), static_cast<int16_t>(n / Columns * Pitch));
            r.hputch(dc, bytes);
        }
        // The drawer lets go of the context before it is deleted.
        r.releaseDC();
        DeleteDC(dc);
        std::map<Image, char32_t> seen;
        for (int n = 0; n < count; ++n) {
            const char32_t syllable = ksSyllables()[static_cast<size_t>(n)].unicode;
            const Image cell = cellAt(sheet, n % Columns * Pitch, n / Columns * Pitch, Black);
            // One blank edge row is enough. With cells 16 rows high and 18 apart, it widens the
            // two-row gap to three.
            EXPECT_TRUE(rowIsBlank(cell, 0) || rowIsBlank(cell, 15))
                << Pairings[set].set << ": " << utf8(syllable) << " fills all 16 rows";
            // The map is keyed by the whole image. When the image is already there, emplace keeps
            // the first entry, so at->second names the earlier syllable. Two syllables that draw
            // nothing also collide here.
            const auto [at, fresh] = seen.emplace(cell, syllable);
            EXPECT_TRUE(fresh) << Pairings[set].set << ": " << utf8(syllable) << " looks like " << utf8(at->second);
        }
    }
}

// For the eye: each Korean text in its dialog area, our sets on the left, Baekmuk on the
// right; and all syllables of each set, a row of ours above the same row in Baekmuk.
TEST_F(Glyphs, KoreanTextsAndSyllablesBesideTheBaekmukFonts) {
    const auto fonts = baekmuk();
    if (fonts.empty())
        GTEST_SKIP() << "the Baekmuk fonts (Debian package xfonts-baekmuk) are not installed";
    ASSERT_EQ(ReadFonts::registerFonts(HANBIO_FNT, RegHangulSet0 | RegHangulSet1 | RegHangulSet2), 3);
    constexpr int Gap = 8, Caption = 18;
    for (const Shown& s : everyKoreanText()) {
        const RECT area = textArea(s.dialog);
        const int panelHeight = Caption + area.bottom;
        // Two panels side by side need three gaps, and each set's row brings its own gap besides
        // the one at the top. For an area of 200 x 100 and three sets the page is 424 x 386.
        w16::Surface page(2 * area.right + 3 * Gap, SetCount * (panelHeight + Gap) + Gap);
        page.fill(Grey);
        const HDC dc = open(page);
        for (int set = 0; set < SetCount; ++set)
            for (int side = 0; side < 2; ++side) {
                const POINT origin{static_cast<int16_t>(Gap + side * (area.right + Gap)),
                                   static_cast<int16_t>(Gap + set * (panelHeight + Gap))};
                // The origin is set at the caption first and then moved below it, so both sides
                // can use the same area and pen position from (0, 0).
                SetViewportOrg(dc, origin.x, origin.y);
                label(dc, 0, 0, side == 0 ? Pairings[set].set : Pairings[set].font);
                SetViewportOrg(dc, origin.x, static_cast<int16_t>(origin.y + Caption));
                FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
                if (side == 0) {
                    r.setDC(dc);
                    r.putXY(5, 5);
                    r.hanSet(static_cast<WORD>(set));
                    r.setTextColor(dc, s.ink);
                    r.boxputs(dc, s.text.c_str(), area);
                    r.releaseDC();
                } else {
                    // ASCII is drawn in the context's text colour, while syllables take the
                    // canvas's own ink, so both are set to the same colour. The old one is put
                    // back afterwards.
                    const COLORREF old = SetTextColor(dc, s.ink);
                    // The caption height is added here too, to match the viewport origin set
                    // above.
                    BaekmukCanvas canvas(dc, page, {origin.x, static_cast<int16_t>(origin.y + Caption)},
                                         *fonts[static_cast<size_t>(set)], s.ink);
                    // Starts where putXY puts the pen on the other side, so that line breaks and
                    // positions can be compared.
                    POINT pen{5, 5};
                    boxLayout(canvas, s.text.c_str(), pen, area.right, area.bottom);
                    SetTextColor(dc, old);
                }
            }
        DeleteDC(dc);
        savePicture(page, "hangul_beside_baekmuk_" + s.name);
    }

    // A block is 40 pixels high: our row, Baekmuk's row 17 pixels lower, and 6 more to set the
    // pairs apart.
    constexpr int Columns = 50, Pitch = 17, Block = 2 * Pitch + 6;
    const int count = static_cast<int>(ksSyllables().size());
    for (int set = 0; set < SetCount; ++set) {
        w16::Surface sheet(Columns * Pitch + 2, (count + Columns - 1) / Columns * Block + 2);
        sheet.fill(White);
        const HDC dc = open(sheet);
        r.setDC(dc);
        r.hanSet(static_cast<WORD>(set));
        r.setTextColor(dc, RGB(0, 0, 0));
        // The viewport is never moved on this sheet, so the origin is (0, 0). Dark blue tells
        // Baekmuk's rows from our black ones.
        BaekmukCanvas canvas(dc, sheet, {0, 0}, *fonts[static_cast<size_t>(set)], RGB(0, 0, 128));
        for (int n = 0; n < count; ++n) {
            const WORD code = ksSyllables()[static_cast<size_t>(n)].johab;
            const BYTE bytes[2] = {HIBYTE(code), LOBYTE(code)};
            const int x = 1 + n % Columns * Pitch, y = 1 + n / Columns * Block;
            r.putXY(static_cast<int16_t>(x), static_cast<int16_t>(y));
            r.hputch(dc, bytes);
            canvas.drawSyllable(static_cast<int16_t>(x), static_cast<int16_t>(y + Pitch), bytes);
        }
        r.releaseDC();
        DeleteDC(dc);
        savePicture(sheet, std::string("hangul_sheet_") + Pairings[set].set + "_" + Pairings[set].font);
    }
}
