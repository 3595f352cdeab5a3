// Questions about a screenshot that end-to-end tests of the program ask.
#pragma once

#include "platform/gdi/surface.h"

#include <cstdint>
#include <vector>

namespace e2e {

inline int CountColour(const w16::Surface& shot, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            n += shot.get(x, y) == colour;
    return n;
}

inline bool RowHasRun(const w16::Surface& shot, uint32_t colour, int length, int y) {
    int run = 0;
    for (int x = 0; x < shot.width(); ++x) {
        run = shot.get(x, y) == colour ? run + 1 : 0;
        if (run >= length) return true;
    }
    return false;
}

// The top row of each band of rows that hold `length` pixels of `colour` side by side: the
// active captions, for the caption colour.
inline std::vector<int> BandTops(const w16::Surface& shot, uint32_t colour, int length) {
    std::vector<int> tops;
    bool inBand = false;
    for (int y = 0; y < shot.height(); ++y) {
        const bool hit = RowHasRun(shot, colour, length, y);
        if (hit && !inBand) tops.push_back(y);
        inBand = hit;
    }
    return tops;
}

} // namespace e2e
