#include "platform/gdi/fonts.h"

#include "platform/gdi/font_cache.h"
#include "platform/gdi/surface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <set>
#include <strings.h>

namespace w16 {

char32_t UnicodeOf(BYTE ch) {
    static constexpr char32_t k80[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    return ch >= 0x80 && ch < 0xA0 ? k80[ch - 0x80] : ch;
}

unsigned GlyphIndexOf(FT_Face face, BYTE ch) {
    const char32_t code = UnicodeOf(ch);
    return code >= 0x20 ? FT_Get_Char_Index(face, code) : 0;
}

namespace {

struct FaceMapping {
    const char* windowsName;
    const char* family;   // the installed, metric-compatible family
    int16_t fontType;     // what EnumFonts reports for the Windows name
    BYTE pitchAndFamily;
    bool alwaysBold;      // the system font is bold only
};

constexpr FaceMapping kMappings[] = {
    {"System", "Liberation Sans", RASTER_FONTTYPE, VARIABLE_PITCH | FF_SWISS, true},
    {"Helv", "Liberation Sans", RASTER_FONTTYPE, VARIABLE_PITCH | FF_SWISS, false},
    {"MS Sans Serif", "Liberation Sans", RASTER_FONTTYPE, VARIABLE_PITCH | FF_SWISS, false},
    {"Arial", "Liberation Sans", TRUETYPE_FONTTYPE, VARIABLE_PITCH | FF_SWISS, false},
    {"Tms Rmn", "Liberation Serif", RASTER_FONTTYPE, VARIABLE_PITCH | FF_ROMAN, false},
    {"Times New Roman", "Liberation Serif", TRUETYPE_FONTTYPE, VARIABLE_PITCH | FF_ROMAN, false},
    {"MS Serif", "Liberation Serif", RASTER_FONTTYPE, VARIABLE_PITCH | FF_ROMAN, false},
    {"Roman", "Liberation Serif", 0, VARIABLE_PITCH | FF_ROMAN, false},
    {"Courier", "Liberation Mono", RASTER_FONTTYPE, FIXED_PITCH | FF_MODERN, false},
    {"Courier New", "Liberation Mono", TRUETYPE_FONTTYPE, FIXED_PITCH | FF_MODERN, false},
};

const FaceMapping* MappingFor(const char* face) {
    for (const FaceMapping& m : kMappings)
        if (strcasecmp(m.windowsName, face) == 0) return &m;
    return nullptr;
}

// The face for a name that realises nothing, chosen by the pitch and family bits.
const FaceMapping& Fallback(BYTE pitchAndFamily) {
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN) return *MappingFor("Courier New");
    if ((pitchAndFamily & 0xF0) == FF_ROMAN) return *MappingFor("Times New Roman");
    return *MappingFor("Arial");
}

} // namespace

struct FreeType {
    FT_Library library = nullptr;
    FreeType() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~FreeType() {
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Shared with every font, whose face it must outlive.
const std::shared_ptr<FreeType>& Library() {
    static const auto freetype = std::make_shared<FreeType>();
    return freetype;
}

// Our own fontconfig configuration, made on first use (or ahead, by PrepareFonts) and freed
// by ResetFonts and at exit, so that nothing of fontconfig's stays behind GDI (FcFini may
// follow a reset).
struct FontConfig {
    FcConfig* config = nullptr;
    std::future<FcConfig*> loading;
    FcConfig* get() {
        if (!config) config = loading.valid() ? loading.get() : FcInitLoadConfigAndFonts();
        return config;
    }
    void prepare() {
        if (!config && !loading.valid()) loading = std::async(std::launch::async, FcInitLoadConfigAndFonts);
    }
    void release() {
        if (loading.valid()) config = loading.get();
        if (config) FcConfigDestroy(config);
        config = nullptr;
    }
    ~FontConfig() { release(); }
};

FontConfig& TheFontConfig() {
    static FontConfig fontconfig;
    return fontconfig;
}

// The font cache of the program's start, opened on a thread of its own by PrepareFonts,
// else by its first user; a user while the thread runs waits for it.
struct StartFonts {
    std::string path; // none: every font comes through fontconfig
    FontCache cache;
    bool opened = false;
    std::future<void> opening;
    void open() {
        if (!path.empty()) cache.open(path);
        opened = true;
    }
    // Waits for the thread, which may be starting fontconfig's configuration too.
    void settle() {
        if (opening.valid()) opening.get();
    }
    FontCache& get() {
        settle();
        if (!opened) open();
        return cache;
    }
};

StartFonts& TheStartFonts() {
    // The configuration is made first, so that it goes last at exit: a thread still opening
    // the cache then (a second copy ends at once) may yet start reading it.
    TheFontConfig();
    static StartFonts start;
    return start;
}

FontCache& TheFontCache() { return TheStartFonts().get(); }

FcConfig* Config() {
    TheStartFonts().settle();
    return TheFontConfig().get();
}

} // namespace

void UseFontCache(std::string path) { TheStartFonts().path = std::move(path); }

void PrepareFonts() {
    StartFonts& start = TheStartFonts();
    if (start.opening.valid()) return;
    if (start.opened) {
        if (!start.cache.hasFonts()) TheFontConfig().prepare();
        return;
    }
    start.opening = std::async(std::launch::async, [&start] {
        start.open();
        if (!start.cache.hasFonts()) TheFontConfig().prepare();
    });
}

bool FontConfigRead() {
    TheStartFonts().settle();
    return TheFontConfig().config || TheFontConfig().loading.valid();
}

bool RecordingStartFonts() { return TheFontCache().recording(); }

void FinishStartFonts() {
    FontCache& cache = TheFontCache();
    if (!cache.recording()) return;
    if (cache.changed())
        cache.save(Config());
    else
        cache.close();
    TheFontConfig().prepare();
}

namespace {

// The file fontconfig picks for a family and style; empty when the family it finds is
// another one (fontconfig always answers something).
std::string MatchFile(const char* family, bool bold, bool italic, bool exact) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(Config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(Config(), pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        FcChar8* found = nullptr;
        const bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
                                strcasecmp(reinterpret_cast<const char*>(found), family) == 0;
        if ((sameFamily || !exact) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    return file;
}

// Weights of the lower-case letters and the space in running text, per thousand.
constexpr int kLetterWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                    56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};

struct VerticalMetrics {
    int ascent, descent;
};

VerticalMetrics CellAt(FT_Face face, int ppem) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double up = face->units_per_EM;
    const double a = os2 ? os2->usWinAscent : face->ascender;
    const double d = os2 ? os2->usWinDescent : -face->descender;
    // Rounded up, as bitmap fonts keep room for every accent and descender.
    return {static_cast<int>(std::ceil(a * ppem / up - 1e-6)), static_cast<int>(std::ceil(d * ppem / up - 1e-6))};
}

// The faces' own instructions, hinted for black and white: the advances they give are
// the ones the metric-compatible faces were made to share with the Windows faces.
constexpr FT_Int32 kHinting = FT_LOAD_TARGET_MONO;

// The hinted advance, 0 for a glyph that does not load.
int GlyphAdvance(FT_Face face, FT_UInt glyph) {
    if (FT_Load_Glyph(face, glyph, kHinting) != 0) return 0;
    return static_cast<int>((face->glyph->advance.x + 32) >> 6);
}

// The glyph's bits and their place; the advance is left as it is.
void RenderGlyph(FT_Face face, BYTE ch, GlyphImage& out) {
    if (FT_Load_Glyph(face, GlyphIndexOf(face, ch), kHinting | FT_LOAD_RENDER) != 0) return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.pitch = (out.width + 7) / 8;
    out.bits.assign(static_cast<size_t>(out.pitch) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < out.width; ++x) {
            const bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO ? RowBit(src, x) : src[x] >= 128;
            if (ink) out.bits[static_cast<size_t>(y) * out.pitch + (x >> 3)] |= RowBitMask(x);
        }
    }
}

// The face file for a request and the name GetTextFace reports for it.
struct FaceChoice {
    std::string file;  // empty when nothing at all matched
    std::string faceName;
    const FaceMapping* mapping = nullptr;  // the Windows name asked for, if it is one
    bool bold = false;
    bool italic = false;
};

// The style asked for; the face is still to be found.
FaceChoice StyleOf(const LOGFONT& request, const char* requested) {
    FaceChoice choice;
    choice.mapping = MappingFor(requested);
    choice.bold = request.lfWeight >= FW_SEMIBOLD || (choice.mapping && choice.mapping->alwaysBold);
    choice.italic = request.lfItalic != 0;
    return choice;
}

void FindFace(FaceChoice& choice, const LOGFONT& request, const char* requested) {
    if (choice.mapping) {
        choice.file = MatchFile(choice.mapping->family, choice.bold, choice.italic, true);
        choice.faceName = choice.mapping->windowsName;
    } else if (requested[0]) {
        choice.file = MatchFile(requested, choice.bold, choice.italic, true);
        choice.faceName = requested;
    }
    if (choice.file.empty()) {
        const FaceMapping& fallback = Fallback(request.lfPitchAndFamily);
        choice.file = MatchFile(fallback.family, choice.bold, choice.italic, false);
        choice.faceName = fallback.windowsName;
    }
}

// The em in pixels. lfHeight: negative the character height (the em), positive the whole
// cell, 0 the system font's cell.
int EmFor(FT_Face face, int16_t lfHeight, int dpi) {
    int ppem;
    if (lfHeight < 0) {
        ppem = -lfHeight;
    } else {
        const int cell = lfHeight > 0 ? lfHeight : 16 * dpi / 96;
        ppem = std::max(1, cell);
        while (ppem > 1) {
            const VerticalMetrics m = CellAt(face, ppem);
            if (m.ascent + m.descent <= cell) break;
            --ppem;
        }
    }
    return std::clamp(ppem, 1, 2000);
}

// Weighted average advance of the lower-case letters and the space.
template <class AdvanceOfCharacter>
int WeightedAverage(AdvanceOfCharacter advance) {
    long sum = 0;
    for (int i = 0; i < 27; ++i) sum += advance(i < 26 ? U'a' + i : U' ') * kLetterWeights[i];
    return static_cast<int>((sum + 500) / 1000);
}

// The average width with an em of xppem across and ppem down.
int AverageWidthAt(FT_Face face, int xppem, int ppem) {
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(xppem), static_cast<FT_UInt>(ppem));
    return WeightedAverage([face](char32_t ch) { return GlyphAdvance(face, FT_Get_Char_Index(face, ch)); });
}

// The em across: lfWidth asks for an average character width, and the face is stretched
// to give it, as near as whole pixel sizes allow.
int HorizontalEmFor(FT_Face face, int ppem, int16_t lfWidth) {
    if (lfWidth <= 0) return ppem;
    const int natural = AverageWidthAt(face, ppem, ppem);
    if (natural <= 0 || lfWidth == natural) return ppem;
    const int guess = std::max(1, static_cast<int>(std::lround(double(ppem) * lfWidth / natural)));
    int xppem = ppem, bestMiss = 1 << 30;
    for (int candidate = std::max(1, guess - 1); candidate <= guess + 1; ++candidate) {
        const int miss = std::abs(AverageWidthAt(face, candidate, ppem) - lfWidth);
        if (miss < bestMiss) {
            bestMiss = miss;
            xppem = candidate;
        }
    }
    return xppem;
}

// What the hinted glyphs of the face, set to its size, measure; each glyph is loaded once:
// the control characters all share the missing glyph, and the average is of characters
// measured anyway.
FontMeasures Measure(FT_Face face, const FaceChoice& choice, std::string fileStamp, int horizontalEm) {
    FontMeasures measures;
    measures.file = choice.file;
    measures.faceName = choice.faceName;
    measures.fileStamp = std::move(fileStamp);
    measures.horizontalEm = horizontalEm;
    std::map<FT_UInt, int> advanceOfGlyph;
    for (int ch = 0; ch < 256; ++ch) {
        const FT_UInt glyph = GlyphIndexOf(face, static_cast<BYTE>(ch));
        auto [known, added] = advanceOfGlyph.try_emplace(glyph);
        if (added) known->second = GlyphAdvance(face, glyph);
        measures.advances[ch] = known->second;
    }
    measures.averageWidth = WeightedAverage([&measures](char32_t ch) { return measures.advances[ch]; });
    return measures;
}

std::string Lower(const char* text, size_t max) {
    std::string s(text, strnlen(text, max));
    for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

FontRequest RequestOf(const LOGFONT& request, int dpi) {
    return {request.lfHeight,    request.lfWidth,          request.lfWeight >= FW_SEMIBOLD,
            request.lfItalic != 0, request.lfUnderline != 0, request.lfStrikeOut != 0,
            request.lfPitchAndFamily, dpi, Lower(request.lfFaceName, LF_FACESIZE)};
}

} // namespace

void FaceCloser::operator()(FT_Face face) const { FT_Done_Face(face); }

RealFont::~RealFont() = default;

const GlyphImage& RealFont::glyph(BYTE ch) const {
    if (!rendered_[ch]) {
        RenderGlyph(face_.get(), ch, glyphs_[ch]);
        rendered_[ch] = true;
    }
    return glyphs_[ch];
}

int RealFont::width(const char* text, size_t count) const {
    int w = 0;
    for (size_t i = 0; i < count; ++i) w += advance(static_cast<BYTE>(text[i]));
    return w;
}

Result<std::shared_ptr<const RealFont>> RealFont::Realise(const LOGFONT& request, int dpi) {
    const std::shared_ptr<FreeType>& library = Library();
    if (!library->library) return Error{"FreeType could not start"};

    char requested[LF_FACESIZE + 1] = {};
    std::memcpy(requested, request.lfFaceName, LF_FACESIZE);
    const FontRequest key = RequestOf(request, dpi);
    FontCache& cache = TheFontCache();
    const FontMeasures* cached = cache.find(key);
    FaceChoice choice = StyleOf(request, requested);
    if (cached) {
        choice.file = cached->file;
        choice.faceName = cached->faceName;
    } else {
        FindFace(choice, request, requested);
    }
    // Taken before the face is read: a change made while it is measured shows next time.
    std::string fileStamp = cached ? cached->fileStamp : StampOf(choice.file);
    FT_Face raw = nullptr;
    if (choice.file.empty() || FT_New_Face(library->library, choice.file.c_str(), 0, &raw) != 0)
        return Error{"no face can be loaded for \"" + std::string(requested) + "\""};
    FacePtr face(raw);

    const int ppem = EmFor(face.get(), request.lfHeight, dpi);
    const int horizontalEm = cached ? cached->horizontalEm : HorizontalEmFor(face.get(), ppem, request.lfWidth);
    // The size the glyphs are measured and loaded at.
    FT_Set_Pixel_Sizes(face.get(), static_cast<FT_UInt>(horizontalEm), static_cast<FT_UInt>(ppem));
    const FontMeasures measures = cached ? *cached : Measure(face.get(), choice, std::move(fileStamp), horizontalEm);
    cache.keep(key, measures);
    auto font = std::shared_ptr<RealFont>(new RealFont());
    font->widthScale_ = double(measures.horizontalEm) / ppem;
    const int average = measures.averageWidth;
    for (int ch = 0; ch < 256; ++ch) font->glyphs_[ch].advance = measures.advances[ch];

    const VerticalMetrics cell = CellAt(face.get(), ppem);
    const double scale = double(ppem) / face->units_per_EM;
    TEXTMETRIC& tm = font->metrics_;
    tm.tmAscent = static_cast<int16_t>(cell.ascent);
    tm.tmDescent = static_cast<int16_t>(cell.descent);
    tm.tmHeight = static_cast<int16_t>(cell.ascent + cell.descent);
    tm.tmInternalLeading = static_cast<int16_t>(std::max(0, tm.tmHeight - ppem));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_HHEA));
    if (hhea) {
        const double line = (hhea->Ascender - hhea->Descender + hhea->Line_Gap) * scale;
        tm.tmExternalLeading = static_cast<int16_t>(std::max(0L, std::lround(line - tm.tmHeight)));
    }
    tm.tmAveCharWidth = static_cast<int16_t>(average);
    int widest = 0;
    for (int ch = 32; ch < 256; ++ch) widest = std::max(widest, font->advance(static_cast<BYTE>(ch)));
    tm.tmMaxCharWidth = static_cast<int16_t>(widest);
    tm.tmWeight = static_cast<int16_t>(choice.bold ? FW_BOLD : FW_NORMAL);
    tm.tmItalic = choice.italic ? 1 : 0;
    tm.tmUnderlined = request.lfUnderline ? 1 : 0;
    tm.tmStruckOut = request.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 31;
    tm.tmBreakChar = 32;
    const bool fixed = FT_IS_FIXED_WIDTH(face.get());
    const BYTE family = choice.mapping ? (choice.mapping->pitchAndFamily & 0xF0)
                        : fixed        ? FF_MODERN
                                       : (request.lfPitchAndFamily & 0xF0);
    // The kind bits follow what the Windows name stood for (a raster, vector or TrueType face).
    const int16_t kind = EnumFontType(choice.faceName);
    const BYTE kindBits = kind == TRUETYPE_FONTTYPE ? TMPF_TRUETYPE | TMPF_VECTOR : kind == 0 ? TMPF_VECTOR : 0;
    tm.tmPitchAndFamily = static_cast<BYTE>(family | kindBits | (fixed ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmDigitizedAspectX = static_cast<int16_t>(dpi);
    tm.tmDigitizedAspectY = static_cast<int16_t>(dpi);

    font->lineThickness_ = std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
    font->underlineOffset_ = std::clamp(static_cast<int>(std::lround(-face->underline_position * scale)), 1,
                                        std::max(1, cell.descent - font->lineThickness_));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
    font->strikeOffset_ = -static_cast<int>(std::lround((os2 ? os2->yStrikeoutPosition : face->units_per_EM / 4) * scale));
    font->faceName_ = choice.faceName;
    font->file_ = choice.file;
    font->pixelSize_ = ppem;
    font->library_ = library;
    font->face_ = std::move(face);
    return std::shared_ptr<const RealFont>(std::move(font));
}

namespace {

std::map<FontRequest, std::shared_ptr<const RealFont>>& Cache() {
    static std::map<FontRequest, std::shared_ptr<const RealFont>> cache;
    return cache;
}

} // namespace

std::shared_ptr<const RealFont> FontFor(const LOGFONT& request, int dpi) {
    const FontRequest key = RequestOf(request, dpi);
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto made = RealFont::Realise(request, dpi);
    if (!made) return nullptr;
    cache.emplace(key, made.value());
    return made.value();
}

std::vector<std::string> EnumerableFaces() {
    std::vector<std::string> faces;
    std::set<std::string> seen;
    for (const FaceMapping& m : kMappings)
        if (!MatchFile(m.family, false, false, true).empty()) {
            faces.push_back(m.windowsName);
            seen.insert(Lower(m.windowsName, LF_FACESIZE));
        }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(Config(), pattern, objects);
    std::vector<std::string> others;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        const std::string name = reinterpret_cast<const char*>(family);
        if (name.size() < LF_FACESIZE && seen.insert(Lower(name.c_str(), name.size())).second) others.push_back(name);
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(others.begin(), others.end());
    faces.insert(faces.end(), others.begin(), others.end());
    return faces;
}

LOGFONT TypicalFont(const std::string& face) {
    LOGFONT lf{};
    const FaceMapping* mapping = MappingFor(face.c_str());
    lf.lfHeight = mapping && mapping->alwaysBold ? 16 : 13;
    lf.lfWeight = static_cast<int16_t>(mapping && mapping->alwaysBold ? FW_BOLD : FW_NORMAL);
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = mapping ? mapping->pitchAndFamily : VARIABLE_PITCH;
    std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return lf;
}

int16_t EnumFontType(const std::string& face) {
    const FaceMapping* mapping = MappingFor(face.c_str());
    return mapping ? mapping->fontType : TRUETYPE_FONTTYPE;
}

void ResetFonts() {
    Cache().clear();
    TheStartFonts().settle();
    TheStartFonts() = StartFonts();
    TheFontConfig().release();
}

} // namespace w16
