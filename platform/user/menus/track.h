// The menu loop: the bar and its popups (and the system menu) driven by the mouse and
// the keyboard until a command is chosen or the loop is left.
//
// Messages to the window that owns the menus: WM_INITMENU once, WM_INITMENUPOPUP before
// each popup opens (the system menu's with HIWORD(lParam) 1), WM_MENUSELECT as the
// selection moves (LOWORD(lParam) 0xFFFF when the loop ends), then the chosen command is
// posted: WM_COMMAND, or WM_SYSCOMMAND for a system-menu item.
#pragma once

#include "platform/user/window.h"

namespace w16::menus {

// Where the loop starts.
enum class MenuStart {
    Bar,         // the bar with its first item selected, no popup open (Alt, F10)
    BarPoint,    // the bar item or system box under a screen point, its popup open
    Mnemonic,    // the bar item with this mnemonic, its popup open
    SystemMenu,  // a system menu open (Alt+Space, Alt+'-' for an MDI child): the menu of
                 // the window `detail` names, 0 for this one
};

void trackMenus(user::Window& w, MenuStart start, LPARAM detail);

// The item of the window's bar selected by the menu loop, or -1.
int selectedBarItem(HWND hwnd);
// The menu loop has the window's system-menu box selected: it is drawn inverted.
bool systemBoxSelected(HWND hwnd);

// The class of the popup windows the loop shows menus in.
void registerPopupClass();

void resetTracking();

} // namespace w16::menus
