// Texts between the program and the host: the program's texts are single-byte, whose 256
// code points the layer takes as Latin-1; the host's are UTF-8.
#pragma once

#include <string>

namespace w16 {

inline std::string Utf8FromAnsi(const std::string& ansi) {
    std::string utf8;
    for (const char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// Characters beyond Latin-1 have no single-byte form and are left out.
inline std::string AnsiFromUtf8(const std::string& utf8) {
    std::string ansi;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (len == 1) {
            if (c < 0x80) ansi += static_cast<char>(c);
        } else if (len == 2 && i + 1 < utf8.size()) {
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (code < 0x100) ansi += static_cast<char>(code);
        }
        i += static_cast<size_t>(len);
    }
    return ansi;
}

} // namespace w16
