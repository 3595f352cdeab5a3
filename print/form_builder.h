// The layout dialogs opened from the print confirmation: the form builder (box size, curve
// pen, the three fonts, critical days on or off) and its detail settings (grid lines and the
// fine placement values, with Default and Save).
//
// Implements: FORMBUILDERDLG, DETAILSETDLG, CHECKLOGICNUM, SETCBBOX, SETDETAILSET,
// GETDETAILSET, SETDEFAULTSET, ADDPOINT.
#pragma once

#include <cstddef>
#include <cstdint>

#include "user.h"

BOOL FORMBUILDERDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DETAILSETDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// value within low..high, else the nearer bound.
int16_t CHECKLOGICNUM(int16_t value, int16_t low, int16_t high);
// Selects position in the font list and returns the selection it had.
int16_t SETCBBOX(HWND dialog, int16_t position);

void SETDETAILSET(HWND dialog);
// A second InfoTextPos below 1 is taken as 1: the page divides by it.
void GETDETAILSET(HWND dialog);
void SETDEFAULTSET();
// ".0" after a number text without a point; text holds size bytes.
void ADDPOINT(char* text, size_t size);
