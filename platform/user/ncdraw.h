// Drawing pieces of the Windows 3.1 frame, shared by the caption and the scroll bars.
// All take a DC and rectangles in its coordinates.
#pragma once

#include "wintypes.h"

namespace w16::user {

enum class Arrow : uint8_t { Up, Down, Left, Right };

void fillSysColour(HDC dc, const RECT& r, int colourIndex);
// A raised (or, pressed, sunken) grey button face with its black outline.
void drawButtonFace(HDC dc, const RECT& r, bool pressed);
// The system-menu box: a long bar (top-level windows) or a short one (child windows).
void drawSysBox(HDC dc, const RECT& box, bool childWindow);
// A minimize (isMax false) or maximize button; a maximized window's shows both arrows.
void drawCaptionButton(HDC dc, const RECT& box, bool isMax, bool maximized, bool pressed);
// A solid black triangle pointing `direction`, centred in `r` (shifted when pressed).
void drawArrow(HDC dc, const RECT& r, Arrow direction, bool pressed);

} // namespace w16::user
