// The cursor: where the window manager believes it is, and its confinement.
#pragma once

#include "wintypes.h"

namespace w16::user {

POINT cursorPosition();
// Records a position the host reported, kept inside the screen and the confinement.
POINT trackCursor(POINT screenPoint);
// The cursor's confinement; false when it is free.
bool cursorClip(RECT& rect);
void resetCursor();

} // namespace w16::user
