// The About box: the product line, the system's version and mode, free memory and free
// system resources.
//
// Implements: ABOUTBIORHYTHM.
// Leaves out: the thousands separators (add_comma.h).
#pragma once

#include "user.h"

BOOL CALLBACK ABOUTBIORHYTHM(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
