// main() of every program on the layer: the SDL backend on the user's display, the
// single-instance rule, the printing dialogs' hooks, then WINMAIN. Tests do not come here:
// they choose the headless backend in code.
#include "kernel.h"
#include "platform/backend/sdl/scale.h"
#include "platform/backend/sdl/sdlbackend.h"
#include "platform/gdi/fonts.h"
#include "platform/kernel/paths.h"
#include "platform/startup/instance.h"
#include "platform/user/printing/printer_ui.h"
#include "user.h"
#include "winmain.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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

std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? " " : "") + std::string(argv[i]);
    return line;
}

} // namespace

int main(int argc, char** argv) {
    const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
    if (!HaveDisplay()) {
        std::fprintf(stderr,
                     "%s: this program shows windows and needs a graphical display, but none "
                     "was found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                     name.c_str());
        return 1;
    }
    // Fonts are read while the display opens.
    w16::PrepareFonts();
    auto backend = w16::sdl::SdlBackend::open(w16::sdl::HostScale());
    if (!backend) {
        std::fprintf(stderr, "%s: cannot open the display: %s\n", name.c_str(),
                     backend.error().c_str());
        return 1;
    }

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
    std::string commandLine = CommandLine(argc, argv);
    const int16_t result = WINMAIN(self, previous, commandLine.data(), SW_SHOWNORMAL);
    w16::UseBackend(nullptr);
    return result;
}
