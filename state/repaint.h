// Repainting the curve windows from outside, through the registry: a window's whole client
// area, the captions, the curve screens after a date change, and the class backgrounds.
//
// Implements: REPAINTALLAREA, REPAINTALLMDIWINDOW, REDRAWBIOCURVE, SETREPAINTBK,
// SETREPAINTBKSTATE, REPAINTBK, MatchBackgrounds.
// Leaves out: how a curve window answers these messages (its procedures).
#pragma once

#include "wintypes.h"

// Invalidates hwnd's whole client area with erase.
void REPAINTALLAREA(HWND hwnd);
// Sends WM_PAINT to the status panel of every registered window in slot order, which
// rewrites the window's caption.
void REPAINTALLMDIWINDOW();
// Every registered window invalidates its curve screen and refreshes its caption: the last
// step of a date change (state/curve_data.h).
void REDRAWBIOCURVE();

// Class backgrounds: of the curve screens for GW_CHILD, of the curve windows for any other
// relation (GW_HWNDFIRST), and of the status panels. They act through the registered
// windows, so with none open they change nothing.
void SETREPAINTBK(HBRUSH brush, UINT relation);
void SETREPAINTBKSTATE(HBRUSH brush);
// Every registered window repaints whole: background, screen and panel.
void REPAINTBK();
// A new curve window's classes take the backgrounds the settings name now, which a change
// made while no curve window was open could not reach.
void MatchBackgrounds(HWND curveWindow);
