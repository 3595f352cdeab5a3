/*
 * Turns the text drawings of one jamo set into a block of one-bit glyphs. readDesigns walks the
 * file, has Reader::slotOf turn each header line into a slot number, and lets Reader::readGlyph
 * take the 16 rows after it from the same stream. Reader holds that stream and its line count, so
 * code that takes a line from the stream must also advance the count, or errors name the wrong
 * place. A last pass over kinds, variants and letters reports a slot that was left undrawn.
 */
#include "tools/mkhanfont/design.h"

#include "hangul/jamo.h"

#include <array>
#include <fstream>
#include <sstream>

namespace mkhanfont {

namespace {

// The jamo letters in the order of their numbers, as UTF-8.
const std::array<std::vector<std::string>, 3> Letters = {{
    {"ㄱ", "ㄲ", "ㄴ", "ㄷ", "ㄸ", "ㄹ", "ㅁ", "ㅂ", "ㅃ", "ㅅ", "ㅆ", "ㅇ", "ㅈ", "ㅉ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"},
    {"ㅏ", "ㅐ", "ㅑ", "ㅒ", "ㅓ", "ㅔ", "ㅕ", "ㅖ", "ㅗ", "ㅘ", "ㅙ", "ㅚ", "ㅛ", "ㅜ", "ㅝ", "ㅞ", "ㅟ", "ㅠ", "ㅡ", "ㅢ", "ㅣ"},
    {"ㄱ", "ㄲ", "ㄳ", "ㄴ", "ㄵ", "ㄶ", "ㄷ", "ㄹ", "ㄺ", "ㄻ", "ㄼ", "ㄽ", "ㄾ", "ㄿ", "ㅀ", "ㅁ", "ㅂ", "ㅄ", "ㅅ",
     "ㅆ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"},
}};
constexpr const char* Kinds[3] = {"initial", "medial", "final"};
constexpr int Rows = 16;

// readDesigns fills this as an aggregate in the order path, set, in, line, so the order of the
// fields matters.
struct Reader {
    std::string path;
    unsigned set;
    std::ifstream in;
    int line = 0;

    [[noreturn]] void fail(const std::string& what) const {
        throw DesignError{path + ":" + std::to_string(line) + ": " + what};
    }

    // The first slot of each kind's variant, and how many variants the set has.
    std::pair<int, int> group(int kind, int variant) const {
        const hangul::SetLayout& layout = hangul::setLayout(set);
        const int variants[3] = {layout.initialVariants, layout.medialVariants, layout.finalVariants};
        if (variant < 0 || variant >= variants[kind])
            fail(std::string(Kinds[kind]) + " variant " + std::to_string(variant) + " is not in this set (0 to " +
                 std::to_string(variants[kind] - 1) + ")");
        // Initials begin at slot 0 with InitialCount slots per variant, so variant 2 begins at
        // twice InitialCount. The layout says where the other two kinds begin.
        switch (kind) {
        case 0: return {hangul::InitialCount * variant, variants[kind]};
        case 1: return {layout.medialFirst(variant), variants[kind]};
        default: return {layout.finalFirst(variant), variants[kind]};
        }
    }

    int slotOf(const std::string& header) const {
        std::istringstream words(header);
        std::string kindName, letter, rest;
        int variant = -1;
        // The second read has to fail: a fourth word on the line makes the header invalid.
        if (!(words >> kindName >> variant >> letter) || (words >> rest))
            fail("expected \"initial|medial|final VARIANT JAMO\", found \"" + header + "\"");
        for (int kind = 0; kind < 3; ++kind) {
            if (kindName != Kinds[kind])
                continue;
            const std::vector<std::string>& letters = Letters[static_cast<size_t>(kind)];
            // A letter's index is its offset within the variant: in "final 3 ㄹ" the letter has
            // index 7, so the slot is finalFirst(3) + 7.
            for (size_t k = 0; k < letters.size(); ++k)
                if (letters[k] == letter)
                    return group(kind, variant).first + static_cast<int>(k);
            fail(letter + " is not one of the " + kindName + " jamo");
        }
        fail("unknown part \"" + kindName + "\"");
    }

    void readGlyph(BYTE* glyph) {
        std::string row;
        for (int y = 0; y < Rows; ++y) {
            // Counted before the read, so a file that ends early is reported at the line where the
            // missing row belongs.
            ++line;
            if (!std::getline(in, row))
                fail("the glyph ends after " + std::to_string(y) + " of 16 rows");
            if (row.size() != 16 || row.find_first_not_of(".#") != std::string::npos)
                fail("a row is 16 characters of '.' and '#'");
            for (int x = 0; x < 16; ++x)
                if (row[static_cast<size_t>(x)] == '#')
                    glyph[2 * y + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
        }
    }
};

} // namespace

std::vector<BYTE> readDesigns(const std::string& path, unsigned set) {
    Reader reader{path, set, std::ifstream(path), 0};
    if (!reader.in)
        throw DesignError{"cannot read " + path};
    const int slots = hangul::setLayout(set).glyphsNeeded;
    std::vector<BYTE> glyphs(static_cast<size_t>(slots) * hangul::GlyphBytes, 0);
    std::vector<bool> drawn(static_cast<size_t>(slots), false);
    std::string text;
    while (std::getline(reader.in, text)) {
        ++reader.line;
        // A row may begin with '#' as ink, but readGlyph has consumed the rows by then, so this
        // test sees only lines between glyphs.
        if (text.empty() || text[0] == '#')
            continue;
        const int slot = reader.slotOf(text);
        if (drawn[static_cast<size_t>(slot)])
            reader.fail(text + " is drawn twice");
        drawn[static_cast<size_t>(slot)] = true;
        reader.readGlyph(&glyphs[static_cast<size_t>(slot) * hangul::GlyphBytes]);
    }
    for (int kind = 0; kind < 3; ++kind)
        for (int variant = 0;; ++variant) {
            const auto [first, variants] = reader.group(kind, 0);
            // The count is tested before group is asked for this variant, because group throws for
            // one outside the set.
            if (variant == variants)
                break;
            const std::vector<std::string>& letters = Letters[static_cast<size_t>(kind)];
            for (size_t k = 0; k < letters.size(); ++k)
                if (!drawn[static_cast<size_t>(reader.group(kind, variant).first) + k])
                    throw DesignError{path + ": " + Kinds[kind] + " " + std::to_string(variant) + " " + letters[k] +
                                      " is not drawn"};
        }
    return glyphs;
}

} // namespace mkhanfont
