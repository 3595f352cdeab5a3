// Dialog units: a template's coordinates scaled by its font, as Windows computes them.
//
// The horizontal base unit is the average width of the 52 letters A-Z a-z, rounded
// ((extent / 26 + 1) / 2); the vertical one is the font's height. A dialog unit is a
// quarter of the first and an eighth of the second.
#pragma once

#include "wintypes.h"

namespace w16::dialogs {

struct BaseUnits {
    int cx = 8;
    int cy = 16;
};

// `lettersExtent` is the width of "A..Za..z" in the font, `height` its tmHeight.
BaseUnits baseUnitsOf(int lettersExtent, int height);
int16_t unitsToPixelsX(int units, const BaseUnits& base);
int16_t unitsToPixelsY(int units, const BaseUnits& base);
RECT unitsToPixels(int x, int y, int cx, int cy, const BaseUnits& base);

// The screen position of a window `size` big placed at `wanted`, moved as little as
// needed to lie wholly on a screen `screen` big (its top-left corner wins when it is
// bigger than the screen).
POINT keepOnScreen(POINT wanted, SIZE size, SIZE screen);

} // namespace w16::dialogs
