/*
 * Converts UTF-8 text to another character set through iconv, all or nothing: one failing
 * character means no result. ToAnsi hands over the whole text, while ToJohab cuts it into runs and
 * converts only the non-ASCII ones.
 */
#include "tools/rc/encoding.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace rc {
namespace {

std::optional<std::string> convert(const char* charset, const std::string& utf8) {
    iconv_t converter = iconv_open(charset, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::vector<char> input(utf8.begin(), utf8.end());
    std::vector<char> output(utf8.size() * 2 + 4);
    char* in = input.data();
    size_t inLeft = input.size();
    char* out = output.data();
    size_t outLeft = output.size();
    size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    // The second call, without input, writes out whatever the converter still holds; it runs only
    // when the first succeeded.
    bool ok = done != static_cast<size_t>(-1) && iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    // A character outside the set may also come back as a count of irreversible conversions.
    if (!ok || done != 0) return std::nullopt;
    return std::string(output.data(), out);
}

} // namespace

std::optional<std::string> ToAnsi(const std::string& utf8) { return convert("WINDOWS-1252", utf8); }

std::optional<std::string> ToJohab(const std::string& utf8) {
    std::string result;
    size_t at = 0;
    while (at < utf8.size()) {
        size_t end = at;
        // All bytes of a multi-byte UTF-8 character are 0x80 or above, so a run never splits one:
        // "A", a three-byte character and "B" make runs of 1, 3 and 1 bytes.
        bool ascii = static_cast<unsigned char>(utf8[at]) < 0x80;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) < 0x80) == ascii) ++end;
        if (ascii) {
            result.append(utf8, at, end - at);
        } else {
            std::optional<std::string> converted = convert("JOHAB", utf8.substr(at, end - at));
            if (!converted) return std::nullopt;
            result += *converted;
        }
        at = end;
    }
    return result;
}

} // namespace rc
