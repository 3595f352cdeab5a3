// System colours as brushes, for class backgrounds given as a colour index + 1.
#pragma once

#include "wintypes.h"

namespace w16::user {

// A solid brush of the system colour `index`, owned by USER.
HBRUSH sysColorBrush(int index);
// A class background or FillRect brush: values 1..21 name a system colour + 1.
HBRUSH resolveBrush(HBRUSH brush);
void resetSysColorBrushes();

} // namespace w16::user
