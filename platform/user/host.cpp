// Top-level windows on the backend, and UseBackend. Without a backend the windows still
// have their backing surfaces, so painting and its tests work; nothing is shown.
#include "platform/user/host.h"

#include "platform/gdi/screen.h"
#include "platform/user/dcs.h"
#include "platform/user/paint.h"
#include "platform/user/resources/icons.h"
#include "platform/user/resources/pictures.h"

namespace w16::user {
namespace {

Backend* backend() { return state().backend; }

void attachHost(Window& w) {
    Backend* b = backend();
    Window* owner = find(w.owner);
    // A backend taken on later meets the windows in z-order, where an owner may come second.
    if (owner && !owner->host) attachHost(*owner);
    w.host = b->createWindow(w.rect, owner ? owner->host : 0);
    w.hostShown = false;
    b->setTitle(w.host, w.text);
    // The host shows the class icon in its task bar.
    if (const auto* picture = w.cls ? res::IconPicture(w.cls->icon) : nullptr)
        b->setIcon(w.host, res::PictureImage(*picture), res::PictureMask(*picture));
}

} // namespace

void createHost(Window& w) {
    w.surface = std::make_unique<Surface>(w.width(), w.height());
    if (backend()) attachHost(w);
}

void destroyHost(Window& w) {
    if (Backend* b = backend(); b && w.host) b->destroyWindow(w.host);
    w.host = 0;
    w.hostShown = false;
    w.surface.reset();
    w.dirty.clear();
}

void resizeSurface(Window& w) {
    // In place: the backend may read the surface again at any time until the host goes.
    if (!w.surface)
        w.surface = std::make_unique<Surface>(w.width(), w.height());
    else if (w.surface->width() != w.width() || w.surface->height() != w.height())
        *w.surface = Surface(w.width(), w.height());
    w.dirty.clear();
    retargetWindowDCs(w);
}

void placeHost(Window& w) {
    if (Backend* b = backend(); b && w.host) b->placeWindow(w.host, w.rect);
}

void showHost(Window& w) {
    Backend* b = backend();
    if (!b || !w.host) return;
    // A window appears with its first frame painted: presentAll shows it after painting.
    if (!(w.style & WS_VISIBLE) && w.hostShown) {
        b->showWindow(w.host, false);
        w.hostShown = false;
    }
}

void raiseHost(Window& w) {
    if (Backend* b = backend(); b && w.host) b->raiseWindow(w.host);
}

void restackHosts() {
    const auto& tops = desktop().children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) raiseHost(*find(*it));
}

void setHostTitle(Window& w) {
    if (Backend* b = backend(); b && w.host) b->setTitle(w.host, w.text);
}

void markDirty(Window& top, const RECT& surfaceArea) {
    if (!top.surface) {
        top.dirty.clear();
        return;
    }
    top.dirty.unite(IntersectRects(surfaceArea, top.surface->rect()));
}

void markDirty(Window& top, const Region& surfaceArea) {
    Region area = surfaceArea;
    area.intersect(top.surface ? top.surface->rect() : RECT{});
    top.dirty.unite(area);
}

void presentAll() {
    Backend* b = backend();
    // Bottom to top, so windows shown together keep their stacking on the host.
    const auto& tops = desktop().children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = find(*it);
        if (b && w->host && w->surface && !w->dirty.isEmpty()) b->present(w->host, *w->surface, w->dirty);
        w->dirty.clear();
        keepPaintingDCsDirty(*w);
        if (b && w->host && (w->style & WS_VISIBLE) && !w->hostShown) {
            b->showWindow(w->host, true);
            b->raiseWindow(w->host);
            w->hostShown = true;
        }
    }
}

Window* windowOfHost(HostWindow host) {
    if (!host) return nullptr;
    for (HWND h : desktop().children)
        if (Window* w = find(h); w->host == host) return w;
    return nullptr;
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

void w16::UseBackend(Backend* next) {
    State& s = state();
    Window& d = desktop();
    for (HWND h : d.children) {
        Window* w = find(h);
        if (s.backend && w->host) s.backend->destroyWindow(w->host);
        w->host = 0;
        w->hostShown = false;
    }
    s.backend = next;
    if (!next) return;
    SIZE size = next->screenSize();
    d.rect = d.client = {0, 0, size.cx, size.cy};
    // GetDeviceCaps tells the same screen as GetSystemMetrics.
    SetDisplaySize(size);
    const auto& tops = d.children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = find(*it);
        if (!w->host) attachHost(*w);
        if (isShown(*w)) invalidateTree(*w);
    }
}

w16::Backend* w16::CurrentBackend() { return state().backend; }
