// The partner help: a Korean text on how to compare with a partner, opened from the
// Partner dialog's Help button in the "DayInform" dialog.
//
// Implements: PARTHELPDLG.
// Leaves out: nothing.
#pragma once

#include "user.h"

BOOL CALLBACK PARTHELPDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
