// Fonts as a printer realises them: a TrueType face found through fontconfig, scaled to the
// requested cell height and average character width at the printer's resolution. Metrics
// and advances are whole device pixels, and text is drawn glyph by glyph at exactly those
// advances, so what GetTextExtent measures is what the page shows.
#pragma once

#include "platform/kernel/result.h"
#include "wintypes.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace w16::printer {

struct FontRequest {
    std::string faceName;
    int height = 0; // > 0 cell height, < 0 character height, 0 a 12-point default
    int width = 0;  // average character width, 0 for the face's own proportions
    bool italic = false;
    int weight = 400;
    int dpi = 300;
};

struct PrinterTextMetrics {
    int height = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0, weight = 400;
    bool italic = false;
    std::string faceName; // the family printed
};

class PrinterFont {
  public:
    static Result<std::shared_ptr<PrinterFont>> Open(const FontRequest& request);
    PrinterFont(const PrinterFont&) = delete;
    PrinterFont& operator=(const PrinterFont&) = delete;
    ~PrinterFont();

    const PrinterTextMetrics& metrics() const { return metrics_; }
    int Advance(unsigned char c) const { return advances_[c]; }
    int Extent(std::string_view text) const;
    // Draws with the baseline's left end at (x, baseline), in the cairo user space.
    void Draw(cairo_t* cairo, double x, double baseline, std::string_view text,
              COLORREF color) const;

  private:
    PrinterFont() = default;

    cairo_font_face_t* face_ = nullptr;
    double emX_ = 0, emY_ = 0, slant_ = 0;
    PrinterTextMetrics metrics_;
    std::array<int, 256> advances_{};
    std::array<unsigned, 256> glyphs_{};
};

// Maps a byte of the Windows code page 1252 to Unicode.
char32_t UnicodeOf(unsigned char c);

} // namespace w16::printer
