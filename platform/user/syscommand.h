// The default actions of the non-client mouse and of WM_SYSCOMMAND: caption drag,
// frame sizing, the caption buttons, minimize, maximize, restore, close and switching
// to the next window.
#pragma once

#include "platform/user/window.h"

#include <functional>

namespace w16::user {

// A modal loop with the mouse captured by `w` until the left button goes up (or Enter
// when `onKey` is given); false when Esc cancelled it, the window went away or the
// program is quitting. Other messages are dispatched as usual, so windows keep painting.
bool trackLoop(Window& w, const std::function<void(POINT)>& onMove, const std::function<void(WORD)>& onKey);

LRESULT ncButtonDown(Window& w, int16_t hit, LPARAM screenPoint);
LRESULT ncDoubleClick(Window& w, int16_t hit, LPARAM screenPoint);
LRESULT sysCommand(Window& w, WPARAM command, LPARAM lParam);

} // namespace w16::user
