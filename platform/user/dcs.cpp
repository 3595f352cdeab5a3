// Window device contexts on the backing surfaces of top-level windows.
#include "platform/user/dcs.h"

#include "gdi.h"
#include "platform/gdi/dc_hooks.h"
#include "platform/user/host.h"

#include <map>
#include <optional>

namespace w16::user {
namespace {

// Opens device contexts that draw on a top-level window's surface, and records each so that it can
// be moved, marked dirty or released later. openWindowDC adds an entry, retargetWindowDCs fits the
// open ones to their windows' new places, and the closing functions free the DC and drop its
// entry. Clipping is worked out afresh from the window tree each time. The screen's own DC is
// recorded too, but has no top-level window or surface.
struct OpenDC {
    HWND hwnd = 0;
    HWND top = 0;
    bool whole = false;
    bool display = false;  // a DC of the whole screen, for the desktop window
    // What the DC may paint at most, relative to its origin, so it follows the window.
    std::optional<Region> limit;
};

std::map<HDC, OpenDC>& openDCs() {
    static std::map<HDC, OpenDC> instance;
    return instance;
}

// The surface starts at the corner of the whole top-level window, frame included. With that corner
// at (100, 50), the screen point (120, 90) becomes (20, 40).
RECT inSurface(const Window& top, RECT screen) {
    RECT origin = screenRect(top);
    return OffsetRectBy(screen, -origin.left, -origin.top);
}

void subtractShownChildren(const Window& w, const Window& top, Region& vis) {
    for (HWND h : w.children) {
        const Window* c = find(h);
        if (c->style & WS_VISIBLE) vis.subtract(inSurface(top, screenRect(*c)));
    }
}

} // namespace

// Starts with the window's own area and climbs to the top-level window, cutting away what each
// level hides. The result is empty if the window isn't shown or has no top-level window.
Region visibleRegion(const Window& w, bool wholeWindow) {
    Window* top = topLevelOf(const_cast<Window&>(w));
    if (!top || !isShown(w)) return {};
    Region vis(inSurface(*top, wholeWindow ? screenRect(w) : screenClientRect(w)));
    // A minimized window's children are out of sight: the icon covers them.
    if ((w.style & WS_CLIPCHILDREN) && !(w.style & WS_MINIMIZE)) subtractShownChildren(w, *top, vis);
    for (const Window* cur = &w; cur != top;) {
        const Window* parent = find(cur->parent);
        vis.intersect(inSurface(*top, screenClientRect(*parent)));
        if (cur->style & WS_CLIPSIBLINGS) {
            for (HWND h : parent->children) {
                // Children are listed from front to back, so only the siblings before this one lie
                // above it and are cut out.
                if (h == cur->handle) break;
                const Window* s = find(h);
                if (s->style & WS_VISIBLE) vis.subtract(inSurface(*top, screenRect(*s)));
            }
        }
        cur = parent;
    }
    return vis;
}

POINT surfaceOffset(const Window& w, bool wholeWindow) {
    Window* top = topLevelOf(const_cast<Window&>(w));
    if (!top) return {0, 0};
    RECT r = inSurface(*top, wholeWindow ? screenRect(w) : screenClientRect(w));
    return {r.left, r.top};
}

namespace {

Region clippedVisible(const Window& w, bool wholeWindow, const std::optional<Region>& limit) {
    Region vis = visibleRegion(w, wholeWindow);
    if (limit) {
        POINT origin = surfaceOffset(w, wholeWindow);
        // The limit is stored relative to the DC's origin, so it is moved to the window's current
        // place on the surface before use.
        vis.intersect(Region(*limit).offset(origin.x, origin.y));
    }
    return vis;
}

} // namespace

HDC openWindowDC(Window& w, bool wholeWindow, const Region* limit) {
    if (w.handle == state().desktop) {
        HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        if (dc) openDCs()[dc] = {w.handle, 0, wholeWindow, true, std::nullopt};
        return dc;
    }
    Window* top = topLevelOf(w);
    if (!top || !top->surface) return 0;
    POINT origin = surfaceOffset(w, wholeWindow);
    std::optional<Region> ownLimit;
    // The limit arrives in surface coordinates and is stored relative to the origin. With the
    // origin at (20, 40), a corner at (30, 60) is kept as (10, 20); if the window moves to (50,
    // 40), that corner lands at (60, 60).
    if (limit) ownLimit = Region(*limit).offset(-origin.x, -origin.y);
    HWND topHandle = top->handle;
    Region vis = clippedVisible(w, wholeWindow, ownLimit);
    // A DC limited to an update region is about to paint it all: it is recorded as painted
    // now, and the DC's calls need not report.
    DrawnHook onDrawn;
    if (limit)
        markDirty(*top, vis);
    else
        onDrawn = [topHandle](const RECT& r) {
            // The hook holds a handle and looks the window up on each call, so it does nothing
            // once the window is gone instead of using a dead pointer.
            if (Window* t = find(topHandle)) markDirty(*t, r);
        };
    HDC dc = CreateSurfaceDC(*top->surface, origin, vis, std::move(onDrawn));
    if (dc) openDCs()[dc] = {w.handle, topHandle, wholeWindow, false, std::move(ownLimit)};
    return dc;
}

bool closeWindowDC(HDC dc) {
    auto& open = openDCs();
    auto it = open.find(dc);
    if (it == open.end()) return false;
    // A screen DC came from CreateDC and must go to DeleteDC; the others belong to a surface and
    // are released there.
    if (it->second.display)
        DeleteDC(dc);
    else
        ReleaseSurfaceDC(dc);
    open.erase(it);
    return true;
}

void retargetWindowDCs(Window& top) {
    for (auto& [dc, info] : openDCs()) {
        if (info.top != top.handle || !top.surface) continue;
        Window* w = find(info.hwnd);
        if (!w) continue;
        const Region vis = clippedVisible(*w, info.whole, info.limit);
        // A limited DC has no drawing hook, so the area it now covers must be marked dirty here or
        // its painting there wouldn't be reported.
        if (info.limit) markDirty(top, vis);
        RetargetSurfaceDC(dc, *top.surface, surfaceOffset(*w, info.whole), vis);
    }
}

void keepPaintingDCsDirty(Window& top) {
    for (const auto& [dc, info] : openDCs()) {
        // DCs without a limit are passed over, because their hook reports each drawing itself.
        if (info.top != top.handle || !info.limit) continue;
        if (const Window* w = find(info.hwnd)) markDirty(top, clippedVisible(*w, info.whole, info.limit));
    }
}

void releaseWindowDCs(HWND hwnd) {
    auto& open = openDCs();
    for (auto it = open.begin(); it != open.end();) {
        // Matching the top-level handle too means that releasing such a window also closes the DCs
        // of the windows inside it, which draw on the same surface.
        if (it->second.hwnd == hwnd || it->second.top == hwnd) {
            if (it->second.display)
                DeleteDC(it->first);
            else
                ReleaseSurfaceDC(it->first);
            it = open.erase(it);
        } else {
            ++it;
        }
    }
}

void resetWindowDCs() {
    // Each close erases its entry, so the first entry is fetched anew every time round until the
    // map is empty.
    auto& open = openDCs();
    while (!open.empty()) closeWindowDC(open.begin()->first);
}

} // namespace w16::user
