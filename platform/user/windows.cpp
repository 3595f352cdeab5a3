// The window tree and its records: the window manager's state, CreateWindow(Ex) with the
// creation messages, DestroyWindow with the destruction messages, and tree helpers.
#include "platform/user/classes.h"
#include "platform/user/dcs.h"
#include "platform/user/focus.h"
#include "platform/user/host.h"
#include "platform/user/nonclient.h"
#include "platform/user/position.h"
#include "platform/user/util.h"
#include "platform/user/window.h"
#include "platform/user/mdi/mdi.h"
#include "platform/user/menus/track.h"
#include "platform/user/menus/window_menus.h"

#include <algorithm>
#include <optional>

namespace w16::user {

State& state() {
    static State instance;
    return instance;
}

Window* find(HWND hwnd) {
    if (!hwnd) return nullptr;
    return state().windows.get(hwnd);
}

namespace {

LRESULT CALLBACK DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

Window& desktop() {
    State& s = state();
    if (Window* d = find(s.desktop)) return *d;
    auto d = std::make_unique<Window>();
    d->proc = DesktopProc;
    d->style = WS_VISIBLE | WS_CLIPCHILDREN;
    SIZE size = s.backend ? s.backend->screenSize() : SIZE{640, 480};
    d->rect = {0, 0, size.cx, size.cy};
    d->client = d->rect;
    Window* raw = d.get();
    s.desktop = s.windows.add(std::move(d));
    W16_CHECK(s.desktop != 0);
    raw->handle = s.desktop;
    reportHeap();
    mdi::registerClientClass();
    menus::registerPopupClass();
    return *raw;
}

Window* topLevelOf(Window& w) {
    Window* cur = &w;
    while (cur && cur->isChild()) cur = find(cur->parent);
    if (cur && cur->handle == state().desktop) return nullptr;
    return cur;
}

bool isAncestor(const Window& ancestor, const Window& w) {
    for (Window* p = find(w.parent); p; p = find(p->parent))
        if (p == &ancestor) return true;
    return false;
}

bool isShown(const Window& w) {
    for (const Window* cur = &w; cur; cur = find(cur->parent)) {
        if (!(cur->style & WS_VISIBLE)) return false;
        // A minimized window shows as its icon: its children are out of sight.
        if (cur != &w && (cur->style & WS_MINIMIZE)) return false;
    }
    return true;
}

bool isEnabledTree(const Window& w) {
    for (const Window* cur = &w; cur && cur->handle != state().desktop; cur = find(cur->parent))
        if (cur->style & WS_DISABLED) return false;
    return true;
}

POINT clientOrigin(const Window& w) {
    POINT p{w.client.left, w.client.top};
    for (Window* parent = find(w.parent); parent && parent->handle != state().desktop; parent = find(parent->parent)) {
        p.x = clampToShort(p.x + parent->client.left);
        p.y = clampToShort(p.y + parent->client.top);
    }
    return p;
}

namespace {

POINT parentOrigin(const Window& w) {
    Window* parent = find(w.parent);
    if (!parent || parent->handle == state().desktop) return {0, 0};
    return clientOrigin(*parent);
}

} // namespace

RECT screenRect(const Window& w) {
    POINT o = parentOrigin(w);
    return OffsetRectBy(w.rect, o.x, o.y);
}

RECT screenClientRect(const Window& w) {
    POINT o = parentOrigin(w);
    return OffsetRectBy(w.client, o.x, o.y);
}

void unlinkFromParent(Window& w) {
    if (Window* parent = find(w.parent)) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
    }
}

namespace {

// Default placement of overlapped windows: a cascade from the top left of the screen.
RECT defaultPlacement(int16_t x, int16_t y, int16_t cx, int16_t cy) {
    int& cascade = state().cascade;
    SIZE screen{desktop().rect.right, desktop().rect.bottom};
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    if (x == CW_USEDEFAULT) {
        x = static_cast<int16_t>(cascade * step);
        y = x;
        cascade = (cascade + 1) % 8;
    }
    if (cx == CW_USEDEFAULT) {
        cx = static_cast<int16_t>(screen.cx * 3 / 4);
        cy = static_cast<int16_t>(screen.cy * 3 / 4);
    }
    return {x, y, clampToShort(x + cx), clampToShort(y + cy)};
}

void sendParentNotify(Window& child, WORD event) {
    LPARAM lParam = MAKELPARAM(child.handle, child.id);
    for (Window* w = &child; w && w->isChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY);) {
        Window* parent = find(w->parent);
        if (!parent) break;
        HWND next = parent->handle;
        SendMessage(next, WM_PARENTNOTIFY, event, lParam);
        w = find(next);
    }
}

void clampToTrackSize(Window& w, RECT& r) {
    MINMAXINFO info = defaultMinMaxInfo(w);
    SendMessage(w.handle, WM_GETMINMAXINFO, 0, static_cast<LPARAM>(PtrToFar(&info)));
    if (r.right - r.left > info.ptMaxTrackSize.x) r.right = clampToShort(r.left + info.ptMaxTrackSize.x);
    if (r.bottom - r.top > info.ptMaxTrackSize.y) r.bottom = clampToShort(r.top + info.ptMaxTrackSize.y);
}

// Where a new window goes in the tree: a child under its parent; a top-level window under
// the desktop, owned by the top-level window that holds the parent it was given.
struct Lineage {
    Window* parent = nullptr;
    HWND owner = 0;
};

std::optional<Lineage> lineageOf(DWORD style, HWND parentHandle) {
    if (style & WS_CHILD) {
        Window* parent = find(parentHandle);
        if (!parent) return std::nullopt;
        return Lineage{parent, 0};
    }
    Window& top = desktop();
    if (!parentHandle) return Lineage{&top, 0};
    Window* ownerWindow = find(parentHandle);
    if (!ownerWindow) return std::nullopt;
    Window* ownerTop = topLevelOf(*ownerWindow);
    return Lineage{&top, ownerTop ? ownerTop->handle : HWND(0)};
}

// The new window's record, in the tree but not yet placed. A new child goes below its
// siblings, so they keep the order of creation; a new top-level window goes on top. Null
// when there is no handle left.
Window* addWindow(WindowClass& cls, const CREATESTRUCT& cs, const Lineage& lineage) {
    auto created = std::make_unique<Window>();
    Window* w = created.get();
    HWND hwnd = state().windows.add(std::move(created));
    if (!hwnd) return nullptr;
    const DWORD style = static_cast<DWORD>(cs.style);
    w->handle = hwnd;
    w->cls = &cls;
    w->proc = cls.proc;
    w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->exStyle = cs.dwExStyle;
    w->instance = cs.hInstance;
    w->id = (cs.hMenu || w->isChild()) ? cs.hMenu : menus::classMenu(cls);
    w->parent = lineage.parent->handle;
    w->owner = lineage.owner;
    w->extra.assign(static_cast<size_t>(cls.windowExtra), 0);
    ++cls.liveWindows;
    auto& siblings = lineage.parent->children;
    if (w->isChild())
        siblings.push_back(hwnd);
    else
        siblings.insert(siblings.begin(), hwnd);
    return w;
}

// The first rectangle: only overlapped windows have a default placement, for the others it
// means 0; no size is negative, and a top-level or sizable window keeps to its track size.
void placeNewWindow(Window& w, const CREATESTRUCT& cs) {
    const DWORD style = static_cast<DWORD>(cs.style);
    auto orZero = [](int16_t v) { return v == CW_USEDEFAULT ? int16_t(0) : v; };
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    w.rect = overlapped ? defaultPlacement(cs.x, cs.y, cs.cx, cs.cy)
                        : RECT{orZero(cs.x), orZero(cs.y), clampToShort(orZero(cs.x) + orZero(cs.cx)),
                               clampToShort(orZero(cs.y) + orZero(cs.cy))};
    if (w.rect.right < w.rect.left) w.rect.right = w.rect.left;
    if (w.rect.bottom < w.rect.top) w.rect.bottom = w.rect.top;
    if (!w.isChild() || (style & WS_THICKFRAME)) clampToTrackSize(w, w.rect);
    w.normalRect = w.rect;
    w.client = w.rect;
}

// WM_NCCREATE, WM_CREATE, the first WM_SIZE and WM_MOVE, and WM_PARENTNOTIFY for a child.
// False when creation failed or the window destroyed itself on the way.
bool sendCreationMessages(HWND hwnd, const CREATESTRUCT& cs) {
    LPARAM csFar = static_cast<LPARAM>(PtrToFar(&cs));
    if (!SendMessage(hwnd, WM_NCCREATE, 0, csFar)) {
        if (Window* w = find(hwnd)) destroyTree(*w);
        return false;
    }
    Window* w = find(hwnd);
    if (!w) return false;
    recalcClient(*w);
    if (SendMessage(hwnd, WM_CREATE, 0, csFar) == -1) {
        DestroyWindow(hwnd);
        return false;
    }
    if (!(w = find(hwnd))) return false;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    if (!(w = find(hwnd))) return false;
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
    if (!(w = find(hwnd))) return false;
    if (w->isChild()) sendParentNotify(*w, WM_CREATE);
    return find(hwnd) != nullptr;
}

// A window created visible, maximized or minimized shows so once it is created.
void showAsCreated(HWND hwnd, DWORD style) {
    if (style & WS_MAXIMIZE)
        ShowWindow(hwnd, (style & WS_VISIBLE) ? SW_SHOWMAXIMIZED : SW_MAXIMIZE);
    else if (style & WS_MINIMIZE)
        ShowWindow(hwnd, (style & WS_VISIBLE) ? SW_SHOWMINIMIZED : SW_MINIMIZE);
    else if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
}

// `cs` holds CreateWindowEx's arguments; the creation messages carry it with the window's
// first rectangle.
HWND createWindow(CREATESTRUCT cs) {
    WindowClass* cls = findClass(cs.lpszClass, cs.hInstance);
    if (!cls) return 0;
    const DWORD style = static_cast<DWORD>(cs.style);
    std::optional<Lineage> lineage = lineageOf(style, cs.hwndParent);
    if (!lineage) return 0;
    Window* w = addWindow(*cls, cs, *lineage);
    if (!w) return 0;
    const HWND hwnd = w->handle;
    placeNewWindow(*w, cs);
    if (!w->isChild()) createHost(*w);

    cs.x = w->rect.left;
    cs.y = w->rect.top;
    cs.cx = w->width();
    cs.cy = w->height();
    if (!sendCreationMessages(hwnd, cs)) return 0;
    showAsCreated(hwnd, style);
    return find(hwnd) ? hwnd : 0;
}

void sendDestroy(Window& w) {
    w.destroying = true;
    HWND hwnd = w.handle;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    Window* self = find(hwnd);
    if (!self) return;
    std::vector<HWND> children = self->children;
    for (HWND child : children)
        if (Window* c = find(child)) sendDestroy(*c);
}

} // namespace

