/*
 * Pins down how the layout functions walk a text and move the pen, without fonts or a screen. A
 * Recorder stands in for the canvas: it supplies the ASCII widths and notes the cells it is told
 * to draw. The tests compare those cells, the pen position left behind and the returned counts or
 * widths. Lines are 18 pixels apart and a syllable is 16 wide.
 */
#include "hangul/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hangul;

namespace {

// Records the cells as "x,y:c" ('H' for a syllable); 'i' is 4 pixels wide, other ASCII 8.
class Recorder : public TextCanvas {
  public:
    std::vector<std::string> cells;
    int16_t asciiWidth(BYTE ch) override { return ch == 'i' ? 4 : 8; }
    void drawSyllable(int16_t x, int16_t y, const BYTE* code) override {
        // Only the second byte is noted, in decimal, so 0x88 0x61 shows as H97. Test syllables
        // need different second bytes to be told apart.
        cells.push_back(std::to_string(x) + "," + std::to_string(y) + ":H" + std::to_string(code[1]));
    }
    void drawAscii(int16_t x, int16_t y, BYTE ch) override {
        cells.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + std::string(1, static_cast<char>(ch)));
    }
};

using Cells = std::vector<std::string>;

} // namespace

// A character needs Y + 18 <= H, so at Y = 5 a height of 23 is just enough. A refused newline
// leaves the pen where it was, but a wrap moves it first: in "aaa" the third letter takes the pen
// to Y = 41 and is then dropped. A lone lead byte takes the terminating zero as its second byte,
// hence H0.
TEST(Layout, BoxWrapsByCharacterAndStopsAtTheBottom) {
    struct Case {
        const char* what;
        const char* text;
        int16_t width, height;
        Cells expected;
        POINT end;
    } cases[] = {
        {"box shorter than a line below Y", "ab", 100, 22, {}, {5, 5}},
        {"one line exactly fits", "ab", 100, 23, {"5,5:a", "13,5:b"}, {21, 5}},
        {"newline refused when Y + 19 > H", "a\nb", 100, 23, {"5,5:a"}, {13, 5}},
        {"newline taken one pixel lower", "a\nb", 100, 24, {"5,5:a"}, {5, 23}},
        {"next line drawn", "a\nb", 100, 41, {"5,5:a", "5,23:b"}, {13, 23}},
        {"syllable wraps once X passes W - 18", "\x88\x61\x88\x62", 38, 60, {"5,5:H97", "5,23:H98"}, {21, 23}},
        {"syllable fits at X = W - 18", "\x88\x61\x88\x62", 39, 60, {"5,5:H97", "21,5:H98"}, {37, 5}},
        {"ASCII wraps when X + w + 2 > W", "aai", 26, 60, {"5,5:a", "13,5:a", "5,23:i"}, {9, 23}},
        {"ASCII fits at X + w + 2 = W", "aai", 27, 60, {"5,5:a", "13,5:a", "21,5:i"}, {25, 5}},
        {"wrap below the box stops", "aaa", 22, 41, {"5,5:a", "5,23:a"}, {5, 41}},
        {"trailing lead byte ends the text", "a\x88", 100, 60, {"5,5:a", "13,5:H0"}, {29, 5}},
        {"carriage return is a character", "\r", 100, 60, {"5,5:\r"}, {13, 5}},
    };
    for (const Case& c : cases) {
        Recorder r;
        POINT pos{5, 5};
        boxLayout(r, c.text, pos, c.width, c.height);
        EXPECT_EQ(r.cells, c.expected) << c.what;
        EXPECT_EQ(pos.x, c.end.x) << c.what;
        EXPECT_EQ(pos.y, c.end.y) << c.what;
    }
}

// The pen runs -10 + 4 = -6, + 8 = 2, + 16 = 18, + 8 = 26. The newline is drawn as an 8-pixel
// character, and a negative start is not clipped.
TEST(Layout, LineIgnoresBoundsAndNewlines) {
    Recorder r;
    POINT pos{-10, 3};
    lineLayout(r, "i\n\x88\x61z", pos);
    EXPECT_EQ(r.cells, (Cells{"-10,3:i", "-6,3:\n", "2,3:H97", "18,3:z"}));
    EXPECT_EQ(pos.x, 26);
}

// A tab adds 64 to X and a vertical tab 64 to Y: after "a" the pen goes from 18 to 82, or from 10
// down to 74. The result counts drawn bytes only, so moves and silent controls add nothing, while
// 0x0E is drawn and counts as one.
TEST(Layout, ControlBytesMoveThePen) {
    struct Case {
        const char* what;
        const char* text;
        Cells expected;
        int16_t shown;
        POINT end;
    } cases[] = {
        {"tab", "a\tb", {"10,10:a", "82,10:b"}, 2, {90, 10}},
        {"newline returns to the start column", "ab\nc", {"10,10:a", "18,10:b", "10,28:c"}, 3, {18, 28}},
        {"vertical tab", "a\vb", {"10,10:a", "10,74:b"}, 2, {18, 74}},
        {"bell and other controls draw nothing", "\a\x01\x0D\x0E", {"10,10:\x0E"}, 1, {18, 10}},
        {"syllables count both bytes", "\x88\x61i", {"10,10:H97", "26,10:i"}, 3, {30, 10}},
    };
    for (const Case& c : cases) {
        Recorder r;
        POINT pos{10, 10};
        EXPECT_EQ(controlLayout(r, c.text, pos), c.shown) << c.what;
        EXPECT_EQ(r.cells, c.expected) << c.what;
        EXPECT_EQ(pos.x, c.end.x) << c.what;
        EXPECT_EQ(pos.y, c.end.y) << c.what;
    }
}

// The walk ends at the byte count or at the end of the text, whichever comes first, so 99 for
// "aib" still gives 8 + 4 + 8 = 20.
TEST(Layout, ExtentCountsBytesNotCharacters) {
    struct Case {
        const char* text;
        int16_t count;
        int16_t expected;
    } cases[] = {
        {"aib", 3, 20},
        {"aib", 2, 12},
        {"aib", 99, 20},
        {"\x88\x61\x88\x62", 3, 32}, // the last syllable counts although one byte is left
        {"\x88\x61i", 2, 16},
        {"a\x88", 5, 24},            // a trailing lead byte counts once and ends the walk
        {"", 4, 0},
        {"ab", 0, 0},
    };
    for (const Case& c : cases) {
        Recorder r;
        EXPECT_EQ(textExtent(r, c.text, c.count), c.expected) << c.text << " / " << c.count;
    }
}
