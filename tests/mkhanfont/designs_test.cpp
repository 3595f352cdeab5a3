/*
 * Checks how drawn Hangul glyphs in a text file become the bytes of a font set. The tests build a
 * design text in memory, write it to a temporary folder and hand its path to readDesigns, which
 * returns all glyphs in one byte vector or throws a DesignError. A generated set with a single
 * pixel per glyph shows where each block lands, and copies of that text with one fault each show
 * what the error says. The last test reads the real design files, so a faulty drawing there fails
 * here too.
 */
#include "tools/mkhanfont/design.h"

#include "hangul/jamo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mkhanfont;

namespace {

// The letters of each part in the order of their numbers.
const char* const Initials[] = {"ㄱ", "ㄲ", "ㄴ", "ㄷ", "ㄸ", "ㄹ", "ㅁ", "ㅂ", "ㅃ", "ㅅ", "ㅆ", "ㅇ", "ㅈ", "ㅉ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"};
// A letter's index here is its place within a variant: ㅘ has index 9, hence medialFirst(2) + 9 in
// the slot test.
const char* const Medials[] = {"ㅏ", "ㅐ", "ㅑ", "ㅒ", "ㅓ", "ㅔ", "ㅕ", "ㅖ", "ㅗ", "ㅘ", "ㅙ",
                               "ㅚ", "ㅛ", "ㅜ", "ㅝ", "ㅞ", "ㅟ", "ㅠ", "ㅡ", "ㅢ", "ㅣ"};
// There is no entry for a syllable without a final, so these are 27 letters, starting with ㄱ at
// index 0.
const char* const Finals[] = {"ㄱ", "ㄲ", "ㄳ", "ㄴ", "ㄵ", "ㄶ", "ㄷ", "ㄹ", "ㄺ", "ㄻ", "ㄼ", "ㄽ", "ㄾ", "ㄿ",
                              "ㅀ", "ㅁ", "ㅂ", "ㅄ", "ㅅ", "ㅆ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"};

// A glyph block whose only ink is the pixel at (x, y).
std::string block(const std::string& header, int x, int y) {
    // The block is a header line and 16 rows of 16 characters. x must be 0 to 15, as it indexes
    // the row unchecked; a y outside that range would give a glyph without ink.
    std::string text = header + "\n";
    for (int row = 0; row < 16; ++row) {
        std::string line(16, '.');
        if (row == y)
            line[static_cast<size_t>(x)] = '#';
        text += line + "\n";
    }
    return text;
}

// Every slot of set 1 drawn once, each with one pixel that tells it apart: column = jamo
// number - 1 (mod 16), row = variant.
std::string wholeSet1(const std::string& skip = "") {
    const hangul::SetLayout& layout = hangul::setLayout(1);
    std::string text = "# a comment before the first block\n\n";
    const auto part = [&](const char* kind, int variants, const char* const* letters, int count) {
        for (int v = 0; v < variants; ++v)
            for (int j = 0; j < count; ++j) {
                // skip has to equal this header exactly, as in "final 2 ㅂ"; any other text leaves
                // nothing out.
                const std::string header = std::string(kind) + " " + std::to_string(v) + " " + letters[j];
                if (header != skip)
                    text += block(header, j % 16, v) + "\n";
            }
    };
    part("initial", layout.initialVariants, Initials, 19);
    part("medial", layout.medialVariants, Medials, 21);
    part("final", layout.finalVariants, Finals, 27);
    return text;
}

// Gives each test a temporary folder of its own, removed with everything in it at the end.
class Designs : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "designs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string write(const std::string& text) const {
        const std::string path = (root_ / "set.txt").string();
        // Each call overwrites the same set.txt. The stream is a temporary that closes at the end
        // of this statement, so the text is complete on disk before readDesigns opens it.
        std::ofstream(path) << text;
        return path;
    }
    std::string errorOf(const std::string& text, unsigned set = 1) const {
        try {
            readDesigns(write(text), set);
        } catch (const DesignError& e) {
            return e.message;
        }
        // An accepted text gives an empty message, in which no expected fault can be found, so the
        // calling check fails.
        return "";
    }

    std::filesystem::path root_;
};

bool inked(const std::vector<BYTE>& glyphs, int slot, int x, int y) {
    // A row is two bytes with the leftmost pixel in the highest bit. For x = 9 and y = 2 that is
    // byte 2 * 2 + 1 = 5 of the glyph and mask 0x80 >> 1 = 0x40.
    return glyphs[static_cast<size_t>(slot * hangul::GlyphBytes + 2 * y + x / 8)] & (0x80 >> (x % 8));
}

} // namespace

