#include "tools/mkhanfont/design.h"

namespace mkhanfont {

namespace {

// Compatibility jamo (U+3131...) in the order of the jamo numbers.
constexpr char32_t Initials[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141, 0x3142, 0x3143, 0x3145,
                                   0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr char32_t Finals[27] = {0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3139, 0x313A,
                                 0x313B, 0x313C, 0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3144,
                                 0x3145, 0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr char32_t VowelA = 0x314F; // ㅏ, the first medial

char32_t vowel(int jamo) { return VowelA + static_cast<char32_t>(jamo - 1); }

enum class Shape { Vertical, Over, Under, OverCompound, UnderCompound };

Shape shapeOf(int medial) {
    switch (medial) {
    case 9:  // ㅗ
    case 13: // ㅛ
    case 19: // ㅡ
        return Shape::Over;
    case 14: // ㅜ
    case 18: // ㅠ
        return Shape::Under;
    case 10: // ㅘ
    case 11: // ㅙ
    case 12: // ㅚ
    case 20: // ㅢ
        return Shape::OverCompound;
    case 15: // ㅝ
    case 16: // ㅞ
    case 17: // ㅟ
        return Shape::UnderCompound;
    default:
        return Shape::Vertical;
    }
}

// The two jamo a compound vowel is written with.
struct Parts {
    int horizontal, vertical;
};

Parts partsOf(int medial) {
    switch (medial) {
    case 10: return {9, 1};   // ㅗ ㅏ
    case 11: return {9, 2};   // ㅗ ㅐ
    case 12: return {9, 21};  // ㅗ ㅣ
    case 15: return {14, 5};  // ㅜ ㅓ
    case 16: return {14, 6};  // ㅜ ㅔ
    case 17: return {14, 21}; // ㅜ ㅣ
    default: return {19, 21}; // ㅡ ㅣ
    }
}

// Initial variants 0 to 4 stand before an open syllable's vowel (vertical, ㅗ-like, ㅜ-like,
// ㅗ-compound, ㅜ-compound), 5 to 9 the same before a final.
constexpr Box InitialBoxes[10] = {
    {0.5, 1.0, 9.0, 15.0}, {2.0, 0.5, 14.0, 8.5}, {2.0, 0.5, 14.0, 7.0}, {0.5, 0.5, 9.5, 8.5},
    {0.5, 0.5, 9.5, 7.0},  {0.5, 0.5, 9.0, 8.5},  {2.0, 0.0, 14.0, 4.6}, {2.0, 0.0, 14.0, 4.0},
    {0.5, 0.0, 9.5, 5.0},  {0.5, 0.0, 9.5, 4.0},
};

// Final variants follow the vowel: 0 after ㅏ-like, 1 after single stems, 2 after double
// stems, 3 under horizontal vowels.
constexpr Box FinalBoxes[4] = {
    {1.0, 10.2, 13.0, 15.5}, {1.5, 10.2, 14.5, 15.5}, {1.0, 10.2, 12.5, 15.5}, {2.0, 10.5, 14.0, 15.5}};

} // namespace

std::vector<char32_t> familyMembers(Family family) {
    switch (family) {
    case Family::Consonant:
        return {std::begin(Initials), std::end(Initials)};
    case Family::FinalConsonant:
        return {std::begin(Finals), std::end(Finals)};
    case Family::VerticalVowel:
        return {vowel(1), vowel(2), vowel(3), vowel(4), vowel(5), vowel(6), vowel(7), vowel(8), vowel(21)};
    case Family::OverVowel:
        return {vowel(9), vowel(13), vowel(19)};
    case Family::UnderVowel:
        return {vowel(14), vowel(18)};
    }
    return {};
}

std::vector<Stroke> initialStrokes(int variant, int jamo) {
    return {{Initials[jamo - 1], Family::Consonant, InitialBoxes[variant]}};
}

std::vector<Stroke> finalStrokes(int variant, int jamo) {
    return {{Finals[jamo - 1], Family::FinalConsonant, FinalBoxes[variant]}};
}

// Medial variants: 0 and 1 in an open syllable, 2 and 3 before a final; the even ones
// follow ㄱ or ㅋ, whose stroke reaches down, so a horizontal vowel starts lower.
std::vector<Stroke> medialStrokes(int variant, int jamo) {
    const bool closed = variant >= 2;
    const double drop = variant % 2 == 0 ? 1.0 : 0.0;
    const double stemBottom = closed ? 9.5 : 15.5;
    const Box overBar = closed ? Box{0.5, 5.0 + drop * 0.5, 15.5, 9.5} : Box{0.5, 9.0 + drop, 15.5, 14.5};
    const Box underBar = closed ? Box{0.5, 4.3 + drop * 0.5, 15.5, 9.8} : Box{0.5, 7.5 + drop, 15.5, 15.5};
    const Box stem{10.0, 0.5, 15.5, stemBottom};
    const auto shortened = [](Box b) { return Box{b.left, b.top, 11.5, b.bottom}; };
    switch (shapeOf(jamo)) {
    case Shape::Vertical:
        return {{vowel(jamo), Family::VerticalVowel, {9.0, 0.5, 15.5, stemBottom}}};
    case Shape::Over:
        return {{vowel(jamo), Family::OverVowel, overBar}};
    case Shape::Under:
        return {{vowel(jamo), Family::UnderVowel, underBar}};
    case Shape::OverCompound: {
        const Parts p = partsOf(jamo);
        return {{vowel(p.horizontal), Family::OverVowel, shortened(overBar)},
                {vowel(p.vertical), Family::VerticalVowel, stem}};
    }
    case Shape::UnderCompound: {
        const Parts p = partsOf(jamo);
        return {{vowel(p.horizontal), Family::UnderVowel, shortened(underBar)},
                {vowel(p.vertical), Family::VerticalVowel, stem}};
    }
    }
    return {};
}

} // namespace mkhanfont
