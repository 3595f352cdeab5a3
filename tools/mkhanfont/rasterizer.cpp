/*
 * Fits font outlines into boxes of a 16 by 16 cell and turns their grey coverage into one-bit ink.
 * A Rasterizer keeps one face open; load puts a character's outline into that face's single glyph
 * slot, where extentOf and draw work on it. Measuring several characters with extentOf and passing
 * the result to draw for each gives them one common scale, so they keep their relative sizes.
 */
#include "tools/mkhanfont/rasterizer.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace mkhanfont {

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "mkhanfont: %s\n", what.c_str());
    std::exit(1);
}

constexpr int Cell = 16;

} // namespace

// The library is borrowed and must outlive this object; the destructor closes only the face.
Rasterizer::Rasterizer(FT_Library library, const std::string& file) : library_(library) {
    if (FT_New_Face(library_, file.c_str(), 0, &face_))
        fail("cannot open " + file);
}

Rasterizer::~Rasterizer() { FT_Done_Face(face_); }

void Rasterizer::load(char32_t character) {
    // Index 0 is the font's glyph for missing characters. FT_LOAD_NO_SCALE gives coordinates in
    // font units, so no pixel size has to be set on the face. Each load replaces the outline of
    // the one before.
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        fail("face " + std::string(face_->family_name) + " has no outline for U+" +
             std::to_string(static_cast<unsigned>(character)));
}

Extent Rasterizer::extentOf(const std::vector<char32_t>& characters) {
    // The start is an inverted box, so the first character's values replace it; an empty list
    // returns it unchanged.
    Extent e{1L << 30, 1L << 30, -(1L << 30), -(1L << 30)};
    for (char32_t c : characters) {
        load(c);
        FT_BBox box;
        FT_Outline_Get_CBox(&face_->glyph->outline, &box);
        e = {std::min(e.xMin, box.xMin), std::min(e.yMin, box.yMin), std::max(e.xMax, box.xMax),
             std::max(e.yMax, box.yMax)};
    }
    return e;
}

void Rasterizer::draw(char32_t character, const Extent& extent, const Box& box, double weight, int threshold,
                      hangul::Image& image) {
    load(character);
    FT_Outline& outline = face_->glyph->outline;
    // Both sides of the extent are divisors and must not be zero.
    const double sx = (box.right - box.left) / static_cast<double>(extent.xMax - extent.xMin);
    const double sy = (box.bottom - box.top) / static_cast<double>(extent.yMax - extent.yMin);
    for (int i = 0; i < outline.n_points; ++i) {
        FT_Vector& p = outline.points[i];
        const double x = box.left + (p.x - extent.xMin) * sx;
        const double yDown = box.top + (extent.yMax - p.y) * sy;
        // The outline is rewritten in place in FreeType's 1/64 pixel units, with y upwards: a
        // point 2 pixels below the cell's top gets (16 - 2) * 64 = 896.
        p.x = static_cast<FT_Pos>(x * 64);
        p.y = static_cast<FT_Pos>((Cell - yDown) * 64);
    }
    // Strokes keep their weight in proportion to the jamo: small boxes get thinner ones.
    const double size = std::min(box.right - box.left, box.bottom - box.top);
    // The factor is size / 6 held to 0.4..1: a box 3 pixels on its shorter side halves the weight,
    // and one of 6 or more keeps it. The strength is in 1/64 pixels, so this must follow the
    // mapping above.
    FT_Outline_Embolden(&outline, static_cast<FT_Pos>(weight * std::clamp(size / 6.0, 0.4, 1.0) * 64));
    unsigned char coverage[Cell * Cell] = {};
    FT_Bitmap bitmap{};
    bitmap.rows = Cell;
    bitmap.width = Cell;
    // A positive pitch puts the top row first in the buffer, which matches the row order of the
    // image.
    bitmap.pitch = Cell;
    bitmap.buffer = coverage;
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(library_, &outline, &bitmap))
        fail("cannot render U+" + std::to_string(static_cast<unsigned>(character)));
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (coverage[y * Cell + x] > threshold)
                image[2 * y + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
}

} // namespace mkhanfont
