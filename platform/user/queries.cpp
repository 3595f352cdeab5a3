// Questions about windows and their simple attributes: GetWindow and the other relations,
// IsWindow and the states, FindWindow, GetDlgItem, WindowFromPoint, ChildWindowFromPoint,
// texts, window words and longs, rectangles, coordinates and AdjustWindowRect.
#include "platform/user/classes.h"
#include "platform/user/nonclient.h"
#include "platform/user/util.h"
#include "platform/user/window.h"

#include <algorithm>
#include <functional>

namespace w16::user {
namespace {

// Right and bottom lie outside: a rectangle from 0 to 10 holds x = 9 but not x = 10, so neighbours
// that touch never both claim a point, and an empty rectangle claims none.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

} // namespace

namespace {

// Searches under `w`, which contains p: its children from the top down, then `w` itself.
HWND searchAt(Window& w, POINT p, const std::function<bool(HWND)>& takes) {
    // A point on the frame, or a minimized window, skips the children and leaves only the window
    // itself as an answer.
    if (!(w.style & WS_MINIMIZE) && contains(screenClientRect(w), p)) {
        // Copied: a hit test may create or destroy windows.
        std::vector<HWND> children = w.children;
        for (HWND ch : children) {
            Window* c = find(ch);
            // The handle is looked up again because an earlier hit test may have destroyed this
            // child. Hidden and disabled children are passed over, so the point falls to a sibling
            // beneath or to the parent.
            if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED) || !contains(screenRect(*c), p)) continue;
            // A result of 0 means that takes refused the child and everything tried under it; the
            // search then goes on with the next sibling down.
            if (HWND found = searchAt(*c, p, takes)) return found;
        }
    }
    HWND self = w.handle;  // the hit test may destroy w
    // An empty takes accepts the window at once.
    return !takes || takes(self) ? self : 0;
}

} // namespace

// Tries the top-level windows from the top down and returns 0 when none accepts the point; the
// desktop itself is not offered. The list is copied for the same reason as in searchAt.
HWND windowAt(POINT p, const std::function<bool(HWND)>& takes) {
    std::vector<HWND> tops = desktop().children;
    for (HWND h : tops) {
        Window* top = find(h);
        // A disabled top-level window is still searched, unlike a disabled child.
        if (!top || !(top->style & WS_VISIBLE) || !contains(top->rect, p)) continue;
        if (HWND found = searchAt(*top, p, takes)) return found;
    }
    return 0;
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

HWND GetDesktopWindow() { return desktop().handle; }

// The first child and the owner come from the window itself. The other relations are positions in
// the parent's child list, which runs from the topmost window down, so a window without a parent
// has none of them.
HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = find(hwnd);
    if (!w) return 0;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    Window* parent = find(w->parent);
    if (!parent) return 0;
    const auto& list = parent->children;
    auto it = std::find(list.begin(), list.end(), hwnd);
    // A window must appear in the list of the parent it names; the neighbour steps below would be
    // meaningless otherwise.
    W16_CHECK(it != list.end());
    switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    // With siblings A, B, C, the next of B is C and the next of C is 0; the list does not wrap
    // round.
    case GW_HWNDNEXT: return it + 1 == list.end() ? 0 : *(it + 1);
    case GW_HWNDPREV: return it == list.begin() ? 0 : *(it - 1);
    }
    return 0;
}

// A null window stands for the desktop, which gives the topmost top-level window.
HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD); }
HWND GetNextWindow(HWND hwnd, UINT relation) {
    return relation == GW_HWNDNEXT || relation == GW_HWNDPREV ? GetWindow(hwnd, relation) : 0;
}

HWND GetParent(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return 0;
    return w->isChild() ? w->parent : w->owner;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = find(parent);
    Window* w = find(hwnd);
    if (!p || !w) return FALSE;
    // Climbs from the window towards the root. With C inside B inside A, IsChild(A, C) first sees
    // B as the parent, moves up to B and then finds A. The climb ends at the first window that is
    // not a child, so owners do not count, and a window is not its own child.
    for (Window* cur = w; cur && cur->isChild(); cur = find(cur->parent))
        if (cur->parent == parent) return TRUE;
    return FALSE;
}

BOOL IsWindow(HWND hwnd) { return find(hwnd) != nullptr; }

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = find(hwnd);
    return w && isShown(*w);
}

BOOL IsIconic(HWND hwnd) {
    Window* w = find(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = find(hwnd);
    return w && (w->style & WS_MAXIMIZE);
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    // Goes through top-level windows from the top down, so the topmost match wins. A null class or
    // title matches anything.
    for (HWND top : desktop().children) {
        Window* w = find(top);
        // The class may be given as an atom in integer form or as a name without regard to case;
        // the title below must match exactly.
        if (className && !(isIntResource(className) ? intResource(className) == classAtom(*w->cls)
                                                    : equalsNoCase(w->cls->name, className)))
            continue;
        if (windowName && w->text != windowName) continue;
        return top;
    }
    return 0;
}

HWND GetDlgItem(HWND dialog, int16_t id) {
    Window* d = find(dialog);
    if (!d) return 0;
    // Looks at direct children only, and the first one with the id wins. The id is compared as a
    // WORD, so -1 finds a control whose id is 0xFFFF.
    for (HWND child : d->children)
        if (find(child)->id == static_cast<WORD>(id)) return child;
    return 0;
}

int16_t GetDlgCtrlID(HWND hwnd) {
    Window* w = find(hwnd);
    return w && w->isChild() ? static_cast<int16_t>(w->id) : 0;
}

int16_t GetWindowText(HWND hwnd, LPSTR buffer, int16_t bufferSize) {
    if (!buffer || bufferSize <= 0 || !find(hwnd)) return 0;
    // The text is asked for by message, so the window's own procedure decides the answer. The
    // early return above leaves the buffer untouched.
    return static_cast<int16_t>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(bufferSize),
                                            static_cast<LPARAM>(PtrToFar(buffer))));
}

