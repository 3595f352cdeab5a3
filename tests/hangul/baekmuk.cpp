/*
 * Turns a two-byte Johab code into a 16 x 16 one-bit image from an X11 bitmap font. open builds
 * the FreeType face and the iconv converter together and hands out a font only when both work, so
 * glyph can use them unchecked. glyph converts the code to EUC-KR, looks the result up in the face
 * and copies the rendered bits into the cell. Although const, glyph changes the converter's state
 * and the face's glyph slot, so calls on one font must not overlap.
 */
#include "tests/hangul/baekmuk.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <iconv.h>

#include <filesystem>

struct BaekmukFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    iconv_t toKs = reinterpret_cast<iconv_t>(-1);
    ~Face() {
        // iconv_open reports failure as -1, not null, so -1 marks a converter that was never
        // opened. The face goes before the library that owns it.
        if (toKs != reinterpret_cast<iconv_t>(-1))
            iconv_close(toKs);
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

BaekmukFont::BaekmukFont(std::unique_ptr<Face> face) : face_(std::move(face)) {}
// Defined here because unique_ptr needs the complete Face to delete it, and the header only
// declares it.
BaekmukFont::~BaekmukFont() = default;

std::unique_ptr<BaekmukFont> BaekmukFont::open(const std::string& name) {
    const std::string path = "/usr/share/fonts/X11/75dpi/" + name + ".pcf.gz";
    if (!std::filesystem::exists(path))
        return nullptr;
    auto face = std::make_unique<Face>();
    // The fonts are indexed by the KS X 1001 code without its high bits, under no named encoding.
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, path.c_str(), 0, &face->face) ||
        FT_Select_Size(face->face, 0) || FT_Select_Charmap(face->face, FT_ENCODING_NONE))
        return nullptr;
    face->toKs = iconv_open("EUC-KR", "JOHAB");
    if (face->toKs == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return std::unique_ptr<BaekmukFont>(new BaekmukFont(std::move(face)));
}

hangul::Image BaekmukFont::glyph(WORD johab) const {
    hangul::Image image{};
    char johabBytes[2] = {static_cast<char>(HIBYTE(johab)), static_cast<char>(LOBYTE(johab))};
    unsigned char ks[2] = {};
    char* in = johabBytes;
    char* out = reinterpret_cast<char*>(ks);
    size_t inLeft = 2, outLeft = 2;
    // Resets the converter, so that a code that failed before cannot affect this one.
    iconv(face_->toKs, nullptr, nullptr, nullptr, nullptr);
    // A result shorter than two bytes is refused as well, since the lookup needs both.
    if (iconv(face_->toKs, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) || outLeft != 0)
        return image;
    FT_Face face = face_->face;
    // Clearing the high bits gives the font's index: 가 is 0xB0A1 in EUC-KR and is looked up as
    // 0x3021. Index 0 means the font has no such glyph.
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>((ks[0] & 0x7F) << 8 | (ks[1] & 0x7F)));
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
        return image;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int top = static_cast<int>(face->size->metrics.ascender >> 6) - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column) {
            // Ink outside the cell is dropped, not wrapped into the next row. A pixel at (9, 3)
            // sets bit 0x40 of byte 7.
            const int x = face->glyph->bitmap_left + static_cast<int>(column), y = top + static_cast<int>(row);
            if (x >= 0 && x < 16 && y >= 0 && y < 16 &&
                (bitmap.buffer[static_cast<int>(row) * bitmap.pitch + static_cast<int>(column / 8)] & (0x80 >> (column % 8))))
                image[static_cast<size_t>(2 * y + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
        }
    return image;
}
