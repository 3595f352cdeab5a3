/*
 * Registers five window classes and builds a frame with a status line, two overlapping panes and
 * an owned popup. A character typed into the frame changes its title and the status text, and
 * Escape destroys it, which posts the quit message. The other window procedures handle only
 * WM_PAINT, through Paint, which wraps a drawing function in BeginPaint and EndPaint.
 * CreateDemoWindows returns the frame without running a message loop, so that is left to the
 * caller.
 */
#include "tools/demo/demo.h"

#include "gdi.h"
#include "user.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

constexpr char kFrameClass[] = "DemoFrame";
constexpr char kCurvesClass[] = "DemoCurves";
constexpr char kNotesClass[] = "DemoNotes";
constexpr char kStatusClass[] = "DemoStatus";
constexpr char kToolsClass[] = "DemoTools";

// The panes overlap, so WS_CLIPSIBLINGS keeps one from drawing over another.
constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU |
                             WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// The status line is the frame's child with this id.
constexpr int16_t kStatusId = 1;

void PaintCurves(HWND hwnd, HDC dc) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The curves take up four fifths of the height: with 100 rows the middle is 50, the amplitude
    // 40, and they run from 10 to 90.
    const int width = client.right, middle = client.bottom / 2, amplitude = client.bottom * 2 / 5;
    HPEN grey = CreatePen(PS_DOT, 1, RGB(192, 192, 192));
    HPEN old = static_cast<HPEN>(SelectObject(dc, grey));
    MoveTo(dc, 0, static_cast<int16_t>(middle));
    LineTo(dc, static_cast<int16_t>(width), static_cast<int16_t>(middle));
    const struct {
        int period;
        COLORREF colour;
    } curves[] = {{23, RGB(255, 0, 0)}, {28, RGB(0, 255, 0)}, {33, RGB(0, 128, 255)}};
    POINT points[256];
    // One point every 2 pixels: a width of 280 needs 141. The array's 256 points reach x = 510,
    // where the curves end in a wider window.
    const int count = std::min(width / 2 + 1, 256);
    for (const auto& curve : curves) {
        for (int i = 0; i < count; ++i) {
            // The last point falls on day 32 whatever the width, so resizing stretches the curves.
            const double day = i * 32.0 / (count - 1);
            points[i] = {static_cast<int16_t>(i * 2),
                         static_cast<int16_t>(
                             middle - std::lround(amplitude * std::sin(2 * std::numbers::pi * day /
                                                                       curve.period)))};
        }
        HPEN pen = CreatePen(PS_SOLID, 1, curve.colour);
        SelectObject(dc, pen);
        Polyline(dc, points, static_cast<int16_t>(count));
        // A pen must not be deleted while selected, so the grey one takes its place first.
        SelectObject(dc, grey);
        DeleteObject(pen);
    }
    SelectObject(dc, old);
    DeleteObject(grey);
}

void PaintNotes(HWND hwnd, HDC dc) {
    RECT client;
    GetClientRect(hwnd, &client);
    RECT text = client;
    InflateRect(&text, -6, -4);
    text.bottom = static_cast<int16_t>(text.top + 60);
    static const char kText[] =
        "A frame window, three child windows and an owned popup. Type to change the title; "
        "Escape closes.";
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, kText, -1, &text, DT_WORDBREAK);
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 128));
    HBRUSH old = static_cast<HBRUSH>(SelectObject(dc, hatch));
    Rectangle(dc, 10, 70, 90, 120);
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Ellipse(dc, 100, 70, 180, 120);
    SelectObject(dc, old);
    DeleteObject(hatch);
}

void PaintStatus(HWND hwnd, HDC dc) {
    char text[80];
    // The window text is the only store for the status line; ShowTyped changes it there.
    GetWindowText(hwnd, text, sizeof(text));
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 4, 2, text, static_cast<int16_t>(std::strlen(text)));
}

// A raised button face, the way Windows 3.1 draws push buttons.
void PaintButton(HDC dc, const RECT& r, const char* label) {
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, face);
    DeleteObject(face);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN old = static_cast<HPEN>(SelectObject(dc, GetStockObject(WHITE_PEN)));
    // LineTo leaves out its end point. For the button {8, 8, 72, 32} the white line runs up column
    // 9 from row 30 and along row 9 to column 70; the shadow, drawn second, covers row 30 and
    // column 70, taking both shared corners.
    MoveTo(dc, r.left + 1, r.bottom - 2);
    LineTo(dc, r.left + 1, r.top + 1);
    LineTo(dc, r.right - 1, r.top + 1);
    SelectObject(dc, shadow);
    MoveTo(dc, r.left + 1, r.bottom - 2);
    LineTo(dc, r.right - 2, r.bottom - 2);
    LineTo(dc, r.right - 2, r.top);
    SelectObject(dc, old);
    DeleteObject(shadow);
    RECT text = r;
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, label, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void PaintTools(HDC dc) {
    PaintButton(dc, {8, 8, 72, 32}, "<<");
    PaintButton(dc, {80, 8, 144, 32}, ">>");
}

