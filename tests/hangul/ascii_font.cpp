/*
 * Rasterises single characters with FreeType, from whichever file fontconfig matches for
 * Liberation Sans, and plots them as pixels of one colour. The constructor opens the face once.
 * After that, width and draw each load the glyph they need into the face's one glyph slot, so no
 * call depends on an earlier one. Without a face, width gives 0 and draw leaves the picture alone.
 */
#include "tests/hangul/ascii_font.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int CellHeight = 16;

std::string sansFile() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    std::string path;
    // The string belongs to match, so it is copied into path before match is destroyed. With no
    // match the path stays empty.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    return path;
}

} // namespace

AsciiFont::AsciiFont() {
    EXPECT_EQ(FT_Init_FreeType(&library_), 0);
    EXPECT_EQ(FT_New_Face(library_, sansFile().c_str(), 0, &face_), 0);
    if (face_)
        FT_Set_Pixel_Sizes(face_, 0, 14);
}

AsciiFont::~AsciiFont() {
    if (face_)
        FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

int16_t AsciiFont::width(unsigned char ch) {
    if (!face_ || FT_Load_Char(face_, ch, FT_LOAD_DEFAULT))
        return 0;
    // The advance is in 1/64 pixel, and adding 32 rounds to the nearest pixel: 480 (7.5 pixels)
    // becomes 512 >> 6 = 8.
    return static_cast<int16_t>((face_->glyph->advance.x + 32) >> 6);
}

void AsciiFont::draw(Picture& picture, int x, int y, unsigned char ch, uint32_t rgb) {
    if (!face_ || FT_Load_Char(face_, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
        return;
    const FT_GlyphSlot g = face_->glyph;
    const int ascent = static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
    // bitmap_top counts up from the baseline, so it is subtracted. The last term shifts the glyph
    // down in its cell: an ascent of 11 gives (16 - 11 - 3) / 2 = 1.
    const int top = y + ascent - g->bitmap_top + (CellHeight - ascent - 3) / 2;
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
        for (unsigned col = 0; col < g->bitmap.width; ++col)
            if (g->bitmap.buffer[row * g->bitmap.pitch + col / 8] & (0x80 >> (col % 8)))
                picture.set(x + g->bitmap_left + static_cast<int>(col), top + static_cast<int>(row), rgb);
}
