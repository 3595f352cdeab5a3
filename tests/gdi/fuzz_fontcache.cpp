// libFuzzer target: arbitrary bytes as the font cache file. Whatever is read back writes
// a text that reads back the same.
#include "platform/gdi/font_cache_file.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<w16::FontCacheContents> read =
        w16::ParseFontCache(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) return 0;
    const std::optional<std::string> written = w16::FormatFontCache(*read);
    if (!written || w16::ParseFontCache(*written) != read) std::abort();
    return 0;
}
