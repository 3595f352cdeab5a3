// Where each jamo variant sits in the 16 x 16 cell.
//
// Variant numbers are those of the largest set (10 initial, 4 medial, 4 final variants);
// the smaller sets draw a variant in the room that all the large-set variants it stands
// for leave it.
#pragma once

#include "tools/mkhanfont/rasterizer.h"

#include <vector>

namespace mkhanfont {

// Groups of characters whose common extent is mapped onto a box.
enum class Family { Consonant, FinalConsonant, VerticalVowel, OverVowel, UnderVowel };

struct Stroke {
    char32_t character;
    Family family;
    Box box;
};

std::vector<char32_t> familyMembers(Family family);
std::vector<Stroke> initialStrokes(int variant, int jamo);
std::vector<Stroke> medialStrokes(int variant, int jamo);
std::vector<Stroke> finalStrokes(int variant, int jamo);

} // namespace mkhanfont
