#include "platform/gdi/screen.h"

#include <optional>

namespace w16 {

namespace {

struct Display {
    std::optional<Surface> headless;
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
    if (!d.headless) d.headless.emplace(1024, 768);
    return *d.headless;
}

void SetDisplaySurface(Surface* screen) { TheDisplay().named = screen; }

void ResetDisplay() { TheDisplay().headless.reset(); }

} // namespace w16
