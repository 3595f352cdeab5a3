// main() of every program on the layer: the command line's options, the SDL backend on the
// user's display, the single-instance rule, the printing dialogs' hooks, then WINMAIN. Tests
// do not come here: they choose the headless backend in code.
#include "kernel.h"
#include "platform/backend/sdl/sdlbackend.h"
#include "platform/gdi/fonts.h"
#include "platform/kernel/paths.h"
#include "platform/startup/instance.h"
#include "platform/startup/options.h"
#include "platform/user/printing/printer_ui.h"
#include "user.h"
#include "winmain.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The executable's own name, so that a program keeps its single-instance name whatever it
// was started as.
std::string ProgramName(const char* argv0) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string full = length > 0 ? std::string(path, static_cast<size_t>(length))
                                  : std::string(argv0 ? argv0 : "program");
    return full.substr(full.find_last_of('/') + 1);
}

bool HaveDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

// Answers --help and --version on stdout; a failed write is an error too.
int Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// The exit code when the options are answered without starting the program.
std::optional<int> Answer(const std::string& name, const w16::StartOptions& options) {
    switch (options.action) {
    case w16::StartOptions::Action::Help:
        return Print(w16::HelpText(name));
    case w16::StartOptions::Action::Version:
        return Print(name + " " W16_PROGRAM_VERSION "\n");
    case w16::StartOptions::Action::BadOption:
        std::fprintf(stderr, "%s: unknown option %s\n%s\n", name.c_str(),
                     options.badOption.c_str(), w16::UsageLine(name).c_str());
        return 2;
    case w16::StartOptions::Action::Run:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
    const w16::StartOptions options =
        w16::ReadStartOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (const std::optional<int> answered = Answer(name, options)) return *answered;
    if (!HaveDisplay()) {
        std::fprintf(stderr,
                     "%s: this program shows windows and needs a graphical display, but none "
                     "was found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                     name.c_str());
        return 1;
    }
    auto backend = w16::sdl::SdlBackend::open();
    if (!backend) {
        std::fprintf(stderr, "%s: cannot open the display: %s\n", name.c_str(),
                     backend.error().c_str());
        return 1;
    }
    // Fonts are read while the program sets up its windows. Not earlier: beside SDL's own
    // start the reading slows the display's opening by more than it saves.
    w16::UseFontCache(w16::CacheDirectory() + "/fonts");
    w16::PrepareFonts();

    const HINSTANCE self = w16::ApplicationInstance();
    HINSTANCE previous = 0;
    auto instance = w16::SingleInstance::claim(name, w16::InstanceScope(w16::WindowsDirectory()));
    if (!instance) {
        std::fprintf(stderr, "%s: running without the single-instance check: %s\n", name.c_str(),
                     instance.error().c_str());
    } else if (!instance.value().isFirst()) {
        previous = self;
        if (!instance.value().askToRaise())
            std::fprintf(stderr, "%s: the running copy did not answer\n", name.c_str());
    } else {
        w16::sdl::SdlBackend* sdl = backend.value().get();
        instance.value().listen([sdl] { sdl->requestRaise(); });
    }

    w16::UseBackend(backend.value().get());
    w16::StartPrinterUi();
    std::string commandLine = options.commandLine;
    const int16_t result = WINMAIN(self, previous, commandLine.data(), SW_SHOWNORMAL);
    // A program that ended before it was ever idle still leaves WIN.INI up to date.
    w16::RunDeferredProfileUpdate();
    w16::UseBackend(nullptr);
    return result;
}
