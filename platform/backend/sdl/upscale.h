// Integer nearest-neighbour enlargement of part of a colour surface, for crisp HiDPI output.
#pragma once

#include "platform/gdi/surface.h"

#include <cstdint>
#include <vector>

namespace w16::sdl {

// The pixels of `part` with each one repeated as a `scale` × `scale` square, row by row, in
// the surface's 0x00RRGGBB format. `part` is first clipped to the surface, in place, so a
// row holds (part.right - part.left) × scale pixels.
std::vector<uint32_t> Upscale(const Surface& source, RECT& part, int scale);

} // namespace w16::sdl
