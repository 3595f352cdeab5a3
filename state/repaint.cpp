#include "state/repaint.h"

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

// The status panel has painted once while it was made; it repaints when its brush changed.
void MatchBackgrounds(HWND curveWindow) {
    SetClassWord(curveWindow, GCW_HBRBACKGROUND, BioFrame);
    SetClassWord(GetDlgItem(curveWindow, ID_SCREEN), GCW_HBRBACKGROUND, ScreenBrush());
    HWND panel = GetDlgItem(curveWindow, ID_STATE);
    if (SetClassWord(panel, GCW_HBRBACKGROUND, BioState) != BioState) REPAINTALLAREA(panel);
}
