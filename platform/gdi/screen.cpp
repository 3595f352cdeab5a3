/*
 * Picks the surface that display DCs draw on: the one a backend named, otherwise a headless one
 * built on first use from the stored size.
 */
#include "platform/gdi/screen.h"

#include <optional>

namespace w16 {

namespace {

constexpr SIZE kHeadlessSize{1024, 768};

struct Display {
    std::optional<Surface> headless;
    SIZE size = kHeadlessSize;
    Surface* named = nullptr;
};

Display& TheDisplay() {
    static Display display;
    return display;
}

} // namespace

Surface& DisplaySurface() {
    Display& d = TheDisplay();
    if (d.named) return *d.named;
    if (!d.headless) d.headless.emplace(d.size.cx, d.size.cy);
    return *d.headless;
}

void SetDisplaySurface(Surface* screen) { TheDisplay().named = screen; }

void SetDisplaySize(SIZE size) {
    Display& d = TheDisplay();
    // Dropped only when a dimension differs, so setting the size it already has keeps its pixels.
    if (d.headless && (d.headless->width() != size.cx || d.headless->height() != size.cy)) d.headless.reset();
    d.size = size;
}

void ResetDisplay() {
    TheDisplay().headless.reset();
    TheDisplay().size = kHeadlessSize;
}

} // namespace w16
