// Drawing the curve screen: the baseline, the day ticks, the marker and the curves that a
// window's kind selects, all replayed from the samples.
//
// Implements: DRAWSINCURVE, DRAWINGBIOCURVE, DrawBioScreen.
// Leaves out: BeginPaint and EndPaint, which the curve screen's procedure does.
#pragma once

#include <cstdint>

#include "state/curve_data.h"
#include "wintypes.h"

// MoveTo (0, row[0]), then LineTo (x, row[i]) for i = first..last, x growing by step.
void DRAWSINCURVE(HDC dc, const int16_t row[CURVE_COLUMNS], int16_t first, int16_t last,
                  int16_t x, int16_t step);
// The curves of slot's kind, rows 0..2 from samples, the partner's compared rhythm from PData.
void DRAWINGBIOCURVE(HDC dc, int16_t slot, const int16_t samples[CURVE_ROWS][CURVE_COLUMNS]);
// A whole curve screen of client rectangle area for the window registered in slot (-1 while
// it is not registered): syspen's baseline, ticks and marker, then the curves over them.
void DrawBioScreen(HDC dc, const RECT& area, int16_t slot);
