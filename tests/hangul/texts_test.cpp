#include "hangul/fontfile.h"
#include "hangul/glyph.h"
#include "hangul/harmonytexts.h"
#include "hangul/layout.h"

#include "tests/hangul/ascii_font.h"
#include "tests/hangul/korean_texts.h"
#include "tests/hangul/pixels.h"
#include "tests/hangul/png.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

using namespace hangul;

namespace {

// Dialog units of the dialogs' font, Helv 8: average character width and height.
constexpr int DialogFontWidth = 7, DialogFontHeight = 13;

struct Area {
    const char* dialog;
    int cx, cy; // dialog units of the text area 31000
    int16_t width() const { return static_cast<int16_t>(cx * DialogFontWidth / 4); }
    int16_t height() const { return static_cast<int16_t>(cy * DialogFontHeight / 8); }
};

constexpr Area DayInform{"DayInform", 153, 79};
constexpr Area HelpBio{"HelpBio", 182, 106};
constexpr Area Harmony{"Harmony", 169, 140};
constexpr Area Harmony2{"Harmony2", 214, 162};

std::vector<BYTE> glyphsOfSet(unsigned set) {
    std::ifstream in(HANBIO_FNT, std::ios::binary);
    const std::vector<BYTE> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return readSet(file.data(), file.size(), set).value_or(std::vector<BYTE>{});
}

// Draws into a picture of the area as the dialog paints it: white ground, text colour ink.
class PictureCanvas : public TextCanvas {
  public:
    PictureCanvas(const Area& area, const std::vector<BYTE>& glyphs, uint32_t ink)
        : picture(area.width(), area.height(), 0xFFFFFF), glyphs_(glyphs), ink_(ink) {}
    Picture picture;
    size_t bytesDrawn = 0;
    std::set<int> rows;

    int16_t asciiWidth(BYTE ch) override { return ascii_.width(ch); }
    void drawSyllable(int16_t x, int16_t y, const BYTE* code) override {
        Image image;
        composeSyllable(glyphs_.data(), 0, static_cast<WORD>(code[0] << 8 | code[1]), image);
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                picture.set(x + dx, y + dy, 0xFFFFFF);
        for (auto [px, py] : pixelsOf(image))
            picture.set(x + px, y + py, ink_);
        bytesDrawn += 2;
        rows.insert(y);
    }
    void drawAscii(int16_t x, int16_t y, BYTE ch) override {
        ascii_.draw(picture, x, y - 1, ch, ink_); // set 0 raises ASCII by one pixel
        ++bytesDrawn;
        rows.insert(y);
    }

  private:
    const std::vector<BYTE>& glyphs_;
    uint32_t ink_;
    AsciiFont ascii_;
};

struct Shown {
    std::string name;
    std::string text;
    Area area;
    uint32_t ink;
};

std::vector<Shown> everyKoreanText() {
    std::vector<Shown> all;
    for (const auto& [id, text] : koreanStrings()) {
        if (id <= 5)
            all.push_back({"help" + std::to_string(id), text, HelpBio, 0x800000});
        else
            all.push_back({(id == 200 ? "partnerhelp" : "advice") + std::to_string(id), text, DayInform,
                           id == 200 ? 0xFF00FFu : 0x008000u});
    }
    for (int n = 0; n < HarmonyTextCount; ++n)
        for (const Area& area : {Harmony, Harmony2})
            all.push_back({"harmony" + std::to_string(n) + "_" + area.dialog, HarmonyTexts[n], area, 0x000080});
    return all;
}

} // namespace

TEST(KoreanTexts, StringTableHoldsEveryTextOnce) {
    std::set<int> expected{1, 2, 3, 4, 5, 200};
    for (int id = 100; id <= 126; ++id)
        expected.insert(id);
    std::set<int> ids;
    for (const auto& [id, text] : koreanStrings()) {
        ids.insert(id);
        EXPECT_GT(text.size(), 40u) << id;
        EXPECT_LT(text.size(), 3000u) << id; // the dialogs load into 3000-byte blocks
    }
    EXPECT_EQ(ids, expected);
}

// Every two-byte character is a syllable with an initial and a vowel, so none draws as an
// empty cell.
TEST(KoreanTexts, EveryKoreanCharacterIsASyllable) {
    for (const Shown& s : everyKoreanText())
        for (size_t i = 0; i < s.text.size(); ++i) {
            const BYTE lead = static_cast<BYTE>(s.text[i]);
            if (!(lead & 0x80))
                continue;
            ASSERT_LT(i + 1, s.text.size()) << s.name;
            const Jamo j = splitJohab(static_cast<WORD>(lead << 8 | static_cast<BYTE>(s.text[++i])));
            EXPECT_TRUE(j.initial && j.medial) << s.name << " at byte " << i;
        }
}

// Each text is drawn whole into its area, and lines break only where the text breaks them.
TEST(KoreanTexts, EachTextFitsItsDialogArea) {
    const std::vector<BYTE> glyphs = glyphsOfSet(0);
    ASSERT_FALSE(glyphs.empty());
    for (const Shown& s : everyKoreanText()) {
        PictureCanvas canvas(s.area, glyphs, s.ink);
        POINT pos{5, 5};
        boxLayout(canvas, s.text.c_str(), pos, s.area.width(), s.area.height());
        size_t newlines = 0, lines = 1;
        for (size_t i = 0; i < s.text.size(); ++i)
            if (s.text[i] == '\n') {
                ++newlines;
                lines += i + 1 < s.text.size() && s.text[i + 1] != '\n';
            }
        EXPECT_EQ(canvas.bytesDrawn + newlines, s.text.size()) << s.name << " is cut in " << s.area.dialog;
        EXPECT_EQ(canvas.rows.size(), lines) << s.name << " wraps by itself in " << s.area.dialog;
        savePng(canvas.picture, "hangul_text_" + s.name, 2);
    }
}
