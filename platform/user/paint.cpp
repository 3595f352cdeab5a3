// Painting: InvalidateRect, ValidateRect, UpdateWindow, GetUpdateRect, BeginPaint,
// EndPaint, GetDC, GetWindowDC and ReleaseDC, and the bookkeeping of update regions.
#include "platform/user/paint.h"

#include "gdi.h"
#include "platform/user/dcs.h"
#include "platform/user/resources/icons.h"
#include "platform/user/sysmetrics.h"

namespace w16::user {
namespace {

RECT clientBounds(const Window& w) {
    return {0, 0, static_cast<int16_t>(w.client.right - w.client.left),
            static_cast<int16_t>(w.client.bottom - w.client.top)};
}

// A region given in w's client coordinates, in the coordinates of w's child `c`.
Region inChildClient(const Region& area, const Window& c) {
    // Both `area` and c.client are in the parent's client coordinates, so subtracting the child's
    // client origin is enough: with c.client at (10, 20), the point (15, 50) becomes (5, 30).
    Region r = area;
    r.offset(-c.client.left, -c.client.top);
    return r;
}

bool frameTouched(const Window& c, const Region& areaInParent) {
    Region frame(c.rect);
    frame.subtract(c.client);
    frame.intersect(areaInParent);
    return !frame.isEmpty();
}

// Calls `visit(child, part)` for every shown child that `area` (in w's client coordinates)
// reaches, with the part in the child's client coordinates; a frame it reaches is marked
// for repainting on the way.
template <class Visit> void forChildrenUnder(Window& w, const Region& area, Visit visit) {
    // The list is walked without a copy and find's result is used unchecked, so `visit` must not
    // send messages or change the children.
    for (HWND h : w.children) {
        Window* c = find(h);
        if (!(c->style & WS_VISIBLE)) continue;
        Region under = area;
        under.intersect(c->rect);
        if (under.isEmpty()) continue;
        if (frameTouched(*c, under)) c->frameNeeded = true;
        visit(*c, inChildClient(under, *c));
    }
}

void invalidateChildrenUnder(Window& w, const Region& area, bool erase) {
    forChildrenUnder(w, area, [erase](Window& child, const Region& part) {
        invalidateClient(child, part, erase);
    });
}

// An icon whose class has a picture is drawn by the system, never by the program.
bool drawsClassIcon(const Window& w) { return (w.style & WS_MINIMIZE) && w.cls && w.cls->icon; }

Region toSurface(const Window& w, const Region& clientArea) {
    POINT o = surfaceOffset(w, false);
    Region r = clientArea;
    r.offset(o.x, o.y);
    return r;
}

void paintClassIcon(Window& w) {
    HWND hwnd = w.handle;
    Region update = w.update;
    bool erase = w.eraseNeeded;
    // What is owed is taken over and cleared before the message goes out, so anything invalidated
    // meanwhile stays owed. The handler may also destroy the window, hence the lookup by handle
    // before drawing; the DC is closed either way.
    w.update.clear();
    w.eraseNeeded = false;
    Region limit = toSurface(w, update);
    HDC dc = openWindowDC(w, false, &limit);
    if (erase) SendMessage(hwnd, WM_ICONERASEBKGND, dc, 0);
    if (Window* self = find(hwnd)) {
        int x = (self->width() - GetSystemMetrics(SM_CXICON)) / 2, y = (self->height() - GetSystemMetrics(SM_CYICON)) / 2;
        DrawIcon(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), self->cls->icon);
    }
    closeWindowDC(dc);
}

bool findPaint(HWND hwnd, HWND filter, MSG& out) {
    Window* w = find(hwnd);
    if (!w || !(w->style & WS_VISIBLE)) return false;
    // A frame owed alone is painted here; when the client area owes paint too, BeginPaint sends
    // WM_NCPAINT first.
    if (w->frameNeeded && w->update.isEmpty()) sendNcPaint(*w);
    if (!(w = find(hwnd))) return false;
    if (!w->update.isEmpty() && drawsClassIcon(*w)) {
        paintClassIcon(*w);
        return false;
    }
    // A window the filter rejects is passed over, but its children are still searched. The update
    // region is left as it is, so the same window is reported again until its region is emptied,
    // as BeginPaint does.
    if (!w->update.isEmpty() && (!filter || filter == hwnd)) {
        out = {hwnd, WM_PAINT, 0, 0, 0, {}};
        return true;
    }
    // Lowest sibling first, so where siblings overlap the one above paints last.
    std::vector<HWND> children = w->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (findPaint(*it, filter, out)) return true;
    return false;
}

} // namespace

