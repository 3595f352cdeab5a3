// Device contexts on windows: a DC on the backing surface of the window's top-level
// window, with its origin at the window's client (or window) corner and clipped to
// what the window may paint.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// What `w` may paint, in its top-level window's surface coordinates: its client area
// (or whole window) inside every ancestor's client area, less its children with
// WS_CLIPCHILDREN and the siblings above it with WS_CLIPSIBLINGS, at every level.
Region visibleRegion(const Window& w, bool wholeWindow);

// `limit`, when given, is intersected with the visible region (surface coordinates).
HDC openWindowDC(Window& w, bool wholeWindow, const Region* limit);
// False when the DC is not a window DC of USER's.
bool closeWindowDC(HDC dc);
// The surface coordinates of a point in the window's client (or window) coordinates.
POINT surfaceOffset(const Window& w, bool wholeWindow);
// After a top-level window got a new backing surface, or a window in it moved, changed
// size, stacking or visibility: its open DCs follow their windows.
void retargetWindowDCs(Window& top);
// A DC limited to an update region records it as painted only when it opens: a present
// while it is still open (a message loop inside painting) leaves that area to be shown again.
void keepPaintingDCsDirty(Window& top);
void releaseWindowDCs(HWND hwnd);
void resetWindowDCs();

} // namespace w16::user
