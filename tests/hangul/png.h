// Saving pictures of glyphs and texts for a look by eye.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// RGB pixels, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB
    Picture(int w, int h, uint32_t background) : width(w), height(h), pixels(static_cast<size_t>(w) * h, background) {}
    void set(int x, int y, uint32_t rgb) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<size_t>(y) * width + x] = rgb;
    }
};

// Writes the picture under the build folder's png/ folder and returns the path.
std::string savePng(const Picture& picture, const std::string& name, int scale = 1);
