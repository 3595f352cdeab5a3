// The headless backend: a virtual screen for tests and screenshots.
//
// Implements the Backend interface over a screen of its own on which it composes every shown
// host window, bottom to top, over the desktop colour it was given. Tests inject input by
// screen coordinates, virtual keys and host windows, and save the screen as PNG. Its clock is
// virtual: it moves only when input is injected or a test advances it, so double-clicks and
// timings are deterministic. It knows host windows only; platform/testing/desktop.h looks at
// them through USER's windows.
//
// Left out: sound (beeps are counted), cursor pictures (the shape is recorded), a task
// bar (titles and icons are recorded).
#pragma once

#include "platform/backend/backend.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/result.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace w16 {

class HeadlessBackend : public Backend {
  public:
    // What the program asked of one host window.
    struct Host {
        RECT rect{};
        bool visible = false;
        HostWindow owner = 0;  // the host window it is owned by; 0 when none
        std::string title;
        Surface pixels{1, 1};
        // The task bar entry's icon and its mask, white where the icon is transparent.
        std::optional<Surface> icon, iconMask;
    };

    HeadlessBackend(SIZE screen, COLORREF desktop);
    ~HeadlessBackend() override;

    // ---- Backend ----
    SIZE screenSize() const override { return size_; }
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
    POINT cursorPos() const override { return cursor_; }
    void setCursorPos(POINT screenPoint) override;
    void clipCursor(const RECT* screenRect) override;
    void setCursorShape(CursorShape shape) override { shape_ = shape; }
    void captureMouse(bool captured) override { captured_ = captured; }
    void beep(UINT type) override { beeps_.push_back(type); }
    // A clipboard of its own, which a test may fill or read as another program would.
    void setClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
    std::string clipboardText() override { return clipboard_; }
    DWORD milliseconds() const override { return clock_; }

    // ---- Input, by screen coordinates ----
    void mouseMove(int x, int y);
    void mouseDown(int x, int y, MouseButton button = MouseButton::Left);
    void mouseUp(int x, int y, MouseButton button = MouseButton::Left);
    // A press and release, then a pause longer than the double-click time.
    void click(int x, int y, MouseButton button = MouseButton::Left);
    void doubleClick(int x, int y, MouseButton button = MouseButton::Left);
    // Press at `from`, move in a few steps to `to`, release there.
    void drag(POINT from, POINT to, MouseButton button = MouseButton::Left);
    // `text` is what the key types (UTF-8), as a host reports it after the key.
    void keyDown(WORD virtualKey, WORD modifiers = 0, const std::string& text = {});
    void keyUp(WORD virtualKey, WORD modifiers = 0);
    void pressKey(WORD virtualKey, WORD modifiers = 0, const std::string& text = {});
    // Types printable ASCII text key by key.
    void typeText(const std::string& text);
    // What the host itself does to a window: asks to close it, gives it the focus, moves or
    // resizes it (as a desktop's own frame does).
    void closeByHost(HostWindow window);
    // The host ends the session, as a signal or a logout does.
    void endSession();
    void activateByHost(HostWindow window);
    void hostFocusLost();
    void moveByHost(HostWindow window, const RECT& screenRect);
    void advanceClock(DWORD ms) { clock_ += ms; }

    // Called when the program waits for input and none is queued: a test gives more input
    // there, or closes the program. Without one, such a wait is a test bug and aborts.
    void setIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }

    const Surface& screen();
    Result<Done> saveScreen(const std::string& path);
    // A screen of another size, as another machine has; USER takes it at its next
    // UseBackend.
    void resizeScreen(SIZE screen);

    // ---- What the program asked of the host ----
    const std::vector<UINT>& beeps() const { return beeps_; }
    CursorShape cursorShape() const { return shape_; }
    bool cursorClipped() const { return clipped_; }
    RECT cursorClip() const { return clip_; }
    bool mouseCaptured() const { return captured_; }
    // Null for a window the backend does not know.
    const Host* host(HostWindow window) const;
    // Host windows bottom to top.
    std::vector<HostWindow> stacking() const { return order_; }

  private:
    void push(BackendEvent event);
    void mouseEvent(BackendEvent::Kind kind, int x, int y, MouseButton button);

    SIZE size_;
    uint32_t desktop_;
    Surface screen_;
    bool composed_ = false;  // screen_ shows the hosts as they are
    std::map<HostWindow, Host> hosts_;
    std::vector<HostWindow> order_;
    HostWindow nextHost_ = 1;
    std::deque<BackendEvent> events_;
    std::string clipboard_;
    std::function<void()> idle_;
    POINT cursor_{};
    bool clipped_ = false;
    RECT clip_{};
    bool captured_ = false;
    CursorShape shape_ = CursorShape::Arrow;
    std::vector<UINT> beeps_;
    DWORD clock_ = 1000;
    WORD modifiers_ = 0;
};

} // namespace w16
