// Percentage bars: the information dialog's harmony bars and the print progress box's bar.
//
// Implements: PercentBarLength, PERCENTBOX, FILLPERCENTBOX.
// Leaves out: nothing.
#pragma once

#include <cstdint>

#include "gdi.h"

// The bar's right edge within area (a client rectangle, left 0): the full width at 100,
// else (width + 1) / (100.0 / percent) truncated. 0 at 0 percent, where nothing is drawn.
int16_t PercentBarLength(RECT area, int16_t percent);
// Fills the left part of area in proportion to percent with dc's brush, outlined with its
// pen; nothing at 0 percent.
void PERCENTBOX(HDC dc, RECT area, int16_t percent);
// A bar in control id of dialog, filled with palette brush brushNumber.
void FILLPERCENTBOX(HWND dialog, int16_t id, int16_t brushNumber, int16_t percent);
