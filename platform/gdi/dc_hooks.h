// Hooks through which the rest of the layer makes device contexts.
//
// For USER (window DCs). A window DC draws on the backing surface of a top-level window.
// USER gives:
//   - the surface (not owned; it must stay alive until the DC is released or retargeted),
//   - the device origin: where the DC's (0, 0) lies on that surface (the client or the
//     window corner),
//   - the visible region in surface coordinates: what of the surface the DC may touch
//     (the window's area less clipped children and siblings, intersected with the update
//     region during painting). It is the DC's outermost clip; SelectClipRgn and
//     IntersectClipRect narrow it further and never widen it,
//   - a drawn hook, called after each drawing call with the surface rectangle it
//     changed, so USER can present it.
// The DC starts with the default attributes (black pen, white brush, system font,
// black text on an opaque white background, R2_COPYPEN, origins at 0).
//
// For printer drivers. A driver registered by name makes the Device of a printer DC;
// CreateDC(driver, device, output, init) finds it case-insensitively ("DISPLAY" is GDI's).
#pragma once

#include "platform/gdi/device.h"
#include "platform/gdi/raster_device.h"

#include <functional>
#include <memory>
#include <string>

namespace w16 {

HDC CreateSurfaceDC(Surface& surface, POINT origin, const Region& visible, DrawnHook onDrawn);
// Moves a window DC to another surface, origin or visible region (after the window moved
// or was resized, or the update region changed); its attributes stay. False when `dc` is
// not a window DC.
bool RetargetSurfaceDC(HDC dc, Surface& surface, POINT origin, const Region& visible);
// Frees a window DC (ReleaseDC and EndPaint). False when `dc` is not a window DC.
bool ReleaseSurfaceDC(HDC dc);

using PrinterDeviceFactory =
    std::function<std::unique_ptr<Device>(const char* device, const char* output, const void* initData)>;
void RegisterPrinterDriver(const std::string& driver, PrinterDeviceFactory factory);
// The device of any DC (for Escape and the printer driver), nullptr for a bad handle.
Device* DeviceOfDC(HDC dc);

} // namespace w16