// Each block lands in its slot, with its pixel where the rows put it.
TEST_F(Designs, EachBlockFillsItsSlot) {
    const std::vector<BYTE> glyphs = readDesigns(write(wholeSet1()), 1);
    const hangul::SetLayout& layout = hangul::setLayout(1);
    ASSERT_EQ(glyphs.size(), static_cast<size_t>(layout.glyphsNeeded) * hangul::GlyphBytes);
    // Slots run through all letters of one variant before the next, with the initials first:
    // variant 7 of ㅎ is 19 * 7 + 18 = 151. Its column is 18 % 16 = 2, because columns start over
    // after 16 letters.
    struct Case {
        const char* what;
        int slot, x, y;
    } cases[] = {
        {"initial 0 ㄱ", 0, 0, 0},
        {"initial 7 ㅎ", 19 * 7 + 18, 18 % 16, 7},
        {"medial 2 ㅘ", layout.medialFirst(2) + 9, 9, 2},
        {"final 0 ㄱ", layout.finalFirst(0), 0, 0},
        {"final 3 ㅎ", layout.finalFirst(3) + 26, 26 % 16, 3},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(inked(glyphs, c.slot, c.x, c.y)) << c.what;
        int ink = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ink += inked(glyphs, c.slot, x, y);
        // Exactly one inked pixel means that no other block was drawn into this slot.
        EXPECT_EQ(ink, 1) << c.what;
    }
}

// A faulty file is refused with the place of the fault, and nothing is written.
TEST_F(Designs, FaultsNameTheirLine) {
    const std::string whole = wholeSet1();
    const std::string firstBlock = block("initial 0 ㄱ", 0, 0);
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        // Changes the first match only, which for the row "#..............." is the top row of the
        // first block. A text that does not occur makes replace throw, so a mistyped case cannot
        // pass unnoticed.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"unknown part", replaced("initial 0 ㄱ", "vowel 0 ㄱ"), "set.txt:3: unknown part \"vowel\""},
        {"variant the set lacks", replaced("initial 0 ㄱ", "initial 8 ㄱ"),
         "set.txt:3: initial variant 8 is not in this set (0 to 7)"},
        {"letter of another part", replaced("initial 0 ㄱ", "initial 0 ㅏ"), "set.txt:3: ㅏ is not one of the initial jamo"},
        {"header without its letter", replaced("initial 0 ㄱ", "initial 0"),
         "set.txt:3: expected \"initial|medial|final VARIANT JAMO\", found \"initial 0\""},
        {"row of other characters", replaced("#...............", "X..............."),
         "set.txt:4: a row is 16 characters of '.' and '#'"},
        {"short row", replaced("#...............", "#.............."), "set.txt:4: a row is 16 characters of '.' and '#'"},
        {"glyph drawn twice", whole + firstBlock, "is drawn twice"},
        {"glyph cut short", wholeSet1("final 3 ㅎ") + "final 3 ㅎ\n................\n", "the glyph ends after 1 of 16 rows"},
        {"slot left out", wholeSet1("final 2 ㅂ"), "set.txt: final 2 ㅂ is not drawn"},
    };
    for (const Case& c : cases) {
        const std::string message = errorOf(c.text);
        // Searching for a part of the message leaves room for the temporary folder's path, which
        // differs from run to run.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
    // An empty file has no faulty line, so the error names the first slot that was not drawn.
    EXPECT_NE(errorOf("", 0).find("initial 0 ㄱ is not drawn"), std::string::npos);
    try {
        readDesigns((root_ / "missing.txt").string(), 1);
        // Reaching this line means that nothing was thrown, which is itself the failure.
        ADD_FAILURE() << "a missing file is read";
    } catch (const DesignError& e) {
        EXPECT_NE(e.message.find("cannot read"), std::string::npos) << e.message;
    }
}

// The repository's designs read whole, one file per set.
TEST_F(Designs, TheSetsOfTheRepositoryReadWhole) {
    // The position in this list is the set number passed to readDesigns, so the order matters.
    const char* const files[hangul::SetCount] = {"myungjo.txt", "gothic.txt", "saemul.txt"};
    for (unsigned set = 0; set < hangul::SetCount; ++set) {
        std::vector<BYTE> glyphs;
        try {
            glyphs = readDesigns(std::string(HANFONT_DESIGNS) + "/" + files[set], set);
        } catch (const DesignError& e) {
            // FAIL leaves the test at the first unreadable file, so later sets are not tried.
            FAIL() << e.message;
        }
        EXPECT_EQ(glyphs.size(), static_cast<size_t>(hangul::setLayout(set).glyphsNeeded) * hangul::GlyphBytes);
    }
}
