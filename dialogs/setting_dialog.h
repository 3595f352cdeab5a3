// The "Setting" dialog: the curve screens' background, the colours of the curve windows'
// frame and status panel, the Hangul font and its set, the date in the window titles, and
// saving the settings at exit. OK applies everything and repaints every curve window; there
// is no Cancel, and Escape does nothing.
//
// Implements: SETTINGDLG.
// Leaves out: refreshing the captions afterwards, which the command does.
#pragma once

#include "user.h"

BOOL CALLBACK SETTINGDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
