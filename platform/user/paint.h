// Invalid regions and their messages: WM_NCPAINT, WM_ERASEBKGND and WM_PAINT.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// Adds `area` (client coordinates) to the window's update region. A parent without
// WS_CLIPCHILDREN paints over its children, so the children under `area` become invalid
// too.
void invalidateClient(Window& w, const Region& area, bool erase);
// The window and all its descendants become invalid, frames included.
void invalidateTree(Window& w);
// What a window uncovered by leaving `oldRect` (its parent's client coordinates) becomes
// invalid in its parent and siblings.
void exposeInParent(Window& w, const RECT& oldRect);
// Sends the owed WM_NCPAINT and WM_ERASEBKGND to the window and its descendants now;
// WM_PAINT follows from the queue.
void eraseNow(Window& w);
// The next window owing WM_PAINT, parents before children and the top of the z-order first.
bool nextPaint(MSG& out, HWND filter);
void sendNcPaint(Window& w);
// DefWindowProc's WM_ERASEBKGND: the class brush over the DC's clip.
LRESULT eraseBackground(Window& w, HDC dc);
// DefWindowProc's WM_ICONERASEBKGND: the parent's background (the desktop's for a
// top-level window) under a minimized window's icon.
LRESULT eraseIconBackground(Window& w, HDC dc);

} // namespace w16::user
