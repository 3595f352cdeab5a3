// What every module that talks to a curve window shares: the kinds of curve window, the ids
// of its two panes and its marker button, and the private messages the windows answer.
//
// Implements: KIND_BODY, KIND_FEELING, KIND_INTELLECT, KIND_ALL, KIND_PARTNER,
// KIND_PARTNERDATA, ID_SCREEN, ID_STATE, ID_MARKER, WM_REDRAWCURVE, WM_REPAINTAREA,
// WM_MOVEMARK, WM_MARKMOVED.
// Leaves out: the windows themselves (curves/curve_window.h).
#pragma once

#include "user.h"

constexpr WORD KIND_BODY = 0x01;
constexpr WORD KIND_FEELING = 0x02;
constexpr WORD KIND_INTELLECT = 0x04;
constexpr WORD KIND_ALL = KIND_BODY | KIND_FEELING | KIND_INTELLECT;
constexpr WORD KIND_PARTNER = 0x10;     // the partner's compared rhythm drawn over
constexpr WORD KIND_PARTNERDATA = 0x20; // rows from PData: the partner's own curves

constexpr WORD ID_SCREEN = 10; // curve screen pane
constexpr WORD ID_STATE = 11;  // status panel pane
constexpr WORD ID_MARKER = 13; // marker button of the status panel

// wParam 1 also invalidates the status panel whole, 0 only refreshes its caption.
constexpr UINT WM_REDRAWCURVE = WM_USER + 105;
constexpr UINT WM_REPAINTAREA = WM_USER + 107;
// Marker moved from x = wParam to x = LOWORD(lParam): to the screen, and to the curve
// window that forwards it.
constexpr UINT WM_MOVEMARK = WM_USER + 108;
constexpr UINT WM_MARKMOVED = WM_USER + 109;
