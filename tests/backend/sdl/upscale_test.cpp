/*
 * Checks the enlargement of a surface by a whole factor, where a source pixel becomes a scale by
 * scale square. Upscale returns a new, tightly packed vector and clips the requested rectangle in
 * place, while UpscaleInto writes to a caller's buffer with its own pitch. Both are compared with
 * surface.get at the coordinates divided by the scale.
 */
#include "platform/backend/sdl/upscale.h"

#include <gtest/gtest.h>

using w16::Surface;
using w16::sdl::Upscale;
using w16::sdl::UpscaleInto;

namespace {

// A surface whose pixel (x, y) holds 0x00YYXX + 0x101, so every pixel differs.
Surface Numbered(int width = 4, int height = 3) {
    Surface surface(width, height);
    // Pixel (2, 1) holds 0x102 + 0x101 = 0x203. The added 0x101 keeps pixel (0, 0) from being
    // zero, so it differs from zero-filled memory.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.set(x, y, static_cast<uint32_t>(y << 8 | x) + 0x101);
    return surface;
}

TEST(Upscale, EachPixelBecomesASquare) {
    const Surface surface = Numbered();
    for (int scale : {1, 2, 3}) {
        // Right and bottom are exclusive, so this covers 2 by 2 pixels. It is not const because
        // Upscale may change it.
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
    // Upscale writes the clipped rectangle back, and the caller needs it to place the pixels. {-2,
    // -1, 2, 1} becomes {0, 0, 2, 1}, which at scale 2 gives 4 * 2 = 8 pixels. A part with nothing
    // inside becomes all zeros.
    for (const auto& c : cases) {
        RECT part = c.part;
        const std::vector<uint32_t> pixels = Upscale(surface, part, 2);
        EXPECT_EQ(part.left, c.clipped.left);
        EXPECT_EQ(part.top, c.clipped.top);
        EXPECT_EQ(part.right, c.clipped.right);
        EXPECT_EQ(part.bottom, c.clipped.bottom);
        EXPECT_EQ(pixels.size(),
                  static_cast<size_t>((part.right - part.left) * 2 * (part.bottom - part.top) * 2));
        // front and back are undefined on an empty vector.
        if (!pixels.empty()) {
            EXPECT_EQ(pixels.front(), surface.get(part.left, part.top));
            EXPECT_EQ(pixels.back(), surface.get(part.right - 1, part.bottom - 1));
        }
    }
}

// Into a target with rows of its own pitch, whole rows and rows cut inside a pixel's square;
// nothing past the width or height is written.
TEST(Upscale, IntoATargetStopsAtItsSize) {
    const Surface surface = Numbered(11, 2);
    constexpr uint32_t kUntouched = 0xDEADBEEF;
    for (int scale : {1, 2, 3}) {
        for (int cut : {0, 1, scale + 1}) {
            const RECT part{1, 0, 11, 2};
            // Scale 3 with cut 4 gives a width of 26 and a height of 5, ending inside a square
            // both ways.
            const int width = 10 * scale - cut, height = 2 * scale - cut % scale;
            const int pitchPixels = 10 * scale + 5;
            // The five spare pixels per row and the spare last row catch writes past the size.
            std::vector<uint32_t> target(static_cast<size_t>(pitchPixels) * (2 * scale + 1), kUntouched);
            // The pitch is passed in bytes, four per pixel.
            UpscaleInto(surface, part, scale, target.data(), pitchPixels * 4, width, height);
            for (int y = 0; y < 2 * scale + 1; ++y)
                for (int x = 0; x < pitchPixels; ++x) {
                    const uint32_t expected =
                        x < width && y < height ? surface.get(1 + x / scale, y / scale) : kUntouched;
                    ASSERT_EQ(target[static_cast<size_t>(y * pitchPixels + x)], expected)
                        << "scale " << scale << " cut " << cut << " at " << x << "," << y;
                }
        }
    }
}

} // namespace
