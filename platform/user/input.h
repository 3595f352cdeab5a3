// Input from the backend becoming messages: mouse routing, hit testing, double-clicks,
// activation by click, WM_PARENTNOTIFY, keys and characters.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// The next input message, converting backend events as they are needed.
bool takeInput(MSG& out, HWND hwnd, UINT first, UINT last, bool remove);
// Waits up to timeoutMs for the backend's next event; false when none came. Without a
// backend it fails an invariant: nothing could ever arrive.
bool waitForInput(DWORD timeoutMs = 1000);
// TranslateMessage: WM_CHAR or WM_SYSCHAR for a key message; false for anything else.
bool translateKey(const MSG& msg);

// A menu key (VK_MENU or VK_F10) and the top-level window it was pressed in.
struct MenuKeyPress {
    WORD key = 0;
    HWND window = 0;
};
// True, once, when the last release of `vk` came to `topLevel` right after its own press
// there, with no other key or click between: only such a release enters the menu.
bool takeLonelyMenuKeyRelease(HWND topLevel, WORD vk);

DWORD currentTime();
// The held mouse buttons and modifier keys as a mouse message's wParam (MK_...).
WPARAM mouseKeyFlags();

void resetInput();

} // namespace w16::user
