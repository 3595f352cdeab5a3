#include "curves/curve_window.h"

#include "curves/curve_draw.h"
#include "curves/forecast.h"
#include "curves/marker.h"
#include "state/globals.h"
#include "state/registry.h"
#include "state/repaint.h"

int16_t CascadeX = 0;
int16_t CascadeY = 0;

namespace {

constexpr DWORD CURVE_WINDOW_STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                     WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Where the curve screen's left double-click lands in the status panel: snapped to x = 64.
constexpr LPARAM FORECAST_CLICK = 65;

// A fixed-size window has nothing to maximize or size: its system menu says so.
void CutSystemMenu(HWND hwnd) {
    HMENU menu = GetSystemMenu(hwnd, FALSE);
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

HWND MakePane(LPCSTR className, const RECT& place, HWND parent, WORD id) {
    return CreateWindow(className, "", PANE_STYLE, place.left, place.top,
                        static_cast<int16_t>(place.right - place.left),
                        static_cast<int16_t>(place.bottom - place.top), parent, id, hInst,
                        nullptr);
}

LRESULT PaintScreen(HWND hwnd) {
    RECT area;
    GetClientRect(hwnd, &area);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    DRAWBIOSCREEN(dc, area, GETMDIWINDOW(GetParent(hwnd)));
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT DestroyCurveWindow(HWND hwnd) {
    if (KindOf(hwnd) & KIND_PARTNER) PartFlag = 0;
    DELETEMDIWINDOW(hwnd);
    return 0;
}

} // namespace

int16_t MAKEBIOWINDOW(LPCSTR title, WORD kind) {
    for (WindowInfo& slot : Ginfo) {
        if (slot.hwnd == 0) continue;
        if (slot.kind != kind && !(slot.kind & kind & KIND_PARTNER)) continue;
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
    if (client.right - CascadeX < NEEDED_WIDTH || client.bottom - CascadeY < NEEDED_HEIGHT)
        CascadeX = CascadeY = 0;
    HWND hwnd = CreateWindow("BioCurve", title, CURVE_WINDOW_STYLE, CascadeX, CascadeY,
                             CURVE_WINDOW_WIDTH,
                             static_cast<int16_t>(caption + CURVE_WINDOW_HEIGHT), hWndClient, 0,
                             hInst, nullptr);
    if (!hwnd) return 0;
    CutSystemMenu(hwnd);
    STOREMDIWINDOW(hwnd, kind);
    SendMessage(hWndClient, WM_MDIACTIVATE, hwnd, 0);
    CascadeX = static_cast<int16_t>(CascadeX + caption);
    CascadeY = static_cast<int16_t>(CascadeY + caption);
    return 1;
}

int16_t CREATEVIEWWINDOW(HWND curveWindow) {
    HWND screen = MakePane("ChildBioScreen", SCREEN_PANE, curveWindow, ID_SCREEN);
    HWND panel = MakePane("ChildBioState", STATE_PANE, curveWindow, ID_STATE);
    return screen && panel;
}

LRESULT CALLBACK BIOCURVEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CREATEVIEWWINDOW(hwnd);
        return 0;
    case WM_DESTROY:
        return DestroyCurveWindow(hwnd);
    case WM_REDRAWCURVE:
        SendMessage(GetDlgItem(hwnd, ID_SCREEN), WM_REPAINTAREA, 0, 0);
        SendMessage(GetDlgItem(hwnd, ID_STATE), WM_REPAINTAREA, wParam, 0);
        return 0;
    case WM_REPAINTAREA:
        REPAINTALLAREA(hwnd);
        return 0;
    case WM_MARKMOVED:
        SendMessage(GetDlgItem(hwnd, ID_SCREEN), WM_MOVEMARK, wParam, lParam);
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK BIOCURVESCREEN(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        SetFocus(GetParent(hwnd));
        return 0;
    case WM_PAINT:
        return PaintScreen(hwnd);
    case WM_LBUTTONDBLCLK:
        SendMessage(GetDlgItem(GetParent(hwnd), ID_STATE), WM_LBUTTONDOWN, 0, FORECAST_CLICK);
        return 0;
    case WM_RBUTTONDBLCLK:
        FORECASTTODAY();
        return 0;
    case WM_REPAINTAREA:
        REPAINTALLAREA(hwnd);
        return 0;
    case WM_MOVEMARK:
        MOVESCREENMARK(hwnd, static_cast<int16_t>(wParam), static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

void ResetCurveWindows() {
    CascadeX = CascadeY = 0;
    ResetMarkerState();
}
