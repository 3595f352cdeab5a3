// What a user of the program feels: the start up to the first painted curve window, one
// repaint of a curve window, and one step of a marker drag.
#include <benchmark/benchmark.h>

#include "bench/app/session.h"
#include "curves/curve_window.h"
#include "platform/testing/desktop.h"

namespace {

using Session = bench::Session<w16::TestDesktop>;

void StartToFirstCurveWindow(benchmark::State& state) {
    Session session("", SIZE{1024, 768});
    for (auto _ : state)
        session.Run([] {});
}
BENCHMARK(StartToFirstCurveWindow)->Unit(benchmark::kMillisecond);

void CurveWindowRepaint(benchmark::State& state) {
    Session session("", SIZE{1024, 768});
    session.Run([&] {
        HWND curve = Ginfo[0].hwnd;
        for (auto _ : state) {
            SendMessage(curve, WM_REDRAWCURVE, 1, 0);
            session.backend.runUntilIdle();
        }
    });
}
BENCHMARK(CurveWindowRepaint)->Unit(benchmark::kMicrosecond);

void MarkerDragStep(benchmark::State& state) {
    Session session("", SIZE{1024, 768});
    session.Run([&] {
        HWND panel = GetDlgItem(Ginfo[0].hwnd, ID_STATE);
        POINT at{64, 14};
        ClientToScreen(panel, &at);
        session.backend.mouseDown(at.x, at.y);
        session.backend.runUntilIdle();
        int step = 2;
        for (auto _ : state) {
            at.x = static_cast<int16_t>(at.x + step);
            step = -step;
            session.backend.mouseMove(at.x, at.y);
            session.backend.runUntilIdle();
        }
        session.backend.mouseUp(at.x, at.y);
        session.backend.runUntilIdle();
    });
}
BENCHMARK(MarkerDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
