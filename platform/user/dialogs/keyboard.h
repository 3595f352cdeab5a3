// The dialog keyboard: IsDialogMessage's Tab, arrows, Enter, Esc and mnemonics.
#pragma once

#include "user.h"

namespace w16::dialogs {

// Gives `control` the focus as the dialog keyboard does: an edit gets all its text
// selected, and a push button becomes the default button while it has the focus.
void focusControl(HWND dialog, HWND control);

} // namespace w16::dialogs
