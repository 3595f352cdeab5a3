// Placement, z-order and show states inside the window manager.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// SetWindowPos with Windows' messages. `fromHost` is set when the host already moved
// the window, so its place is not sent back.
void setWindowPos(Window& w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags, bool fromHost = false);
// Puts a top-level window above every other, and its owned windows above it.
void raiseWithOwned(Window& w);
MINMAXINFO defaultMinMaxInfo(const Window& w);

} // namespace w16::user