int16_t GetWindowTextLength(HWND hwnd) {
    return find(hwnd) ? static_cast<int16_t>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

void SetWindowText(HWND hwnd, LPCSTR text) {
    if (find(hwnd)) SendMessage(hwnd, WM_SETTEXT, 0, static_cast<LPARAM>(PtrToFar(text)));
}

WORD GetWindowWord(HWND hwnd, int16_t index) {
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWW_HINSTANCE: return w->instance;
    // For a window that is not a child this is the owner, as in GetParent.
    case GWW_HWNDPARENT: return GetParent(hwnd);
    case GWW_ID: return w->id;
    }
    return readExtra<WORD>(w->extra, index);
}

WORD SetWindowWord(HWND hwnd, int16_t index, WORD value) {
    Window* w = find(hwnd);
    if (!w) return 0;
    // Read before the switch, since the write destroys it. A returned 0 can be a genuine old value
    // as well as a failure.
    WORD old = GetWindowWord(hwnd, index);
    switch (index) {
    case GWW_HINSTANCE: w->instance = value; return old;
    case GWW_ID: w->id = value; return old;
    case GWW_HWNDPARENT: return 0;  // reparenting is not supported
    }
    return writeExtra(w->extra, index, value) ? old : 0;
}

LONG GetWindowLong(HWND hwnd, int16_t index) {
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (index) {
    // The procedure leaves as a far pointer packed in a LONG; SetWindowLong unpacks the same form,
    // so a saved value can be put back later.
    case GWL_WNDPROC: return static_cast<LONG>(PtrToFar(reinterpret_cast<const void*>(w->proc)));
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    }
    return readExtra<LONG>(w->extra, index);
}

LONG SetWindowLong(HWND hwnd, int16_t index, LONG value) {
    Window* w = find(hwnd);
    if (!w) return 0;
    LONG old = GetWindowLong(hwnd, index);
    switch (index) {
    case GWL_WNDPROC: {
        auto proc = reinterpret_cast<WNDPROC>(FarToPtr(static_cast<DWORD>(value)));
        // A value that leads to no procedure is refused and the old one stays, because the window
        // must keep something to call.
        if (!proc) return 0;
        w->proc = proc;
        return old;
    }
    case GWL_STYLE: {
        // Visibility, and the minimized and maximized states, change only through
        // ShowWindow and SetWindowPos, so the tree stays consistent.
        constexpr DWORD kManaged = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE | WS_CHILD;
        // Managed bits come from the old style and the rest from value. Setting WS_BORDER alone on
        // a visible child gives WS_VISIBLE | WS_CHILD | WS_BORDER.
        w->style = (w->style & kManaged) | (static_cast<DWORD>(value) & ~kManaged);
        return old;
    }
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); return old;
    }
    return writeExtra(w->extra, index, value) ? old : 0;
}

HWND WindowFromPoint(POINT screenPoint) {
    return windowAt(screenPoint);
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
    Window* p = find(parent);
    if (!p) return 0;
    RECT client;
    GetClientRect(parent, &client);
    if (!contains(client, clientPoint)) return 0;
    // Child rectangles are compared directly with the client point. Hidden and disabled children
    // count here, unlike in WindowFromPoint, and a point on no child belongs to the parent.
    for (HWND h : p->children)
        if (contains(find(h)->rect, clientPoint)) return h;
    return parent;
}

void AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return;
    // The frame's thickness does not depend on the size; scroll bars are not counted.
    constexpr int16_t kProbe = 1000;
    // Lays out a 1000 by 1000 window and reads the border widths off its client area. If that came
    // out as {4, 23, 996, 996}, the borders would be 4, 23, 4 and 4, and {0, 0, 100, 50} would
    // grow to {-4, -23, 104, 54}.
    FrameLayout l = frameLayout({style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL), exStyle, menu != FALSE}, kProbe, kProbe);
    rect->left = clampToShort(rect->left - l.client.left);
    rect->top = clampToShort(rect->top - l.client.top);
    rect->right = clampToShort(rect->right + (kProbe - l.client.right));
    rect->bottom = clampToShort(rect->bottom + (kProbe - l.client.bottom));
}

void AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { AdjustWindowRectEx(rect, style, menu, 0); }

void GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = find(hwnd);
    if (!rect) return;
    *rect = {};
    // The client area is reported from its own origin, so right and bottom are its width and
    // height. An unknown window leaves the empty rectangle set above.
    if (w) *rect = {0, 0, static_cast<int16_t>(w->client.right - w->client.left),
                    static_cast<int16_t>(w->client.bottom - w->client.top)};
}

void GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = find(hwnd);
    if (!rect) return;
    *rect = w ? screenRect(*w) : RECT{};
}

void ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = find(hwnd);
    if (!w || !point) return;
    // With the client area's origin at (100, 50) on the screen, client point (5, 5) becomes (105,
    // 55).
    POINT o = clientOrigin(*w);
    point->x = clampToShort(point->x + o.x);
    point->y = clampToShort(point->y + o.y);
}

void ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = find(hwnd);
    if (!w || !point) return;
    // Subtracts the origin that ClientToScreen adds, so the two undo each other while the results
    // fit in 16 bits.
    POINT o = clientOrigin(*w);
    point->x = clampToShort(point->x - o.x);
    point->y = clampToShort(point->y - o.y);
}
