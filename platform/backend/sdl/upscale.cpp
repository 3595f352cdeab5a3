#include "platform/backend/sdl/upscale.h"

#include "platform/gdi/region.h"

#include <algorithm>
#include <cstring>

namespace w16::sdl {

void UpscaleInto(const Surface& source, const RECT& part, int scale, uint32_t* into, int pitch, int width,
                 int height) {
    W16_CHECK(!source.isMono() && scale >= 1);
    const int columns = std::min(part.right - part.left, (width + scale - 1) / scale);
    width = std::min(width, columns * scale);
    auto* out = reinterpret_cast<uint8_t*>(into);
    for (int y = part.top; y < part.bottom && height > 0; ++y) {
        const uint32_t* from = source.colourRow(y) + part.left;
        auto* first = reinterpret_cast<uint32_t*>(out);
        if (scale == 1) {
            std::memcpy(first, from, static_cast<size_t>(width) * 4);
        } else {
            for (int x = 0; x < columns; ++x)
                std::fill_n(first + x * scale, std::min(scale, width - x * scale), from[x]);
        }
        out += pitch;
        --height;
        for (int copy = 1; copy < scale && height > 0; ++copy, --height, out += pitch)
            std::memcpy(out, first, static_cast<size_t>(width) * 4);
    }
}

std::vector<uint32_t> Upscale(const Surface& source, RECT& part, int scale) {
    W16_CHECK(!source.isMono() && scale >= 1);
    part = IntersectRects(part, source.rect());
    const int width = (part.right - part.left) * scale;
    const int height = (part.bottom - part.top) * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    if (!pixels.empty()) UpscaleInto(source, part, scale, pixels.data(), width * 4, width, height);
    return pixels;
}

} // namespace w16::sdl
