/*
 * Puts an error handler in front of Xlib's current one, dropping BadWindow and passing the rest
 * on.
 */
#include "platform/backend/sdl/xerrors.h"

#include <X11/Xlib.h>

namespace w16::sdl {

namespace {

XErrorHandler previousHandler = nullptr;

int Handle(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

} // namespace

void TolerateVanishedWindows() {
    // Installing twice would save Handle as its own predecessor, and the next other error would
    // recurse without end.
    static const bool installed = [] {
        previousHandler = XSetErrorHandler(Handle);
        return true;
    }();
    (void)installed;
}

} // namespace w16::sdl
