// Images as sets of ink pixels, for readable expectations.
#pragma once

#include "hangul/glyph.h"

#include <set>
#include <utility>

using Pixels = std::set<std::pair<int, int>>; // (x, y)

// A row takes two bytes and the leftmost pixel is the top bit: (10, 3) sets bit 0x20 of byte 7.
// Coordinates must lie in 0 to 15.
inline hangul::Image imageOf(const Pixels& pixels) {
    hangul::Image image{};
    for (auto [x, y] : pixels)
        image[2 * y + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    return image;
}

// The inverse of imageOf, reading the same bit order.
inline Pixels pixelsOf(const hangul::Image& image) {
    Pixels pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (image[2 * y + x / 8] & (0x80 >> (x % 8)))
                pixels.insert({x, y});
    return pixels;
}

// The parameter is a plain function pointer, so a lambda passed here cannot capture anything.
inline Pixels allPixels(bool (*keep)(int x, int y)) {
    Pixels pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (keep(x, y))
                pixels.insert({x, y});
    return pixels;
}
