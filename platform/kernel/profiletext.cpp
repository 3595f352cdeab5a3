/*
 * Turns the bytes of a profile into a list of classified lines, answers lookups from that list,
 * edits it line by line and joins it back into bytes. An untouched line keeps its raw text, which
 * is what text() writes out. Lookups start from sections_, the sorted indexes of the header lines,
 * so an edit that shifts lines must rebuild it before the next lookup.
 */
#include "platform/kernel/profiletext.h"

#include "platform/kernel/check.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <cstddef>

namespace w16 {

namespace {

// '\r' counts as blank, so a stray one in an LF file stays in the raw line but out of names and
// values.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
    for (const auto& known : names)
        if (EqualNoCase(known, name)) return;
    names.emplace_back(name);
}

} // namespace

ProfileText::ProfileText(std::string_view bytes) {
    size_t firstEnd = bytes.find('\n');
    // The first line alone decides the ending for the whole text.
    bool crlf = firstEnd != std::string_view::npos && firstEnd > 0 && bytes[firstEnd - 1] == '\r';
    if (crlf) eol_ = "\r\n";
    while (!bytes.empty()) {
        size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        if (crlf && !raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines_.push_back(Parse(std::string(raw)));
        // A final newline opens no extra line: "a\nb\n" and "a\nb" both give two lines.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    indexSections();
}

void ProfileText::indexSections() {
    sections_.clear();
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section) sections_.push_back(static_cast<uint32_t>(i));
}

ProfileText::Line ProfileText::Parse(std::string raw) {
    Line line;
    line.raw = std::move(raw);
    // The views must be taken after raw is in its final place, since offsets are measured from its
    // start. For " [ Boot ]" the name is at offset 3 with size 4.
    const std::string_view text = TrimBlanks(line.raw);
    const auto offset = [&](std::string_view part) {
        return static_cast<uint32_t>(part.data() - line.raw.data());
    };
    // The first ']' closes the name and what follows it is ignored. A '[' line without one stays
    // Other, even if it holds '='.
    if (!text.empty() && text.front() == '[') {
        size_t close = text.find(']');
        if (close != std::string_view::npos) {
            const std::string_view name = TrimBlanks(text.substr(1, close - 1));
            line.kind = Kind::Section;
            line.nameAt = offset(name);
            line.nameSize = static_cast<uint32_t>(name.size());
        }
    } else if (!text.empty() && text.front() != ';') {
        // Only the first '=' splits, so a value may contain more of them. A line with no '=' or an
        // empty key stays Other.
        size_t equals = text.find('=');
        std::string_view key = TrimBlanks(text.substr(0, equals));
        if (equals != std::string_view::npos && !key.empty()) {
            const std::string_view value = TrimBlanks(text.substr(equals + 1));
            line.kind = Kind::Key;
            line.nameAt = offset(key);
            line.nameSize = static_cast<uint32_t>(key.size());
            line.valueAt = offset(value);
            line.valueSize = static_cast<uint32_t>(value.size());
        }
    }
    return line;
}

size_t ProfileText::findSection(std::string_view section) const {
    std::string_view wanted = TrimBlanks(section);
    for (uint32_t header : sections_)
        if (EqualNoCase(lines_[header].name(), wanted)) return header;
    return lines_.size();
}

size_t ProfileText::sectionEnd(size_t header) const {
    auto next = std::upper_bound(sections_.begin(), sections_.end(), header);
    return next == sections_.end() ? lines_.size() : *next;
}

std::vector<std::string> ProfileText::sectionNames() const {
    std::vector<std::string> names;
    for (uint32_t header : sections_) AddOnce(names, lines_[header].name());
    return names;
}

std::vector<std::string> ProfileText::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    size_t header = findSection(section);
    if (header == lines_.size()) return names;
    for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
        if (lines_[i].kind == Kind::Key) AddOnce(names, lines_[i].name());
    return names;
}

// A key with nothing after '=' gives an empty view; nullopt means the section or key is missing.
// Only the first section of that name is searched.
std::optional<std::string_view> ProfileText::value(std::string_view section,
                                                   std::string_view key) const {
    size_t header = findSection(section);
    if (header == lines_.size()) return std::nullopt;
    std::string_view wanted = TrimBlanks(key);
    for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
        if (lines_[i].kind == Kind::Key && EqualNoCase(lines_[i].name(), wanted))
            return lines_[i].value();
    return std::nullopt;
}

bool ProfileText::CanStore(std::string_view section, std::string_view key,
                           std::string_view value) {
    auto oneLine = [](std::string_view text) {
        return text.find('\n') == text.npos && text.find('\r') == text.npos;
    };
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    // Each test stops a line that would parse differently: key "a=b" with value "c" would read
    // back as key "a" with value "b=c", and a leading '[' or ';' would not read as a key.
    return oneLine(section) && oneLine(key) && oneLine(value) && !section.empty() &&
           section.find(']') == section.npos && !key.empty() && key.find('=') == key.npos &&
           key.front() != '[' && key.front() != ';';
}

void ProfileText::set(std::string_view section, std::string_view key, std::string_view value) {
    // Callers must have made sure that CanStore accepts the input.
    W16_CHECK(CanStore(section, key, value));
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    value = TrimBlanks(value);
    size_t header = findSection(section);
    if (header == lines_.size()) {
        if (!lines_.empty() && !TrimBlanks(lines_.back().raw).empty()) lines_.push_back(Parse(""));
        // Taken before the push, the line count is the new header's index. Being the highest, it
        // keeps sections_ sorted without a rebuild.
        sections_.push_back(static_cast<uint32_t>(lines_.size()));
        lines_.push_back(Parse("[" + std::string(section) + "]"));
        lines_.push_back(Parse(std::string(key) + "=" + std::string(value)));
        return;
    }
    size_t end = sectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Key && EqualNoCase(lines_[i].name(), key)) {
            // The key keeps the file's spelling but loses the blanks around it: " Key = 1" set to
            // 2 becomes "Key=2". No line moves, so sections_ stays valid.
            lines_[i] = Parse(std::string(lines_[i].name()) + "=" + std::string(value));
            return;
        }
    }
    // After the section's last non-blank line, so the blank line before the next header stays.
    size_t at = end;
    while (at > header + 1 && TrimBlanks(lines_[at - 1].raw).empty()) --at;
    // With a header at 0, a key at 1, a blank at 2 and the next header at 3, the new key goes in
    // at 2 and that header moves to 4.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Parse(std::string(key) + "=" + std::string(value)));
    indexSections();
}

void ProfileText::removeKey(std::string_view section, std::string_view key) {
    size_t header = findSection(section);
    if (header == lines_.size()) return;
    std::string_view wanted = TrimBlanks(key);
    // Going backwards, an erase shifts only lines already visited. Duplicates of the key go too,
    // or the next one would become its value.
    for (size_t i = sectionEnd(header); i-- > header + 1;)
        if (lines_[i].kind == Kind::Key && EqualNoCase(lines_[i].name(), wanted))
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    indexSections();
}

void ProfileText::removeSection(std::string_view section) {
    // Every copy goes, so that no later duplicate surfaces in its place.
    for (size_t header = findSection(section); header != lines_.size();
         header = findSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
        // findSection and sectionEnd both read sections_, so it must match the shortened list
        // before the next round.
        indexSections();
    }
}

// The last line gets an ending even if the file had none, and mixed endings come out uniform.
std::string ProfileText::text() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line.raw;
        out += eol_;
    }
    return out;
}

} // namespace w16
