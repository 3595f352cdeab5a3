// Activation, focus and capture inside the window manager.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// Makes `w` (a top-level window, or null) the active window with Windows' messages:
// WM_NCACTIVATE and WM_ACTIVATE to the old window, WM_ACTIVATEAPP when the program
// gains activation, then WM_NCACTIVATE and WM_ACTIVATE to the new one. `how` is WA_ACTIVE
// or WA_CLICKACTIVE.
void activate(Window* w, WORD how);
// After `leaving` is hidden or destroyed: activates its owner or the topmost other
// visible, enabled top-level window, or none.
void activateNext(Window& leaving);
// The host says the program lost the input focus: the active window is deactivated and
// every top-level window hears WM_ACTIVATEAPP(FALSE). Activation comes back through the
// host's next activation.
void deactivateApp();

// Moves the focus out of `w` and its descendants: to w's parent for a child, else nowhere.
void releaseFocusWithin(Window& w);
void setCaptureWindow(HWND hwnd);

// The window that was active when the program last lost activation.
HWND lastActiveWindow();
bool canActivate(const Window& w);

void resetFocus();

} // namespace w16::user
