/*
 * Keeps the table of open curve windows, in which a zero handle marks a free slot. Storing takes
 * the first free slot, so slot order need not be opening order: after slot 0 is freed, the next
 * window lands there.
 */
#include "state/registry.h"

WindowInfo Ginfo[GINFO_SLOTS] = {};
HINSTANCE hInst = 0;
HWND hWndFrame = 0;
HWND hWndClient = 0;
HWND hWndTool = 0;

int16_t STOREMDIWINDOW(HWND hwnd, WORD kind) {
    for (WindowInfo& slot : Ginfo) {
        if (slot.hwnd != 0) continue;
        // Writes all three fields, because a freed slot still carries the marker of its former
        // window.
        slot = {hwnd, kind, MARK_FORECAST};
        return 1;
    }
    return 0;
}

int16_t DELETEMDIWINDOW(HWND hwnd) {
    int16_t index = GETMDIWINDOW(hwnd);
    if (index < 0) return 0;
    Ginfo[index].hwnd = 0;
    Ginfo[index].kind = 0;
    return 1;
}

int16_t GETMDIWINDOW(HWND hwnd) {
    if (hwnd == 0) return -1; // 0 marks the free slots
    for (int16_t i = 0; i < GINFO_SLOTS; ++i)
        if (Ginfo[i].hwnd == hwnd) return i;
    return -1;
}

WORD KindOf(HWND hwnd) {
    int16_t index = GETMDIWINDOW(hwnd);
    return index < 0 ? 0 : Ginfo[index].kind;
}

int16_t MarkOf(HWND hwnd) {
    int16_t index = GETMDIWINDOW(hwnd);
    return index < 0 ? MARK_FORECAST : Ginfo[index].markX;
}

// Forgets the windows without destroying them.
void ResetRegistry() {
    for (WindowInfo& slot : Ginfo)
        slot = {};
    hInst = hWndFrame = hWndClient = hWndTool = 0;
}
