// ASCII drawn as a device context's default font would draw it, for pictures made
// before the screen exists: a sans face at 16 pixels through FreeType.
#pragma once

#include "tests/hangul/png.h"

#include <ft2build.h>
#include FT_FREETYPE_H

class AsciiFont {
  public:
    AsciiFont();
    ~AsciiFont();
    AsciiFont(const AsciiFont&) = delete;
    AsciiFont& operator=(const AsciiFont&) = delete;

    int16_t width(unsigned char ch);
    // (x, y) is the top of the character cell.
    void draw(Picture& picture, int x, int y, unsigned char ch, uint32_t rgb);

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};
