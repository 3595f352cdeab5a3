// What the window manager asks of menus: a window's bar (loading, layout height,
// painting), its system menu, and the end of both with the window.
#pragma once

#include "platform/user/window.h"

#include <vector>

namespace w16::menus {

// The menu a new top-level window of the class gets, or 0 when the class names none.
HMENU classMenu(const user::WindowClass& cls);

// The height of a menu bar `width` pixels wide (one row at least).
int16_t barHeight(HMENU menu, int16_t width);

// What a maximized MDI child puts in its frame's bar (`bar` in the frame's window
// coordinates): its system-menu box at the left end and its restore button at the right
// end of the first row, and the room left for the items.
struct BarBoxes {
    HWND child = 0;
    RECT systemBox{};
    RECT restoreBox{};
    RECT items{};
};
BarBoxes barBoxes(const user::Window& frame, const RECT& bar);

// Screen rectangles of the items of a top-level window's bar; empty without a bar.
std::vector<RECT> barItemRects(const user::Window& w);

// Paints the window's bar, with the item the menu loop has selected highlighted, into
// `bar` (window coordinates of the DC) and the line under it.
void paintBar(const user::Window& w, HDC dc, const RECT& bar);

// The window's system menu: its private copy once asked for, else the default one made
// now as that copy. 0 for a window without WS_SYSMENU.
HMENU systemMenuOf(const user::Window& w);

// Greys the system commands the window's state does not allow, found by command, so a
// menu the program rebuilt is served as well as the default.
void updateSystemMenu(const user::Window& w, HMENU menu);

// The window is being destroyed: its menu bar and its system menu go with it.
void windowDestroyed(user::Window& w);

} // namespace w16::menus
