// X protocol errors that are no fault of ours.
//
// Xlib requests are asynchronous: SDL may still have a request on its way to a window that
// has just been destroyed (its wake-up message, for one), and the server answers BadWindow.
// Xlib's default reaction ends the process; these errors are ignored instead, and every other
// error goes to the handler that was in place before.
#pragma once

namespace w16::sdl {

// Installs the handler once; later calls do nothing.
void TolerateVanishedWindows();

} // namespace w16::sdl
