// Composition of a syllable image and the pixel effects on it.
//
// Provides: composing a Johab syllable from the glyph block of a set (hMakeImage's work),
// ORing two images, and the eight effects with changeShape's order. An image is 16 rows of
// 2 bytes, most significant bit leftmost, 1 = ink. Pure: no Windows calls.
#pragma once

#include "hangul/jamo.h"

#include <array>

namespace hangul {

using Image = std::array<BYTE, GlyphBytes>;

enum EffectBits : WORD {
    DotText = 0x01,
    UnderLine = 0x02,
    UpperLine = 0x04,
    Bold = 0x08,
    Shadow = 0x10,
    Outline = 0x20,
    ThreeD = 0x40,
    Reverse = 0x80,
};

// glyphs holds the set's slots of 32 bytes each, at least setLayout(set).glyphsNeeded of them.
void composeSyllable(const BYTE* glyphs, unsigned set, WORD code, Image& out);
void overlapImage(BYTE* dest, const BYTE* src);

// Effects on the first count bytes of the image (count is clamped to the image).
void dotText(Image& image, int count);
void underLine(Image& image);
void upperLine(Image& image);
void bold(Image& image, int count);
void shadow(Image& image, int count);
void reverse(Image& image, int count);
void outline(Image& image, int count, bool withShadow);
void threeD(Image& image, int count, bool withShadow);
void changeShape(Image& image, WORD bits, int count);

} // namespace hangul
