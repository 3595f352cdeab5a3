// Placement and show states: SetWindowPos, MoveWindow, ShowWindow, BringWindowToTop,
// CloseWindow, OpenIcon, minimizing, maximizing and restoring.
#include "platform/user/position.h"

#include "platform/user/dcs.h"
#include "platform/user/focus.h"
#include "platform/user/host.h"
#include "platform/user/nonclient.h"
#include "platform/user/paint.h"
#include "platform/user/util.h"

#include <algorithm>

namespace w16::user {
namespace {

bool sameSize(const RECT& a, int cx, int cy) { return a.right - a.left == cx && a.bottom - a.top == cy; }

void reorder(Window& w, HWND insertAfter) {
    Window* parent = find(w.parent);
    if (!parent) return;
    auto& list = parent->children;
    list.erase(std::find(list.begin(), list.end(), w.handle));
    if (insertAfter == HWND_BOTTOM) {
        list.push_back(w.handle);
        return;
    }
    auto at = list.begin();
    if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        auto after = std::find(list.begin(), list.end(), insertAfter);
        if (after != list.end()) at = after + 1;
    }
    list.insert(at, w.handle);
}

// What one setWindowPos changed, for the steps after the move.
struct Change {
    RECT oldRect{};
    bool moved = false;
    bool sized = false;
    bool restacked = false;  // it was not on top of its siblings before
    bool wasShown = false;
    bool nowShown = false;
};

// `flags` without what would change nothing: showing a shown window, hiding a hidden one,
// moving a window to where it is, giving it the size it has.
UINT withoutNoOps(const Window& w, int x, int y, int cx, int cy, UINT flags) {
    if ((flags & SWP_SHOWWINDOW) && (w.style & WS_VISIBLE)) flags &= ~SWP_SHOWWINDOW;
    if ((flags & SWP_HIDEWINDOW) && !(w.style & WS_VISIBLE)) flags &= ~SWP_HIDEWINDOW;
    if (!(flags & SWP_NOMOVE) && w.rect.left == x && w.rect.top == y) flags |= SWP_NOMOVE;
    if (!(flags & SWP_NOSIZE) && sameSize(w.rect, std::max(cx, 0), std::max(cy, 0))) flags |= SWP_NOSIZE;
    return flags;
}

// The window's new rectangle and client area. Null when the window did not survive the
// new client area's WM_NCCALCSIZE.
Window* moveAndSize(Window& w, const WINDOWPOS& pos, Change& change) {
    HWND hwnd = w.handle;
    change.oldRect = w.rect;
    RECT r = w.rect;
    if (!(pos.flags & SWP_NOMOVE)) r = OffsetRectBy(r, pos.x - r.left, pos.y - r.top);
    if (!(pos.flags & SWP_NOSIZE)) {
        r.right = clampToShort(r.left + std::max<int>(pos.cx, 0));
        r.bottom = clampToShort(r.top + std::max<int>(pos.cy, 0));
    }
    change.moved = r.left != change.oldRect.left || r.top != change.oldRect.top;
    change.sized = !sameSize(change.oldRect, r.right - r.left, r.bottom - r.top);
    w.rect = r;
    if (change.sized || (pos.flags & SWP_FRAMECHANGED)) {
        recalcClient(w);
        return find(hwnd);
    }
    if (change.moved) w.client = OffsetRectBy(w.client, r.left - change.oldRect.left, r.top - change.oldRect.top);
    return &w;
}

// Puts the window in its new place among its siblings; a top-level window takes its host
// and its owned windows along. True when it was not on top of its siblings before.
bool restack(Window& w, HWND insertAfter) {
    Window* parent = find(w.parent);
    bool restacked = parent && !parent->children.empty() && parent->children.front() != w.handle;
    if (w.isChild()) {
        reorder(w, insertAfter);
    } else if (insertAfter == HWND_BOTTOM) {
        reorder(w, HWND_BOTTOM);
        restackHosts();
    } else {
        raiseWithOwned(w);
    }
    return restacked;
}

// Open DCs, and a top-level window's backing surface and host, follow the change.
void followOnScreen(Window& w, const Change& change, UINT flags, bool fromHost) {
    // A DC open on this window or a neighbour, say in a paint under way, draws where the
    // windows are now.
    bool placesChanged = change.moved || change.sized || !(flags & SWP_NOZORDER) ||
                         (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW));
    if (Window* top = topLevelOf(w); top && placesChanged) retargetWindowDCs(*top);
    if (w.isChild()) return;
    if (change.sized || !w.surface) resizeSurface(w);
    if ((change.moved || change.sized) && !fromHost) placeHost(w);
    if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) showHost(w);
}

