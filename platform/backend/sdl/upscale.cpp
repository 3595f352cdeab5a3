#include "platform/backend/sdl/upscale.h"

#include "platform/gdi/region.h"

#include <algorithm>

namespace w16::sdl {

std::vector<uint32_t> Upscale(const Surface& source, RECT& part, int scale) {
    W16_CHECK(!source.isMono() && scale >= 1);
    part = IntersectRects(part, source.rect());
    const int width = (part.right - part.left) * scale;
    const int height = (part.bottom - part.top) * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = part.top; y < part.bottom; ++y) {
        const uint32_t* from = source.colourRow(y) + part.left;
        uint32_t* first = pixels.data() + static_cast<size_t>(y - part.top) * scale * width;
        uint32_t* out = first;
        for (int x = 0; x < part.right - part.left; ++x, out += scale)
            std::fill_n(out, scale, from[x]);
        for (int copy = 1; copy < scale; ++copy)
            std::copy_n(first, width, first + static_cast<size_t>(copy) * width);
    }
    return pixels;
}

} // namespace w16::sdl
