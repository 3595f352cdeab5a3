/*
 * Sets text runs as glyphs on a cairo page, straight from the font's file. DrawTextRun takes the
 * face from FaceOf, which loads a file through FreeType and keeps it in a process-wide cache until
 * ResetPdfFonts empties it. Italic and bold are imitated when the file itself lacks them, and
 * underline and strike-out are filled boxes as long as the laid-out run.
 */
#include "platform/gdi/printer/pdf_text.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/printer/vector_painter.h"

#include <array>
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace w16::printer {
namespace {

// Slant of an italic made from an upright face, as a fraction of the height.
constexpr double kSyntheticSlant = 0.2;

FT_Library Library() {
    // Lives as long as the process: cairo may keep faces in its caches until exit.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

// Only the address counts: cairo tells user data apart by it.
const cairo_user_data_key_t kFaceKey{};

void ReleaseFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

struct PdfFace {
    cairo_font_face_t* face = nullptr;
    std::array<unsigned, 256> glyphs{};
    bool italic = false;
    bool bold = false;

    ~PdfFace() { cairo_font_face_destroy(face); }
};

// Keyed by file alone, so the sizes and widths of one font file share an entry.
std::map<std::string, std::unique_ptr<PdfFace>>& Faces() {
    static std::map<std::string, std::unique_ptr<PdfFace>> faces;
    return faces;
}

// The pointer stays good until ResetPdfFonts. A file that fails to load gives nullptr and is not
// remembered, so the next run tries it again.
const PdfFace* FaceOf(const RealFont& font) {
    auto& faces = Faces();
    auto found = faces.find(font.file());
    if (found != faces.end()) return found->second.get();
    FT_Face ft = nullptr;
    if (FT_New_Face(Library(), font.file().c_str(), 0, &ft) != 0) return nullptr;
    auto face = std::make_unique<PdfFace>();
    // The glyphs the screen shows for the same bytes.
    for (int c = 0; c < 256; ++c) face->glyphs[c] = GlyphIndexOf(ft, static_cast<BYTE>(c));
    face->italic = (ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    face->bold = (ft->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    face->face = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING);
    // From here cairo owns ft and frees it through ReleaseFace with the last reference to the
    // face; if attaching fails it is still ours to free.
    if (cairo_font_face_set_user_data(face->face, &kFaceKey, ft, ReleaseFace) !=
        CAIRO_STATUS_SUCCESS) {
        FT_Done_Face(ft);
        return nullptr;
    }
    return faces.emplace(font.file(), std::move(face)).first->second.get();
}

} // namespace

void DrawTextRun(cairo_t* cairo, const TextRun& run, COLORREF colour) {
    if (!run.font || run.text.empty()) return;
    const RealFont& font = *run.font;
    const PdfFace* face = FaceOf(font);
    if (!face) return;
    const TEXTMETRIC& metrics = font.metrics();
    const int baseline = run.y + metrics.tmAscent;

    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(run.text.size());
    double x = run.x;
    for (size_t i = 0; i < run.text.size(); ++i) {
        auto byte = static_cast<unsigned char>(run.text[i]);
        glyphs.push_back({face->glyphs[byte], x, static_cast<double>(baseline)});
        // An advance missing from the run falls back to the font's own. From x = 100, advances 10
        // and 12 set glyphs at 100 and 110 and leave x at 122, where the underline ends.
        x += i < run.advances.size() ? run.advances[i] : font.advance(byte);
    }
    const double em = font.pixelSize();
    const double slant = metrics.tmItalic && !face->italic ? kSyntheticSlant : 0;
    cairo_matrix_t matrix;
    // y grows downwards, hence the minus: with em 50 and slant 0.2, a point one em above the
    // baseline moves 10 to the right.
    cairo_matrix_init(&matrix, em * font.widthScale(), 0, -slant * em, em, 0, 0);

    cairo_save(cairo);
    cairo_set_font_face(cairo, face->face);
    cairo_set_font_matrix(cairo, &matrix);
    SetColor(cairo, colour);
    if (metrics.tmWeight >= FW_SEMIBOLD && !face->bold) {
        // No bold face: thicken the outlines.
        cairo_glyph_path(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
        cairo_set_line_width(cairo, em / 30);
        // Keeps the path for the stroke, which adds half the line width on each side: 1 pixel for
        // an em of 60.
        cairo_fill_preserve(cairo);
        cairo_stroke(cairo);
    } else {
        cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
    }
    cairo_restore(cairo);

    const int right = static_cast<int>(x);
    auto rule = [&](int below) {
        RECT line{static_cast<int16_t>(run.x), static_cast<int16_t>(baseline + below),
                  static_cast<int16_t>(right),
                  static_cast<int16_t>(baseline + below + font.lineThickness())};
        FillBox(cairo, line, colour);
    };
    if (font.underline()) rule(font.underlineOffset());
    if (font.strikeOut()) rule(font.strikeOffset());
}

void ResetPdfFonts() {
    Faces().clear();
}

} // namespace w16::printer
