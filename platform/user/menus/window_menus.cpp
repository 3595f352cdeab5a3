// Menus that belong to windows: the bar of a top-level window (GetMenu, SetMenu,
// DrawMenuBar) and the private system menu of each window (GetSystemMenu).
#include "platform/user/menus/window_menus.h"

#include "gdi.h"
#include "platform/user/mdi/mdi.h"
#include "platform/user/menus/draw.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/track.h"
#include "platform/user/ncdraw.h"
#include "platform/user/nonclient.h"
#include "platform/user/position.h"
#include "platform/user/util.h"

namespace w16::menus {
namespace {

// isChild is tested first because a child's id is a control number that could happen to equal a
// menu handle.
bool hasMenuBar(const user::Window& w) { return !w.isChild() && find(w.id); }

struct SystemItem {
    UINT id;
    const char* text;
};

HMENU buildSystemMenu(const user::Window& w) {
    // One of these styles is enough for the full set of commands; updateSystemMenu greys those
    // that do not apply. A window with only a minimize box gets Size, but greyed.
    bool sizable = (w.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
    bool mdiChild = mdi::isMdiChild(w);
    HMENU menu = CreatePopupMenu();
    // An id of 0 stands for a separator.
    auto add = [menu](UINT id, const char* text) { AppendMenu(menu, id ? MF_STRING : MF_SEPARATOR, id, text); };
    if (sizable) {
        add(SC_RESTORE, "&Restore");
        add(SC_MOVE, "&Move");
        add(SC_SIZE, "&Size");
        add(SC_MINIMIZE, "Mi&nimize");
        add(SC_MAXIMIZE, "Ma&ximize");
    } else {
        add(SC_MOVE, "&Move");
    }
    add(0, nullptr);
    add(SC_CLOSE, mdiChild ? "&Close\tCtrl+F4" : "&Close\tAlt+F4");
    if (mdiChild) {
        add(0, nullptr);
        add(SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    }
    return menu;
}

// The bar is laid out and drawn again; its height decides the client area, so a new
// height is a new client size.
void barChanged(user::Window& w) {
    // Kept because setWindowPos can send messages whose handlers destroy the window; `w` must not
    // be touched after that call, only the result of a new lookup.
    HWND hwnd = w.handle;
    RECT before = w.client;
    user::setWindowPos(w, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    user::Window* self = user::find(hwnd);
    if (!self) return;
    int16_t cx = static_cast<int16_t>(self->client.right - self->client.left);
    int16_t cy = static_cast<int16_t>(self->client.bottom - self->client.top);
    // WM_SIZE is sent only for a real change: when a bar goes from two rows of 18 to one, a client
    // area 280 high becomes 298 and the program is told.
    if (cx == before.right - before.left && cy == before.bottom - before.top) return;
    WPARAM kind = (self->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (self->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(cx, cy));
}

} // namespace

// A menu name takes precedence, and the numeric id is used only when the name is empty.
HMENU classMenu(const user::WindowClass& cls) {
    if (cls.menuName.empty() && cls.menuId == 0) return 0;
    return LoadMenu(cls.instance, cls.menuName.empty() ? MAKEINTRESOURCE(cls.menuId) : cls.menuName.c_str());
}

int16_t barHeight(HMENU menu, int16_t width) {
    const Menu* bar = find(menu);
    // A handle that names no menu still gets the height of one row.
    if (!bar) return GetSystemMetrics(SM_CYMENU);
    SystemFontMeasure font;
    return layoutBar(*bar, width, systemMenuMetrics(), font.measure()).height;
}

// Without a maximized child the items get the whole bar and both boxes stay empty. With a bar from
// 0 to 400 and boxes 20 wide, the system box spans 0 to 20, the restore box 380 to 400, and the
// items 21 to 379.
BarBoxes barBoxes(const user::Window& frame, const RECT& bar) {
    BarBoxes boxes;
    boxes.items = bar;
    boxes.child = mdi::maximizedChildOf(frame);
    if (!boxes.child) return boxes;
    int16_t box = GetSystemMetrics(SM_CXSIZE), row = GetSystemMetrics(SM_CYMENU);
    boxes.systemBox = {bar.left, bar.top, static_cast<int16_t>(bar.left + box), static_cast<int16_t>(bar.top + row)};
    boxes.restoreBox = {static_cast<int16_t>(bar.right - box), bar.top, bar.right, static_cast<int16_t>(bar.top + row)};
    boxes.items.left = static_cast<int16_t>(boxes.systemBox.right + 1);
    boxes.items.right = static_cast<int16_t>(boxes.restoreBox.left - 1);
    return boxes;
}

std::vector<RECT> barItemRects(const user::Window& w) {
    std::vector<RECT> rects;
    const Menu* bar = w.isChild() ? nullptr : find(w.id);
    user::FrameLayout frame = user::frameLayout(w);
    if (!bar || IsRectEmpty(&frame.menuBar)) return rects;
    RECT room = barBoxes(w, frame.menuBar).items;
    SystemFontMeasure font;
    // The width and metrics must match those in paintBar, or items would wrap differently and
    // clicks would miss what is drawn.
    BarLayout layout = layoutBar(*bar, static_cast<int16_t>(room.right - room.left), systemMenuMetrics(), font.measure());
    RECT window = user::screenRect(w);
    for (RECT r : layout.items) {
        // Two shifts take a layout rectangle to the screen: with the window at 100 and the room
        // starting at 24, an item from 0 to 40 ends up at 124 to 164.
        OffsetRect(&r, static_cast<int16_t>(window.left + room.left), static_cast<int16_t>(window.top + room.top));
        rects.push_back(r);
    }
    return rects;
}

void paintBar(const user::Window& w, HDC dc, const RECT& bar) {
    user::fillSysColour(dc, bar, COLOR_MENU);
    // This line lies one pixel below `bar`, outside the rectangle passed in.
    user::fillSysColour(dc, {bar.left, bar.bottom, bar.right, static_cast<int16_t>(bar.bottom + 1)}, COLOR_WINDOWFRAME);
    const Menu* menu = find(w.id);
    if (!menu) return;
    BarBoxes boxes = barBoxes(w, bar);
    if (boxes.child) {
        user::drawSysBox(dc, boxes.systemBox, true);
        // Inverted after the box is drawn, since inversion works on the pixels already there.
        if (systemBoxSelected(boxes.child)) InvertRect(dc, &boxes.systemBox);
        user::drawCaptionButton(dc, boxes.restoreBox, true, true, false);
    }
    SystemFontMeasure font(dc);
    BarLayout layout = layoutBar(*menu, static_cast<int16_t>(boxes.items.right - boxes.items.left), systemMenuMetrics(),
                                 font.measure());
    drawBar(dc, *menu, layout, {boxes.items.left, boxes.items.top}, selectedBarItem(w.handle));
}

HMENU systemMenuOf(const user::Window& w) {
    if (!(w.style & WS_SYSMENU)) return 0;
    // The reference makes an entry in the map on first use and lets the new handle be stored in
    // it. The style test comes first so that windows without a system menu get no entry.
    HMENU& menu = systemMenus()[w.handle];
    // Covers both the first request and a copy that has since been destroyed; either way the
    // default is built.
    if (!find(menu)) menu = buildSystemMenu(w);
    return menu;
}

// For a maximized window with a sizing frame, Restore is enabled while Move, Size and Maximize are
// greyed; Minimize then depends on the minimize box.
void updateSystemMenu(const user::Window& w, HMENU menu) {
    bool minimized = (w.style & WS_MINIMIZE) != 0, maximized = (w.style & WS_MAXIMIZE) != 0;
    bool sizable = (w.style & WS_THICKFRAME) != 0;
    struct Rule {
        UINT command;
        bool allowed;
    } rules[] = {
        {SC_RESTORE, minimized || maximized},
        {SC_MOVE, !maximized},
        {SC_SIZE, sizable && !minimized && !maximized},
        {SC_MINIMIZE, (w.style & WS_MINIMIZEBOX) && !minimized},
        {SC_MAXIMIZE, (w.style & WS_MAXIMIZEBOX) && !maximized},
        {SC_CLOSE, !(w.cls->style & CS_NOCLOSE)},
    };
    for (const Rule& rule : rules)
        EnableMenuItem(menu, rule.command, MF_BYCOMMAND | (rule.allowed ? MF_ENABLED : MF_GRAYED));
}

// Only the menu attached at this moment is destroyed, so one replaced earlier through SetMenu
// remains the program's to destroy.
void windowDestroyed(user::Window& w) {
    if (hasMenuBar(w)) destroy(w.id);
    auto found = systemMenus().find(w.handle);
    if (found == systemMenus().end()) return;
    destroy(found->second);
    systemMenus().erase(found);
}

} // namespace w16::menus

using namespace w16;

HMENU GetMenu(HWND hwnd) {
    user::Window* w = user::find(hwnd);
    return w && !w->isChild() ? static_cast<HMENU>(w->id) : HMENU(0);
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    user::Window* w = user::find(hwnd);
    // 0 is accepted and removes the bar; any other handle must name an existing menu.
    if (!w || w->isChild() || (menu && !menus::find(menu))) return FALSE;
    w->id = menu;
    menus::barChanged(*w);
    return TRUE;
}

void DrawMenuBar(HWND hwnd) {
    user::Window* w = user::find(hwnd);
    if (w && !w->isChild()) menus::barChanged(*w);
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    user::Window* w = user::find(hwnd);
    if (!w) return 0;
    if (!revert) return menus::systemMenuOf(*w);
    // Reverting only drops the private copy and returns 0; the default is built at the next
    // request, through systemMenuOf.
    auto found = menus::systemMenus().find(hwnd);
    if (found != menus::systemMenus().end()) {
        menus::destroy(found->second);
        menus::systemMenus().erase(found);
    }
    return 0;
}
