// MDI inside the layer: the "MDICLIENT" class and what other USER modules ask of it.
//
// Every child of a client is an MDI child, except the icon titles: a client keeps its
// active child, its maximized child, the numbering of the window menu's list, and an
// icon-title window for every minimized child (a child of the client owned by the
// minimized child, so GW_OWNER tells titles from children).
#pragma once

#include "platform/user/window.h"

namespace w16::mdi {

// Registers "MDICLIENT" as a class every instance may use.
void registerClientClass();

bool isClient(const user::Window& w);
bool isMdiChild(const user::Window& w);

// The maximized child of the frame's MDI client, or 0: its system-menu box and restore
// button then sit in the frame's menu bar, as its caption is out of sight.
HWND maximizedChildOf(const user::Window& frame);

// A window is being destroyed: a client forgets it, and a minimized child's icon title
// goes with it.
void windowDestroyed(user::Window& w);

// Forgets every client's bookkeeping.
void ResetMdi();

} // namespace w16::mdi
