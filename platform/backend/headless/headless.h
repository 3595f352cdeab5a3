// The headless backend: a virtual screen for tests and screenshots.
//
// Implements the Backend interface over a screen of its own (1024 x 768 unless told
// otherwise) on which it composes every shown host window, bottom to top, over the
// desktop colour. Tests inject input by screen coordinates and virtual keys, run the
// program's queue until it is idle, look windows up by class and title, and save the
// screen or one window as PNG. Its clock is virtual: it moves only when input is
// injected or a test advances it, so double-clicks and timings are deterministic.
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

class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(SIZE screen = {1024, 768});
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
    void hostClose(HWND topLevel);
    void hostActivate(HWND topLevel);
    void hostFocusLost();
    // The host moved or resized a top-level window itself, as a desktop's own frame does.
    void hostMove(HWND topLevel, const RECT& screenRect);
    void advanceClock(DWORD ms) { clock_ += ms; }

    // ---- Running and looking ----
    // Retrieves, translates and dispatches messages until none is left and nothing needs
    // painting.
    void runUntilIdle();
    // Called when the program waits for input and none is queued: a test gives more input
    // there, or closes the program. Without one, such a wait is a test bug and aborts.
    void setIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }
    // Any window (top-level or child) by class name (case-insensitive) and exact title;
    // nullptr matches anything. Depth first, in z-order.
    HWND findWindow(const char* className, const char* title) const;

    const Surface& screen();
    Result<Done> saveScreen(const std::string& path);
    // The window as it shows on the screen (owned and overlapping windows included).
    Result<Done> saveWindow(HWND hwnd, const std::string& path);

    // ---- What the program asked of the host ----
    const std::vector<UINT>& beeps() const { return beeps_; }
    CursorShape cursorShape() const { return shape_; }
    bool cursorClipped() const { return clipped_; }
    RECT cursorClip() const { return clip_; }
    bool mouseCaptured() const { return captured_; }
    std::string title(HWND topLevel) const;
    // The icon the host was given for the window's task bar entry; null when none.
    const Surface* icon(HWND topLevel) const;
    // The icon's mask, white where it is transparent; null when there is no icon.
    const Surface* iconMask(HWND topLevel) const;
    // The host window the window's host was made owned by; 0 when none.
    HostWindow ownerHost(HWND topLevel) const;
    bool hostVisible(HWND topLevel) const;
    // Host windows bottom to top.
    std::vector<HostWindow> stacking() const { return order_; }
    HostWindow hostOf(HWND topLevel) const;

  private:
    struct Host {
        RECT rect{};
        bool visible = false;
        HostWindow owner = 0;
        std::string title;
        Surface pixels{1, 1};
        std::optional<Surface> icon, iconMask;
    };

    void push(BackendEvent event);
    void mouseEvent(BackendEvent::Kind kind, int x, int y, MouseButton button);

    SIZE size_;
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
