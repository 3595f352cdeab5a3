// The real program in a benchmark: started by WINMAIN in a settings folder of its own that
// holds a stored birthday, so it opens its curve window at once, on any backend that calls
// an idle handler when the program waits for input (the headless desktop, or the SDL backend
// in the SDL benchmarks).
#pragma once

#include "gdi.h"
#include "kernel.h"
#include "platform/backend/backend.h"
#include "platform/user/resources/icons.h"
#include "platform/user/resources/resources.h"
#include "shell/program.h"
#include "state/registry.h"
#include "user.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>

namespace bench {

template <class Desktop> class Session {
  public:
    // `settings` is added to the [Biorhythm] section after the birthday.
    template <class... Args>
    explicit Session(const std::string& settings, Args&&... args) : backend(std::forward<Args>(args)...) {
        folder_ = std::filesystem::temp_directory_path() / ("bio-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "biorhythm");
        std::ofstream(folder_ / "biorhythm" / "BIOINFO.INI")
            << "[Biorhythm]\nSuperUserBirthday=1990,5,10\n" << settings;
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

    Desktop backend;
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

} // namespace bench
