// One step of a colour dialog's scroll bar: where a scroll action moves a value of 0..255.
//
// Implements: ScrolledPosition, COLOUR_MAX.
// Leaves out: the scroll bars themselves (colour_dialog.h).
#pragma once

#include <cstdint>

#include "wintypes.h"

constexpr int16_t COLOUR_MAX = 255;

// The new position after scroll code from position (thumb for the thumb codes), kept within
// 0..255; -1 for SB_ENDSCROLL and every code above it, which move nothing.
int16_t ScrolledPosition(WORD code, int16_t position, int16_t thumb);
