// libFuzzer target: arbitrary bytes as HANBIO.FNT. A file is either refused or yields sets
// from which any two-byte code composes without reading outside the glyphs.
#include "hangul/fontfile.h"
#include "hangul/glyph.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (unsigned set = 0; set < hangul::SetCount; ++set) {
        const auto glyphs = hangul::readSet(data, size, set);
        if (!glyphs)
            continue;
        hangul::Image image;
        for (size_t i = 0; i + 1 < size && i < 256; i += 2)
            hangul::composeSyllable(glyphs->data(), set, static_cast<WORD>(0x8000 | data[i] << 8 | data[i + 1]),
                                    image);
    }
    return 0;
}
