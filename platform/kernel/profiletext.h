// The text of a profile (INI) file: "[section]" headers, "key=value" lines, ';' comments.
// Names compare ignoring ASCII case and the first match wins; whitespace around names and
// values does not count. Every line the edits do not touch (comments, blank lines, junk,
// keys outside any section) is kept as it stands, in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace w16 {

class ProfileText {
  public:
    ProfileText() = default;
    explicit ProfileText(std::string_view bytes);

    // Each name once, in file order, in the spelling of its first occurrence.
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;
    // Valid until the next change of the text.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // Replaces the first such key, or adds it at the end of the section, making the section
    // at the end of the file if needed. Names and value must make one line that reads back
    // the same (see CanStore).
    void set(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    static bool CanStore(std::string_view section, std::string_view key, std::string_view value);

    // Lines end with the file's own line ending: CRLF when its first line had one.
    std::string text() const;

  private:
    enum class Kind { Other, Section, Key };
    // The name and value are where they lie in the raw line, so that a line is one string
    // to copy.
    struct Line {
        std::string raw;
        Kind kind = Kind::Other;
        uint32_t nameAt = 0, nameSize = 0, valueAt = 0, valueSize = 0;

        std::string_view name() const { return std::string_view(raw).substr(nameAt, nameSize); }
        std::string_view value() const {
            return std::string_view(raw).substr(valueAt, valueSize);
        }
    };
    static Line Parse(std::string raw);
    // The first header of the section, or lines_.size().
    size_t findSection(std::string_view section) const;
    // Finds the headers again after lines came or went.
    void indexSections();
    // One past the last line of the section that starts at header.
    size_t sectionEnd(size_t header) const;

    std::vector<Line> lines_;
    // The lines that are section headers, in order: every lookup starts with a header.
    std::vector<uint32_t> sections_;
    std::string eol_ = "\n";
};

} // namespace w16
