// DefFrameProc and TranslateMDISysAccel: the frame's part in MDI.
#include "platform/user/mdi/client.h"

#include "platform/user/menus/accelerators.h"

namespace {

// The stored handle may outlive its window, so it is checked here and callers get either a live
// child or 0.
HWND activeChild(HWND client) {
    w16::mdi::Client* c = w16::mdi::clientOf(client);
    return c && IsWindow(c->active) ? c->active : HWND(0);
}

} // namespace

LRESULT DefFrameProc(HWND hwnd, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!w16::mdi::clientOf(client)) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        // Resizing the client sends it WM_SIZE in turn, where it refits a maximized child and its
        // scroll bars.
        MoveWindow(client, 0, 0, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)), TRUE);
        return 0;
    case WM_SETFOCUS: SetFocus(client); return 0;
    case WM_NCACTIVATE:
        // The active child's caption is drawn active only while the frame is.
        if (HWND child = activeChild(client)) SendMessage(child, WM_NCACTIVATE, wParam, 0);
        break;
    case WM_COMMAND:
        // A window-menu item names a child: it comes forward, out of its icon.
        if (HWND child = w16::mdi::childOfCommand(client, wParam)) {
            // Restored first, so the child is no longer an icon when activation offers it the
            // focus.
            if (IsIconic(child)) ShowWindow(child, SW_RESTORE);
            SendMessage(client, WM_MDIACTIVATE, child, 0);
        }
        return 0;
    case WM_SYSCOMMAND:
        // The mask drops the low four bits of the command. childSysCommand handles '-' itself and
        // sends other menu keys up to the frame, so the two do not pass a key back and forth.
        if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == '-') {
            if (HWND child = activeChild(client)) SendMessage(child, WM_SYSCOMMAND, wParam, lParam);
            return 0;
        }
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL TranslateMDISysAccel(HWND client, LPMSG msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    HWND child = activeChild(client);
    // GetKeyState is negative while a key is down: Ctrl must be held and Alt must not.
    if (!child || GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    WPARAM command = 0;
    if (msg->wParam == VK_F4) command = SC_CLOSE;
    if (msg->wParam == VK_F6) command = GetKeyState(VK_SHIFT) < 0 ? SC_PREVWINDOW : SC_NEXTWINDOW;
    if (!command) return FALSE;
    // SC_NEXTWINDOW and SC_PREVWINDOW come back to the client as WM_MDINEXT through
    // childSysCommand. TRUE tells the message loop the key is used up.
    SendMessage(child, WM_SYSCOMMAND, command, 0);
    return TRUE;
}
