// What a user of the program feels: the start up to the first painted curve window, one
// repaint of a curve window, one step of a marker drag, and opening each dialog of the
// Analyze, Control and Help menus up to its first painted frame.
#include <benchmark/benchmark.h>

#include "bench/app/session.h"
#include "curves/curve_window.h"
#include "dialogs/about_box.h"
#include "dialogs/colour_dialog.h"
#include "dialogs/day_advice.h"
#include "dialogs/harmony_dialog.h"
#include "dialogs/help_dialog.h"
#include "dialogs/information.h"
#include "dialogs/partner_dialog.h"
#include "dialogs/partner_help.h"
#include "dialogs/setting_dialog.h"
#include "platform/testing/desktop.h"
#include "state/dialog_box.h"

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

// From the command to the dialog painted and waiting for the user; its OK, or the button
// named, then closes it.
void OpenDialog(benchmark::State& state, DLGPROC proc, LPCSTR name, WPARAM close = IDOK) {
    Session session("", SIZE{1024, 768});
    session.Run([&] {
        HWND opened = 0;
        session.nestedIdle = [&] {
            opened = GetActiveWindow();
            PostMessage(opened, WM_COMMAND, close, 0);
        };
        for (auto _ : state)
            OPENDIALOGBOX(proc, name, hWndFrame);
        session.nestedIdle = nullptr;
        if (opened == hWndFrame) state.SkipWithError("the dialog did not open");
    });
}
BENCHMARK_CAPTURE(OpenDialog, Information, INFORMDLG, "Inform")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Harmony, PARTHARMONYDLG, "Harmony")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, DayAdvice, DAYINFORMDLG, "DayInform")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, PartnerHelp, PARTHELPDLG, "DayInform")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Help, HELPBIODLG, "HelpBio")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, About, ABOUTBIORHYTHM, "AboutBioDlg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Partner, PARTNERDLG, "Partner", IDCANCEL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Colour, COLORCTRLDLG, "ColorCtrl", IDCANCEL)->Unit(benchmark::kMillisecond);
// OK applies the settings: every window repaints and the Hangul font is registered again.
BENCHMARK_CAPTURE(OpenDialog, Setting, SETTINGDLG, "Setting")->Unit(benchmark::kMillisecond);

} // namespace
