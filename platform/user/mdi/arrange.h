// Where MDI children go when the client cascades, tiles or arranges its icons. Pure
// arithmetic on the client area, so each arrangement can be checked by its numbers.
#pragma once

#include "wintypes.h"

#include <vector>

namespace w16::mdi {

// Cascade: window i of `count` (0 the bottom of the z-order) steps `step` pixels right
// and down from the last; every window gets the size that lets the last one end at the
// client's bottom right, but never less than half the client, and the series starts
// again at the top left when a window would reach past the client's edge.
std::vector<RECT> cascadeRects(int count, int16_t width, int16_t height, int16_t step);

// Tile: windows in columns (vertical tiling) or rows (MDITILE_HORIZONTAL) of a grid whose
// column count is the whole square root of `count`; the last columns take one window
// more when `count` does not divide. Windows fill the grid cells exactly.
std::vector<RECT> tileRects(int count, int16_t width, int16_t height, bool horizontal);

// Icon places: the top left of the icon in slot i, left to right along the bottom of the
// client in cells of `spacing` pixels, rows growing upwards when a row is full.
POINT iconPlace(int slot, int16_t width, int16_t height, int16_t spacing, int16_t iconSize);

} // namespace w16::mdi