void invalidateClient(Window& w, const Region& area, bool erase) {
    if (!isShown(w) || w.handle == state().desktop) return;
    Region clipped = area;
    clipped.intersect(clientBounds(w));
    if (clipped.isEmpty()) return;
    w.update.unite(clipped);
    // The flag covers the whole region and is not reset by a later call without `erase`, so one
    // request to erase is enough for all that has gathered.
    if (erase) w.eraseNeeded = true;
    if (!(w.style & WS_CLIPCHILDREN)) invalidateChildrenUnder(w, clipped, erase);
}

void invalidateTree(Window& w) {
    if (!isShown(w)) return;
    w.frameNeeded = true;
    // The whole client area replaces the region, since it contains whatever was there; an empty
    // client area has nothing to erase.
    w.update = Region(clientBounds(w));
    w.eraseNeeded = true;
    if (w.update.isEmpty()) w.eraseNeeded = false;
    for (HWND h : w.children) invalidateTree(*find(h));
}

namespace {

// What an uncovered area shows must paint again at every depth, clipped children included.
void exposeTree(Window& w, const Region& area) {
    // invalidateClient stops at WS_CLIPCHILDREN, so the children are visited here regardless.
    // Those it did reach are added twice, which a union absorbs.
    invalidateClient(w, area, true);
    forChildrenUnder(w, area, [](Window& child, const Region& part) { exposeTree(child, part); });
}

} // namespace

void exposeInParent(Window& w, const RECT& oldRect) {
    Window* parent = find(w.parent);
    if (!parent || !isShown(*parent)) return;
    Region uncovered(oldRect);
    invalidateClient(*parent, uncovered, true);
    for (HWND h : parent->children) {
        Window* s = find(h);
        if (s == &w || !(s->style & WS_VISIBLE)) continue;
        Region under = uncovered;
        under.intersect(s->rect);
        if (under.isEmpty()) continue;
        if (frameTouched(*s, under)) s->frameNeeded = true;
        exposeTree(*s, inChildClient(under, *s));
    }
}

void sendNcPaint(Window& w) {
    // Cleared first, so a frame invalidated while the handler runs is owed again instead of being
    // lost. The handler may destroy the window, so callers look it up again by handle.
    w.frameNeeded = false;
    SendMessage(w.handle, WM_NCPAINT, 1, 0);
}

void eraseNow(Window& w) {
    if (!isShown(w)) return;
    HWND hwnd = w.handle;
    if (w.frameNeeded) sendNcPaint(w);
    Window* self = find(hwnd);
    if (!self) return;
    if (self->eraseNeeded && !self->update.isEmpty() && !drawsClassIcon(*self)) {
        Region limit = toSurface(*self, self->update);
        HDC dc = openWindowDC(*self, false, &limit);
        // A zero answer leaves the flag set, so BeginPaint asks once more and reports the outcome
        // in fErase. The update region stays in either case, as WM_PAINT is still due.
        if (SendMessage(hwnd, WM_ERASEBKGND, dc, 0)) {
            if ((self = find(hwnd))) self->eraseNeeded = false;
        }
        closeWindowDC(dc);
        if (!(self = find(hwnd))) return;
    }
    std::vector<HWND> children = self->children;
    for (HWND h : children)
        if (Window* c = find(h)) eraseNow(*c);
}

bool nextPaint(MSG& out, HWND filter) {
    // The front of the list is the top of the z-order. A copy is walked because findPaint sends
    // messages that can change the list.
    std::vector<HWND> tops = desktop().children;
    for (HWND h : tops)
        if (findPaint(h, filter, out)) return true;
    return false;
}

