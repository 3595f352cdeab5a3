// Constant name tables of the program: the 16-colour palette and its names, the curve
// window class names, and the rhythm and printer face names.
//
// Implements: COLORs, DefColor, ClassText, UsedText, GETCOLORNUM.
// Leaves out: nothing.
#pragma once

#include <cstdint>

#include "wintypes.h"

constexpr int PALETTE_SIZE = 16;
extern const COLORREF COLORs[PALETTE_SIZE];
// The palette names with one leading blank, for the colour combo boxes.
extern const LPCSTR DefColor[PALETTE_SIZE];
extern const LPCSTR ClassText[4];
// "Body", "Feeling", "Intellect", then seven printer face names.
extern const LPCSTR UsedText[10];

// The palette colour of index 0..15; 0xFFFFFFFF for any other index.
COLORREF GETCOLORNUM(int16_t index);
