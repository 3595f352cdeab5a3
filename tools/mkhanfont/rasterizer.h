// Draws jamo of a TrueType face into boxes of a 16 x 16 monochrome glyph.
#pragma once

#include "hangul/glyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace mkhanfont {

// A box in pixels of the cell, y downwards.
struct Box {
    double left, top, right, bottom;
};

// The ink extent of several characters together, in font units, y upwards.
struct Extent {
    long xMin, yMin, xMax, yMax;
};

class Rasterizer {
  public:
    Rasterizer(FT_Library library, const std::string& file);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    Extent extentOf(const std::vector<char32_t>& characters);
    // Maps extent onto box, widens the strokes by weight pixels and inks the coverage
    // above threshold (0..255).
    void draw(char32_t character, const Extent& extent, const Box& box, double weight, int threshold,
              hangul::Image& image);

  private:
    void load(char32_t character);
    FT_Library library_;
    FT_Face face_ = nullptr;
};

} // namespace mkhanfont
