#include "state/repaint.h"

#include <initializer_list>

#include "state/curve_windows.h"
#include "state/objects.h"
#include "state/registry.h"
#include "user.h"

void REPAINTALLAREA(HWND hwnd) {
    RECT area;
    GetClientRect(hwnd, &area);
    InvalidateRect(hwnd, &area, TRUE);
}

void REPAINTALLMDIWINDOW() {
    for (const WindowInfo& slot : Ginfo)
        if (slot.hwnd) SendMessage(GetDlgItem(slot.hwnd, ID_STATE), WM_PAINT, 0, 0);
}

void REDRAWBIOCURVE() {
    for (const WindowInfo& slot : Ginfo)
        if (slot.hwnd) SendMessage(slot.hwnd, WM_REDRAWCURVE, 0, 0);
}

// The panes are found by their ids and the curve windows by their registry slots: the
// order of siblings does not name them safely, since a minimized window's icon title can
// stand first among the MDI client's children.
void SETREPAINTBK(HBRUSH brush, UINT relation) {
    for (const WindowInfo& slot : Ginfo) {
        if (!slot.hwnd) continue;
        HWND target = relation == GW_CHILD ? GetDlgItem(slot.hwnd, ID_SCREEN) : slot.hwnd;
        SetClassWord(target, GCW_HBRBACKGROUND, brush);
    }
}

void SETREPAINTBKSTATE(HBRUSH brush) {
    for (const WindowInfo& slot : Ginfo)
        if (slot.hwnd) SetClassWord(GetDlgItem(slot.hwnd, ID_STATE), GCW_HBRBACKGROUND, brush);
}

void REPAINTBK() {
    for (const WindowInfo& slot : Ginfo) {
        if (!slot.hwnd) continue;
        SendMessage(slot.hwnd, WM_REPAINTAREA, 0, 0);
        SendMessage(slot.hwnd, WM_REDRAWCURVE, 1, 0);
    }
}

// The window may have painted already while it was made.
void MatchBackgrounds(HWND curveWindow) {
    HWND screen = GetDlgItem(curveWindow, ID_SCREEN);
    HWND panel = GetDlgItem(curveWindow, ID_STATE);
    const WORD frameWas = SetClassWord(curveWindow, GCW_HBRBACKGROUND, BioFrame);
    const WORD screenWas = SetClassWord(screen, GCW_HBRBACKGROUND, ScreenBrush());
    const WORD panelWas = SetClassWord(panel, GCW_HBRBACKGROUND, BioState);
    if (frameWas == BioFrame && screenWas == ScreenBrush() && panelWas == BioState) return;
    for (HWND hwnd : {curveWindow, screen, panel})
        REPAINTALLAREA(hwnd);
}
