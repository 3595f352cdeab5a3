/*
 * Runs the curve window and its curve screen as message procedures. The curve window creates both
 * panes and relays private messages to them: a redraw goes to both, a marker move to the screen
 * alone. The screen paints through DrawBioScreen and turns double-clicks into forecast actions.
 * The panes find their window's state through GetParent, so they must stay its direct children.
 */
#include "curves/curve_window.h"

#include "curves/curve_draw.h"
#include "curves/forecast.h"
#include "curves/marker.h"
#include "state/globals.h"
#include "state/registry.h"
#include "state/repaint.h"

namespace {

// Where the curve screen's left double-click lands in the status panel: snapped to x = 64.
constexpr LPARAM FORECAST_CLICK = 65;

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
    // The slot is looked up at each paint; a negative one makes DrawBioScreen fall back to the
    // forecast marker and draw no curves.
    DrawBioScreen(dc, area, GETMDIWINDOW(GetParent(hwnd)));
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT DestroyCurveWindow(HWND hwnd) {
    // The kind is read before DELETEMDIWINDOW is called for the window.
    if (KindOf(hwnd) & KIND_PARTNER) PartFlag = 0;
    DELETEMDIWINDOW(hwnd);
    return 0;
}

} // namespace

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
        // Only the panel receives wParam: 1 repaints it whole, another value just a corner, which
        // is enough to rewrite the caption.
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
        // Reuses the panel's click path: x = 65 snaps to (65 + 6) / 13 * 13 - 1 = 64, whose day
        // offset is 65 / 13 - 5 = 0, the forecast day itself.
        SendMessage(GetDlgItem(GetParent(hwnd), ID_STATE), WM_LBUTTONDOWN, 0, FORECAST_CLICK);
        return 0;
    case WM_RBUTTONDBLCLK:
        ForecastToday();
        return 0;
    case WM_REPAINTAREA:
        REPAINTALLAREA(hwnd);
        return 0;
    case WM_MOVEMARK:
        // wParam carries the old x and the low word of lParam the new one, as StoreMark packs
        // them.
        MoveScreenMark(hwnd, static_cast<int16_t>(wParam), static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

