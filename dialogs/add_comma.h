// Thousands separators for the About box's free memory figure.
//
// Implements: addComma.
// Leaves out: nothing.
#pragma once

#include <cstddef>

#include "wintypes.h"

// Puts a comma before every third character from the right of digits, in place, and
// returns digits. size is the capacity of the buffer; a result that would not fit leaves
// the text unchanged.
LPSTR addComma(LPSTR digits, size_t size);
