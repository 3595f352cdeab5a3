/*
 * Enlarges part of a colour surface by a whole factor, either into memory the caller owns or into
 * a new vector. Both ways end in UpscaleInto, which widens each source row once and then copies
 * the finished row downwards, so the work per pixel is done once for each source row. The caller's
 * width and height bound everything written, even in the middle of an enlarged pixel.
 */
#include "platform/backend/sdl/upscale.h"

#include "platform/gdi/region.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace w16::sdl {
namespace {

// One output row: each of `columns` pixels repeated `scale` times, `width` pixels in all.
void WidenRow(const uint32_t* from, int columns, int scale, uint32_t* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    // The common HiDPI scales, four source pixels a step.
    const int whole = std::min(columns, width / scale) & ~3;
    // The vector steps stop at source pixels that fit whole, since each step stores 4 × scale
    // pixels. With 6 columns, scale 2 and width 11, the step covers 4 columns and the loop below
    // does the rest.
    if (scale == 2) {
        for (; x < whole; x += 4, out += 8) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(p, p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(p, p));
        }
    } else if (scale == 3) {
        for (; x < whole; x += 4, out += 12) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 0, 0, 0)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_shuffle_epi32(p, _MM_SHUFFLE(2, 2, 1, 1)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 3, 2)));
        }
    }
#endif
    // The last pixel may be cut: at scale 2 and width 11, column 5 starts at 10 and is written
    // once.
    for (; x < columns; ++x, out += scale) std::fill_n(out, std::min(scale, width - x * scale), from[x]);
}

} // namespace

void UpscaleInto(const Surface& source, const RECT& part, int scale, uint32_t* into, int pitch, int width,
                 int height) {
    W16_CHECK(!source.isMono() && scale >= 1);
    // Rounded up to keep a column that fits only partly: width 7 at scale 3 needs 3 columns, the
    // last one pixel wide.
    const int columns = std::min(part.right - part.left, (width + scale - 1) / scale);
    width = std::min(width, columns * scale);
    auto* out = reinterpret_cast<uint8_t*>(into);
    for (int y = part.top; y < part.bottom && height > 0; ++y) {
        const uint32_t* from = source.colourRow(y) + part.left;
        auto* first = reinterpret_cast<uint32_t*>(out);
        if (scale == 1) {
            std::memcpy(first, from, static_cast<size_t>(width) * 4);
        } else {
            WidenRow(from, columns, scale, first, width);
        }
        out += pitch;
        --height;
        // Height counts output rows, so the repeats can stop early: 5 rows at scale 2 give two
        // full pairs and a single row.
        for (int copy = 1; copy < scale && height > 0; ++copy, --height, out += pitch)
            std::memcpy(out, first, static_cast<size_t>(width) * 4);
    }
}

std::vector<uint32_t> Upscale(const Surface& source, RECT& part, int scale) {
    W16_CHECK(!source.isMono() && scale >= 1);
    // The clipped rectangle goes back to the caller, who needs it to know the row length and where
    // the pixels belong.
    part = IntersectRects(part, source.rect());
    const int width = (part.right - part.left) * scale;
    const int height = (part.bottom - part.top) * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    if (!pixels.empty()) UpscaleInto(source, part, scale, pixels.data(), width * 4, width, height);
    return pixels;
}

} // namespace w16::sdl
