#include "platform/backend/sdl/upscale.h"

#include <gtest/gtest.h>

using w16::Surface;
using w16::sdl::Upscale;

namespace {

// A 4 × 3 surface whose pixel (x, y) holds 0x00YYXX + 0x101, so every pixel differs.
Surface Numbered() {
    Surface surface(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            surface.set(x, y, static_cast<uint32_t>(y << 8 | x) + 0x101);
    return surface;
}

TEST(Upscale, EachPixelBecomesASquare) {
    const Surface surface = Numbered();
    for (int scale : {1, 2, 3}) {
        RECT part{1, 1, 3, 3};
        const std::vector<uint32_t> pixels = Upscale(surface, part, scale);
        const int width = 2 * scale;
        ASSERT_EQ(pixels.size(), static_cast<size_t>(width * 2 * scale)) << scale;
        for (int y = 0; y < 2 * scale; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(pixels[static_cast<size_t>(y * width + x)],
                          surface.get(1 + x / scale, 1 + y / scale))
                    << "scale " << scale << " at " << x << "," << y;
    }
}

TEST(Upscale, PartsOutsideTheSurfaceAreClipped) {
    const Surface surface = Numbered();
    struct {
        RECT part;
        RECT clipped;
    } cases[] = {
        {{-2, -1, 2, 1}, {0, 0, 2, 1}}, {{3, 2, 9, 9}, {3, 2, 4, 3}}, {{0, 0, 4, 3}, {0, 0, 4, 3}},
        {{5, 0, 8, 3}, {0, 0, 0, 0}},   {{2, 2, 2, 3}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        RECT part = c.part;
        const std::vector<uint32_t> pixels = Upscale(surface, part, 2);
        EXPECT_EQ(part.left, c.clipped.left);
        EXPECT_EQ(part.top, c.clipped.top);
        EXPECT_EQ(part.right, c.clipped.right);
        EXPECT_EQ(part.bottom, c.clipped.bottom);
        EXPECT_EQ(pixels.size(),
                  static_cast<size_t>((part.right - part.left) * 2 * (part.bottom - part.top) * 2));
        if (!pixels.empty()) {
            EXPECT_EQ(pixels.front(), surface.get(part.left, part.top));
            EXPECT_EQ(pixels.back(), surface.get(part.right - 1, part.bottom - 1));
        }
    }
}

} // namespace