using Painter = void (*)(HWND, HDC);

// BeginPaint marks the area as painted; without it WM_PAINT would keep coming.
LRESULT Paint(HWND hwnd, Painter painter) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    painter(hwnd, dc);
    EndPaint(hwnd, &paint);
    return 0;
}

void ShowTyped(HWND frame, char typed) {
    HWND status = GetDlgItem(frame, kStatusId);
    char title[64];
    std::snprintf(title, sizeof(title), "%s - typed %c", kDemoTitle, typed);
    SetWindowText(frame, title);
    char line[64];
    std::snprintf(line, sizeof(line), "Last key: '%c'", typed);
    SetWindowText(status, line);
    // StatusProc draws the text itself, so a repaint is asked for; TRUE erases the old text, which
    // the transparent drawing would leave showing.
    InvalidateRect(status, nullptr, TRUE);
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR:
        if (wParam == 0x1B) {
            DestroyWindow(hwnd);
            return 0;
        }
        // Only printable ASCII, 0x20 to 0x7E, is shown; Enter, Tab and Backspace are swallowed.
        if (wParam >= 0x20 && wParam < 0x7F) ShowTyped(hwnd, static_cast<char>(wParam));
        return 0;
    case WM_SIZE:
        // The frame can get WM_SIZE before it has a status line, hence the test. With a client
        // height of 380 the line moves to row 360.
        if (HWND status = GetDlgItem(hwnd, kStatusId))
            MoveWindow(status, 0, static_cast<int16_t>(HIWORD(lParam) - 20),
                       static_cast<int16_t>(LOWORD(lParam)), 20, TRUE);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CurvesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return Paint(hwnd, PaintCurves);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK NotesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return Paint(hwnd, PaintNotes);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK StatusProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return Paint(hwnd, PaintStatus);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ToolsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return Paint(hwnd, [](HWND, HDC dc) { PaintTools(dc); });
    return DefWindowProc(hwnd, message, wParam, lParam);
}

bool Register(HINSTANCE instance, const char* name, WNDPROC proc, HBRUSH background) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClass(&wc) != 0;
}

// A window class may name a system colour in place of a brush, as its index plus one, because zero
// means no background brush.
HBRUSH SystemColourBrush(int16_t index) {
    return static_cast<HBRUSH>(index + 1);
}

} // namespace

HWND CreateDemoWindows(HINSTANCE instance, int16_t showCommand) {
    if (!Register(instance, kFrameClass, FrameProc, SystemColourBrush(COLOR_APPWORKSPACE)) ||
        !Register(instance, kCurvesClass, CurvesProc,
                  static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))) ||
        !Register(instance, kNotesClass, NotesProc, SystemColourBrush(COLOR_WINDOW)) ||
        !Register(instance, kStatusClass, StatusProc, SystemColourBrush(COLOR_BTNFACE)) ||
        !Register(instance, kToolsClass, ToolsProc, SystemColourBrush(COLOR_BTNFACE)))
        return 0;

    // WS_CLIPCHILDREN keeps the frame's background from being painted over its children.
    HWND frame = CreateWindow(kFrameClass, kDemoTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40,
                              30, 560, 400, 0, 0, instance, nullptr);
    if (!frame) return 0;
    RECT client;
    GetClientRect(frame, &client);
    // For a child window the menu argument is its id, which is how GetDlgItem finds the status
    // line; the panes get 0.
    CreateWindow(kStatusClass, "Ready", WS_CHILD | WS_VISIBLE | WS_BORDER, 0,
                 static_cast<int16_t>(client.bottom - 20), client.right, 20, frame, kStatusId,
                 instance, nullptr);
    CreateWindow(kCurvesClass, "Curves", kPaneStyle, 10, 10, 300, 200, frame, 0, instance, nullptr);
    CreateWindow(kNotesClass, "Notes", kPaneStyle, 230, 120, 280, 190, frame, 0, instance, nullptr);
    ShowWindow(frame, showCommand);
    UpdateWindow(frame);
    // A popup takes its parent argument as owner and its position in screen coordinates.
    HWND tools = CreateWindow(kToolsClass, "Tools", WS_POPUP | WS_CAPTION | WS_SYSMENU, 460, 60,
                              160, 64, frame, 0, instance, nullptr);
    // Shown without activation, so the keyboard stays with the frame.
    ShowWindow(tools, SW_SHOWNOACTIVATE);
    return frame;
}
