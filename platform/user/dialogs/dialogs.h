// Dialog windows inside USER: made from a compiled template, run modal or modeless.
#pragma once

#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/resources/resource_data.h"
#include "user.h"

namespace w16::dialogs {

// The procedure of the dialog class "#32770".
LRESULT CALLBACK DialogClassProc(HWND, UINT, WPARAM, LPARAM);

// Makes the dialog and its controls, sends WM_INITDIALOG and sets the first focus; shows
// it when the template asks (WS_VISIBLE) or `show` does. 0 when it cannot be made.
HWND createFromTemplate(const res::DialogTemplate& dialog, HINSTANCE instance, HWND owner, DLGPROC proc,
                        LPARAM param, bool show);
// Runs a made dialog modally: the owner is disabled, messages go through
// IsDialogMessage until EndDialog, then the owner comes back and the dialog goes. When the
// session ends the dialog ends with `dismissal`.
int16_t runModal(HWND dialog, HWND owner, int16_t dismissal);

// The dialog's base units (from its font); the system font's for anything else.
BaseUnits unitsOf(HWND dialog);
// The template a dialog was made from; null for any other window.
const res::DialogTemplate* templateOf(HWND dialog);

// The control that gets the focus when the dialog is next activated: a hidden dialog
// cannot take the focus yet.
void saveFocus(HWND dialog, HWND control);

void resetDialogRecords();

} // namespace w16::dialogs
