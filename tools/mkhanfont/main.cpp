// mkhanfont OUTPUT: writes the Hangul glyph file with one face per set, drawn from the
// Korean TrueType faces that fontconfig finds.
#include "hangul/fontfile.h"
#include "hangul/jamo.h"
#include "tools/mkhanfont/design.h"
#include "tools/mkhanfont/rasterizer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

using namespace mkhanfont;

namespace {

struct Face {
    const char* pattern;
    const char* family;
    double weight;
    int threshold;
};

// Myungjo, Gothic and Saemul.
constexpr Face Faces[hangul::SetCount] = {
    {"NanumMyeongjo:style=Bold", "NanumMyeongjo", 0.3, 100},
    {"NanumGothic", "NanumGothic", 0.4, 80},
    {"NanumSquareRound:style=Regular", "NanumSquareRound", 0.4, 80},
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "mkhanfont: %s\n", what.c_str());
    std::exit(1);
}

std::string findFace(const Face& face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.pattern));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    std::string path;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(family), face.family) == 0)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    if (path.empty())
        fail(std::string("face ") + face.pattern + " is not installed");
    return path;
}

// Large-set variants that each variant of the set stands for, found from the variant
// choice itself.
std::map<int, std::set<int>> variantsOf(unsigned set, std::initializer_list<int> rows) {
    std::map<int, std::set<int>> groups;
    for (int row : rows)
        for (int index = 0; index <= 21; ++index)
            groups[hangul::fixFont(set, row, index)].insert(hangul::fixFont(0, row, index));
    return groups;
}

// A variant that serves several places keeps to the room they all leave it.
std::vector<Stroke> sharedPlace(const std::set<int>& variants, int jamo,
                                const std::function<std::vector<Stroke>(int, int)>& strokesOf) {
    std::vector<Stroke> place = strokesOf(*variants.begin(), jamo);
    for (int variant : variants) {
        const std::vector<Stroke> more = strokesOf(variant, jamo);
        for (size_t k = 0; k < place.size(); ++k) {
            Box& b = place[k].box;
            b = {std::max(b.left, more[k].box.left), std::max(b.top, more[k].box.top),
                 std::min(b.right, more[k].box.right), std::min(b.bottom, more[k].box.bottom)};
        }
    }
    return place;
}

std::vector<BYTE> buildSet(FT_Library library, unsigned set) {
    Rasterizer face(library, findFace(Faces[set]));
    std::map<Family, Extent> extents;
    for (Family f : {Family::Consonant, Family::FinalConsonant, Family::VerticalVowel, Family::OverVowel,
                     Family::UnderVowel})
        extents[f] = face.extentOf(familyMembers(f));

    const hangul::SetLayout& layout = hangul::setLayout(set);
    std::vector<BYTE> glyphs(static_cast<size_t>(layout.glyphsNeeded) * hangul::GlyphBytes, 0);
    const auto drawGroup = [&](const std::map<int, std::set<int>>& groups, int count,
                               const std::function<int(int)>& firstSlot,
                               const std::function<std::vector<Stroke>(int, int)>& strokesOf) {
        for (const auto& [variant, largeVariants] : groups)
            for (int jamo = 1; jamo <= count; ++jamo) {
                hangul::Image image{};
                for (const Stroke& s : sharedPlace(largeVariants, jamo, strokesOf))
                    face.draw(s.character, extents[s.family], s.box, Faces[set].weight, Faces[set].threshold, image);
                const size_t slot = static_cast<size_t>(firstSlot(variant) + jamo - 1);
                std::memcpy(&glyphs[slot * hangul::GlyphBytes], image.data(), hangul::GlyphBytes);
            }
    };
    drawGroup(variantsOf(set, {hangul::InitialWithoutFinal, hangul::InitialWithFinal}), hangul::InitialCount,
              [](int v) { return hangul::InitialCount * v; }, initialStrokes);
    drawGroup(variantsOf(set, {hangul::MedialWithoutFinal, hangul::MedialWithFinal}), hangul::MedialCount,
              [&](int v) { return layout.medialFirst(v); }, medialStrokes);
    drawGroup(variantsOf(set, {hangul::FinalRow}), hangul::FinalCount,
              [&](int v) { return layout.finalFirst(v); }, finalStrokes);
    return glyphs;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkhanfont OUTPUT\n");
        return 2;
    }
    FT_Library library;
    if (FT_Init_FreeType(&library) || !FcInit())
        fail("cannot start FreeType or fontconfig");

    std::vector<BYTE> file(hangul::DataOffset, 0);
    const char preamble[] = "HANBIO.FNT: 16x16 Hangul jamo, sets Myungjo, Gothic, Saemul\r\n\x1A";
    std::memcpy(file.data(), preamble, sizeof preamble);
    for (unsigned set = 0; set < hangul::SetCount; ++set) {
        const std::vector<BYTE> glyphs = buildSet(library, set);
        const std::vector<BYTE> packed = hangul::packRuns(glyphs.data(), glyphs.size());
        if (packed.size() > 0xFFFF)
            fail("packed set does not fit its header");
        hangul::SetHeader header{};
        std::memcpy(header.reserved, "HAN16", 5);
        header.GlyphCount = static_cast<WORD>(glyphs.size() / hangul::GlyphBytes);
        header.PackedSize = static_cast<WORD>(packed.size());
        hangul::writeHeader(header, &file[hangul::PreambleSize + hangul::HeaderSize * set]);
        file.insert(file.end(), packed.begin(), packed.end());
    }
    FT_Done_FreeType(library);
    FcFini();

    const std::string temporary = std::string(argv[1]) + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0 ||
        std::rename(temporary.c_str(), argv[1]) != 0)
        fail(std::string("cannot write ") + argv[1]);
    return 0;
}
