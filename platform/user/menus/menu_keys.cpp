// How the keyboard and WM_SYSCOMMAND enter the menu loop: Alt pressed and released alone,
// F10, Alt with a character, clicks on the bar, and the restore button a maximized MDI
// child puts in its frame's bar.
#include "platform/user/menus/menu_keys.h"

#include "platform/user/input.h"
#include "platform/user/mdi/mdi.h"
#include "platform/user/menus/track.h"
#include "platform/user/menus/window_menus.h"
#include "platform/user/nonclient.h"

namespace w16::menus {
namespace {

// The maximized child whose restore button in the bar is under a screen point, or 0.
HWND restoreButtonAt(const user::Window& w, LPARAM screenPoint) {
    if (w.isChild()) return 0;
    user::FrameLayout frame = user::frameLayout(w);
    if (IsRectEmpty(&frame.menuBar)) return 0;
    BarBoxes boxes = barBoxes(w, frame.menuBar);
    RECT window = user::screenRect(w);
    POINT p{static_cast<int16_t>(static_cast<int16_t>(LOWORD(screenPoint)) - window.left),
            static_cast<int16_t>(static_cast<int16_t>(HIWORD(screenPoint)) - window.top)};
    return boxes.child && PtInRect(&boxes.restoreBox, p) ? boxes.child : HWND(0);
}

} // namespace

void menuSysCommand(user::Window& w, WPARAM command, LPARAM lParam) {
    if ((command & 0xFFF0) == SC_MOUSEMENU) {
        if (HWND child = restoreButtonAt(w, lParam)) {
            SendMessage(child, WM_SYSCOMMAND, SC_RESTORE, 0);
            return;
        }
        trackMenus(w, MenuStart::BarPoint, lParam);
    } else if (lParam == 0) {
        trackMenus(w, MenuStart::Bar, 0);
    } else if (lParam == '-' && mdi::isMdiChild(w) && (w.style & WS_MAXIMIZE)) {
        // A maximized child's system menu lives in its frame's bar.
        if (user::Window* top = user::topLevelOf(w)) trackMenus(*top, MenuStart::SystemMenu, w.handle);
    } else if (lParam == ' ' || (lParam == '-' && mdi::isMdiChild(w))) {
        trackMenus(w, MenuStart::SystemMenu, 0);
    } else {
        trackMenus(w, MenuStart::Mnemonic, lParam);
    }
}

bool menuKey(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    user::Window* top = user::topLevelOf(w);
    switch (message) {
    case WM_SYSKEYUP:
        if (!top || !user::takeLonelyMenuKeyRelease(top->handle, wParam)) return false;
        SendMessage(top->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return true;
    case WM_SYSCHAR:
        // A child passes it up, so an MDI child can take Alt+'-' for its own system menu.
        if (w.isChild()) {
            SendMessage(w.parent, message, wParam, lParam);
            return true;
        }
        SendMessage(w.handle, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return true;
    }
    return false;
}

} // namespace w16::menus
