/*
 * Opens curve windows as children of the MDI client. A request first walks the registry for a
 * window it can reuse and creates one only when none fits. Creation places the window on a
 * cascade, matches its class backgrounds, trims its system menu, registers it and then activates
 * it. The cascade corner is shared state that moves only after a window was made.
 */
#include "state/curve_windows.h"

#include "state/registry.h"
#include "state/repaint.h"

namespace {

constexpr DWORD CURVE_WINDOW_STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                     WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// A fixed-size window has nothing to maximize or size: its system menu says so.
void CutSystemMenu(HWND hwnd) {
    // With FALSE this is the window's own copy of the system menu, so the edits leave other
    // windows alone.
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    // Runs from the last position down, because deleting an item shifts the ones after it.
    for (int16_t i = static_cast<int16_t>(GetMenuItemCount(menu) - 1); i >= 0; --i)
        DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    DrawMenuBar(hwnd);
}

} // namespace

int16_t CascadeX = 0;
int16_t CascadeY = 0;

int16_t MAKEBIOWINDOW(LPCSTR title, WORD kind) {
    for (WindowInfo& slot : Ginfo) {
        if (slot.hwnd == 0) continue;
        // Two partner kinds match even when their rhythms differ: 0x11 & 0x12 & 0x10 is 0x10, so
        // the window is reused.
        if (slot.kind != kind && !(slot.kind & kind & KIND_PARTNER)) continue;
        // Stored before the activation below, so that a lookup made during it already gets the new
        // kind.
        if (slot.kind & KIND_PARTNER) slot.kind = kind;
        if (IsIconic(slot.hwnd)) OpenIcon(slot.hwnd);
        SendMessage(hWndClient, WM_MDIACTIVATE, slot.hwnd, 0);
        return 0;
    }
    return CREATEBIOWINDOW(title, kind);
}

int16_t CREATEBIOWINDOW(LPCSTR title, WORD kind) {
    RECT client;
    GetClientRect(hWndClient, &client);
    int16_t caption = GetSystemMetrics(SM_CYCAPTION);
    // Too little room either way restarts both axes: in a client 600 wide, CascadeX 186 leaves
    // 414, which is under 415.
    if (client.right - CascadeX < NEEDED_WIDTH || client.bottom - CascadeY < NEEDED_HEIGHT)
        CascadeX = CascadeY = 0;
    HWND hwnd = CreateWindow("BioCurve", title, CURVE_WINDOW_STYLE, CascadeX, CascadeY,
                             CURVE_WINDOW_WIDTH,
                             static_cast<int16_t>(caption + CURVE_WINDOW_HEIGHT), hWndClient, 0,
                             hInst, nullptr);
    if (!hwnd) return 0;
    MatchBackgrounds(hwnd);
    CutSystemMenu(hwnd);
    // Registered before the activation, whose handlers may look the window up by its handle.
    STOREMDIWINDOW(hwnd, kind);
    SendMessage(hWndClient, WM_MDIACTIVATE, hwnd, 0);
    CascadeX = static_cast<int16_t>(CascadeX + caption);
    CascadeY = static_cast<int16_t>(CascadeY + caption);
    return 1;
}


void ResetCascade() { CascadeX = CascadeY = 0; }
