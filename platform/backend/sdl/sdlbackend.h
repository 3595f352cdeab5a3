// The SDL2 backend: every top-level window is a real, borderless host window.
//
// Implements Backend: host windows at their screen place times the UI scale, owned popups kept
// above their owners, their title and icon for the task bar, presenting backing surfaces
// enlarged nearest-neighbour, mouse, keyboard and text input, cursor position, confinement,
// capture and shape, the clipboard's text, the beep as the display's bell, the clock. Also a
// thread-safe request to raise the program's main window, for the single instance, and
// SIGINT, SIGTERM and SIGHUP as the end of the session.
//
// The main window is the oldest host window shown in the task bar. Frames go straight into
// SDL's window surface, which the host shows again whenever it exposes the window; when SDL
// replaces that surface (after a change of size) the new one is filled from the window
// manager's backing surface. Every press reaches the program, captions and frames included:
// the layer moves and sizes its windows itself, the same with a host window manager and
// without one.
//
// Left out: several displays (the first one is the screen), host-side minimise and maximise,
// and placing windows where the host does not let programs place them (Wayland).
#pragma once

#include "platform/backend/backend.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/result.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <SDL.h>
#include <set>

namespace w16::sdl {

class SdlBackend final : public Backend {
  public:
    // Starts SDL's video; an Error when there is no display to show windows on.
    // Without a scale, the host's (HostScale), asked once SDL has opened the display: the
    // process's first connection to the server takes twice as long as a later one.
    static Result<std::unique_ptr<SdlBackend>> open(std::optional<int> scale = std::nullopt);

    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    int scale() const { return scale_; }

    // May be called from any thread.
    void requestRaise();

    SIZE screenSize() const override;
    HostWindow createWindow(const RECT& screenRect, HostWindow owner) override;
    void destroyWindow(HostWindow window) override;
    void placeWindow(HostWindow window, const RECT& screenRect) override;
    void showWindow(HostWindow window, bool visible) override;
    void raiseWindow(HostWindow window) override;
    void setTitle(HostWindow window, const std::string& title) override;
    void setIcon(HostWindow window, const Surface& icon, const Surface& mask) override;
    void present(HostWindow window, const Surface& surface, const Region& dirty) override;
    bool pollEvent(BackendEvent& event) override;
    bool waitEvent(BackendEvent& event, DWORD timeoutMs) override;
    POINT cursorPos() const override;
    void setCursorPos(POINT screenPoint) override;
    void clipCursor(const RECT* screenRect) override;
    void setCursorShape(CursorShape shape) override;
    void captureMouse(bool captured) override;
    void setClipboardText(const std::string& utf8) override;
    std::string clipboardText() override;
    void beep(UINT type) override;
    DWORD milliseconds() const override;

  private:
    struct Host {
        SDL_Window* window = nullptr;
        RECT rect{}; // logical screen rectangle
        HostWindow owner = 0; // 0 for a window in the task bar
        bool visible = false;
        // The backing surface last presented, which the window manager keeps in place.
        const Surface* source = nullptr;
        // The window surface that holds it carries this Host as its userdata: SDL makes a
        // new, blank one when the size changes. A frame of a new size replaces the old one
        // everywhere.
        SDL_Point frameSize{};
        // Rows written into the window surface that the host has not been sent.
        bool unsent = false;
    };

    SdlBackend(int scale, Uint32 raiseEvent);

    Host* find(HostWindow window);
    HostWindow mainWindow() const;
    // False for SDL events that mean nothing to the window manager.
    bool translate(const SDL_Event& sdl, BackendEvent& event);
    bool translateWindowEvent(const SDL_WindowEvent& sdl, BackendEvent& event);
    POINT toScreen(HostWindow window, int x, int y) const;
    RECT hostRect(const Host& host) const;
    void applyClip();
    // The pointer brought back inside the confinement, if it has one.
    POINT keepInsideClip(POINT pointer);
    // Where a mouse event happened on the screen.
    POINT mousePoint(HostWindow window, int x, int y) const;
    // Writes `parts` of the host's source into its window surface (all of it into a new
    // one) and, once the window is shown, hands them to the host.
    void draw(Host& host, const Region& parts);
    // The window surface again, after the host exposed the window.
    void redraw(Host& host);

    int scale_;
    Uint32 raiseEvent_;
    std::map<HostWindow, Host> hosts_; // ids grow, so the oldest window comes first
    bool captured_ = false;
    std::deque<BackendEvent> pending_; // events made from one host event, handed out in order
    bool clipped_ = false;
    RECT clip_{};
    std::array<SDL_Cursor*, static_cast<size_t>(CursorShape::No) + 1> cursors_{}; // made on use
    // Hosts give a newly shown window the focus, but which window is active is the window
    // manager's call: the focus goes back, and the shown window's gain is not reported.
    HostWindow focusHolder_ = 0;
    std::set<HostWindow> focusNotWanted_;
    // On a focus gain SDL replays the modifiers the server holds as key presses; the server
    // may hold keys whose release is already queued, so such presses are not keystrokes.
    bool replayingModifiers_ = false;
};

} // namespace w16::sdl
