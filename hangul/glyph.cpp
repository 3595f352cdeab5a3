/*
 * Builds a syllable image by laying its parts over each other, then alters it with pixel effects.
 * changeShape is the entry that applies several effects, in a fixed order that decides how they
 * combine. The effects work in place; those that depend on neighbouring rows go through
 * edgeEffect, which reads from an untouched copy.
 */
#include "hangul/glyph.h"

#include <algorithm>
#include <cstring>

namespace hangul {

namespace {

constexpr int Rows = 16;

int clampCount(int count) { return std::clamp(count, 0, GlyphBytes); }

// The first byte is the left half, so bytes 80 01 give 0x8001 and a right shift of the word moves
// ink to the right across the byte border.
WORD row(const Image& image, int y) { return static_cast<WORD>(image[2 * y] << 8 | image[2 * y + 1]); }

void setRow(Image& image, int y, WORD bits) {
    image[2 * y] = HIBYTE(bits);
    image[2 * y + 1] = LOBYTE(bits);
}

// Byte masks of the x + y even checkerboard, repeating every four bytes (two rows).
constexpr BYTE Checker[4] = {0xAA, 0xAA, 0x55, 0x55};

// The neighbours (or, with the grey ground, the pattern too) XOR the image itself; only
// the rows that lie within count bytes change.
template <class Neighbours>
void edgeEffect(Image& image, int count, bool withShadow, Neighbours neighbours) {
    // Neighbour rows must come from the unchanged image; working in place would feed a changed row
    // into the next one.
    const Image copy = image;
    Image shifted{};
    for (int y = 0; y < Rows; ++y)
        setRow(shifted, y, neighbours(copy, y));
    // The pattern is laid over the full shifted image before the XOR, so ink lying on a pattern
    // point is cleared and blank points of the pattern are set.
    if (withShadow)
        shadow(shifted, GlyphBytes);
    const int n = clampCount(count);
    for (int i = 0; i < n; ++i)
        image[i] = shifted[i] ^ copy[i];
}

} // namespace

void overlapImage(BYTE* dest, const BYTE* src) {
    for (int i = 0; i < GlyphBytes; ++i)
        dest[i] |= src[i];
}

void composeSyllable(const BYTE* glyphs, unsigned set, WORD code, Image& out) {
    const SyllableSlots slots = syllableSlots(set, code);
    // The initial overwrites the image, so old content of out needs no clearing; without an
    // initial the image is zeroed before the other parts are ORed in.
    if (slots.initial < 0)
        out.fill(0);
    else
        std::memcpy(out.data(), glyphs + slots.initial * GlyphBytes, GlyphBytes);
    if (slots.medial >= 0)
        overlapImage(out.data(), glyphs + slots.medial * GlyphBytes);
    if (slots.final >= 0)
        overlapImage(out.data(), glyphs + slots.final * GlyphBytes);
}

void dotText(Image& image, int count) {
    const int n = clampCount(count);
    for (int i = 0; i < n; ++i)
        image[i] &= Checker[i % 4];
}

void underLine(Image& image) { setRow(image, Rows - 1, 0xFFFF); }

void upperLine(Image& image) { setRow(image, 0, 0xFFFF); }

// Each row is widened one pixel to the right, 0x8000 becoming 0xC000. Two bytes make a row, so an
// odd count leaves its last half row unchanged.
void bold(Image& image, int count) {
    const int rows = clampCount(count) / 2;
    for (int y = 0; y < rows; ++y)
        setRow(image, y, static_cast<WORD>(row(image, y) | row(image, y) >> 1));
}

void shadow(Image& image, int count) {
    const int n = clampCount(count);
    for (int i = 0; i < n; ++i)
        image[i] |= Checker[i % 4];
}

void reverse(Image& image, int count) {
    const int n = clampCount(count);
    for (int i = 0; i < n; ++i)
        image[i] = static_cast<BYTE>(~image[i]);
}

// Ink touching ink is cleared and blank touching ink is set, which leaves a hollow contour. A lone
// row 0x0380 has side neighbours 0x07C0, and the XOR gives 0x0440, with 0x0380 set in the rows
// above and below.
void outline(Image& image, int count, bool withShadow) {
    edgeEffect(image, count, withShadow, [](const Image& g, int y) {
        const WORD r = row(g, y);
        const WORD above = y > 0 ? row(g, y - 1) : 0;
        const WORD below = y < Rows - 1 ? row(g, y + 1) : 0;
        return static_cast<WORD>(r >> 1 | r << 1 | above | below);
    });
}

// Looks only to the left and above, so the edge falls to the right and below: a lone row 0x0380
// becomes 0x0240 and the row below it gets 0x0380.
void threeD(Image& image, int count, bool withShadow) {
    edgeEffect(image, count, withShadow, [](const Image& g, int y) {
        const WORD r = row(g, y);
        const WORD above = y > 0 ? row(g, y - 1) : 0;
        return static_cast<WORD>(r >> 1 | above);
    });
}

void changeShape(Image& image, WORD bits, int count) {
    // The mask covers Bold, Shadow, Outline, ThreeD and Reverse.
    if (bits & 0xF8) {
        // The first edge effect uses up the shadow, so the pattern is applied once: Shadow with
        // Outline and ThreeD goes into the outline alone. Without either of them it is applied by
        // itself.
        bool shadowLeft = bits & Shadow;
        if (bits & Bold)
            bold(image, count);
        if (bits & Outline) {
            outline(image, count, shadowLeft);
            shadowLeft = false;
        }
        if (bits & ThreeD) {
            threeD(image, count, shadowLeft);
            shadowLeft = false;
        }
        if (shadowLeft)
            shadow(image, count);
        if (bits & Reverse)
            reverse(image, count);
    }
    if (bits & DotText)
        dotText(image, count);
    // The lines come last, so neither Reverse nor DotText breaks them.
    if (bits & UnderLine)
        underLine(image);
    if (bits & UpperLine)
        upperLine(image);
}

} // namespace hangul
