// The program's entry point. The layer's start-up (platform/startup) owns main():
// it opens the display, applies the single-instance rule and then calls WINMAIN, whose
// result becomes the exit code.
//
// hPrevInstance is nonzero when another copy of the program is already running for this
// user; start-up has then already asked that copy to raise its main window, so WINMAIN
// only needs to return. lpCmdLine holds the arguments after the program name, separated by
// blanks; nCmdShow is SW_SHOWNORMAL.
#pragma once

#include "wintypes.h"

int16_t PASCAL WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                       int16_t nCmdShow);
