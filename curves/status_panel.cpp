// The status panel under a curve screen: the marker button on its track, clicks and drags
// that move the marker, and the caption that names the marked day.
#include "curves/curve_window.h"
#include "curves/marker.h"
#include "curves/marker_boxes.h"
#include "gdi.h"
#include "state/objects.h"
#include "state/registry.h"

namespace {

constexpr DWORD MARKER_STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr RECT TRACK = {5, 8, 396, 20};
constexpr int16_t TRACK_CORNER_X = 6;
constexpr int16_t TRACK_CORNER_Y = 10;

// The marker button's own procedure, which the drag hooks into.
WNDPROC ButtonProc = nullptr;

// A pressed button repaints only when it changes, so a drag that waited for its repaints
// would stall as soon as the hand pauses: its mouse moves step the drag as well.
LRESULT CALLBACK MarkerButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallWindowProc(ButtonProc, hwnd, message, wParam, lParam);
    if (message == WM_MOUSEMOVE && Dragging == 1) DragMarkStep(GetParent(hwnd), hwnd);
    return result;
}

LRESULT CreatePanel(HWND hwnd) {
    HWND button = CreateWindow("BUTTON", "", MARKER_STYLE, 60, 4, 10, 20, hwnd, ID_MARKER,
                               hInst, nullptr);
    if (button) {
        ButtonProc = reinterpret_cast<WNDPROC>(
            FarToPtr(static_cast<DWORD>(GetWindowLong(button, GWL_WNDPROC))));
        SetWindowLong(button, GWL_WNDPROC,
                      static_cast<LONG>(PtrToFar(reinterpret_cast<const void*>(MarkerButtonProc))));
    }
    UpdateWindow(hwnd);
    return 0;
}

LRESULT PaintPanel(HWND hwnd) {
    SetCaptionDate(GetParent(hwnd));
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    SelectObject(dc, SysCaption);
    RoundRect(dc, TRACK.left, TRACK.top, TRACK.right, TRACK.bottom, TRACK_CORNER_X,
              TRACK_CORNER_Y);
    EndPaint(hwnd, &ps);
    return 0;
}

// The marker button was released: the drag, if any, is over.
LRESULT ReleaseMarker(HWND hwnd) {
    Dragging = 0;
    ClipCursor(nullptr);
    if (hWndTool) SendMessage(GetDlgItem(GetParent(hwnd), ID_SCREEN), WM_REPAINTAREA, 0, 0);
    return 0;
}

void RepaintPanel(HWND hwnd, WPARAM whole) {
    if (whole == 1) {
        InvalidateRect(hwnd, nullptr, TRUE);
        return;
    }
    // The smallest repaint that still runs the paint code, which rewrites the caption.
    RECT corner{0, 0, 1, 1};
    InvalidateRect(hwnd, &corner, TRUE);
}

} // namespace

LRESULT CALLBACK BIOCURVESTATE(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreatePanel(hwnd);
    case WM_SETFOCUS:
        SetFocus(GetParent(hwnd));
        return 0;
    case WM_PAINT:
        return PaintPanel(hwnd);
    case WM_LBUTTONDOWN:
        ClickToDay(hwnd, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_PARENTNOTIFY:
        if (wParam == WM_LBUTTONDOWN) Dragging = 1;
        if (wParam == WM_RBUTTONDOWN) ShowMarkerBox(hwnd);
        return 0;
    case WM_CTLCOLOR:
        if (Dragging == 1) DragMarkStep(hwnd, static_cast<HWND>(LOWORD(lParam)));
        return 0;
    case WM_COMMAND:
        return ReleaseMarker(hwnd);
    case WM_REPAINTAREA:
        RepaintPanel(hwnd, wParam);
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
