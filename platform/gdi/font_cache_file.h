// The text of the font cache file: what realising each font of a start took, and the
// conditions it was found under (see font_cache.h).
//
//   biorhythm font cache 1
//   path /etc/fonts/fonts.conf<TAB>2883 5120 1700000000.000000000 1700000000.000000000
//   env FC_LANG<TAB>unset
//   font<TAB>0 0 1 0 0 0 34 96<TAB>system<TAB>/usr/share/fonts/…/LiberationSans-Bold.ttf<TAB>
//        System<TAB>…stamp…<TAB>16 7<TAB>…256 advances…
//
// A condition is a name and what it was; a font line is the request (height, width, bold,
// italic, underline, strike-out, pitch and family, dpi, face), then the face file, the
// name GetTextFace reports, the file's stamp, the horizontal em and average width, and the
// advances of the 256 characters.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace w16 {

// What tells two realised fonts apart.
struct FontRequest {
    int height = 0;
    int width = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int pitchAndFamily = 0;
    int dpi = 0;
    std::string face; // lower case
    auto operator<=>(const FontRequest&) const = default;
};

// What realising a request took from fontconfig and from the glyph loads.
struct FontMeasures {
    std::string file;
    std::string faceName;
    std::string fileStamp; // the face file as it was measured
    int horizontalEm = 0;
    int averageWidth = 0;
    std::array<int, 256> advances{};
    bool operator==(const FontMeasures&) const = default;
};

struct FontCacheContents {
    // Each condition's name, and what it was when the fonts were realised.
    std::vector<std::pair<std::string, std::string>> conditions;
    std::map<FontRequest, FontMeasures> fonts;
    bool operator==(const FontCacheContents&) const = default;
};

// Nothing when a string holds a tab or a line break, which the file cannot hold.
std::optional<std::string> FormatFontCache(const FontCacheContents& contents);
// Nothing when anything in the text is out of place.
std::optional<FontCacheContents> ParseFontCache(std::string_view text);

} // namespace w16
