/*
 * Sends a few requests straight to the X server, using the display and window that SDL reports for
 * its own window. Every function asks X11Window first and does nothing, or returns false, under
 * another video driver.
 */
#include "platform/backend/sdl/x11.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace w16::sdl {

namespace {

bool X11Window(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL reads the version from the structure to know its layout, so it must be set before the
    // call.
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

} // namespace

void KeepAboveOwner(SDL_Window* popup, SDL_Window* owner) {
    SDL_SysWMinfo popupInfo, ownerInfo;
    if (!X11Window(popup, popupInfo) || !X11Window(owner, ownerInfo)) return;
    XSetTransientForHint(popupInfo.info.x11.display, popupInfo.info.x11.window, ownerInfo.info.x11.window);
}

bool PointerOnDisplay(SDL_Window* window, int& x, int& y) {
    SDL_SysWMinfo info;
    if (!X11Window(window, info)) return false;
    Display* display = info.info.x11.display;
    Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    // False also when the pointer is on another X screen; x and y are relative to the root window.
    return XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX,
                         &windowY, &buttons) == True;
}

bool MoveShownWindow(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info;
    if (!X11Window(window, info)) return false;
    XMoveWindow(info.info.x11.display, info.info.x11.window, x, y);
    // Xlib buffers requests, so without the flush the move could sit unsent until a later call.
    XFlush(info.info.x11.display);
    return true;
}

void RingBell(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!X11Window(window, info)) return;
    // At the user's own bell volume.
    XBell(info.info.x11.display, 0);
    XFlush(info.info.x11.display);
}

} // namespace w16::sdl
