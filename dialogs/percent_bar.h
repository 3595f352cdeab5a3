// The length of a percentage bar, drawn by PERCENTBOX in the information dialog and the
// print progress box.
//
// Implements: PercentBarLength, PERCENTBOX.
// Leaves out: FILLPERCENTBOX, which the information dialog adds.
#pragma once

#include <cstdint>

#include "gdi.h"

// The bar's right edge within area (a client rectangle, left 0): the full width at 100,
// else (width + 1) / (100.0 / percent) truncated. 0 at 0 percent, where nothing is drawn.
int16_t PercentBarLength(RECT area, int16_t percent);

// The bar as a Rectangle from the area's top left to its length, in the selected brush and
// pen; nothing at 0 percent.
void PERCENTBOX(HDC dc, RECT area, int16_t percent);
