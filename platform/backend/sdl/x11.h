// What the backend asks of X11 itself, through the X window behind an SDL window.
//
// Implements: owned popups above their owners (the popup's host window is marked transient
// for its owner's, so the window manager keeps it above the owner however the owner is
// raised; the owner is not made modal, unlike SDL_SetWindowModalFor in later SDL releases),
// MessageBeep as the display's bell, which follows the user's bell setting and needs no
// sound card, the pointer's place as the display has it, and a window put back in its place
// without a wait.
//
// Left out: other video drivers (Wayland), where the host stacks the popup as it likes and
// a beep is silent.
#pragma once

#include <SDL.h>

namespace w16::sdl {

void KeepAboveOwner(SDL_Window* popup, SDL_Window* owner);

// The pointer's place on the display that `window` is on, in the display's pixels; false
// where that display cannot be asked. SDL's own global state keeps the place it last warped
// the pointer to until the hand moves, and misses absolute moves made since.
bool PointerOnDisplay(SDL_Window* window, int& x, int& y);

// Asks for a window just shown to be at (x, y) of the display, as SDL_SetWindowPosition does
// but without waiting to see the host move it: SDL learns the place from the host's answer.
// False where the display is not X11's.
bool MoveShownWindow(SDL_Window* window, int x, int y);

// Rings the bell of the display that `window` is on.
void RingBell(SDL_Window* window);

} // namespace w16::sdl
