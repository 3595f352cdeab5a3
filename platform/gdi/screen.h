// The display: the surface that CreateDC("DISPLAY") draws on and whose size
// GetDeviceCaps reports as HORZRES and VERTRES.
//
// Until a backend names its own it is GDI's headless screen, a colour surface that any test
// can draw on through a display DC and save as PNG: 1024 x 768, or the size of the screen a
// backend shows, in the program's own pixels.
#pragma once

#include "platform/gdi/surface.h"

namespace w16 {

Surface& DisplaySurface();
// The headless backend names its virtual screen; nullptr returns to GDI's own. Display DCs
// made before the change keep drawing where they drew.
void SetDisplaySurface(Surface* screen);
// GDI's own screen takes the size of the backend's screen, from its next use on.
void SetDisplaySize(SIZE size);
// Clears GDI's own screen, back to its first size. A surface a backend named stays named: it belongs to the
// backend, which names nullptr when it goes.
void ResetDisplay();

} // namespace w16
