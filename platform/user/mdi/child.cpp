// DefMDIChildProc, and the icon titles under minimized children.
#include "platform/user/mdi/client.h"

#include "gdi.h"
#include "platform/user/menus/track.h"
#include "platform/user/resources/icons.h"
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

// The title's rectangle in the client: centred under the icon, its text wrapped to the
// icon spacing.
RECT titleRect(HWND child, const std::string& text) {
    RECT icon;
    GetWindowRect(child, &icon);
    POINT p{icon.left, icon.top};
    ScreenToClient(clientOfChild(child), &p);
    int16_t spacing = GetSystemMetrics(SM_CXICONSPACING);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    RECT r{0, 0, static_cast<int16_t>(spacing - 4), 0};
    DrawText(dc, text.c_str(), static_cast<int16_t>(text.size()), &r, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteDC(dc);
    int width = r.right - r.left + 4, height = r.bottom - r.top + 2;
    int iconWidth = icon.right - icon.left;
    int left = p.x + (iconWidth - width) / 2;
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
    DrawText(dc, text.c_str(), static_cast<int16_t>(text.size()), &r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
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

// A minimized child shows its class icon over the client's background.
LRESULT paintIcon(user::Window& w) {
    HWND hwnd = w.handle;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (user::Window* self = user::find(hwnd); self && self->cls->icon) DrawIcon(dc, 0, 0, self->cls->icon);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT eraseUnderIcon(user::Window& w, HDC dc) {
    user::Window* client = user::find(w.parent);
    RECT r;
    GetClientRect(w.handle, &r);
    FillRect(dc, &r, user::resolveBrush(client ? client->cls->background : HBRUSH(COLOR_APPWORKSPACE + 1)));
    return TRUE;
}

LRESULT childSysCommand(user::Window& w, WPARAM command, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (command & 0xFFF0) {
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
        c->maximized = w.handle;
    else if (c->maximized == w.handle)
        c->maximized = 0;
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
        title = CreateWindow(kIconTitleClass, "", WS_CHILD | WS_CLIPSIBLINGS, r.left, r.top,
                             static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top), w->parent,
                             0, w->instance, nullptr);
        user::Window* t = user::find(title);
        if (!t) return;
        // Owned by its child: GW_OWNER tells a title from the children themselves.
        t->owner = child;
    }
    SetWindowPos(title, 0, r.left, r.top, static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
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
    case WM_PAINT:
        if (w->style & WS_MINIMIZE) return mdi::paintIcon(*w);
        break;
    case WM_ERASEBKGND:
        if (w->style & WS_MINIMIZE) return mdi::eraseUnderIcon(*w, static_cast<HDC>(wParam));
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
    case WM_SETTEXT: {
        LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        mdi::syncIconTitle(hwnd);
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
