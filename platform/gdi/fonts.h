// Fonts: Windows face names realised as FreeType faces found through fontconfig.
//
// A RealFont is one LOGFONT made concrete at the display's 96 dpi (or a printer's
// resolution): a face file, a pixel size, a horizontal scale for lfWidth, and the
// TEXTMETRIC of what is drawn. Glyphs are hinted and rendered monochrome, so text is
// crisp at 1x and the same on every run, as Windows 3.1's screen fonts were.
//
// Face mapping (the Windows names first, as EnumFonts lists them):
//   "System"                               Liberation Sans Bold, 16-pixel cell
//   "Helv", "MS Sans Serif", "Arial"       Liberation Sans
//   "Tms Rmn", "Times New Roman",
//   "MS Serif", "Roman"                    Liberation Serif
//   "Courier", "Courier New"               Liberation Mono
// Any other name that fontconfig knows is realised as that family; unknown names fall
// back by the pitch and family bits (roman, modern or fixed, else swiss).
//
// Left out: character sets other than ANSI (bytes 0x80-0xFF are read as Windows-1252),
// escapement, orientation, kerning.
#pragma once

#include "gdi.h"
#include "platform/kernel/result.h"

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

namespace w16 {

struct FreeType;

struct FaceCloser {
    void operator()(FT_Face face) const;
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceCloser>;

struct GlyphImage {
    int left = 0;   // from the pen position to the first column
    int top = 0;    // from the baseline up to the first row
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes per row; bits are MSB first, 1 for ink
    std::vector<uint8_t> bits;
    int advance = 0;
};

class RealFont {
  public:
    // Realises `request` for a device of `dpi` pixels per inch; fails only when no face
    // at all can be loaded.
    static Result<std::shared_ptr<const RealFont>> Realise(const LOGFONT& request, int dpi);
    ~RealFont();

    const TEXTMETRIC& metrics() const { return metrics_; }
    const std::string& faceName() const { return faceName_; }  // as GetTextFace reports it
    const std::string& file() const { return file_; }
    double pixelSize() const { return pixelSize_; }   // the em, vertically
    double widthScale() const { return widthScale_; } // horizontal stretch for lfWidth
    // Rendered the first time it is asked for: most fonts draw few of their characters.
    const GlyphImage& glyph(BYTE ch) const;
    int advance(BYTE ch) const { return glyphs_[ch].advance; }
    int width(const char* text, size_t count) const;
    bool underline() const { return metrics_.tmUnderlined != 0; }
    bool strikeOut() const { return metrics_.tmStruckOut != 0; }
    // Below the baseline (positive down), and thickness, of underline and strike-out.
    int underlineOffset() const { return underlineOffset_; }
    int strikeOffset() const { return strikeOffset_; }
    int lineThickness() const { return lineThickness_; }

  private:
    RealFont() = default;

    std::shared_ptr<const FreeType> library_; // outlives the face
    FacePtr face_;                            // at the size the glyphs are drawn at
    TEXTMETRIC metrics_{};
    std::string faceName_;
    std::string file_;
    double pixelSize_ = 0;
    double widthScale_ = 1;
    mutable std::array<GlyphImage, 256> glyphs_; // advances from the start, bits when rendered
    mutable std::bitset<256> rendered_;
    int underlineOffset_ = 0;
    int strikeOffset_ = 0;
    int lineThickness_ = 1;
};

// The font cache file a program keeps its start's fonts in (see font_cache.h); without
// one, as in tests, every font is found through fontconfig.
void UseFontCache(std::string path);
// Starts reading, on a thread of its own, the font cache and, unless it has the start's
// fonts, fontconfig's configuration and font list, so that a program starting up has them
// by the time it first measures text (the first use waits).
void PrepareFonts();
// Whether fontconfig's configuration has been read, or is being read.
bool FontConfigRead();
// Until the start's first quiet moment, the fonts realised are the start's own.
bool RecordingStartFonts();
// At that moment: the cache keeps them for the next start, and fontconfig's configuration
// is read ahead for the fonts still to come.
void FinishStartFonts();

// Windows-1252 for 0x80-0x9F (0 where it has no character); the other bytes are Latin-1.
char32_t UnicodeOf(BYTE ch);
// The face's glyph for a byte, by UnicodeOf; 0 (the missing glyph) for control characters.
unsigned GlyphIndexOf(FT_Face face, BYTE ch);

// A realised font for the request, shared and kept between uses.
std::shared_ptr<const RealFont> FontFor(const LOGFONT& request, int dpi);

// The face names EnumFonts lists: the mapped Windows names, then the other families
// installed, each once.
std::vector<std::string> EnumerableFaces();
// A LOGFONT that realises the face's typical screen size (for EnumFonts).
LOGFONT TypicalFont(const std::string& face);
// RASTER_FONTTYPE, TRUETYPE_FONTTYPE or 0 (vector), as Windows tells the face's kind.
int16_t EnumFontType(const std::string& face);

void ResetFonts();

} // namespace w16
