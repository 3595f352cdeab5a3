// The curve window (an MDI child of fixed size) with its curve screen and status panel, and
// what the modules that talk to them share: kinds, pane ids, private messages, geometry.
//
// Implements: MAKEBIOWINDOW, CREATEBIOWINDOW, CREATEVIEWWINDOW, BIOCURVEWNDPROC,
// BIOCURVESCREEN, BIOCURVESTATE (status_panel.cpp), SETREPAINTBK, SETREPAINTBKSTATE,
// REPAINTBK, CascadeX, CascadeY, ResetCurveWindows; KIND_BODY, KIND_FEELING,
// KIND_INTELLECT, KIND_ALL, KIND_PARTNER, KIND_PARTNERDATA, ID_SCREEN, ID_STATE, ID_MARKER,
// WM_REDRAWCURVE, WM_REPAINTAREA, WM_MOVEMARK, WM_MARKMOVED and the pane geometry.
// Leaves out: the day information of the status panel (day_inform.h).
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

// Class backgrounds: of the curve screens for GW_CHILD, of the curve windows for any other
// relation (GW_HWNDFIRST), and of the status panels. They act through the registered
// windows, so with none open they change nothing.
void SETREPAINTBK(HBRUSH brush, UINT relation);
void SETREPAINTBKSTATE(HBRUSH brush);
// Every registered window repaints whole: background, screen and panel.
void REPAINTBK();

void ResetCurveWindows();
