// The curve window (an MDI child of fixed size) with its curve screen and status panel, and
// their geometry.
//
// Implements: CREATEVIEWWINDOW, BIOCURVEWNDPROC, BIOCURVESCREEN, BIOCURVESTATE
// (status_panel.cpp) and the pane geometry.
// Leaves out: the kinds, pane ids, private messages and opening a curve window
// (state/curve_windows.h), the background repaints from outside (state/repaint.h), the
// marker's right-press boxes (marker_boxes.h).
#pragma once

#include "state/curve_windows.h"
#include "user.h"

// One day is 13 pixels; sample k sits at x = 13 * k - 1.
constexpr int16_t DAY_WIDTH = 13;
constexpr int16_t SCREEN_BASELINE = 100;
constexpr RECT SCREEN_PANE = {3, 3, 3 + 403, 3 + 202};
constexpr RECT STATE_PANE = {3, 208, 3 + 403, 208 + 30};
constexpr DWORD PANE_STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;

// The curve screen and the status panel of a curve window; nonzero when both exist.
int16_t CREATEVIEWWINDOW(HWND curveWindow);

LRESULT CALLBACK BIOCURVEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BIOCURVESCREEN(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BIOCURVESTATE(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
