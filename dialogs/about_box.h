// The About box: the product line, the system's version and mode, free memory and free
// system resources.
//
// Implements: ABOUTBIORHYTHM, ModeText.
// Leaves out: the thousands separators (add_comma.h).
#pragma once

#include "user.h"

// The name of the mode GetWinFlags reports; the first flag that matches, in the order
// enhanced, large frame, small frame, standard, wins; without any: real mode.
LPCSTR ModeText(DWORD flags);

BOOL CALLBACK ABOUTBIORHYTHM(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
