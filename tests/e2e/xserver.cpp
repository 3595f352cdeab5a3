/*
 * Starts and ends child programs, runs a private X display through Xvfb and reads that display
 * back for the tests. Spawn launches the children of both Process and XServer::start, while
 * Eventually supplies the bounded polling behind process exits and the window manager probe.
 * XServer::start puts the new display's number into DISPLAY, which programs spawned later inherit
 * through environ. Screenshots and window queries open and close their own connection, so an
 * XServer keeps no Xlib state between calls.
 */
#include "tests/e2e/xserver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace e2e {

namespace {

// Returns the child's pid, or -1 when the spawn fails. The argument pointers borrow from
// `command`, which has to live only for this call because the child gets its own copy. `command`
// must not be empty, since argv[0] would then be null.
int Spawn(const std::vector<std::string>& command, posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

} // namespace

// Walks PATH entry by entry. With the fallback of 13 characters, `start` goes 0, 9, 14: /usr/bin
// and /bin are tried, and 14 ends the loop.
bool HaveProgram(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A program still running after about 60 seconds also counts as -1, and the Process destructor
// then ends it.
int Run(const std::vector<std::string>& command) {
    Process process(command);
    return process.started() ? process.waitForExit(60).value_or(-1) : -1;
}

Process::Process(const std::vector<std::string>& command, const std::string& errorFile,
                 const std::string& outputFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A stream whose file name is empty stays the one inherited from this process. The files are
    // opened in the child, so the test's own stdout and stderr are untouched.
    for (const auto& [fd, file] : {std::pair{2, &errorFile}, std::pair{1, &outputFile}})
        if (!file->empty())
            posix_spawn_file_actions_addopen(&actions, fd, file->c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_ = Spawn(command, &actions);
    posix_spawn_file_actions_destroy(&actions);
}

Process::~Process() {
    // SIGTERM gets about five seconds to work. After that SIGKILL cannot be ignored, so the
    // blocking waitpid returns and leaves no zombie.
    if (pid_ > 0 && !terminate()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> Process::terminate() {
    // A pid_ of -1 must not reach kill, which would take it as every process this one may signal.
    if (pid_ <= 0) return std::nullopt;
    kill(pid_, SIGTERM);
    return waitForExit(5);
}

std::optional<int> Process::waitForExit(int seconds) {
    if (pid_ <= 0) return std::nullopt;
    std::optional<int> code;
    Eventually(seconds, [&] {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs, which keeps the polling
        // going.
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        // A death by signal is reported the way shells do it: SIGTERM, number 15, gives 143.
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    });
    // Once reaped, the number may go to another process, so it is forgotten. From then on
    // started() is false and later waits return nullopt.
    if (code) pid_ = -1;
    return code;
}

std::optional<RECT> HostWindowRect(const std::string& title) {
    const std::string command = "xdotool search --limit 1 --name '" + title + "' getwindowgeometry --shell 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return std::nullopt;
    // Width and height start at -1, so output without them means that no window was found. A
    // position has no such impossible value.
    int x = 0, y = 0, width = -1, height = -1;
    char line[128];
    while (fgets(line, sizeof(line), out)) {
        // A format that does not match the line leaves its variable alone, so each line can be
        // tried against all four.
        std::sscanf(line, "X=%d", &x);
        std::sscanf(line, "Y=%d", &y);
        std::sscanf(line, "WIDTH=%d", &width);
        std::sscanf(line, "HEIGHT=%d", &height);
    }
    pclose(out);
    if (width < 0 || height < 0) return std::nullopt;
    // Right and bottom are exclusive: X=10 with WIDTH=200 gives left 10 and right 210.
    return RECT{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + width),
                static_cast<int16_t>(y + height)};
}

bool Eventually(int seconds, const std::function<bool()>& condition) {
    // Twenty tries of 50 ms make a second, so 5 seconds are 100 tries. Time spent inside
    // `condition` comes on top.
    for (int tries = 0; tries < seconds * 20; ++tries) {
        if (condition()) return true;
        usleep(50 * 1000);
    }
    // One more look after the last sleep; with zero seconds it is the only one.
    return condition();
}

std::unique_ptr<XServer> XServer::start(int width, int height, std::string& why) {
    if (!HaveProgram("Xvfb")) {
        why = "Xvfb is not installed (Debian package xvfb); skipping the end-to-end test";
        return nullptr;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        why = "no pipe for Xvfb";
        return nullptr;
    }
    // Xvfb picks a free display itself and writes its number to the pipe when it is ready.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end first: it may itself be number 3.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    // It reports every display it finds taken while it looks for a free one.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Without -noreset the server would reset whenever its last client leaves, and the queries
    // below connect and leave again and again.
    const int pid = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp",
                           "-noreset", "+extension", "XFIXES"},
                          &actions);
    posix_spawn_file_actions_destroy(&actions);
    // This process must give up its write end. Otherwise the read below would never see the end of
    // the pipe if Xvfb died without writing a number, and would hang.
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (pid > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (pid < 0 || number.empty()) {
        why = "Xvfb did not start";
        if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
        return nullptr;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // Programs that prefer Wayland would otherwise open their windows on the user's session
    // instead of this display.
    unsetenv("WAYLAND_DISPLAY");
    return std::unique_ptr<XServer>(new XServer(pid, ":" + number, width, height));
}

XServer::XServer(int pid, std::string display, int width, int height)
    : pid_(pid), display_(std::move(display)), width_(width), height_(height) {}

XServer::~XServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // DISPLAY is removed, not put back to what it held before start.
    unsetenv("DISPLAY");
}

w16::Surface XServer::screenshot() const {
    w16::Surface shot(width_, height_);
    Display* display = XOpenDisplay(display_.c_str());
    // Without a connection the caller gets the surface as constructed, not an error.
    if (!display) return shot;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (image) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                shot.set(x, y, static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

bool XServer::waitForWindowManager(int seconds) const {
    Display* display = XOpenDisplay(display_.c_str());
    if (!display) return false;
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const bool managed = Eventually(seconds, [&] {
        // A manager still starting up may drop the request, so it is made again.
        XMapWindow(display, probe);
        // XSync waits until the server has handled the map request, before the property is read.
        XSync(display, False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // A missing property also counts as Success, with no items, so the item count decides.
        const bool stated = XGetWindowProperty(display, probe, wmState, 0, 1, False, AnyPropertyType, &type,
                                               &format, &count, &after, &data) == Success &&
                            count > 0;
        if (data) XFree(data);
        return stated;
    });
    XDestroyWindow(display, probe);
    XCloseDisplay(display);
    return managed;
}

int XServer::viewableWindowCount() const {
    Display* display = XOpenDisplay(display_.c_str());
    if (!display) return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    int viewable = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        // Only direct children of the root are looked at. Under a manager that puts windows into
        // frames, the frames are what is counted.
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                ++viewable;
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return viewable;
}

std::string SaveScreenshot(const w16::Surface& shot, const std::string& name) {
    const std::filesystem::path folder = E2E_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    auto saved = shot.savePng(path);
    // Either way the result is text for a test message; a failed save gives its reason in
    // parentheses.
    return saved ? path : "(not saved: " + saved.error() + ")";
}

} // namespace e2e