void destroyTree(Window& w) {
    State& s = state();
    HWND hwnd = w.handle;
    std::vector<HWND> children = w.children;
    for (HWND child : children)
        if (Window* c = find(child)) destroyTree(*c);
    Window* self = find(hwnd);
    if (!self) return;
    if (s.focus == hwnd) s.focus = 0;
    if (s.capture == hwnd) setCaptureWindow(0);
    if (s.active == hwnd) s.active = 0;
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    self = find(hwnd);
    if (!self) return;
    mdi::windowDestroyed(*self);
    menus::windowDestroyed(*self);
    releaseWindowDCs(hwnd);
    unlinkFromParent(*self);
    destroyHost(*self);
    --self->cls->liveWindows;
    s.windows.remove(hwnd);
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int16_t x, int16_t y,
                    int16_t cx, int16_t cy, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cy = cy;
    cs.cx = cx;
    cs.y = y;
    cs.x = x;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    return createWindow(cs);
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int16_t x, int16_t y, int16_t cx, int16_t cy,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    return CreateWindowEx(0, className, windowName, style, x, y, cx, cy, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND hwnd) {
    State& s = state();
    Window* w = find(hwnd);
    if (!w || hwnd == s.desktop || w->destroying) return FALSE;
    // From here on the window can neither be destroyed again nor take activation or focus,
    // whatever its last messages do.
    w->destroying = true;
    if (w->style & WS_VISIBLE)
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | (s.active == hwnd ? 0 : SWP_NOACTIVATE));
    if (!(w = find(hwnd))) return TRUE;
    if (w->isChild()) sendParentNotify(*w, WM_DESTROY);

    // Owned windows go first, each completely.
    std::vector<HWND> owned;
    for (HWND top : desktop().children)
        if (Window* t = find(top); t && t->owner == hwnd) owned.push_back(top);
    for (HWND o : owned) DestroyWindow(o);

    if (!(w = find(hwnd))) return TRUE;
    releaseFocusWithin(*w);
    sendDestroy(*w);
    if ((w = find(hwnd))) destroyTree(*w);
    return TRUE;
}
