// SDL input in Windows terms.
//
// Implements: SDL key codes to the virtual keys of Windows 3.1 (VK_BACK ... VK_SCROLL, letters
// and digits as their capital ASCII codes, the OEM punctuation keys by their US positions),
// SDL modifier state to the backend's Mod bits, and SDL mouse buttons to MouseButton.
//
// Left and right Shift, Control and Alt are one key each, as in Windows 3.1. Keys that
// Windows 3.1 has no code for (the Windows keys, media keys) translate to 0.
//
// Left out: the extended-key bit and scan codes of the keyboard message's lParam.
#pragma once

#include "platform/backend/backend.h"

#include <optional>
#include <SDL.h>

namespace w16::sdl {

// A letter or punctuation key that the layout gives a non-ASCII symbol falls back to the key
// at the same place on a US keyboard, as Windows keyboard drivers name such keys.
WORD VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers);

WORD ModifiersFromSdl(Uint16 modifiers);

std::optional<MouseButton> ButtonFromSdl(Uint8 button);

} // namespace w16::sdl
