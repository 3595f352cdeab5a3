// The help dialog: five Korean help pages, chosen by the buttons above the text.
//
// Implements: HELPBIODLG.
// Leaves out: nothing.
#pragma once

#include "user.h"

BOOL CALLBACK HELPBIODLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
