/*
 * Finds which glyphs make up a Johab syllable. splitJohab turns the code's three 5-bit fields into
 * jamo numbers, fixFont picks a shape variant for each part from its neighbours, and syllableSlots
 * combines both with the set's layout into slot numbers. The tables are constant and there is no
 * other state.
 */
#include "hangul/jamo.h"

#include <array>

namespace hangul {

namespace {

// The last figure is the sum of the parts: for set 0, 19 * 10 + 21 * 4 + 27 * 4 = 382. It must
// follow a change in the variant counts.
constexpr std::array<SetLayout, SetCount> Layouts{{
    {10, 4, 4, 382},
    {8, 4, 4, 344},
    {6, 2, 2, 210},
}};

// Indexed by the raw 5-bit field. Codes that stand for no jamo map to 0, which the slot
// calculation treats as absent.
constexpr std::array<BYTE, 32> InitialIndex{0, 0, 1,  2,  3,  4,  5,  6,  7,  8, 9, 10, 11, 12, 13, 14,
                                            15, 16, 17, 18, 19, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0};
constexpr std::array<BYTE, 32> MedialIndex{0, 0, 0,  1,  2,  3,  4,  5,  0,  0,  6,  7,  8,  9,  10, 11,
                                           0, 0, 12, 13, 14, 15, 16, 17, 0, 0, 18, 19, 20, 21, 0, 0};
constexpr std::array<BYTE, 32> FinalIndex{0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                          15, 16, 0, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 0, 0};

// Rows follow VariantRow. The initial and final rows are indexed by the medial's number, the two
// medial rows by the initial's.
constexpr BYTE VariantTable[5][22] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0},
    {0, 5, 5, 5, 5, 5, 5, 5, 5, 6, 8, 8, 8, 6, 7, 9, 9, 9, 7, 6, 8, 5},
    {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0},
    {0, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 0, 0},
    {0, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1},
};

// Sets 1 and 2 have fewer shapes, so several variants of set 0 share one: initial variants 6 and 7
// both become 6 in set 1 and 4 in set 2.
constexpr BYTE Set1Initial[10] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 7};
constexpr BYTE Set2Initial[10] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5};
constexpr BYTE Set2Other[4] = {0, 0, 1, 1};

} // namespace

const SetLayout& setLayout(unsigned set) { return Layouts[set < SetCount ? set : SetCount - 1]; }

Jamo splitJohab(WORD code) {
    return {InitialIndex[(code >> 10) & 0x1F], MedialIndex[(code >> 5) & 0x1F], FinalIndex[code & 0x1F]};
}

int fixFont(unsigned set, int row, int index) {
    const int v = VariantTable[row][index];
    if (set == 0)
        return v;
    if (row <= InitialWithFinal)
        return set == 1 ? Set1Initial[v] : Set2Initial[v];
    return set == 1 ? v : Set2Other[v];
}

// With set 0, code 0x8862 splits into 1, 1, 1. The variants are 5, 2 and 0, giving slots 19 * 5 =
// 95, 190 + 42 = 232 and 190 + 84 = 274. Without the final, 0x8861 takes variants 0 and 0 and
// gives slots 0, 190 and -1.
SyllableSlots syllableSlots(unsigned set, WORD code) {
    const Jamo j = splitJohab(code);
    const SetLayout& layout = setLayout(set);
    const int vf = fixFont(set, FinalRow, j.medial);
    const bool closed = j.final != 0;
    const int vm = fixFont(set, closed ? MedialWithFinal : MedialWithoutFinal, j.initial);
    const int vi = fixFont(set, closed ? InitialWithFinal : InitialWithoutFinal, j.medial);
    return {
        j.initial ? InitialCount * vi + j.initial - 1 : -1,
        j.medial ? layout.medialFirst(vm) + j.medial - 1 : -1,
        j.final ? layout.finalFirst(vf) + j.final - 1 : -1,
    };
}

} // namespace hangul