LRESULT eraseIconBackground(Window& w, HDC dc) {
    // What lies under the icon: the parent's background, or the desktop's.
    Window* parent = find(w.parent);
    HBRUSH brush = parent && parent->cls ? resolveBrush(parent->cls->background) : sysColorBrush(COLOR_BACKGROUND);
    if (!brush) return 0;
    RECT r = clientBounds(w);
    FillRect(dc, &r, brush);
    return 1;
}

LRESULT eraseBackground(Window& w, HDC dc) {
    HBRUSH brush = resolveBrush(w.cls ? w.cls->background : 0);
    // Zero says that nothing was erased; BeginPaint then sets fErase, leaving the background to
    // the program.
    if (!brush) return 0;
    RECT r = clientBounds(w);
    FillRect(dc, &r, brush);
    return 1;
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

void InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
    if (!hwnd) {
        // No window means every shown top-level window with its shown descendants, frames and
        // backgrounds included whatever `erase` says.
        for (HWND top : desktop().children) invalidateTree(*find(top));
        return;
    }
    Window* w = find(hwnd);
    if (!w) return;
    invalidateClient(*w, rect ? Region(*rect) : Region(clientBounds(*w)), erase != FALSE);
}

void ValidateRect(HWND hwnd, LPCRECT rect) {
    Window* w = find(hwnd);
    if (!w) return;
    if (rect) {
        w->update.subtract(*rect);
    } else {
        w->update.clear();
    }
    // The erase request outlives a partial validation and goes with the last invalid part.
    if (w->update.isEmpty()) w->eraseNeeded = false;
}

void UpdateWindow(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || !isShown(*w)) return;
    if (w->frameNeeded && w->update.isEmpty()) sendNcPaint(*w);
    // WM_PAINT is sent straight to the window, not through the queue. Each send may destroy it, so
    // it is looked up again before every further step.
    if ((w = find(hwnd)) && !w->update.isEmpty()) SendMessage(hwnd, WM_PAINT, 0, 0);
    if (!(w = find(hwnd))) return;
    std::vector<HWND> children = w->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) UpdateWindow(*it);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (erase && w->eraseNeeded) eraseNow(*w);
    if (!(w = find(hwnd))) return FALSE;
    if (rect) *rect = w->update.bounds();
    return w->update.isEmpty() ? FALSE : TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    Window* w = find(hwnd);
    if (!w || !ps) return 0;
    *ps = {};
    if (w->frameNeeded) sendNcPaint(*w);
    if (!(w = find(hwnd))) return 0;
    // A hidden window gets an empty update region, so rcPaint comes from an empty region and
    // WM_ERASEBKGND is not sent.
    Region update = isShown(*w) ? w->update : Region();
    bool erase = w->eraseNeeded;
    // Cleared before WM_ERASEBKGND is sent, so what the handler invalidates leads to another
    // WM_PAINT rather than vanishing here.
    w->update.clear();
    w->eraseNeeded = false;
    Region limit = toSurface(*w, update);
    HDC dc = openWindowDC(*w, false, &limit);
    ps->hdc = dc;
    ps->rcPaint = update.bounds();
    ps->fErase = FALSE;
    if (erase && !update.isEmpty()) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, dc, 0) ? FALSE : TRUE;
    return dc;
}

void EndPaint(HWND, const PAINTSTRUCT* ps) {
    // Only the DC is left to close: BeginPaint already emptied the update region.
    if (ps) closeWindowDC(ps->hdc);
}

HDC GetDC(HWND hwnd) {
    if (!hwnd) return CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    Window* w = find(hwnd);
    return w ? openWindowDC(*w, false, nullptr) : 0;
}

HDC GetWindowDC(HWND hwnd) {
    if (!hwnd) return CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    Window* w = find(hwnd);
    return w ? openWindowDC(*w, true, nullptr) : 0;
}

int16_t ReleaseDC(HWND hwnd, HDC dc) {
    // A DC that closeWindowDC does not take can still be one that GetDC or GetWindowDC made with
    // CreateDC for a null window, which needs DeleteDC.
    if (closeWindowDC(dc)) return 1;
    return !hwnd && DeleteDC(dc) ? 1 : 0;
}
