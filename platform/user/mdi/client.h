// The MDI client's bookkeeping, shared by the client class, DefFrameProc and
// DefMDIChildProc.
#pragma once

#include "platform/user/mdi/mdi.h"

#include <vector>

namespace w16::mdi {

struct Client {
    HMENU windowMenu = 0;
    UINT firstChildId = 0;
    HWND active = 0;
    HWND maximized = 0;
};

// Null when the window is no MDI client.
Client* clientOf(HWND client);

// The client's MDI children (icon titles left out), the top of the z-order first.
std::vector<HWND> childrenOf(HWND client);

// Makes `child` (0 for none) the client's active child: the old one hears WM_NCACTIVATE
// and WM_MDIACTIVATE(FALSE), the new one comes to the top, hears WM_NCACTIVATE and
// WM_MDIACTIVATE(TRUE) and takes the focus while the frame is active.
void activateChild(HWND client, HWND child);

// The client's scroll bars cover the extent of its children when they reach past its
// edges, and go away when every child is inside.
void updateScrollBars(HWND client);

// The icon title of a minimized child: made, moved under the icon, or removed to match
// the child's state.
void syncIconTitle(HWND child);
HWND iconTitleOf(HWND child);
void registerIconTitleClass();

} // namespace w16::mdi
