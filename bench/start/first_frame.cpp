// first_frame COMMAND...: starts COMMAND on the X server named by DISPLAY and prints how many
// milliseconds passed from its start to the last change of the screen before the screen
// stayed still for a second: the time until its first complete frame shows. The command is
// then asked to end (SIGTERM). Exits non-zero when the screen did not change within 20 s.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame COMMAND [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: no X server with the DAMAGE extension\n");
        return 2;
    }
    // Damage to the root window covers whatever any window shows on the screen.
    XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    XSync(display, False);

    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "first_frame: cannot start %s\n", argv[1]);
        return 2;
    }
    Clock::time_point last{};
    bool changed = false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                last = Clock::now();
                changed = true;
            }
        }
        const double quietFor = MillisecondsBetween(changed ? last : start, Clock::now());
        if (changed ? quietFor >= 1000 : quietFor >= 20000) break;
        poll(&connection, 1, 50);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!changed) {
        std::fprintf(stderr, "first_frame: %s showed nothing\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", MillisecondsBetween(start, last));
    return 0;
}
