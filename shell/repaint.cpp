/*
 * Makes curve windows redraw, by invalidating a client area or messaging status panels.
 */
#include "shell/repaint.h"

#include "shell/registry.h"
#include "user.h"

namespace {
constexpr int16_t STATUS_PANEL_ID = 11;
}

void REPAINTALLAREA(HWND hwnd) {
    RECT area;
    GetClientRect(hwnd, &area);
    InvalidateRect(hwnd, &area, TRUE);
}

void REPAINTALLMDIWINDOW() {
    // SendMessage makes each panel handle the message before the next slot.
    for (const WindowInfo& slot : Ginfo)
        if (slot.hwnd) SendMessage(GetDlgItem(slot.hwnd, STATUS_PANEL_ID), WM_PAINT, 0, 0);
}
