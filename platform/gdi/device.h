// w16::Device: where a device context's drawing goes.
//
// A DeviceContext (dc.h) owns the state of a DC (selected objects, colours, modes,
// origins, current position, clip region) and turns every GDI call into one call of
// this interface, with coordinates already mapped from logical to device units and
// the attributes resolved into a Paint. A device draws in its own device coordinates:
// (0, 0) is the DC's origin (a window's client corner, a bitmap's corner, the top left
// of a printable page).
//
// Implementations:
// - RasterDevice (raster_device.h): exact pixels on a Surface, for the display, window
//   DCs and memory DCs.
// - a vector device for printer DCs, drawing the same calls through cairo. It reports
//   its page through caps() and returns nullptr from surface(), so it can be drawn on
//   but not read (BitBlt from it fails, GetPixel answers CLR_INVALID).
//
// Rules every device follows, as GDI does:
// - polyline: each segment leaves out its end point; the pen's style and width apply.
// - shape: `box` is the bounding rectangle, right and bottom exclusive; the outline is
//   drawn with the pen (centred on the box's edge for widths above 1, inside it for
//   PS_INSIDEFRAME), the interior with the brush. With a null pen the filled figure is
//   one pixel narrower and lower, as on Windows.
// - patBlt and blit evaluate the ROP3 per pixel; colours of a monochrome source become
//   the Paint's text (0 bits) and background (1 bits) colour on a colour device.
// - text: the cell is filled with the background colour first when bkMode is OPAQUE.
// - everything is clipped to Paint::clip (device coordinates) when it is set, and to
//   whatever the device itself shows (a window's visible region, a page).
#pragma once

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "wintypes.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace w16 {

class RealFont;

struct PenAttrs {
    UINT style = 0;  // PS_...
    int width = 1;   // device units; 0 is drawn as 1
    COLORREF colour = 0;
};

struct BrushAttrs {
    UINT style = 0;  // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
    COLORREF colour = 0;
    int hatch = 0;                     // HS_... for BS_HATCHED
    const Surface* pattern = nullptr;  // BS_PATTERN: the pattern bitmap, tiled from the brush origin
};

struct Paint {
    PenAttrs pen;
    BrushAttrs brush;
    int rop2 = 13;  // R2_COPYPEN
    COLORREF textColour = 0x000000;
    COLORREF bkColour = 0xFFFFFF;
    int bkMode = 2;        // OPAQUE
    POINT brushOrg{};      // device coordinates
    const Region* clip = nullptr;  // device coordinates; nullptr: no clip region selected
};

enum class Shape : uint8_t { Rectangle, RoundRect, Ellipse };

// A rectangle given by its corner and a signed size; negative sizes mirror a stretch.
struct BlitRect {
    int x = 0, y = 0, width = 0, height = 0;

    // The top left corner, whichever way the size points.
    int left() const { return width < 0 ? x + width : x; }
    int top() const { return height < 0 ? y + height : y; }
};

struct BlitSource {
    const Surface* surface = nullptr;
    BlitRect rect;  // in the source surface's coordinates
    COLORREF bkColour = 0xFFFFFF;  // the source DC's: colour -> monochrome turns it into 1 bits
};

// One line of text laid out by the DC: the glyph origins follow the advances.
struct TextRun {
    const RealFont* font = nullptr;
    int x = 0;  // left edge of the first character cell
    int y = 0;  // top of the cell
    std::string_view text;        // ANSI bytes
    std::vector<int> advances;    // one per byte, device units
    const RECT* opaque = nullptr;   // ExtTextOut ETO_OPAQUE: fill this instead of the cell
    const RECT* clipRect = nullptr; // ExtTextOut ETO_CLIPPED

    int width() const {
        int sum = 0;
        for (int advance : advances) sum += advance;
        return sum;
    }
};

class Device {
  public:
    virtual ~Device() = default;

    // GetDeviceCaps for this device.
    virtual int16_t caps(int index) const = 0;
    virtual COLORREF nearestColour(COLORREF colour) const = 0;

    virtual void polyline(const Paint& paint, const POINT* points, size_t count) = 0;
    virtual void shape(const Paint& paint, Shape kind, const RECT& box, SIZE corner) = 0;
    virtual void patBlt(const Paint& paint, const RECT& rect, DWORD rop) = 0;
    virtual void blit(const Paint& paint, const BlitRect& dst, const BlitSource& src, DWORD rop) = 0;
    // Both answer the colour now at the point, CLR_INVALID when it is outside the device.
    virtual COLORREF setPixel(const Paint& paint, POINT point, COLORREF colour) = 0;
    virtual COLORREF getPixel(const Paint& paint, POINT point) const = 0;
    virtual void text(const Paint& paint, const TextRun& run) = 0;

    // The pixels behind the device and where device (0, 0) lies on them, for reading by
    // blits; nullptr when the device cannot be read.
    virtual const Surface* surface(POINT& origin) const = 0;
};

} // namespace w16
