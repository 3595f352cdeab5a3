// The Hangul text engine every window that shows Korean text draws with.
//
// Implements: r.
// Leaves out: loading the font onto it (shell/winmain.cpp).
#pragma once

#include "hangul/windrawtext.h"

extern WinDrawText r;
