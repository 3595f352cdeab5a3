// The display: the surface that CreateDC("DISPLAY") draws on and whose size
// GetDeviceCaps reports as HORZRES and VERTRES.
//
// Until USER says otherwise it is GDI's own headless screen, a 1024 x 768 colour surface
// that any test can draw on through a display DC and save as PNG.
#pragma once

#include "platform/gdi/surface.h"

namespace w16 {

Surface& DisplaySurface();
// USER names the real screen (a backend's virtual screen); nullptr returns to the
// headless one. Display DCs made before the change keep drawing where they drew.
void SetDisplaySurface(Surface* screen);
// Clears the headless screen. A surface USER named stays named: it belongs to USER's
// backend, which names nullptr when it goes.
void ResetDisplay();

} // namespace w16
