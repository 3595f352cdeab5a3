// The "MDICLIENT" class: children activation, cascade, tile, icon arrangement, the
// maximized child and the client's scroll bars.
#include "platform/user/mdi/client.h"

#include "platform/user/mdi/arrange.h"
#include "platform/user/util.h"

#include <algorithm>
#include <map>

namespace w16::mdi {
namespace {

constexpr char kClientClass[] = "MDICLIENT";
constexpr int kScrollLine = 16;

// Map nodes keep their address while other clients come and go, so a Client pointer stays good
// until its own entry is erased in windowDestroyed or ResetMdi clears the map.
std::map<HWND, Client>& clients() {
    static std::map<HWND, Client> all;
    return all;
}

// The MDI messages carry a bare handle in wParam; this turns away handles that name no window,
// another client's children and icon titles.
bool isChildOf(HWND client, HWND child) {
    user::Window* w = user::find(child);
    return w && w->parent == client && isMdiChild(*w);
}

// Keeps the order of childrenOf, top first. That function returns only handles user::find
// resolves, so w is used here without a null test.
std::vector<HWND> arrangeable(HWND client, bool iconic, bool skipDisabled) {
    std::vector<HWND> result;
    for (HWND h : childrenOf(client)) {
        user::Window* w = user::find(h);
        if (!(w->style & WS_VISIBLE) || ((w->style & WS_MINIMIZE) != 0) != iconic) continue;
        if (skipDisabled && (w->style & WS_DISABLED)) continue;
        result.push_back(h);
    }
    return result;
}

SIZE clientSize(HWND client) {
    RECT r;
    GetClientRect(client, &r);
    return {r.right, r.bottom};
}

// SWP_NOZORDER keeps the z-order from which the rectangles were dealt out, and makes the 0 passed
// as insert-after handle meaningless.
void place(HWND hwnd, const RECT& r) {
    SetWindowPos(hwnd, 0, r.left, r.top, static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void restoreMaximized(HWND client) {
    Client* c = clientOf(client);
    if (c && c->maximized && IsWindow(c->maximized)) ShowWindow(c->maximized, SW_RESTORE);
}

// Icons in slots along the bottom; returns how many rows they take.
int arrangeIcons(HWND client) {
    std::vector<HWND> icons = arrangeable(client, true, false);
    SIZE size = clientSize(client);
    int16_t spacing = GetSystemMetrics(SM_CXICONSPACING), icon = GetSystemMetrics(SM_CXICON);
    // Oldest icons first: the bottom of the z-order.
    std::reverse(icons.begin(), icons.end());
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        POINT p = iconPlace(static_cast<int>(slot), size.cx, size.cy, spacing, icon);
        SetWindowPos(icons[slot], 0, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        syncIconTitle(icons[slot]);
    }
    if (icons.empty()) return 0;
    // Must match perRow in iconPlace, or the rows counted here differ from the rows used. The
    // division rounds up: 9 icons at 8 per row take (9 + 7) / 8 = 2 rows.
    int perRow = std::max(1, size.cx / std::max<int>(spacing, 1));
    return (static_cast<int>(icons.size()) + perRow - 1) / perRow;
}

// The area left above the icon rows.
int16_t heightAboveIcons(HWND client, int iconRows) {
    // A client 400 high with two icon rows of 75 leaves 250; rows taller than the client leave 0,
    // not a negative height.
    return static_cast<int16_t>(std::max(0, clientSize(client).cy - iconRows * GetSystemMetrics(SM_CYICONSPACING)));
}

// The order counts: the maximized child is restored first so that it is laid out like the others,
// and the icons are placed before the windows because their row count sets the height that
// remains.
void cascade(HWND client) {
    restoreMaximized(client);
    int rows = arrangeIcons(client);
    std::vector<HWND> windows = arrangeable(client, false, false);
    std::reverse(windows.begin(), windows.end());  // the top window steps furthest
    int16_t step = static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME));
    std::vector<RECT> rects = cascadeRects(static_cast<int>(windows.size()), clientSize(client).cx,
                                           heightAboveIcons(client, rows), step);
    for (size_t i = 0; i < windows.size(); ++i) place(windows[i], rects[i]);
}

// Same sequence as cascade, but the list is not reversed, so the top window gets the first cell.
// MDITILE_SKIPDISABLED leaves disabled windows where they are; icons are arranged whether disabled
// or not.
void tile(HWND client, WPARAM how) {
    restoreMaximized(client);
    int rows = arrangeIcons(client);
    std::vector<HWND> windows = arrangeable(client, false, (how & MDITILE_SKIPDISABLED) != 0);
    std::vector<RECT> rects = tileRects(static_cast<int>(windows.size()), clientSize(client).cx,
                                        heightAboveIcons(client, rows), (how & MDITILE_HORIZONTAL) != 0);
    for (size_t i = 0; i < windows.size(); ++i) place(windows[i], rects[i]);
}

// WM_MDINEXT: the active child goes to the bottom and the next one comes forward; backwards
// the bottom child comes forward.
void activateNext(HWND client, HWND from, bool previous) {
    std::vector<HWND> order;
    for (HWND h : childrenOf(client))
        if (IsWindowVisible(h) && IsWindowEnabled(h)) order.push_back(h);
    if (order.size() < 2) return;
    if (!from) from = order.front();
    if (previous) {
        // Backwards takes the bottom child, or the one above it when `from` is itself at the
        // bottom: in A, B, C, starting from C gives B.
        activateChild(client, order.back() == from ? order[order.size() - 2] : order.back());
        return;
    }
    // A `from` that is last, or absent because it is hidden or disabled, wraps round to the top
    // child.
    auto at = std::find(order.begin(), order.end(), from);
    HWND target = (at == order.end() || at + 1 == order.end()) ? order.front() : *(at + 1);
    if (target == from) return;
    activateChild(client, target);
    // Sinking `from` after the activation is what makes repeated calls visit all the children: A,
    // B, C becomes B, C, A, then C, A, B. Without it two windows would just swap places.
    SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Scrolling moves every child the other way.
void scrollChildren(HWND client, bool vertical, WPARAM code, int16_t thumb) {
    int16_t minPos = 0, maxPos = 0;
    GetScrollRange(client, vertical ? SB_VERT : SB_HORZ, &minPos, &maxPos);
    SIZE size = clientSize(client);
    int page = vertical ? size.cy : size.cx;
    int delta = 0;
    switch (code) {
    case SB_LINEUP: delta = -kScrollLine; break;
    case SB_LINEDOWN: delta = kScrollLine; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    // updateScrollBars leaves position 0 at the current view, so the thumb's value is already the
    // distance to scroll, and so are the two ends of the range below.
    case SB_THUMBPOSITION: delta = thumb; break;
    case SB_TOP: delta = minPos; break;
    case SB_BOTTOM: delta = maxPos; break;
    // Other codes, such as SB_THUMBTRACK while the thumb is dragged, move nothing.
    default: return;
    }
    // Stops the view at the outermost child: with a range of -30 to 50, a page of 300 scrolls only
    // 50.
    delta = std::clamp(delta, static_cast<int>(minPos), static_cast<int>(maxPos));
    if (delta == 0) return;
    // Walks a copy, since SetWindowPos sends messages whose handlers may change the child list.
    // The raw list includes the icon titles, so they move as well.
    for (HWND h : std::vector<HWND>(user::find(client)->children)) {
        RECT r;
        GetWindowRect(h, &r);
        POINT p{r.left, r.top};
        ScreenToClient(client, &p);
        SetWindowPos(h, 0, static_cast<int16_t>(p.x - (vertical ? 0 : delta)), static_cast<int16_t>(p.y - (vertical ? delta : 0)),
                     0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The children now lie elsewhere relative to the view, so the range has to be measured again
    // around the new position 0.
    updateScrollBars(client);
}

LRESULT onCreate(HWND hwnd, LPARAM lParam) {
    const CREATESTRUCT* cs = FarToPtr<const CREATESTRUCT>(static_cast<DWORD>(lParam));
    // Creates the entry; until this runs clientOf returns null for the window, which is why
    // clientProc tests c. Without creation parameters the window menu and first id stay 0.
    Client& c = clients()[hwnd];
    if (cs && cs->lpCreateParams) {
        const CLIENTCREATESTRUCT* ccs = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams);
        c.windowMenu = ccs->hWindowMenu;
        c.firstChildId = ccs->idFirstChild;
    }
    // The bars appear only when children reach past the edges.
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    return 0;
}

// The low word of lParam is the frame's new bar, the high word the new window menu, and a zero
// word leaves that menu alone. The old bar is read before SetMenu because it is the return value.
LRESULT setMenus(HWND hwnd, LPARAM lParam) {
    HWND frame = GetParent(hwnd);
    HMENU old = GetMenu(frame);
    if (HMENU bar = LOWORD(lParam)) SetMenu(frame, bar);
    if (HMENU window = HIWORD(lParam)) setWindowMenu(hwnd, window);
    return old;
}

void activateClicked(HWND hwnd, LPARAM lParam) {
    POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    // The list runs from the top of the z-order down, so the first hit is the child seen under the
    // mouse. The point arrives in client coordinates and is converted to match GetWindowRect.
    for (HWND h : childrenOf(hwnd)) {
        RECT r;
        GetWindowRect(h, &r);
        POINT s = p;
        ClientToScreen(hwnd, &s);
        if (IsWindowVisible(h) && PtInRect(&r, s)) {
            activateChild(hwnd, h);
            return;
        }
    }
}

LRESULT CALLBACK clientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Client* c = clientOf(hwnd);
    switch (message) {
    case WM_CREATE: return onCreate(hwnd, lParam);
    case WM_MDIACTIVATE:
        if (c && isChildOf(hwnd, wParam)) activateChild(hwnd, wParam);
        return 0;
    case WM_MDIDESTROY:
        if (isChildOf(hwnd, wParam)) DestroyWindow(wParam);
        return 0;
    case WM_MDIGETACTIVE:
        // The low word is the active child, the high word 1 when it is maximized. Testing
        // c->active first keeps 0 == 0 from reporting a maximized child when there is none.
        return c ? MAKELONG(c->active, c->active && c->active == c->maximized ? 1 : 0) : 0;
    case WM_MDINEXT: activateNext(hwnd, wParam, lParam != 0); return 0;
    case WM_MDIMAXIMIZE:
        if (isChildOf(hwnd, wParam)) ShowWindow(wParam, SW_SHOWMAXIMIZED);
        return 0;
    case WM_MDIRESTORE:
        if (isChildOf(hwnd, wParam)) ShowWindow(wParam, SW_RESTORE);
        return 0;
    case WM_MDICASCADE: cascade(hwnd); return TRUE;
    case WM_MDITILE: tile(hwnd, wParam); return TRUE;
    case WM_MDIICONARRANGE: arrangeIcons(hwnd); return 0;
    case WM_MDISETMENU: return c ? setMenus(hwnd, lParam) : 0;
    case WM_SETFOCUS:
        // The focus goes on to the active child, but stays with the client when that child is an
        // icon.
        if (c && IsWindow(c->active) && !IsIconic(c->active)) SetFocus(c->active);
        return 0;
    case WM_SIZE:
        if (c && c->maximized) ShowWindow(c->maximized, SW_SHOWMAXIMIZED);
        updateScrollBars(hwnd);
        return 0;
    case WM_PARENTNOTIFY:
        if (wParam == WM_LBUTTONDOWN || wParam == WM_RBUTTONDOWN || wParam == WM_MBUTTONDOWN)
            activateClicked(hwnd, lParam);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scrollChildren(hwnd, message == WM_VSCROLL, wParam, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void registerClientClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = clientProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = kClientClass;
    RegisterClass(&wc);
    registerIconTitleClass();
}

bool isClient(const user::Window& w) { return w.cls && user::equalsNoCase(w.cls->name, kClientClass); }

// The owner test is what excludes icon titles: syncIconTitle makes each title a child of the
// client but owned by its minimized window.
bool isMdiChild(const user::Window& w) {
    user::Window* parent = user::find(w.parent);
    return w.isChild() && w.owner == 0 && parent && isClient(*parent);
}

Client* clientOf(HWND client) {
    auto found = clients().find(client);
    return found == clients().end() ? nullptr : &found->second;
}

std::vector<HWND> childrenOf(HWND client) {
    std::vector<HWND> result;
    if (user::Window* c = user::find(client))
        for (HWND h : c->children)
            if (user::Window* w = user::find(h); w && isMdiChild(*w) && !w->destroying) result.push_back(h);
    return result;
}

void activateChild(HWND client, HWND child) {
    Client* c = clientOf(client);
    if (!c) return;
    HWND old = c->active;
    // A child that is already active is only raised and hears no messages. This also ends calls
    // that come back for the same child from its own message handlers.
    if (old == child) {
        if (child) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    // Set before any message goes out, so handlers that ask for the active child, and
    // isActiveChild in syncIconTitle, already see the new one.
    c->active = child;
    refreshWindowMenu(client);
    bool keepMaximized = old && old == c->maximized && child;
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELONG(child, old));
        syncIconTitle(old);
    }
    if (!child || !IsWindow(child)) return;
    if (keepMaximized) {
        // The new child is maximized before the old one is restored. By the time the old child's
        // WM_SIZE reaches trackSizeState, c->maximized names the new child and is not cleared.
        ShowWindow(child, SW_SHOWMAXIMIZED);
        if (IsWindow(old)) ShowWindow(old, SW_RESTORE);
    }
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    user::Window* w = user::find(child);
    user::Window* top = w ? user::topLevelOf(*w) : nullptr;
    // While another top-level window is active, the child still becomes the client's active one,
    // but its caption stays inactive and it does not take the focus.
    bool frameActive = top && GetActiveWindow() == top->handle;
    SendMessage(child, WM_NCACTIVATE, frameActive, 0);
    SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELONG(child, old));
    syncIconTitle(child);
    // Focus already on the child or on a control inside it is left there. IsWindow is asked again
    // because the messages above may have destroyed the child.
    if (frameActive && IsWindow(child) && !IsChild(child, GetFocus()) && GetFocus() != child) SetFocus(child);
}

void updateScrollBars(HWND client, HWND leaving) {
    Client* c = clientOf(client);
    user::Window* w = user::find(client);
    if (!c || !w || w->destroying) return;
    SIZE size = clientSize(client);
    // Starting from the client's own rectangle keeps 0 inside the range. In a client 400 wide, a
    // child reaching from -30 to 450 gives -30 to 50; with no child past an edge the range is 0 to
    // 0, which hides the bar.
    int left = 0, top = 0, right = size.cx, bottom = size.cy;
    if (!c->maximized)
        for (HWND h : w->children) {
            if (h == leaving || !IsWindowVisible(h)) continue;
            RECT r;
            GetWindowRect(h, &r);
            POINT tl{r.left, r.top}, br{r.right, r.bottom};
            ScreenToClient(client, &tl);
            ScreenToClient(client, &br);
            left = std::min<int>(left, tl.x);
            top = std::min<int>(top, tl.y);
            right = std::max<int>(right, br.x);
            bottom = std::max<int>(bottom, br.y);
        }
    // Position 0 is the view as it stands; the range reaches as far as the children do.
    SetScrollPos(client, SB_HORZ, 0, FALSE);
    SetScrollPos(client, SB_VERT, 0, FALSE);
    SetScrollRange(client, SB_HORZ, user::clampToShort(left), user::clampToShort(right - size.cx), TRUE);
    SetScrollRange(client, SB_VERT, user::clampToShort(top), user::clampToShort(bottom - size.cy), TRUE);
}

void windowDestroyed(user::Window& w) {
    if (isClient(w)) {
        clients().erase(w.handle);
        return;
    }
    if (!isMdiChild(w)) return;
    HWND client = w.parent, hwnd = w.handle;
    Client* c = clientOf(client);
    user::Window* parent = user::find(client);
    if (!c || !parent) return;
    // When the whole client is going, its entry goes with it, so the menu, the bars and the choice
    // of a successor need no care for each child.
    if (parent->destroying) return;
    if (c->maximized == hwnd) setMaximized(client, 0);
    if (HWND title = iconTitleOf(hwnd)) DestroyWindow(title);
    std::erase(c->listOrder, hwnd);
    // Cleared before the successor is activated, so activateChild finds no old child and sends
    // nothing to the window being destroyed.
    if (c->active == hwnd) c->active = 0;
    refreshWindowMenu(client);
    updateScrollBars(client, hwnd);
    // Another child was active, so the activation does not change. Otherwise the highest visible
    // child left takes over.
    if (c->active) return;
    for (HWND h : childrenOf(client))
        if (h != hwnd && IsWindowVisible(h)) {
            activateChild(client, h);
            break;
        }
}

void ResetMdi() { clients().clear(); }

} // namespace w16::mdi