// What needs painting now: in the parent, the place a shown child left; the window itself
// wherever it shows something new.
void invalidateAfter(Window& w, const Change& change, UINT flags) {
    if (!(flags & SWP_NOREDRAW)) {
        bool changed = change.moved || change.sized || (flags & (SWP_HIDEWINDOW | SWP_FRAMECHANGED));
        if (w.isChild() && change.wasShown && changed) exposeInParent(w, change.oldRect);
        bool fresh = change.sized || (flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)) ||
                     (w.isChild() && (change.moved || change.restacked));
        if (change.nowShown && fresh) invalidateTree(w);
    } else if (change.nowShown && change.sized && !w.isChild()) {
        invalidateTree(w);  // a new backing surface holds nothing yet
    }
}

// A window being hidden gives up the focus, the capture and the activation; one being
// shown or moved takes the activation unless told not to.
void handOverActivation(Window& w, UINT flags, bool nowShown) {
    State& s = state();
    HWND hwnd = w.handle;
    if (flags & SWP_HIDEWINDOW) {
        releaseFocusWithin(w);
        Window* self = find(hwnd);
        if (!self) return;
        if (Window* c = find(s.capture); c && (c == self || isAncestor(*self, *c))) setCaptureWindow(0);
        if (s.active == hwnd) activateNext(*self);
    } else if (!(flags & SWP_NOACTIVATE) && nowShown) {
        // A child is never active itself; it hears that it was brought forward, which is
        // how MDI children take activation.
        if (w.isChild())
            SendMessage(hwnd, WM_CHILDACTIVATE, 0, 0);
        else
            activate(&w, WA_ACTIVE);
    }
}

// Backgrounds left to erase are erased now, before WM_WINDOWPOSCHANGED; for a child from
// its parent down, since the place it left is the parent's.
void eraseAfter(Window& w) {
    if (w.isChild()) {
        if (Window* parent = find(w.parent)) eraseNow(*parent);
    } else {
        eraseNow(w);
    }
}

// The slot-th icon place along the bottom of the parent's client area.
POINT iconPlace(const Window& w, int slot) {
    Window* parent = find(w.parent);
    int height = parent ? parent->client.bottom - parent->client.top : 480;
    int spacing = GetSystemMetrics(SM_CXICONSPACING);
    int icon = GetSystemMetrics(SM_CXICON);
    return {clampToShort(slot * spacing + (spacing - icon) / 2),
            clampToShort(height - GetSystemMetrics(SM_CYICONSPACING) + (spacing - icon) / 4)};
}

POINT freeIconPlace(const Window& w) {
    Window* parent = find(w.parent);
    for (int slot = 0;; ++slot) {
        POINT p = iconPlace(w, slot);
        bool taken = false;
        if (parent)
            for (HWND h : parent->children) {
                Window* s = find(h);
                if (s != &w && (s->style & WS_MINIMIZE) && s->rect.left == p.x && s->rect.top == p.y) taken = true;
            }
        if (!taken || slot > 256) return p;
    }
}

