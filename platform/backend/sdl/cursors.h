// Mouse cursor shapes: the host's own cursors, and drawn ones where the host has none.
#pragma once

#include "platform/backend/backend.h"

#include <SDL.h>

namespace w16::sdl {

// nullptr when the host cannot make the cursor; the caller owns the result. Drawn cursors are
// enlarged by the UI scale; the host's own come in the host's size.
SDL_Cursor* MakeCursor(CursorShape shape, int scale);

} // namespace w16::sdl
