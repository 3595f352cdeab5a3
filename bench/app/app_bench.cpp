// What a user of the program feels: the start up to the first painted curve window, one
// repaint of a curve window, one step of a marker drag, and opening each information
// dialog up to its first painted frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "curves/curve_window.h"
#include "dialogs/about_box.h"
#include "dialogs/day_advice.h"
#include "dialogs/harmony_dialog.h"
#include "dialogs/help_dialog.h"
#include "dialogs/information.h"
#include "dialogs/partner_help.h"
#include "gdi.h"
#include "kernel.h"
#include "platform/testing/desktop.h"
#include "platform/user/resources/icons.h"
#include "platform/user/resources/resources.h"
#include "shell/program.h"
#include "state/dialog_box.h"
#include "state/registry.h"
#include "user.h"

namespace {

// A settings folder with a stored birthday, so the program opens its curve window at once.
class Session {
  public:
    Session() {
        folder_ = std::filesystem::temp_directory_path() / "bio-bench";
        std::filesystem::create_directories(folder_ / "biorhythm");
        std::ofstream(folder_ / "biorhythm" / "BIOINFO.INI")
            << "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~Session() { std::filesystem::remove_all(folder_); }

    // Runs the program; `atIdle` runs once, when the first curve window has been painted.
    void Run(const std::function<void()>& atIdle) {
        Reset();
        w16::UseBackend(&backend);
        bool done = false;
        backend.setIdleHandler([&] {
            if (nestedIdle) return nestedIdle();
            if (!done) atIdle();
            done = true;
            PostMessage(hWndFrame, WM_CLOSE, 0, 0);
        });
        WINMAIN(w16::ApplicationInstance(), 0, const_cast<char*>(""), SW_SHOWNORMAL);
        backend.setIdleHandler(nullptr);
        Reset();
        w16::UseBackend(nullptr);
    }

    w16::TestDesktop backend{{1024, 768}};
    // While set, what the idle moments of a modal loop inside atIdle do.
    std::function<void()> nestedIdle;

  private:
    static void Reset() {
        w16::ResetUser();
        w16::ResetGdi();
        w16::ResetKernel();
        w16::res::ResetResources();
        w16::res::ResetIcons();
        ResetProgram();
    }
    std::filesystem::path folder_;
};

void StartToFirstCurveWindow(benchmark::State& state) {
    Session session;
    for (auto _ : state)
        session.Run([] {});
}
BENCHMARK(StartToFirstCurveWindow)->Unit(benchmark::kMillisecond);

void CurveWindowRepaint(benchmark::State& state) {
    Session session;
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
    Session session;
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

// From the command to the dialog painted and waiting for the user; its OK then closes it.
void OpenDialog(benchmark::State& state, DLGPROC proc, LPCSTR name) {
    Session session;
    session.Run([&] {
        HWND opened = 0;
        session.nestedIdle = [&] {
            opened = GetActiveWindow();
            PostMessage(opened, WM_COMMAND, IDOK, 0);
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

} // namespace
