// Owned popups above their owners.
//
// Implements: on X11, the popup's host window is marked transient for its owner's, so the
// window manager keeps it above the owner however the owner is raised. The owner is not made
// modal, unlike SDL_SetWindowModalFor in later SDL releases.
//
// Left out: other video drivers (Wayland), where the host stacks the popup as it likes.
#pragma once

#include <SDL.h>

namespace w16::sdl {

void KeepAboveOwner(SDL_Window* popup, SDL_Window* owner);

} // namespace w16::sdl
