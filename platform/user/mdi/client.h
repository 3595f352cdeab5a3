// The MDI client's bookkeeping, shared by the client class, DefFrameProc and
// DefMDIChildProc.
#pragma once

#include "platform/user/mdi/mdi.h"

#include <string>
#include <vector>

namespace w16::mdi {

struct Client {
    HMENU windowMenu = 0;
    UINT firstChildId = 0;
    HWND active = 0;
    HWND maximized = 0;
    std::vector<HWND> listOrder;  // the children as the window menu numbers them
    int listed = 0;               // items the list has in the window menu now
    std::string frameTitle;       // the frame's own title while a child is maximized
};

// A child became maximized, or stopped being so: the frame's title names it, and the bar
// takes or gives back its boxes.
void setMaximized(HWND client, HWND child);

// The window menu lists up to nine children after a separator, "&1 title" and on, with
// the commands firstChildId and up; the active child is checked.
inline constexpr int kListedChildren = 9;
void refreshWindowMenu(HWND client);
// WM_MDISETMENU's new window menu: the list leaves the old one and joins the new.
void setWindowMenu(HWND client, HMENU menu);
// The child a window-menu command names, or 0.
HWND childOfCommand(HWND client, UINT command);

// Null when the window is no MDI client.
Client* clientOf(HWND client);

// The client's MDI children (icon titles left out), the top of the z-order first.
std::vector<HWND> childrenOf(HWND client);

// Makes `child` (0 for none) the client's active child: the old one hears WM_NCACTIVATE
// and WM_MDIACTIVATE(FALSE), the new one comes to the top, hears WM_NCACTIVATE and
// WM_MDIACTIVATE(TRUE) and takes the focus while the frame is active.
void activateChild(HWND client, HWND child);

// The client's scroll bars cover the extent of its children when they reach past its
// edges, and go away when every child is inside; `leaving`, a child being destroyed,
// counts no more.
void updateScrollBars(HWND client, HWND leaving = 0);

// The icon title of a minimized child: made, moved under the icon, or removed to match
// the child's state.
void syncIconTitle(HWND child);
HWND iconTitleOf(HWND child);
void registerIconTitleClass();

} // namespace w16::mdi
