// The information dialog: the main birthday, the forecast day, the days lived, and the
// harmony with the partner as three bars, with the way into the harmony dialog.
//
// Implements: INFORMDLG, HarmonyDialogName.
// Leaves out: the harmony dialog (harmony_dialog.h).
#pragma once

#include "user.h"

BOOL CALLBACK INFORMDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "Harmony" on a screen of at least 720 x 560 pixels, else the larger "Harmony2".
LPCSTR HarmonyDialogName();
