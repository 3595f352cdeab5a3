// The headless screen as tests and benchmarks look at it: through USER's windows.
//
// Implements: the headless backend with the desktop's system colour, attached to USER for as
// long as the test wants; windows looked up by class and title; the host records of a
// top-level window; host requests aimed at a window; the program's queue run until idle; a
// window saved as PNG; each top-level window told as it appears; the template of a dialog.
//
// Left out: input in a window's own coordinates (the backend takes screen points).
#pragma once

#include "platform/backend/headless/headless.h"
#include "platform/user/resources/resource_data.h"

#include <functional>
#include <string>

namespace w16 {

class TestDesktop : public HeadlessBackend {
  public:
    explicit TestDesktop(SIZE screen = {1024, 768});
    // Detaches itself from USER when it is still the backend in use.
    ~TestDesktop() override;

    // Retrieves, translates and dispatches messages until none is left and nothing needs
    // painting.
    void runUntilIdle();
    // Any window (top-level or child) by class name (case-insensitive) and exact title;
    // nullptr matches anything. Depth first, in z-order.
    HWND findWindow(const char* className, const char* title) const;
    // The window as it shows on the screen (owned and overlapping windows included).
    Result<Done> saveWindow(HWND hwnd, const std::string& path);
    // The template a dialog was made from; null for any other window.
    const res::DialogTemplate* dialogTemplate(HWND dialog) const;

    // Called whenever a top-level window appears on the screen, painted, also while the
    // program is busy and waits for no input: a box that comes and goes within one command
    // is seen too.
    void setShownHandler(std::function<void(HWND topLevel)> handler) { shown_ = std::move(handler); }
    void showWindow(HostWindow window, bool visible) override;

    // ---- The host of a top-level window ----
    HostWindow hostOf(HWND topLevel) const;
    std::string title(HWND topLevel) const;
    // The icon the host was given for the window's task bar entry; null when none.
    const Surface* icon(HWND topLevel) const;
    // The icon's mask, white where it is transparent; null when there is no icon.
    const Surface* iconMask(HWND topLevel) const;
    // The host window the window's host was made owned by; 0 when none.
    HostWindow ownerHost(HWND topLevel) const;
    bool hostVisible(HWND topLevel) const;
    void hostClose(HWND topLevel) { closeByHost(hostOf(topLevel)); }
    void hostActivate(HWND topLevel) { activateByHost(hostOf(topLevel)); }
    void hostMove(HWND topLevel, const RECT& screenRect) {
        moveByHost(hostOf(topLevel), screenRect);
    }

  private:
    const Host* hostRecord(HWND topLevel) const { return host(hostOf(topLevel)); }

    std::function<void(HWND)> shown_;
};

} // namespace w16
