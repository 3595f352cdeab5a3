/*
 * Writes the cached fonts and their conditions as lines of tab-separated fields, and reads such
 * text back. Reading is all or nothing: one bad line discards the whole text, so a caller sees
 * either complete contents or none. Writing gives up in the same way on a string that would break
 * the line structure. Both directions share the header and the test for condition names, and the
 * field order in one must match the indices used in the other.
 */
#include "platform/gdi/font_cache_file.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace w16 {

namespace {

// The whole first line must equal this, so changing it makes existing files unreadable; a changed
// field layout needs that.
constexpr std::string_view kHeader = "biorhythm font cache 1";
constexpr std::string_view kFont = "font";

bool Writable(std::string_view text) { return text.find_first_of("\t\n") == std::string_view::npos; }

// Paths must be absolute. The length test matters for "env " alone: at least two characters must
// follow it.
bool IsConditionName(std::string_view name) {
    return (name.starts_with("path /") || name.starts_with("env ")) && name.size() > 5;
}

// Empty parts are kept: "a\t\tb" gives three, and empty text gives one empty part, so the result
// is never empty. The parts point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Whole numbers separated by single spaces, each within what the fonts can hold.
template <size_t N>
bool ParseNumbers(std::string_view text, std::array<int, N>& numbers) {
    const std::vector<std::string_view> parts = Split(text, ' ');
    if (parts.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        // Stopping short of the end refuses "12x", and the empty part that a doubled space leaves
        // fails to parse.
        const auto [stop, error] = std::from_chars(parts[i].data(), end, numbers[i]);
        if (error != std::errc() || stop != end || numbers[i] < std::numeric_limits<int16_t>::min() ||
            numbers[i] > std::numeric_limits<int16_t>::max())
            return false;
    }
    return true;
}

template <size_t N>
void AppendNumbers(std::string& out, const std::array<int, N>& numbers) {
    for (size_t i = 0; i < N; ++i) {
        if (i) out += ' ';
        out += std::to_string(numbers[i]);
    }
}

bool IsFlag(int value) { return value == 0 || value == 1; }

std::optional<std::pair<FontRequest, FontMeasures>> ParseFont(const std::vector<std::string_view>& fields) {
    if (fields.size() != 8 || fields[0] != kFont) return std::nullopt;
    std::array<int, 8> r{};
    std::array<int, 2> sizes{};
    FontMeasures measures;
    if (!ParseNumbers(fields[1], r) || !ParseNumbers(fields[6], sizes) || !ParseNumbers(fields[7], measures.advances))
        return std::nullopt;
    // A flag of 2 is refused here, since the comparisons below would turn it into false. The
    // requested face name may be empty, but the face file may not.
    if (!IsFlag(r[2]) || !IsFlag(r[3]) || !IsFlag(r[4]) || !IsFlag(r[5]) || r[6] < 0 || r[6] > 255 || r[7] <= 0 ||
        sizes[0] <= 0 || fields[3].empty())
        return std::nullopt;
    FontRequest request{r[0], r[1], r[2] == 1, r[3] == 1, r[4] == 1, r[5] == 1, r[6], r[7], std::string(fields[2])};
    measures.file = fields[3];
    measures.faceName = fields[4];
    measures.fileStamp = fields[5];
    measures.horizontalEm = sizes[0];
    measures.averageWidth = sizes[1];
    return std::pair{std::move(request), std::move(measures)};
}

} // namespace

std::optional<std::string> FormatFontCache(const FontCacheContents& contents) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [name, value] : contents.conditions) {
        if (!IsConditionName(name) || !Writable(name) || !Writable(value)) return std::nullopt;
        out += name + '\t' + value + '\n';
    }
    for (const auto& [request, measures] : contents.fonts) {
        for (const std::string* text : {&request.face, &measures.file, &measures.faceName, &measures.fileStamp})
            if (!Writable(*text)) return std::nullopt;
        out += kFont;
        out += '\t';
        // The bools become 0 or 1, in the order ParseFont reads them: height is r[0], dpi r[7].
        AppendNumbers(out, std::array<int, 8>{request.height, request.width, request.bold, request.italic,
                                              request.underline, request.strikeOut, request.pitchAndFamily,
                                              request.dpi});
        out += '\t' + request.face + '\t' + measures.file + '\t' + measures.faceName + '\t' + measures.fileStamp + '\t';
        AppendNumbers(out, std::array<int, 2>{measures.horizontalEm, measures.averageWidth});
        out += '\t';
        AppendNumbers(out, measures.advances);
        out += '\n';
    }
    return out;
}

std::optional<FontCacheContents> ParseFontCache(std::string_view text) {
    // Text cut off in mid-line lacks the final newline. Removing that newline keeps Split from
    // adding an empty last line.
    if (!text.starts_with(kHeader) || !text.ends_with('\n')) return std::nullopt;
    text.remove_suffix(1);
    std::vector<std::string_view> lines = Split(text, '\n');
    // The prefix test alone would accept a first line ending in 10 instead of 1.
    if (lines.front() != kHeader) return std::nullopt;
    FontCacheContents contents;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        if (fields.size() == 2 && IsConditionName(fields[0])) {
            // Conditions come before the fonts.
            if (!contents.fonts.empty()) return std::nullopt;
            contents.conditions.emplace_back(fields[0], fields[1]);
            continue;
        }
        auto font = ParseFont(fields);
        // A second line for the same request fails to insert, and refuses the text instead of
        // choosing between the two.
        if (!font || !contents.fonts.insert(std::move(*font)).second) return std::nullopt;
    }
    return contents;
}

} // namespace w16
