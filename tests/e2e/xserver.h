// A private X server for end-to-end tests: Xvfb on a display of its own, screenshots of it
// as surfaces, and xdotool to act as the user.
#pragma once

#include "platform/gdi/surface.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class XServer {
  public:
    // Starts Xvfb with one screen of the given size; nullptr (with the reason in `why`) when
    // Xvfb is not installed or does not start. Sets DISPLAY for this process and its children.
    static std::unique_ptr<XServer> start(int width, int height, std::string& why);

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    const std::string& display() const { return display_; }

    // The whole screen as it is now.
    w16::Surface screenshot() const;

    // True once a window manager manages the windows mapped on the screen (it sets their
    // WM_STATE), within about `seconds`. Managers announce themselves before they do.
    bool waitForWindowManager(int seconds) const;

    // How many top-level windows are mapped and viewable now.
    int viewableWindowCount() const;

  private:
    XServer(int pid, std::string display, int width, int height);

    int pid_;
    std::string display_;
    int width_, height_;
};

// True when `program` is found on PATH.
bool HaveProgram(const std::string& program);

// Runs a program with arguments and waits; its exit code, or -1 when it could not run.
int Run(const std::vector<std::string>& command);

// A program started in the background, ended (SIGTERM) if still running when dropped.
class Process {
  public:
    // stderr goes to `errorFile` and stdout to `outputFile` when they are named.
    explicit Process(const std::vector<std::string>& command, const std::string& errorFile = {},
                     const std::string& outputFile = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool started() const { return pid_ > 0; }
    // Its exit code once it ends within about `seconds`; nullopt while it still runs.
    std::optional<int> waitForExit(int seconds);
    // Sends SIGTERM and waits a few seconds for the exit code.
    std::optional<int> terminate();

  private:
    int pid_ = -1;
};

// The screen rectangle of the first host window whose title matches the regular expression
// `title`, as the X server of DISPLAY has it; nullopt when there is none.
std::optional<RECT> HostWindowRect(const std::string& title);

// Polls `condition` every 50 ms for about `seconds`; true as soon as it holds.
bool Eventually(int seconds, const std::function<bool()>& condition);

// Saves a screenshot under the build folder and returns its path.
std::string SaveScreenshot(const w16::Surface& shot, const std::string& name);

} // namespace e2e
