// DefMDIChildProc, and the icon titles under minimized children.
#include "platform/user/mdi/client.h"

#include "gdi.h"
#include "platform/user/menus/track.h"
#include "platform/user/nonclient.h"
#include "platform/user/sysmetrics.h"

#include <algorithm>

namespace w16::mdi {
namespace {

constexpr char kIconTitleClass[] = "#32772";

HWND clientOfChild(HWND child) { return GetParent(child); }

bool isActiveChild(HWND child) {
    Client* c = clientOf(clientOfChild(child));
    return c && c->active == child;
}

// The title's rectangle in the client: one line centred under the icon, so that it stays in
// the icon's row. An inactive icon's title is cut to the icon spacing; the active icon shows
// its whole title, inside the client.
RECT titleRect(HWND child, const std::string& text) {
    RECT icon;
    GetWindowRect(child, &icon);
    POINT p{icon.left, icon.top};
    HWND client = clientOfChild(child);
    ScreenToClient(client, &p);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    RECT r{};
    DrawText(dc, text.c_str(), static_cast<int16_t>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteDC(dc);
    int width = r.right - r.left + 4, height = r.bottom - r.top + 2;
    if (!isActiveChild(child)) width = std::min<int>(width, GetSystemMetrics(SM_CXICONSPACING));
    int iconWidth = icon.right - icon.left;
    RECT area;
    GetClientRect(client, &area);
    int left = std::clamp(p.x + (iconWidth - width) / 2, 0, std::max(0, area.right - width));
    int top = p.y + (icon.bottom - icon.top) + 2;
    return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + width),
            static_cast<int16_t>(top + height)};
}

std::string windowText(HWND hwnd) {
    char buffer[256];
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

LRESULT paintIconTitle(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HWND child = GetWindow(hwnd, GW_OWNER);
    bool active = isActiveChild(child);
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, user::sysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_APPWORKSPACE));
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    std::string text = windowText(child);
    InflateRect(&r, -2, -1);
    DrawText(dc, text.c_str(), static_cast<int16_t>(text.size()), &r, DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT CALLBACK iconTitleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: return paintIconTitle(hwnd);
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN: {
        HWND child = GetWindow(hwnd, GW_OWNER);
        activateChild(clientOfChild(child), child);
        return 0;
    }
    case WM_LBUTTONDBLCLK: SendMessage(GetWindow(hwnd, GW_OWNER), WM_SYSCOMMAND, SC_RESTORE, 0); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT childSysCommand(user::Window& w, WPARAM command, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (command & 0xFFF0) {
    case SC_MOVE:
        // A click on an icon that does not drag it opens the icon's system menu.
        if ((w.style & WS_MINIMIZE) && (command & 0x000F) == HTCAPTION) {
            RECT before, after;
            GetWindowRect(hwnd, &before);
            DefWindowProc(hwnd, WM_SYSCOMMAND, command, lParam);
            GetWindowRect(hwnd, &after);
            if (IsWindow(hwnd) && before.left == after.left && before.top == after.top)
                if (user::Window* self = user::find(hwnd)) menus::trackMenus(*self, menus::MenuStart::SystemMenu, 0);
            return 0;
        }
        break;
    case SC_NEXTWINDOW: return SendMessage(clientOfChild(hwnd), WM_MDINEXT, hwnd, 0);
    case SC_PREVWINDOW: return SendMessage(clientOfChild(hwnd), WM_MDINEXT, hwnd, 1);
    case SC_KEYMENU:
        // Alt+'-' is the child's own system menu; the rest belongs to the frame's bar.
        if (lParam == '-') break;
        if (user::Window* top = user::topLevelOf(w)) return SendMessage(top->handle, WM_SYSCOMMAND, command, lParam);
        return 0;
    }
    return DefWindowProc(hwnd, WM_SYSCOMMAND, command, lParam);
}

void trackSizeState(user::Window& w, WPARAM kind) {
    Client* c = clientOf(w.parent);
    if (!c) return;
    if (kind == SIZE_MAXIMIZED)
        setMaximized(w.parent, w.handle);
    else if (c->maximized == w.handle)
        setMaximized(w.parent, 0);
}

// Maximized, the child's client area fills the MDI client: frame and caption lie outside.
LRESULT maximizedPlacement(user::Window& w, LPARAM lParam) {
    LRESULT result = DefWindowProc(w.handle, WM_GETMINMAXINFO, 0, lParam);
    MINMAXINFO* info = FarToPtr<MINMAXINFO>(static_cast<DWORD>(lParam));
    RECT area;
    GetClientRect(w.parent, &area);
    user::FrameLayout insets = user::frameLayout(user::FrameStyle{w.style & ~DWORD(WS_MAXIMIZE), w.exStyle}, 100, 100);
    int left = insets.client.left, top = insets.client.top;
    int right = 100 - insets.client.right, bottom = 100 - insets.client.bottom;
    info->ptMaxPosition = {static_cast<int16_t>(-left), static_cast<int16_t>(-top)};
    info->ptMaxSize = {static_cast<int16_t>(area.right + left + right), static_cast<int16_t>(area.bottom + top + bottom)};
    return result;
}

// The lowest of the client's children that is no icon title.
HWND lowestChildProper(HWND client) {
    user::Window* c = user::find(client);
    HWND lowest = HWND_BOTTOM;
    if (c)
        for (HWND h : c->children)
            if (user::Window* t = user::find(h); t && !t->owner) lowest = h;
    return lowest;
}

} // namespace

HWND iconTitleOf(HWND child) {
    user::Window* w = user::find(child);
    user::Window* client = w ? user::find(w->parent) : nullptr;
    if (!client) return 0;
    for (HWND h : client->children)
        if (user::Window* t = user::find(h); t && t->owner == child) return h;
    return 0;
}

void syncIconTitle(HWND child) {
    user::Window* w = user::find(child);
    if (!w || !isMdiChild(*w)) return;
    HWND title = iconTitleOf(child);
    bool wanted = (w->style & WS_MINIMIZE) && (w->style & WS_VISIBLE) && !w->destroying;
    if (!wanted) {
        if (title) DestroyWindow(title);
        return;
    }
    RECT r = titleRect(child, windowText(child));
    if (!title) {
        title = CreateWindowEx(WS_EX_NOPARENTNOTIFY, kIconTitleClass, "", WS_CHILD | WS_CLIPSIBLINGS, r.left, r.top,
                             static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top), w->parent,
                             0, w->instance, nullptr);
        user::Window* t = user::find(title);
        if (!t) return;
        // Owned by its child: GW_OWNER tells a title from the children themselves.
        t->owner = child;
    }
    // Titles stay under the children, so the first child of the client is a child proper.
    // The active icon's title, shown whole, lies above the other titles it may overlap.
    HWND after = isActiveChild(child) ? lowestChildProper(w->parent) : HWND_BOTTOM;
    SetWindowPos(title, after, r.left, r.top, static_cast<int16_t>(r.right - r.left),
                 static_cast<int16_t>(r.bottom - r.top), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(title, nullptr, TRUE);
}

void registerIconTitleClass() {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = iconTitleProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kIconTitleClass;
    RegisterClass(&wc);
}

} // namespace w16::mdi

