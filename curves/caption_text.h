// Caption text of the status panel.
//
// Implements: LSTRDEL.
// Leaves out: the panel window itself.
#pragma once

#include <cstdint>

#include "wintypes.h"

// Cuts text at its first blank among the first count characters (the blank becomes the
// terminating zero) and returns text; without such a blank the text is unchanged.
LPSTR LSTRDEL(LPSTR text, int16_t count);
