/*
 * Turns a text picture into palette indices in one pass over its lines. Header lines set the size
 * and fill a legend from characters to colours; after the pixels line, each row is looked up in
 * that legend and appended to the picture. The first mistake throws a CompileError with the path
 * and the current line number.
 */
#include "tools/rc/picture.h"

#include <array>
#include <optional>
#include <map>
#include <sstream>

namespace rc {
namespace {

// Keeps both sides within int16_t and a picture within 1,048,576 pixels.
constexpr int kMaxSide = 1024;
constexpr int kIconSide = 32;

// The order is part of the output: a name's position is the stored index, so "red" gives 9.
constexpr std::array<const char*, 16> kColourNames = {
    "black", "darkred",  "darkgreen", "darkyellow", "darkblue", "darkmagenta", "darkcyan", "lightgray",
    "darkgray", "red",   "green",     "yellow",     "blue",     "magenta",     "cyan",     "white",
};

std::optional<uint8_t> colourIndex(const std::string& name, PictureKind kind) {
    for (size_t i = 0; i < kColourNames.size(); ++i)
        if (name == kColourNames[i]) return static_cast<uint8_t>(i);
    if (name == "transparent" && kind == PictureKind::Icon) return w16::res::kPictureTransparent;
    return std::nullopt;
}

} // namespace

Picture ParsePicture(const std::string& text, const std::string& path, PictureKind kind) {
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // Captures lineNo by reference, so an error carries the line reached when it is made. It only
    // builds the error; the caller throws it.
    auto fail = [&](const std::string& message) -> CompileError { return CompileError({path, lineNo}, message); };
    Picture picture;
    std::map<char, uint8_t> legend;
    bool inPixels = false;
    int row = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // Without this, a 30-character row with a CRLF ending would count as 31.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Nothing leaves this mode, so a '#' here is a pixel and not a comment.
        if (inPixels) {
            if (row == picture.height) {
                // Blank lines are skipped only after the last row; earlier ones are measured as
                // rows.
                if (line.find_first_not_of(" \t") == std::string::npos) continue;
                throw fail("more rows than the height of " + std::to_string(picture.height));
            }
            if (static_cast<int>(line.size()) != picture.width)
                throw fail("expected a row of " + std::to_string(picture.width) + " characters, found " +
                           std::to_string(line.size()));
            for (char c : line) {
                auto colour = legend.find(c);
                if (colour == legend.end()) throw fail(std::string("character '") + c + "' has no colour");
                // With '.' as lightgray and 'x' as black, the row ".x" appends 7, 0.
                picture.pixels.push_back(colour->second);
            }
            ++row;
            continue;
        }
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "size") {
            int width = 0, height = 0;
            // Checked as int before the casts below, so 70000 is refused and cannot wrap.
            if (!(words >> width >> height) || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
                throw fail("expected a width and a height from 1 to " + std::to_string(kMaxSide) + " after size");
            if (kind == PictureKind::Icon && (width != kIconSide || height != kIconSide))
                throw fail("an icon is 32 x 32 pixels");
            picture.width = static_cast<int16_t>(width);
            picture.height = static_cast<int16_t>(height);
        } else if (word == "colour") {
            std::string symbol, name;
            if (!(words >> symbol >> name) || symbol.size() != 1)
                throw fail("expected one character and a colour name after colour");
            std::optional<uint8_t> index = colourIndex(name, kind);
            if (!index)
                throw fail("unknown colour '" + name + "'" +
                           (name == "transparent" ? std::string(": only icons have transparent pixels") : ""));
            // emplace leaves an existing entry alone, so repeating a character fails even with the
            // same colour. Two characters may share one colour.
            if (!legend.emplace(symbol[0], *index).second) throw fail("character '" + symbol + "' has two colours");
        } else if (word == "pixels") {
            // An accepted size is at least 1, so a width of 0 means no size line came before.
            if (picture.width == 0) throw fail("expected size before pixels");
            inPixels = true;
        } else {
            throw fail("expected size, colour or pixels, found '" + word + "'");
        }
    }
    if (!inPixels) throw fail("expected pixels");
    // Extra rows threw earlier, so a returned picture holds exactly width x height pixels.
    if (row < picture.height)
        throw fail("expected " + std::to_string(picture.height) + " rows, found " + std::to_string(row));
    return picture;
}

} // namespace rc
