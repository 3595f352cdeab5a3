// The program's start and end: settings, drawing objects, the Hangul font, the classes,
// the frame, the first curve data and window, then the message loop.
//
// Implements: WINMAIN (declared by winmain.h of the layer), STARTUP, ResetProgram.
// Leaves out: main(), which the layer's start-up owns.
#pragma once

#include <cstdint>

#include "winmain.h"

// Day count, phases and samples for BirthDay and today, by the path every later date
// change takes.
void STARTUP();

// Every module's state as before start-up, so whole-program runs start clean.
void ResetProgram();