using namespace w16;

LRESULT DefMDIChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    user::Window* w = user::find(hwnd);
    // Windows that are no MDI children (panes passing their messages here) get the
    // ordinary defaults.
    if (!w || !mdi::isMdiChild(*w)) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SETFOCUS:
    case WM_CHILDACTIVATE:
    case WM_NCLBUTTONDOWN:
        if (!mdi::isActiveChild(hwnd)) mdi::activateChild(w->parent, hwnd);
        if (message == WM_SETFOCUS || message == WM_CHILDACTIVATE) return 0;
        break;
    case WM_SYSCOMMAND: return mdi::childSysCommand(*w, wParam, lParam);
    case WM_SYSCHAR:
        if (wParam == '-') return SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, '-');
        break;
    case WM_SIZE:
        mdi::trackSizeState(*w, wParam);
        mdi::syncIconTitle(hwnd);
        mdi::updateScrollBars(w->parent);
        break;
    case WM_MOVE:
        mdi::syncIconTitle(hwnd);
        mdi::updateScrollBars(w->parent);
        break;
    case WM_GETMINMAXINFO: return mdi::maximizedPlacement(*w, lParam);
    case WM_SETTEXT: {
        LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        mdi::syncIconTitle(hwnd);
        mdi::refreshWindowMenu(w->parent);
        if (mdi::Client* c = mdi::clientOf(GetParent(hwnd)); c && c->maximized == hwnd)
            mdi::setMaximized(GetParent(hwnd), hwnd);
        return result;
    }
    case WM_SHOWWINDOW: {
        LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        // The title follows after the style changed; until then hide it with the child.
        if (!wParam)
            if (HWND title = mdi::iconTitleOf(hwnd)) ShowWindow(title, SW_HIDE);
        return result;
    }
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
