// The "ColorCtrl" dialog: the colours of the body, feeling and intellect curves, set with a
// red, a green and a blue scroll bar and shown in a sample. The colour under edit changes
// as the bars move; the curve pens follow on OK, and Cancel puts the colours back.
//
// Implements: COLORCTRLDLG, SETSCROLLBAR, SETSCROLLCOLOR, SETMSGSCROLL, DISPLAYSAMPLECOLOR.
// Leaves out: the step of one scroll action (colour_scroll.h).
#pragma once

#include "user.h"

// Scroll bar id over 0..255 at value, with value written into label id.
void SETSCROLLBAR(HWND dialog, int16_t scrollBar, int16_t label, int16_t value);
// The three bars and their labels at the red, green and blue bytes of colour.
void SETSCROLLCOLOR(HWND dialog, COLORREF colour);
// One scroll action of scrollBar: moves it, its label and the colour of rhythm (5000 body,
// 5001 feeling, 5002 intellect), and redraws the sample.
void SETMSGSCROLL(HWND dialog, WORD code, HWND scrollBar, int16_t thumb, WORD rhythm);
// The sample is drawn again.
void DISPLAYSAMPLECOLOR(HWND dialog);

BOOL CALLBACK COLORCTRLDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
