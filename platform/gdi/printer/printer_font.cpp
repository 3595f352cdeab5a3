/*
 * Turns a font request into a drawable face with whole-pixel metrics. Open asks fontconfig for a
 * file, loads it with FreeType, derives separate horizontal and vertical em sizes, and fills two
 * tables indexed by code page 1252 byte: glyph numbers and advances. Extent and Draw both read the
 * advance table, which keeps measuring and drawing in step. The FreeType face stays alive through
 * the cairo face that wraps it.
 */
#include "platform/gdi/printer/printer_font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <strings.h>
#include <vector>

namespace w16::printer {
namespace {

// Slant of an italic made from an upright face, as a fraction of the height.
constexpr double kSyntheticSlant = 0.2;

// Windows names that fontconfig's metric aliases do not cover.
const std::pair<const char*, const char*> kAliases[] = {
    {"Tms Rmn", "Times New Roman"}, {"MS Serif", "Times New Roman"}, {"Roman", "Times New Roman"},
    {"Helv", "Arial"},              {"MS Sans Serif", "Arial"},      {"System", "Arial"},
    {"Courier", "Courier New"},
};

// The result may point into faceName, so it is valid only as long as that string; FindFace hands
// it to fontconfig at once, which takes a copy.
const char* FamilyFor(const std::string& faceName) {
    for (auto [windows, family] : kAliases)
        if (strcasecmp(faceName.c_str(), windows) == 0) return family;
    return faceName.empty() ? "Arial" : faceName.c_str();
}

FT_Library Library() {
    // Lives as long as the process: cairo may keep faces in its caches until exit.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

struct FaceFile {
    std::string path;
    int index = 0;
    bool italic = false; // the face itself is italic
    std::string family;
};

Result<FaceFile> FindFace(const FontRequest& request) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(FamilyFor(request.faceName)));
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(request.weight));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch: the first applies the configured aliases,
    // the second fills in properties the request left open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return Error{"no font for " + request.faceName};
    FaceFile face;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int slant = FC_SLANT_ROMAN;
    // The strings read here belong to match, so they are copied into face before match is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
        face.family = reinterpret_cast<const char*>(family);
    // An oblique face counts as italic too, so Open does not slant it a second time.
    face.italic = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(match);
    if (face.path.empty()) return Error{"no font file for " + request.faceName};
    return face;
}

const cairo_user_data_key_t kFaceKey{};

void ReleaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

} // namespace

char32_t UnicodeOf(unsigned char c) {
    static constexpr char16_t k80to9F[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    // Bytes outside 0x80 to 0x9F equal their Unicode code point; the 32 between them index the
    // table from 0.
    return c >= 0x80 && c < 0xA0 ? k80to9F[c - 0x80] : c;
}

Result<std::shared_ptr<PrinterFont>> PrinterFont::Open(const FontRequest& request) {
    auto file = FindFace(request);
    if (!file) return Error{file.error()};
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.value().path.c_str(), file.value().index, &face) != 0)
        return Error{"cannot read " + file.value().path};
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const TT_HoriHeader* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    double upem = face->units_per_EM ? face->units_per_EM : 1000;
    // Without an OS/2 table the face's own ascender and descender serve; FreeType gives the
    // descender as a negative number, hence the sign change.
    double winAscent = os2 ? os2->usWinAscent : face->ascender;
    double winDescent = os2 ? os2->usWinDescent : -face->descender;
    double averageWidth = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;

    std::shared_ptr<PrinterFont> font(new PrinterFont());
    PrinterTextMetrics& m = font->metrics_;
    // A cell height covers ascent plus descent, so the em is scaled to make the two fill it: with
    // 2048 units per em, ascent 1854 and descent 434, a height of 100 gives an em of 100 * 2048 /
    // 2288 = 89.5 pixels. A negative height is the em itself, and 0 at 300 dpi gives 12 * 300 / 72
    // = 50.
    if (request.height > 0) font->emY_ = request.height * upem / (winAscent + winDescent);
    else if (request.height < 0) font->emY_ = -request.height;
    else font->emY_ = 12.0 * request.dpi / 72.0;
    // A requested width stretches the face horizontally only, until its average character is that
    // wide; otherwise both em sizes are equal.
    font->emX_ = request.width > 0 ? request.width * upem / averageWidth : font->emY_;
    font->slant_ = request.italic && !file.value().italic ? kSyntheticSlant : 0;

    double toPixels = font->emY_ / upem;
    m.ascent = static_cast<int>(std::lround(winAscent * toPixels));
    // A requested cell height is kept exactly and descent takes what ascent leaves, so rounding
    // cannot make the two miss the height. In the example above ascent is 81, descent 19 and
    // internal leading 100 - 90 = 10.
    m.height = request.height > 0 ? request.height
                                  : m.ascent + static_cast<int>(std::lround(winDescent * toPixels));
    m.descent = m.height - m.ascent;
    m.internalLeading = std::max(0, m.height - static_cast<int>(std::lround(font->emY_)));
    if (hhea) {
        // The part of the line gap that the Windows ascent and descent already cover is taken off.
        // Descender is negative here as well, so subtracting it adds its depth.
        double lineGap = hhea->Line_Gap - ((winAscent + winDescent) - (hhea->Ascender - hhea->Descender));
        m.externalLeading = std::max(0, static_cast<int>(std::lround(lineGap * toPixels)));
    }
    double toPixelsX = font->emX_ / upem;
    m.aveCharWidth = static_cast<int>(std::lround(averageWidth * toPixelsX));
    m.maxCharWidth = static_cast<int>(std::lround(face->max_advance_width * toPixelsX));
    m.weight = request.weight;
    m.italic = request.italic;
    m.faceName = file.value().family;

    for (int c = 0; c < 256; ++c) {
        FT_UInt glyph = FT_Get_Char_Index(face, UnicodeOf(static_cast<unsigned char>(c)));
        font->glyphs_[c] = glyph;
        // FT_LOAD_NO_SCALE yields advances in font units, scaled and rounded once here. A glyph
        // that fails to load keeps the advance 0.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
            font->advances_[c] = static_cast<int>(std::lround(face->glyph->advance.x * toPixelsX));
    }

    font->face_ = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    // Ties the FreeType face to the cairo face: ReleaseFace runs when cairo drops its last
    // reference, which may be after this PrinterFont is gone.
    if (cairo_font_face_set_user_data(font->face_, &kFaceKey, face, ReleaseFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(font->face_);
        FT_Done_Face(face);
        return Error{"out of memory"};
    }
    return font;
}

PrinterFont::~PrinterFont() { cairo_font_face_destroy(face_); }

int PrinterFont::Extent(std::string_view text) const {
    int width = 0;
    // The cast matters where char is signed: byte 0xE9 would otherwise index at -23.
    for (char c : text) width += advances_[static_cast<unsigned char>(c)];
    return width;
}

void PrinterFont::Draw(cairo_t* cairo, double x, double baseline, std::string_view text,
                       COLORREF color) const {
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        glyphs.push_back({glyphs_[byte], x, baseline});
        x += advances_[byte];
    }
    cairo_save(cairo);
    cairo_set_font_face(cairo, face_);
    cairo_matrix_t matrix;
    // Glyph space has y pointing down, so the negative term moves points above the baseline to the
    // right: with a slant of 0.2 and an em of 50, a point one em up shifts by 10 pixels.
    cairo_matrix_init(&matrix, emX_, 0, -slant_ * emY_, emY_, 0, 0);
    cairo_set_font_matrix(cairo, &matrix);
    cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
    cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_restore(cairo);
}

} // namespace w16::printer
