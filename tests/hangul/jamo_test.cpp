/*
 * Checks how a Johab code is taken apart and how its parts become glyph slots. splitJohab is held
 * against Unicode arithmetic over the whole KS X 1001 list, then against hand-made codes with
 * empty parts. syllableSlots is held against worked slots for chosen codes, then against the
 * bounds that setLayout gives.
 */
#include "hangul/jamo.h"

#include "tests/hangul/ksx1001.h"

#include <gtest/gtest.h>

using namespace hangul;

TEST(Jamo, EveryKsSyllableSplitsLikeItsUnicodeDecomposition) {
    // A short or empty list would let the loop below pass with little or nothing checked, so the
    // size is asserted first.
    ASSERT_EQ(ksSyllables().size(), 2350u);
    for (const KsSyllable& s : ksSyllables()) {
        // Unicode orders syllables by initial, medial and final, with 21 * 28 = 588 codes to an
        // initial. U+D7A3 gives n = 11171: initial 11171 / 588 + 1 = 19, medial 398 % 21 + 1 = 21,
        // final 11171 % 28 = 27. A final of 0 means there is none, so it gets no + 1.
        const int n = static_cast<int>(s.unicode - 0xAC00);
        ASSERT_GE(n, 0);
        const Jamo j = splitJohab(s.johab);
        EXPECT_EQ(j.initial, n / 588 + 1) << std::hex << s.johab;
        EXPECT_EQ(j.medial, n / 28 % 21 + 1) << std::hex << s.johab;
        EXPECT_EQ(j.final, n % 28) << std::hex << s.johab;
    }
}

// A fill or unused code gives 0 for its own part only. The fourth case loses its initial and final
// and still keeps medial 12.
TEST(Jamo, FillAndUnusedCodesGiveNoPart) {
    struct Case {
        WORD code;
        Jamo expected;
    } cases[] = {
        {0x8441, {0, 0, 0}},                 // all three fill codes
        {0x8461, {0, 1, 0}},                 // initial fill, ㅏ
        {0x8841, {1, 0, 0}},                 // lone ㄱ
        {0xD400 | 18 << 5 | 18, {0, 12, 0}}, // initial 21 and final 18 unused
        {0x8000 | 8 << 5 | 30, {0, 0, 0}},   // medial 8 and final 30 unused
    };
    for (const Case& c : cases) {
        const Jamo j = splitJohab(c.code);
        EXPECT_EQ(j.initial, c.expected.initial) << std::hex << c.code;
        EXPECT_EQ(j.medial, c.expected.medial) << std::hex << c.code;
        EXPECT_EQ(j.final, c.expected.final) << std::hex << c.code;
    }
}

// A slot is the first slot of a variant plus the part's index, or -1 for a part that draws
// nothing. Variants are 19 initials, 21 medials or 27 finals long, so in set 0 뷁 takes 9 * 19 + 7
// = 178, 190 + 3 * 21 + 15 = 268 and 274 + 2 * 27 + 8 = 336.
TEST(Jamo, SyllableSlotsPickTheVariantOfEachPart) {
    struct Case {
        const char* what;
        unsigned set;
        WORD code;
        SyllableSlots expected;
    } cases[] = {
        {"가", 0, 0x8861, {0, 190, -1}},
        {"각", 0, 0x8862, {95, 232, 274}},
        {"각", 1, 0x8862, {95, 194, 236}},
        {"각", 2, 0x8862, {57, 135, 156}},
        {"곽", 0, 0x89C2, {8 * 19, 232 + 9, 274}},
        {"곽", 1, 0x89C2, {7 * 19, 194 + 9, 236}},
        {"곽", 2, 0x89C2, {5 * 19, 135 + 9, 156}},
        {"뷁 (ㅂ ㅞ ㄺ)", 0, 0xA6CA, {9 * 19 + 7, 253 + 15, 328 + 8}},
        {"뷁", 1, 0xA6CA, {7 * 19 + 7, 215 + 15, 290 + 8}},
        {"뷁", 2, 0xA6CA, {5 * 19 + 7, 135 + 15, 183 + 8}},
        {"힣 (ㅎ ㅣ ㅎ)", 0, 0xD3BD, {5 * 19 + 18, 253 + 20, 301 + 26}},
        {"힣", 2, 0xD3BD, {3 * 19 + 18, 135 + 20, 156 + 26}},
        {"쿄 (ㅋ ㅛ)", 0, 0xC661, {19 + 15, 190 + 12, -1}},
        {"뫼 (ㅁ ㅚ)", 2, 0xA241, {19 * 2 + 6, 114 + 11, -1}},
        {"fill initial, ㅏ", 0, 0x8461, {-1, 190, -1}},
        {"fill initial, ㅏ, ㄴ", 0, 0x8465, {-1, 190, 277}},
        {"lone ㄱ", 0, 0x8841, {0, -1, -1}},
        {"symbol code", 0, 0xD931, {-1, -1, 274 + 15}},
    };
    for (const Case& c : cases) {
        const SyllableSlots s = syllableSlots(c.set, c.code);
        EXPECT_EQ(s.initial, c.expected.initial) << c.what << " set " << c.set;
        EXPECT_EQ(s.medial, c.expected.medial) << c.what << " set " << c.set;
        EXPECT_EQ(s.final, c.expected.final) << c.what << " set " << c.set;
    }
}

// The kinds lie one after another in a set, so an initial slot that reached medialFirst(0) would
// draw a medial's glyph. A final of -1 is allowed, since many syllables have none.
TEST(Jamo, EverySlotLiesInsideItsSet) {
    for (unsigned set = 0; set < SetCount; ++set)
        for (const KsSyllable& s : ksSyllables()) {
            const SyllableSlots slots = syllableSlots(set, s.johab);
            const int needed = setLayout(set).glyphsNeeded;
            EXPECT_LT(slots.initial, setLayout(set).medialFirst(0));
            EXPECT_LT(slots.medial, setLayout(set).finalFirst(0));
            EXPECT_LT(slots.final, needed);
            EXPECT_GE(slots.final, -1);
        }
}
