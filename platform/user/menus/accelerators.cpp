// TranslateAccelerator: a keyboard message that a table names becomes WM_COMMAND, or
// WM_SYSCOMMAND when the command is one of the window's system menu.
#include "platform/user/menus/accelerators.h"

#include "platform/user/menus/menu.h"
#include "platform/user/menus/window_menus.h"
#include "platform/user/resources/resources.h"

using namespace w16;

int16_t TranslateAccelerator(HWND hwnd, HACCEL accel, LPMSG msg) {
    const res::AcceleratorTemplate* table = res::AcceleratorTable(accel);
    user::Window* w = user::find(hwnd);
    if (!table || !w || !msg) return 0;
    menus::HeldKeys held{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
    std::optional<WORD> command = menus::matchAccelerator(*table, msg->message, msg->wParam, held);
    if (!command) return 0;
    HMENU bar = w->isChild() ? HMENU(0) : static_cast<HMENU>(w->id);
    HMENU system = menus::systemMenus().count(hwnd) ? menus::systemMenus()[hwnd] : HMENU(0);
    bool inBar = menus::locate(bar, *command, MF_BYCOMMAND).has_value();
    bool inSystem = !inBar && menus::locate(system, *command, MF_BYCOMMAND).has_value();
    if (inBar) SendMessage(hwnd, WM_INITMENU, bar, 0);
    if (!IsWindow(hwnd)) return 1;
    // A command whose menu item is greyed or disabled is swallowed, as a click on it would be.
    UINT state = GetMenuState(inBar ? bar : system, *command, MF_BYCOMMAND);
    if ((inBar || inSystem) && state != 0xFFFF && (state & (MF_GRAYED | MF_DISABLED))) return 1;
    SendMessage(hwnd, inSystem ? WM_SYSCOMMAND : WM_COMMAND, *command, MAKELPARAM(0, 1));
    return 1;
}
