// The device of a printer DC: GDI's drawing calls as vectors on the pages of a PrintJob,
// in device pixels of the printable area at the driver's resolution.
//
// Draws: polylines with every pen style and width (styles for 1-pixel pens, as GDI), null
// pens, rectangles, rounded rectangles and ellipses with solid, hatched, pattern and null
// brushes (hatches and patterns as large as on a 96 dpi screen), PatBlt,
// BitBlt and StretchBlt of bitmaps with the raster operations that ignore the destination
// (SRCCOPY, NOTSRCCOPY, PATCOPY, MERGECOPY, BLACKNESS, ...), pixels and text, clipped to
// the DC's clip region.
// ROP2 modes R2_COPYPEN, R2_NOTCOPYPEN, R2_BLACK and R2_WHITE apply to pens and brushes.
// Leaves out, as the page keeps no pixels: raster operations and ROP2 modes that read the
// destination (they draw nothing, as R2_NOP), reading back (GetPixel and BitBlt from a
// printer DC fail), and raster operations other than PATCOPY with hatched or pattern
// brushes.
#pragma once

#include "gdi.h"
#include "platform/gdi/device.h"
#include "platform/gdi/printer/print_job.h"

#include <memory>
#include <string>

namespace w16::printer {

class PrinterDevice final : public Device {
  public:
    PrinterDevice(DriverKind kind, const std::string& device, const DriverSettings& settings);

    PrintJob& job() { return job_; }

    int16_t caps(int index) const override;
    COLORREF nearestColour(COLORREF colour) const override { return colour & 0xFFFFFF; }
    void polyline(const Paint& paint, const POINT* points, size_t count) override;
    void shape(const Paint& paint, Shape kind, const RECT& box, SIZE corner) override;
    void patBlt(const Paint& paint, const RECT& rect, DWORD rop) override;
    void blit(const Paint& paint, const BlitRect& dst, const BlitSource& src, DWORD rop) override;
    COLORREF setPixel(const Paint& paint, POINT point, COLORREF colour) override;
    COLORREF getPixel(const Paint&, POINT) const override { return CLR_INVALID; }
    void text(const Paint& paint, const TextRun& run) override;
    const Surface* surface(POINT&) const override { return nullptr; }

  private:
    // The page to draw on with the paint's clip applied, or nullptr when nothing shows;
    // every drawing call ends with Done().
    cairo_t* Begin(const Paint& paint);
    void Done();

    PrintJob job_;
};

// CreateDC(driver, device, port, DEVMODE) for "PDF" and "CUPS": nullptr for an empty
// device name or a CUPS queue the server does not offer.
std::unique_ptr<Device> CreatePrinterDevice(DriverKind kind, const char* device,
                                            const void* initData);

} // namespace w16::printer
