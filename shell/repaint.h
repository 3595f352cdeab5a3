// Repainting curve windows from outside: a window's whole client area, and the captions of
// every registered window.
//
// Implements: REPAINTALLAREA, REPAINTALLMDIWINDOW.
// Leaves out: the curve screens' redraw (REDRAWBIOCURVE, curves/forecast.h).
#pragma once

#include "wintypes.h"

// Invalidates hwnd's whole client area with erase.
void REPAINTALLAREA(HWND hwnd);
// Sends WM_PAINT to the status panel of every registered window in slot order, which
// rewrites the window's caption.
void REPAINTALLMDIWINDOW();
