// The harmony dialog: the last computed harmony percentages with the Korean assessment
// that fits them, in the sizes "Harmony" and "Harmony2". Opened from the information
// dialog's "if Lover".
//
// Implements: PARTHARMONYDLG.
// Leaves out: computing the percentages (state/harmony.h).
#pragma once

#include "user.h"

BOOL CALLBACK PARTHARMONYDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
