// Running the program's modal dialogs, and the refusal of windows that need Korean text.
//
// Implements: OPENDIALOGBOX, NOTOPENWINDOW.
// Leaves out: enabling the toolbox again, which the caller does when its work is done.
#pragma once

#include <cstdint>

#include "user.h"

// DialogBox with the toolbox disabled meanwhile; the dialog's end code, or -1.
int16_t OPENDIALOGBOX(DLGPROC proc, LPCSTR name, HWND owner);
// "Can't open Window!" with the reason: the Hangul font is not loaded.
int16_t NOTOPENWINDOW(HWND owner);
