// What a right press on a curve window's marker button tells: the harmony of the main
// person and the partner in a partner window, otherwise the date under the marker.
//
// Implements: ShowMarkerBox.
// Leaves out: the Korean day advice dialog, which all-curves windows will offer once it is
// part of the program; until then they show the date like every other window.
#pragma once

#include "wintypes.h"

// The box for the marker of panel's curve window; the toolbox is held off meanwhile.
void ShowMarkerBox(HWND panel);
