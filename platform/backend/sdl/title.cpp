/*
 * Re-encodes single-byte text as UTF-8, one or two bytes per character.
 */
#include "platform/backend/sdl/title.h"

namespace w16::sdl {

std::string HostTitle(const std::string& text) {
    std::string converted;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            converted += c;
        } else {
            // 0xE9 becomes 0xC3 0xA9: the top two bits go into the lead byte, the low six into the
            // next.
            converted += static_cast<char>(0xC0 | (byte >> 6));
            converted += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return converted;
}

} // namespace w16::sdl
