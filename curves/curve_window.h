// The curve window (an MDI child of fixed size) with its curve screen and status panel, and
// their geometry.
//
// Implements: MAKEBIOWINDOW, CREATEBIOWINDOW, CREATEVIEWWINDOW, BIOCURVEWNDPROC,
// BIOCURVESCREEN, BIOCURVESTATE (status_panel.cpp), CascadeX, CascadeY, ResetCurveWindows
// and the pane geometry.
// Leaves out: the kinds, pane ids and private messages (state/curve_windows.h), the
// background repaints from outside (state/repaint.h), the day information of the status
// panel (day_inform.h).
#pragma once

#include "state/curve_windows.h"
#include "user.h"

// One day is 13 pixels; sample k sits at x = 13 * k - 1.
constexpr int16_t DAY_WIDTH = 13;
constexpr int16_t SCREEN_BASELINE = 100;
constexpr int16_t CURVE_WINDOW_WIDTH = 411;
constexpr int16_t CURVE_WINDOW_HEIGHT = 242; // plus the caption
constexpr int16_t NEEDED_WIDTH = 415;        // room a new window needs from the cascade
constexpr int16_t NEEDED_HEIGHT = 270;
constexpr RECT SCREEN_PANE = {3, 3, 3 + 403, 3 + 202};
constexpr RECT STATE_PANE = {3, 208, 3 + 403, 208 + 30};
constexpr DWORD PANE_STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;

// Top-left corner, in MDI-client coordinates, of the next new curve window.
extern int16_t CascadeX;
extern int16_t CascadeY;

// Brings forward the open window of that kind (any partner window for a partner kind,
// which takes the new kind), else makes one. 1 when a window was made.
int16_t MAKEBIOWINDOW(LPCSTR title, WORD kind);
// Makes, registers and activates a new curve window at the cascade position.
int16_t CREATEBIOWINDOW(LPCSTR title, WORD kind);
// The curve screen and the status panel of a curve window; nonzero when both exist.
int16_t CREATEVIEWWINDOW(HWND curveWindow);

LRESULT CALLBACK BIOCURVEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BIOCURVESCREEN(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BIOCURVESTATE(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void ResetCurveWindows();
