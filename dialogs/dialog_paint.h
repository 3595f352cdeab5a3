// Painting over a dialog's controls from the dialog's WM_PAINT.
//
// Implements: PaintDialogItself.
// Leaves out: nothing.
#pragma once

#include "wintypes.h"

// The dialog's own paint, its background, done now: what the dialog then draws into its
// controls is not erased by it afterwards.
void PaintDialogItself(HWND dialog);
