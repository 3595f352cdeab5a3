// w16::RasterDevice: the Device that draws exact pixels on a Surface.
//
// Used by the display DC, window DCs (through dc_hooks.h) and memory DCs. The device's
// (0, 0) lies at `origin` on the surface; what is drawn is clipped to `visible`
// (surface coordinates) and to the DC's clip region. After each call that changed
// pixels, the drawn hook (if any) receives the bounding rectangle of the change in
// surface coordinates.
#pragma once

#include "platform/gdi/device.h"

#include <functional>
#include <vector>

namespace w16 {

// Colours as pixels of a surface format and back. A monochrome surface takes a colour
// as white when it is nearer to white than to black.
uint32_t PixelOf(COLORREF colour, bool mono);
COLORREF ColourOf(uint32_t pixel, bool mono);

// On/off run lengths in pixels of the styled cosmetic pens (PS_DASH ... PS_DASHDOTDOT);
// empty for the other styles. The printer scales them to its resolution.
std::vector<int> DashPattern(UINT style);

using DrawnHook = std::function<void(const RECT& surfaceRect)>;

class RasterDevice final : public Device {
  public:
    RasterDevice(Surface& surface, POINT origin, Region visible);

    // Points the device at other pixels (a memory DC's new bitmap, a window's new place).
    void retarget(Surface& surface, POINT origin, Region visible);
    void setDrawnHook(DrawnHook hook) { onDrawn_ = std::move(hook); }

    int16_t caps(int index) const override;
    COLORREF nearestColour(COLORREF colour) const override;
    void polyline(const Paint& paint, const POINT* points, size_t count) override;
    void shape(const Paint& paint, Shape kind, const RECT& box, SIZE corner) override;
    void patBlt(const Paint& paint, const RECT& rect, DWORD rop) override;
    void blit(const Paint& paint, const BlitRect& dst, const BlitSource& src, DWORD rop) override;
    COLORREF setPixel(const Paint& paint, POINT point, COLORREF colour) override;
    COLORREF getPixel(const Paint& paint, POINT point) const override;
    void text(const Paint& paint, const TextRun& run) override;
    const Surface* surface(POINT& origin) const override;

  private:
    Region clipFor(const Paint& paint, const RECT* extra = nullptr) const;
    void report(const RECT& drawn) const;

    Surface* surface_;
    POINT origin_;
    Region visible_;
    DrawnHook onDrawn_;
};

} // namespace w16
