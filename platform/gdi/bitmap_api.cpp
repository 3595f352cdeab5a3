// Bitmaps and blits.
#include "gdi.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/rop.h"

#include <algorithm>
#include <cstring>

using w16::DeviceContext;
using w16::LookupDC;
using w16::Surface;

namespace {

// Colour pixels keep their top byte clear, whatever bytes were loaded.
void ClearPadding(Surface& s) {
    if (s.isMono()) return;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.colourRow(y)[x] &= 0xFFFFFF;
}

} // namespace

// Returns 0 for an empty size or a depth other than 1 or 32. Depth is planes times bits per pixel,
// so 1 × 32 and 32 × 1 give the same colour format.
HBITMAP CreateBitmap(int16_t width, int16_t height, UINT planes, UINT bitsPerPixel, const void* bits) {
    const UINT depth = planes * bitsPerPixel;
    if (width <= 0 || height <= 0 || (depth != 1 && depth != 32)) return 0;
    Surface surface(width, height, depth == 1 ? Surface::Format::Mono : Surface::Format::Colour);
    if (bits) {
        // Copies as many bytes as the surface holds, so the caller's data must be at least that
        // long and laid out in rows as the surface's are.
        std::memcpy(surface.bytes().data(), bits, surface.bytes().size());
        // A loaded pixel 0xFF123456 becomes 0x00123456.
        ClearPadding(surface);
    }
    return w16::AddObject({w16::BitmapObject{std::move(surface)}});
}

HBITMAP CreateCompatibleBitmap(HDC dc, int16_t width, int16_t height) {
    DeviceContext* found = LookupDC(dc);
    if (!found || width <= 0 || height <= 0) return 0;
    POINT origin;
    const Surface* pixels = found->device().surface(origin);
    // A memory DC's bitmaps match the one selected into it (monochrome at first).
    const bool mono = found->kind() == DeviceContext::Kind::Memory && pixels && pixels->isMono();
    // Only a memory DC with a monochrome surface yields depth 1; other DCs get 32 bits.
    return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits) {
    auto* found = w16::LookupAs<w16::BitmapObject>(bitmap);
    if (!found || !bits) return 0;
    w16::ZeroedBytes& bytes = found->surface.bytes();
    // A count beyond the bitmap is cut to its size; a shorter one leaves the remaining bytes as
    // they were. The result is the number of bytes copied.
    const size_t n = std::min<size_t>(count, bytes.size());
    std::memcpy(bytes.data(), bits, n);
    ClearPadding(found->surface);
    return static_cast<LONG>(n);
}

LONG GetBitmapBits(HBITMAP bitmap, LONG count, void* bits) {
    const auto* found = w16::LookupAs<w16::BitmapObject>(bitmap);
    // The count is signed here, so a negative one must be refused before the cast makes it huge.
    if (!found || !bits || count <= 0) return 0;
    const w16::ZeroedBytes& bytes = found->surface.bytes();
    const size_t n = std::min<size_t>(static_cast<size_t>(count), bytes.size());
    std::memcpy(bits, bytes.data(), n);
    return static_cast<LONG>(n);
}

BOOL StretchBlt(HDC dst, int16_t x, int16_t y, int16_t width, int16_t height, HDC src, int16_t srcX,
                int16_t srcY, int16_t srcWidth, int16_t srcHeight, DWORD rop) {
    DeviceContext* target = LookupDC(dst);
    if (!target) return FALSE;
    w16::BlitSource source;
    // The source DC is optional. A handle that is given but unknown fails whatever the raster
    // operation, while a null one passes if the operation needs no source.
    if (DeviceContext* from = LookupDC(src)) {
        POINT origin;
        source.surface = from->device().surface(origin);
        if (!source.surface) return FALSE;
        const POINT at = from->toDevice(srcX, srcY);
        // The source is read straight from its surface, so the DC's place on that surface is
        // added: device point (5, 5) with origin (10, 20) reads from (15, 25). Width and height
        // are taken over unconverted.
        source.rect = {at.x + origin.x, at.y + origin.y, srcWidth, srcHeight};
        source.bkColour = from->state().bkColour;
    } else if (src || w16::Rop3UsesSource(static_cast<uint8_t>(rop >> 16))) {
        // Bits 16 to 23 of the code select the operation: PATCOPY, 0x00F00021, gives 0xF0, which
        // uses the pattern alone.
        return FALSE;
    }
    // No surface origin is added here, unlike for the source: the target's device takes its own
    // coordinates.
    const POINT at = target->toDevice(x, y);
    target->device().blit(target->paint(), {at.x, at.y, width, height}, source, rop);
    return TRUE;
}

BOOL BitBlt(HDC dst, int16_t x, int16_t y, int16_t width, int16_t height, HDC src, int16_t srcX, int16_t srcY,
            DWORD rop) {
    // Equal sizes on both sides make this a stretch by one, so both calls share the same checks.
    return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}
