// Integer nearest-neighbour enlargement of part of a colour surface, for crisp HiDPI output.
#pragma once

#include "platform/gdi/surface.h"

#include <cstdint>
#include <vector>

namespace w16::sdl {

// Writes `part` of `source` with each pixel repeated as a `scale` × `scale` square into
// `into`, the output pixel of the part's top left corner, whose rows lie `pitch` bytes
// apart; at most `width` × `height` output pixels, so a smaller target cuts the part. At
// scale 1 each row is one copy. `part` must lie inside the surface.
void UpscaleInto(const Surface& source, const RECT& part, int scale, uint32_t* into, int pitch, int width,
                 int height);

// The pixels of `part` enlarged as above, row by row, in the surface's 0x00RRGGBB format.
// `part` is first clipped to the surface, in place, so a row holds
// (part.right - part.left) × scale pixels.
std::vector<uint32_t> Upscale(const Surface& source, RECT& part, int scale);

} // namespace w16::sdl