// Owned popups go away while their owner is an icon, and come back with it.
void showOwnedWindows(Window& owner, bool show) {
    std::vector<HWND> owned;
    for (HWND top : desktop().children)
        if (Window* t = find(top); t->owner == owner.handle && (show ? t->hiddenWithOwner : (t->style & WS_VISIBLE) != 0))
            owned.push_back(top);
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    for (HWND h : owned) {
        SendMessage(h, WM_SHOWWINDOW, show ? TRUE : FALSE, show ? SW_PARENTOPENING : SW_PARENTCLOSING);
        if (Window* t = find(h)) {
            t->hiddenWithOwner = !show;
            setWindowPos(*t, 0, 0, 0, 0, 0, kInPlace | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        }
    }
}

void minimize(Window& w, bool activateIt) {
    State& s = state();
    HWND hwnd = w.handle;
    if (!(w.style & WS_MINIMIZE)) {
        w.restoreToMaximized = (w.style & WS_MAXIMIZE) != 0;
        if (!w.restoreToMaximized) w.normalRect = w.rect;
        w.style = (w.style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        releaseFocusWithin(w);
        if (!find(hwnd)) return;
        if (!w.isChild()) showOwnedWindows(w, false);
        if (!find(hwnd)) return;
        POINT p = freeIconPlace(w);
        setWindowPos(w, 0, p.x, p.y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    } else if (!(w.style & WS_VISIBLE)) {
        setWindowPos(w, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    }
    Window* self = find(hwnd);
    if (!self || self->isChild()) return;
    if (activateIt)
        activate(self, WA_ACTIVE);
    else if (s.active == hwnd)
        activateNext(*self);
}

void maximize(Window& w, bool activateIt) {
    HWND hwnd = w.handle;
    if (!(w.style & (WS_MINIMIZE | WS_MAXIMIZE))) w.normalRect = w.rect;
    MINMAXINFO info = defaultMinMaxInfo(w);
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, static_cast<LPARAM>(PtrToFar(&info)));
    Window* self = find(hwnd);
    if (!self) return;
    bool wasIcon = (self->style & WS_MINIMIZE) != 0;
    self->style = (self->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    if (wasIcon && !self->isChild()) showOwnedWindows(*self, true);
    if (!(self = find(hwnd))) return;
    setWindowPos(*self, HWND_TOP, info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y,
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW | (activateIt && !self->isChild() ? 0 : SWP_NOACTIVATE));
}

// Back to the normal placement; false when the window refused to open from its icon.
bool restore(Window& w, bool activateIt) {
    HWND hwnd = w.handle;
    UINT activation = activateIt && !w.isChild() ? 0 : SWP_NOACTIVATE;
    if (w.style & WS_MINIMIZE) {
        if (!SendMessage(hwnd, WM_QUERYOPEN, 0, 0)) return false;
        Window* self = find(hwnd);
        if (!self) return false;
        if (!self->isChild()) showOwnedWindows(*self, true);
        if (!(self = find(hwnd))) return false;
        if (self->restoreToMaximized) {
            maximize(*self, activateIt);
            return true;
        }
        self->style &= ~WS_MINIMIZE;
    } else if (w.style & WS_MAXIMIZE) {
        w.style &= ~WS_MAXIMIZE;
    } else {
        setWindowPos(w, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | activation);
        return true;
    }
    Window* self = find(hwnd);
    RECT r = self->normalRect;
    setWindowPos(*self, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW | activation);
    return true;
}

} // namespace

MINMAXINFO defaultMinMaxInfo(const Window& w) {
    Window* parent = find(w.parent);
    RECT area = parent ? parent->client : RECT{0, 0, 640, 480};
    int16_t border = frameThickness(w.style, w.exStyle);
    int16_t width = static_cast<int16_t>(area.right - area.left);
    int16_t height = static_cast<int16_t>(area.bottom - area.top);
    MINMAXINFO info{};
    info.ptMaxSize = {clampToShort(width + 2 * border), clampToShort(height + 2 * border)};
    info.ptMaxPosition = {static_cast<int16_t>(-border), static_cast<int16_t>(-border)};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {clampToShort(GetSystemMetrics(SM_CXSCREEN) + 2 * border),
                           clampToShort(GetSystemMetrics(SM_CYSCREEN) + 2 * border)};
    return info;
}

void raiseWithOwned(Window& w) {
    HWND hwnd = w.handle;
    reorder(w, HWND_TOP);
    raiseHost(w);
    // Owned windows stay above their owner, in their present order.
    std::vector<HWND> owned;
    for (HWND top : desktop().children)
        if (find(top)->owner == hwnd) owned.push_back(top);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) raiseWithOwned(*find(*it));
}

void setWindowPos(Window& w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags, bool fromHost) {
    HWND hwnd = w.handle;
    if (hwnd == state().desktop) return;
    WINDOWPOS pos{hwnd, insertAfter, clampToShort(x), clampToShort(y), clampToShort(std::max(cx, 0)),
                  clampToShort(std::max(cy, 0)), withoutNoOps(w, x, y, cx, cy, flags)};
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, static_cast<LPARAM>(PtrToFar(&pos)));
    Window* self = find(hwnd);
    if (!self) return;
    flags = pos.flags;

    Change change;
    change.wasShown = isShown(*self);
    if (!(self = moveAndSize(*self, pos, change))) return;
    if (!(flags & SWP_NOZORDER)) change.restacked = restack(*self, insertAfter);
    if (flags & SWP_SHOWWINDOW) self->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) self->style &= ~WS_VISIBLE;
    change.nowShown = isShown(*self);
    followOnScreen(*self, change, flags, fromHost);
    invalidateAfter(*self, change, flags);
    handOverActivation(*self, flags, change.nowShown);
    if (!(self = find(hwnd))) return;
    eraseAfter(*self);
    if (find(hwnd)) SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, static_cast<LPARAM>(PtrToFar(&pos)));
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int16_t x, int16_t y, int16_t cx, int16_t cy, UINT flags) {
    Window* w = find(hwnd);
    if (!w || hwnd == state().desktop) return FALSE;
    setWindowPos(*w, insertAfter, x, y, cx, cy, flags);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int16_t x, int16_t y, int16_t width, int16_t height, BOOL repaint) {
    return SetWindowPos(hwnd, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL ShowWindow(HWND hwnd, int16_t command) {
    Window* w = find(hwnd);
    if (!w || hwnd == state().desktop) return FALSE;
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool showing = command != SW_HIDE;
    if (showing != static_cast<bool>(wasVisible)) {
        SendMessage(hwnd, WM_SHOWWINDOW, showing ? TRUE : FALSE, 0);
        if (!(w = find(hwnd))) return wasVisible;
    }
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    switch (command) {
    case SW_HIDE:
        if (wasVisible)
            setWindowPos(*w, 0, 0, 0, 0, 0, kInPlace | SWP_HIDEWINDOW | (state().active == hwnd ? 0 : SWP_NOACTIVATE));
        break;
    case SW_SHOWMINIMIZED: minimize(*w, true); break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: minimize(*w, false); break;
    case SW_SHOWMAXIMIZED: maximize(*w, true); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: restore(*w, true); break;
    case SW_SHOWNOACTIVATE: restore(*w, false); break;
    case SW_SHOWNA: setWindowPos(*w, 0, 0, 0, 0, 0, kInPlace | SWP_SHOWWINDOW | SWP_NOACTIVATE); break;
    case SW_SHOW:
    default: setWindowPos(*w, 0, 0, 0, 0, 0, kInPlace | SWP_SHOWWINDOW); break;
    }
    return wasVisible;
}

void CloseWindow(HWND hwnd) { ShowWindow(hwnd, SW_MINIMIZE); }

BOOL OpenIcon(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || !(w->style & WS_MINIMIZE)) return FALSE;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return TRUE;
}
