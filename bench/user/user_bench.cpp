// What users feel of the window manager: repainting a full screen of windows, and the
// cost of one SendMessage.
#include "gdi.h"
#include "platform/testing/desktop.h"
#include "user.h"

#include <benchmark/benchmark.h>

namespace {

// Leaves each message to the default handling, so the benchmarks measure the window manager and
// not application code.
LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// The backend member is constructed before the constructor body hands out its address, and it
// outlives the resets in the destructor body. Old windows and GDI objects are cleared before the
// new backend is put in use.
struct Screen {
    Screen() {
        w16::ResetUser();
        w16::ResetGdi();
        w16::UseBackend(&backend);
        WNDCLASS wc{};
        wc.lpfnWndProc = Plain;
        // A class brush may be a system colour index plus one, which leaves zero free to mean no
        // brush.
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszClassName = "Plain";
        RegisterClass(&wc);
    }
    ~Screen() {
        w16::ResetUser();
        w16::ResetGdi();
    }
    w16::TestDesktop backend;
};

void BM_RepaintScreenOfWindows(benchmark::State& state) {
    Screen screen;
    // Reaches from -4 to 1028 across and -4 to 772 down, covering a 1024 x 768 area with 4 pixels
    // over on each side.
    HWND frame = CreateWindow("Plain", "Biorhythm", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, -4, -4,
                              1032, 776, 0, 0, 0, nullptr);
    // Each child is shifted 20 pixels from the last, so they overlap and sibling clipping has work
    // to do.
    for (int i = 0; i < 6; ++i) {
        HWND child = CreateWindow("Plain", "BioCurve", WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                                           WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE,
                                  static_cast<int16_t>(i * 20), static_cast<int16_t>(i * 20), 411, 262, frame, 0, 0,
                                  nullptr);
        // For a child window the menu argument is its identifier, here 10 and 11. The upper pane
        // ends at 205 and the lower starts at 208.
        CreateWindow("Plain", "", WS_CHILD | WS_BORDER | WS_VISIBLE, 3, 3, 403, 202, child, 10, 0, nullptr);
        CreateWindow("Plain", "", WS_CHILD | WS_BORDER | WS_VISIBLE, 3, 208, 403, 30, child, 11, 0, nullptr);
    }
    // Drains the painting caused by creating the windows, so that it is not timed.
    screen.backend.runUntilIdle();
    for (auto _ : state) {
        // A null handle invalidates all windows, and TRUE has their backgrounds erased too.
        InvalidateRect(0, nullptr, TRUE);
        screen.backend.runUntilIdle();
        benchmark::DoNotOptimize(screen.backend.screen().get(500, 400));
    }
}
BENCHMARK(BM_RepaintScreenOfWindows)->Unit(benchmark::kMillisecond);

void BM_SendMessage(benchmark::State& state) {
    Screen screen;
    HWND w = CreateWindow("Plain", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    // The default procedure does nothing with WM_USER, so what remains is the cost of the call
    // itself.
    for (auto _ : state) benchmark::DoNotOptimize(SendMessage(w, WM_USER, 1, 2));
}
BENCHMARK(BM_SendMessage);

} // namespace

BENCHMARK_MAIN();
