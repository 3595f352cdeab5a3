// What every module that talks to a curve window shares: the kinds of curve window, the ids
// of its two panes and its marker button, the private messages the windows answer, and
// opening one of class "BioCurve" (the commands, the partner dialog).
//
// Implements: KIND_BODY, KIND_FEELING, KIND_INTELLECT, KIND_ALL, KIND_PARTNER,
// KIND_PARTNERDATA, ID_SCREEN, ID_STATE, ID_MARKER, WM_REDRAWCURVE, WM_REPAINTAREA,
// WM_MOVEMARK, WM_MARKMOVED, MAKEBIOWINDOW, CREATEBIOWINDOW, CascadeX, CascadeY,
// ResetCascade and the outer size of a curve window.
// Leaves out: the window procedures and the panes (curves/curve_window.h).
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

constexpr int16_t CURVE_WINDOW_WIDTH = 411;
constexpr int16_t CURVE_WINDOW_HEIGHT = 242; // plus the caption
constexpr int16_t NEEDED_WIDTH = 415;        // room a new window needs from the cascade
constexpr int16_t NEEDED_HEIGHT = 270;

// Top-left corner, in MDI-client coordinates, of the next new curve window.
extern int16_t CascadeX;
extern int16_t CascadeY;

// Brings forward the open window of that kind (any partner window for a partner kind,
// which takes the new kind), else makes one. 1 when a window was made.
int16_t MAKEBIOWINDOW(LPCSTR title, WORD kind);
// Makes, registers and activates a new curve window at the cascade position.
int16_t CREATEBIOWINDOW(LPCSTR title, WORD kind);

// The cascade back at the client's top-left corner.
void ResetCascade();
