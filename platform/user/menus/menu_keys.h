// Entering the menu loop from WM_SYSCOMMAND and from DefWindowProc's keyboard defaults.
#pragma once

#include "platform/user/window.h"

namespace w16::menus {

// WM_SYSCOMMAND's SC_MOUSEMENU (lParam the screen point) and SC_KEYMENU (lParam the
// character typed with Alt, 0 for Alt alone or F10).
void menuSysCommand(user::Window& w, WPARAM command, LPARAM lParam);

// DefWindowProc's keyboard part: the release of Alt or F10 pressed alone in the window,
// and Alt+character, become SC_KEYMENU for the top-level window. True when the message
// was one of them.
bool menuKey(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace w16::menus
