// Johab syllable codes, jamo numbering and glyph-set layouts of the Hangul font.
//
// Provides: splitting a Johab code into initial, medial and final jamo numbers, the shape
// variant chosen for each part (ys_FixFont's table and the per-set reductions), and the
// slot of a jamo variant in each set. Pure: no Windows calls.
#pragma once

#include "wintypes.h"

namespace hangul {

inline constexpr int SetCount = 3;
inline constexpr int GlyphBytes = 32;
inline constexpr int InitialCount = 19;
inline constexpr int MedialCount = 21;
inline constexpr int FinalCount = 27;

// Jamo numbers, 1-based; 0 means the part is absent.
struct Jamo {
    int initial;
    int medial;
    int final;
};

// Rows of the variant table.
enum VariantRow {
    InitialWithoutFinal = 0,
    InitialWithFinal = 1,
    MedialWithoutFinal = 2,
    MedialWithFinal = 3,
    FinalRow = 4,
};

struct SetLayout {
    int initialVariants;
    int medialVariants;
    int finalVariants;
    int glyphsNeeded;
    int medialFirst(int variant) const { return InitialCount * initialVariants + MedialCount * variant; }
    int finalFirst(int variant) const {
        return InitialCount * initialVariants + MedialCount * medialVariants + FinalCount * variant;
    }
};

// Sets above 2 are laid out and reduced like set 2.
const SetLayout& setLayout(unsigned set);

Jamo splitJohab(WORD code);

// Variant number for a jamo index in a row of the table, reduced to the set's variants.
int fixFont(unsigned set, int row, int index);

// The three glyph slots of a syllable (-1 for an absent part).
struct SyllableSlots {
    int initial;
    int medial;
    int final;
};
SyllableSlots syllableSlots(unsigned set, WORD code);

} // namespace hangul
