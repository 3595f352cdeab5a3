// What a right press on a curve window's marker button tells: the harmony of the main
// person and the partner in a partner window, the day's advice in an all-curves window
// while the Hangul font is loaded, otherwise the date under the marker.
//
// Implements: ShowMarkerBox.
// Leaves out: the advice dialog itself (dialogs/day_advice.h).
#pragma once

#include "wintypes.h"

// The box for the marker of panel's curve window; the toolbox is held off meanwhile.
void ShowMarkerBox(HWND panel);
