/*
 * Runs a modal dialog through a procedure instance made for that one call, and shows the fixed
 * error box for a missing font.
 */
#include "state/dialog_box.h"

#include "kernel.h"
#include "state/proc_cast.h"
#include "state/registry.h"

int16_t OPENDIALOGBOX(DLGPROC proc, LPCSTR name, HWND owner) {
    DLGPROC instance = CastProc<DLGPROC>(MakeProcInstance(CastProc<FARPROC>(proc), hInst));
    // A dialog must not race the toolbox's steps of the forecast day.
    if (hWndTool) EnableWindow(hWndTool, FALSE);
    int16_t result = DialogBox(hInst, name, owner, instance);
    // Freed only after DialogBox has returned, since the dialog is called through it until then.
    FreeProcInstance(CastProc<FARPROC>(instance));
    return result;
}

int16_t NOTOPENWINDOW(HWND owner) {
    return MessageBox(owner, "Can't open Window!\nHangul font not loaded.", "Bio-Error",
                      MB_ICONHAND | MB_OK);
}
