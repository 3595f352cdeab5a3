// The "Partner" dialog: the partner's birthday, the rhythm compared with the main person's
// and the colour of the partner's curve; on OK it opens or retargets the comparison window.
//
// Implements: PARTNERDLG.
// Leaves out: the harmony figures (state/harmony.h) and the partner help dialog
// (partner_help.h), which its Help button opens.
#pragma once

#include "user.h"

// Ends with 1 after a valid OK, 0 after Cancel.
BOOL CALLBACK PARTNERDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
