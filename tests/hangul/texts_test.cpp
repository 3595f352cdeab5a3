#include "hangul/layout.h"
#include "hangul/windrawtext.h"

#include "platform/gdi/dc_hooks.h"
#include "platform/gdi/screen.h"
#include "tests/hangul/hangul_fixture.h"
#include "tests/hangul/korean_texts.h"

#include <memory>
#include <set>

using namespace hangul;

namespace {

// Walks a text as boxputs does, measuring ASCII in the target's font; counts what it draws.
class Counter : public TextCanvas {
  public:
    explicit Counter(HDC target) : target_(target) {}
    size_t bytesDrawn = 0;
    std::set<int> rows;
    int16_t asciiWidth(BYTE ch) override {
        const char c = static_cast<char>(ch);
        return static_cast<int16_t>(LOWORD(GetTextExtent(target_, &c, 1)));
    }
    void drawSyllable(int16_t, int16_t y, const BYTE*) override { count(2, y); }
    void drawAscii(int16_t, int16_t y, BYTE) override { count(1, y); }

  private:
    void count(size_t bytes, int16_t y) {
        bytesDrawn += bytes;
        rows.insert(y);
    }
    HDC target_;
};

using KoreanTexts = HangulTest;

} // namespace

TEST_F(KoreanTexts, StringTableHoldsEveryText) {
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
TEST_F(KoreanTexts, EveryKoreanCharacterIsASyllable) {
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

// Each text is drawn whole into its area, lines break only where the text breaks them, and
// the area is saved from the screen as the dialog paints it, once in each set.
TEST_F(KoreanTexts, EachTextFitsItsDialogArea) {
    ASSERT_EQ(ReadFonts::registerFonts(HANBIO_FNT, RegHangulSet0 | RegHangulSet1 | RegHangulSet2), 3);
    WinDrawText r;
    for (const Shown& s : everyKoreanText()) {
        const RECT area = textArea(s.dialog);
        w16::DisplaySurface().fill(0x808080);
        const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        for (int set = 0; set < SetCount; ++set) {
            SetViewportOrg(dc, 0, static_cast<int16_t>(set * (area.bottom + 4)));
            FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            if (set == 0) {
                Counter counter(dc);
                POINT pos{5, 5};
                boxLayout(counter, s.text.c_str(), pos, area.right, area.bottom);
                size_t newlines = 0, lines = 1;
                for (size_t i = 0; i < s.text.size(); ++i)
                    if (s.text[i] == '\n') {
                        ++newlines;
                        lines += i + 1 < s.text.size() && s.text[i + 1] != '\n';
                    }
                EXPECT_EQ(counter.bytesDrawn + newlines, s.text.size()) << s.name << " is cut in " << s.dialog;
                EXPECT_EQ(counter.rows.size(), lines) << s.name << " wraps by itself in " << s.dialog;
            }
            r.setDC(dc);
            r.putXY(5, 5);
            r.hanSet(static_cast<WORD>(set));
            r.setTextColor(dc, s.ink);
            r.boxputs(dc, s.text.c_str(), area);
            r.releaseDC();
        }
        DeleteDC(dc);
        savePicture(w16::DisplaySurface(), RECT{0, 0, area.right, static_cast<int16_t>((area.bottom + 4) * SetCount - 4)},
                    "hangul_text_" + s.name);
    }
}
