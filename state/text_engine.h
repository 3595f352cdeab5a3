// The Hangul text engine every window that shows Korean text draws with.
//
// Implements: r.
// Leaves out: registering the Hangul font, which start-up does.
#pragma once

#include "hangul/windrawtext.h"

extern WinDrawText r;
