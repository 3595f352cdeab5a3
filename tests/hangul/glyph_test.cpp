/*
 * Checks the glyph effects and the composing of syllables by comparing images as sets of inked (x,
 * y) pixels. The tables give small inputs with their expected sets, partly listed and partly built
 * with unite and without. Each case starts from a fresh image, because the effects change the
 * image in place.
 */
#include "hangul/glyph.h"

#include "tests/hangul/pixels.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hangul;

namespace {

Pixels unite(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

Pixels without(Pixels a, const Pixels& b) {
    for (const auto& p : b)
        a.erase(p);
    return a;
}

// The checkerboard is both the ground that shadow adds and the pixels that dottext keeps. (0, 0)
// belongs to it.
const Pixels Even = allPixels([](int x, int y) { return (x + y) % 2 == 0; });
const Pixels Everything = allPixels([](int, int) { return true; });
const Pixels Row0 = allPixels([](int, int y) { return y == 0; });
const Pixels Row15 = allPixels([](int, int y) { return y == 15; });

} // namespace

// The expected sets follow from neighbours. Bold adds the pixel to the right, so (0, 15) gains (1,
// 15), while (15, 9) gains nothing beyond the edge. Outline takes the four neighbours xor the
// glyph: (7, 4) and (8, 4) cancel each other, but the lone (15, 9) stays inked. ThreeD does the
// same with only the right and lower neighbours. Dottext drops (7, 4), whose sum 11 is odd.
TEST(Effects, EachBitAndTheirCombinations) {
    // (7, 4) and (8, 4) sit on the byte boundary of a row; (15, 9) on the right edge.
    const Pixels g = {{7, 4}, {8, 4}, {15, 9}, {0, 15}};
    struct Case {
        const char* what;
        WORD bits;
        Pixels expected;
    } cases[] = {
        {"none", 0, g},
        {"dottext", DotText, {{8, 4}, {15, 9}}},
        {"underline", UnderLine, unite(g, Row15)},
        {"upperline", UpperLine, unite(g, Row0)},
        {"bold", Bold, {{7, 4}, {8, 4}, {9, 4}, {15, 9}, {0, 15}, {1, 15}}},
        {"shadow", Shadow, unite(g, Even)},
        {"outline",
         Outline,
         {{6, 4}, {9, 4}, {7, 3}, {8, 3}, {7, 5}, {8, 5}, {14, 9}, {15, 8}, {15, 10}, {1, 15}, {0, 14},
          {15, 9}, {0, 15}}},
        {"threeD", ThreeD, {{7, 4}, {9, 4}, {7, 5}, {8, 5}, {15, 9}, {15, 10}, {0, 15}, {1, 15}}},
        {"reverse", Reverse, without(Everything, g)},
        {"reverse after shadow", Reverse | Shadow, without(Everything, unite(g, Even))},
        {"bold then dottext", Bold | DotText, {{8, 4}, {15, 9}, {1, 15}}},
    };
    for (const Case& c : cases) {
        Image image = imageOf(g);
        changeShape(image, c.bits, GlyphBytes);
        EXPECT_EQ(pixelsOf(image), c.expected) << c.what;
    }
}

TEST(Effects, ShadowBitIsTakenByOutlineBeforeThreeD) {
    const Pixels g = {{5, 5}};
    const Pixels ring = {{4, 5}, {6, 5}, {5, 4}, {5, 6}};
    // outline with the grey ground: (ring or even) xor g
    const Pixels outlined = without(unite(ring, Even), g);
    struct Case {
        const char* what;
        WORD bits;
        Pixels expected;
    } cases[] = {
        {"outline and shadow", Outline | Shadow, outlined},
        {"threeD and shadow", ThreeD | Shadow, without(unite({{6, 5}, {5, 6}}, Even), g)},
    };
    for (const Case& c : cases) {
        Image image = imageOf(g);
        changeShape(image, c.bits, GlyphBytes);
        EXPECT_EQ(pixelsOf(image), c.expected) << c.what;
    }

    // threeD runs on the outlined image without the shadow bit; no shadow follows.
    Image expected = imageOf(outlined);
    // Repeats by hand the second step that changeShape should take, with false for the shadow that
    // outline has already used.
    threeD(expected, GlyphBytes, false);
    Image image = imageOf(g);
    changeShape(image, Outline | ThreeD | Shadow, GlyphBytes);
    EXPECT_EQ(pixelsOf(image), pixelsOf(expected));
}

// The count is in bytes, two to a row, so 4 covers rows 0 and 1 and leaves (3, 2) without its bold
// neighbour. A count past the end stops at the image, and a negative one changes nothing.
TEST(Effects, CountLimitsTheBytesTouched) {
    const Pixels g = {{3, 0}, {3, 2}};
    struct Case {
        const char* what;
        void (*apply)(Image&, int);
        int count;
        Pixels expected;
    } cases[] = {
        {"reverse of the first row", reverse, 2, unite(without(Row0, g), {{3, 2}})},
        {"bold of the first two rows", bold, 4, {{3, 0}, {4, 0}, {3, 2}}},
        {"shadow of nothing", shadow, 0, g},
        {"count beyond the image", reverse, 99, without(Everything, g)},
        {"negative count", dotText, -4, g},
    };
    for (const Case& c : cases) {
        Image image = imageOf(g);
        c.apply(image, c.count);
        EXPECT_EQ(pixelsOf(image), c.expected) << c.what;
    }
}

// The code holds three five-bit fields below its top bit: 0x8862 splits into 2, 3 and 2. A part
// that is only a fill value gets no slot, which is why 0x8861, with final 1, lists two slots.
TEST(Compose, ORsTheGlyphsOfTheThreeSlots) {
    struct Case {
        const char* what;
        unsigned set;
        WORD code;
        std::vector<int> slots;
    } cases[] = {
        {"각", 0, 0x8862, {95, 232, 274}},
        {"곽 in set 2", 2, 0x89C2, {95, 144, 156}},
        {"가 has no final", 1, 0x8861, {0, 152}},
        {"fill initial starts empty", 0, 0x8461, {190}},
        {"lone consonant", 2, 0x8841, {0}},
        {"no part at all", 0, 0x8441, {}},
    };
    for (const Case& c : cases) {
        // Slot k of the list inks row k of its glyph; every other slot inks row 15.
        std::vector<BYTE> glyphs(setLayout(c.set).glyphsNeeded * GlyphBytes, 0);
        // Byte 30 is the left half of row 15, so any slot composed by mistake leaves eight pixels
        // there.
        for (int slot = 0; slot < setLayout(c.set).glyphsNeeded; ++slot)
            glyphs[slot * GlyphBytes + 30] = 0xFF;
        Pixels expected;
        // Each expected glyph swaps that mark for one pixel at (0, k), so a missing slot shows as
        // a missing row.
        for (size_t k = 0; k < c.slots.size(); ++k) {
            BYTE* glyph = &glyphs[c.slots[k] * GlyphBytes];
            glyph[30] = 0;
            glyph[2 * k] = 0x80;
            expected.insert({0, static_cast<int>(k)});
        }
        Image image;
        // Starts from a dirty image to show that composeSyllable clears it first. The case with no
        // parts must come out blank.
        image.fill(0x5A);
        composeSyllable(glyphs.data(), c.set, c.code, image);
        EXPECT_EQ(pixelsOf(image), expected) << c.what;
    }
}
