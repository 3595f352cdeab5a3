// The program's start and end: settings, drawing objects, the Hangul font, the classes,
// the frame, the first curve data and window, then the message loop.
//
// Implements: WINMAIN (declared by winmain.h of the layer), STARTUP, r, ResetProgram.
// Leaves out: main(), which the layer's start-up owns.
#pragma once

#include <cstdint>

#include "hangul/windrawtext.h"
#include "winmain.h"

// The Hangul text engine on which the font is registered.
extern WinDrawText r;

// Day count, phases and samples for BirthDay and today.
void STARTUP();

// Every module's state as before start-up, so whole-program runs start clean.
void ResetProgram();
