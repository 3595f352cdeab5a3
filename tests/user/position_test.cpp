// Placement and show states: moving, sizing, minimizing, maximizing and restoring, by
// the API and by the mouse on the caption, the frame and the caption buttons.
#include "tests/user/fixture.h"

#include "platform/gdi/screen.h"
#include "platform/user/resources/icons.h"

namespace usertest {
namespace {

// Moves, sizes, minimizes and maximizes windows, then compares their screen rectangles, show
// states and logged messages with the expected ones. API calls and sent commands act before they
// return, so their results are checked directly. Mouse input and changes made by the host go
// through the backend and take effect while it runs until idle. Keys meant for a keyboard move or
// size are queued before the command is sent, since the command itself reads them. Several tests
// clear the log first, so that the messages of creation are not counted.
class Position : public UserTest {
  protected:
    RECT windowRect(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }
};

void expectRect(const RECT& r, int left, int top, int right, int bottom, const char* what = "") {
    EXPECT_EQ(r.left, left) << what;
    EXPECT_EQ(r.top, top) << what;
    EXPECT_EQ(r.right, right) << what;
    EXPECT_EQ(r.bottom, bottom) << what;
}

TEST_F(Position, MoveWindowSendsMoveAndSizeOnlyForWhatChanged) {
    HWND parent = make(WS_POPUP | WS_VISIBLE, 0, 0, 500, 400);
    HWND w = make(WS_CHILD | WS_BORDER | WS_VISIBLE, 10, 10, 100, 50, parent, 1);
    backend.runUntilIdle();
    clearLog();
    MoveWindow(w, 30, 40, 100, 50, TRUE);
    EXPECT_EQ(of(w, WM_MOVE).size(), 1u);
    EXPECT_EQ(of(w, WM_SIZE).size(), 0u);
    EXPECT_EQ(LOWORD(of(w, WM_MOVE)[0].lParam), 31);  // the client area's origin
    clearLog();
    MoveWindow(w, 30, 40, 120, 60, TRUE);
    // The border takes one pixel on each side, so 120 x 60 leaves a client area of 118 x 58.
    ASSERT_EQ(of(w, WM_SIZE).size(), 1u);
    EXPECT_EQ(of(w, WM_SIZE)[0].wParam, SIZE_RESTORED);
    EXPECT_EQ(LOWORD(of(w, WM_SIZE)[0].lParam), 118);
    EXPECT_EQ(HIWORD(of(w, WM_SIZE)[0].lParam), 58);
    expectRect(windowRect(w), 30, 40, 150, 100);
}

TEST_F(Position, ResizingSendsItsMessagesInWindowsOrder) {
    HWND parent = make(WS_POPUP | WS_VISIBLE, 0, 0, 500, 400);
    HWND w = make(WS_CHILD | WS_BORDER | WS_VISIBLE, 10, 10, 100, 50, parent, 1);
    backend.runUntilIdle();
    clearLog();
    // The messages listed below are sent before the call returns, so they are in the log without
    // an idle run. WM_PAINT is missing from them because it waits for the message loop; it is
    // counted separately after runUntilIdle. Both position and size change here, hence WM_MOVE as
    // well as WM_SIZE.
    SetWindowPos(w, 0, 20, 20, 150, 80, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(names(w), (std::vector<std::string>{"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_NCPAINT",
                                                   "WM_ERASEBKGND", "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE"}));
    // The parent repaints what the window uncovered.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"WM_ERASEBKGND"}));
    clearLog();
    backend.runUntilIdle();
    EXPECT_EQ(of(parent, WM_PAINT).size(), 1u);
    EXPECT_EQ(of(w, WM_PAINT).size(), 1u);
}

TEST_F(Position, AWindowTheHostPlacedFollowsThere) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100);
    backend.runUntilIdle();
    clearLog();
    // The host gives the new place as screen edges: 50 to 350 is 300 wide, and the two 4-pixel
    // frame sides leave a client width of 292.
    backend.hostMove(w, {50, 60, 350, 260});
    backend.runUntilIdle();
    expectRect(windowRect(w), 50, 60, 350, 260);
    ASSERT_EQ(of(w, WM_SIZE).size(), 1u);
    EXPECT_EQ(LOWORD(of(w, WM_SIZE)[0].lParam), 300 - 8);
    EXPECT_EQ(of(w, WM_PAINT).size(), 1u) << "a new size repaints the new backing surface";
    EXPECT_EQ(pixel(50, 60), px(GetSysColor(COLOR_WINDOWFRAME)));
}

TEST_F(Position, AHostCannotSizeAWindowBelowItsTrackingLimits) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100);
    backend.runUntilIdle();
    // Asks for 20 x 5, which is below the minimum, and must get the tracking size in both
    // directions instead.
    backend.hostMove(w, {10, 10, 30, 15});
    backend.runUntilIdle();
    RECT r = windowRect(w);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINTRACK));
}

TEST_F(Position, MaximizeFillsTheParentAndRestoreReturnsThePlacement) {
    HWND parent = make(WS_POPUP | WS_VISIBLE, 0, 0, 500, 400);
    HWND w = make(WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 200, 100, parent, 1);
    clearLog();
    ShowWindow(w, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(w));
    // The frame lies outside the parent, so the client and caption fill it.
    expectRect(windowRect(w), -4, -4, 504, 404);
    // The log holds earlier WM_SIZE messages too, so the last one is the one that tells the state
    // just reached.
    EXPECT_EQ(of(w, WM_SIZE).back().wParam, SIZE_MAXIMIZED);
    ShowWindow(w, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(w));
    expectRect(windowRect(w), 10, 20, 210, 120);
    EXPECT_EQ(of(w, WM_SIZE).back().wParam, SIZE_RESTORED);
}

TEST_F(Position, MinimizedWindowsBecomeIconsAndOpenIconAsksFirst) {
    HWND a = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 200, 100);
    HWND b = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 20, 200, 100);
    ShowWindow(b, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(b));
    EXPECT_EQ(GetActiveWindow(), a);  // SW_MINIMIZE passes activation on
    RECT icon = windowRect(b);
    EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(of(b, WM_SIZE).back().wParam, SIZE_MINIMIZED);
    // Over an icon the hit test answers caption, although the point lies where no caption is
    // drawn.
    EXPECT_EQ(SendMessage(b, WM_NCHITTEST, 0, MAKELPARAM(icon.left + 5, icon.top + 5)), HTCAPTION);
    bool allow = false;
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == b && m == WM_QUERYOPEN) return allow ? TRUE : FALSE;
        return std::nullopt;
    };
    // OpenIcon returns TRUE even when the window refuses, so the outcome has to be read from
    // IsIconic. The handler holds allow by reference, and changing it below is enough to let the
    // second attempt through, which restores the old rectangle and activates the window.
    EXPECT_TRUE(OpenIcon(b));
    EXPECT_TRUE(IsIconic(b));
    allow = true;
    EXPECT_TRUE(OpenIcon(b));
    EXPECT_FALSE(IsIconic(b));
    expectRect(windowRect(b), 300, 20, 500, 120);
    EXPECT_EQ(GetActiveWindow(), b);
}

TEST_F(Position, OwnedPopupsHideWhileTheirOwnerIsAnIcon) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200);
    HWND tool = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 250, 20, 59, 60, frame);
    HWND hidden = make(WS_POPUP | WS_CAPTION, 50, 50, 59, 60, frame);
    // Minimizing the owner hides the popups that are visible and tells them why through lParam.
    // Restoring must bring back just those, so the window manager has to remember which ones it
    // hid itself: tool returns, hidden does not.
    ShowWindow(frame, SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(tool));
    EXPECT_EQ(of(tool, WM_SHOWWINDOW).back().lParam, SW_PARENTCLOSING);
    ShowWindow(frame, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(tool));
    EXPECT_EQ(of(tool, WM_SHOWWINDOW).back().lParam, SW_PARENTOPENING);
    EXPECT_FALSE(IsWindowVisible(hidden)) << "a popup hidden before stays hidden";
}

TEST_F(Position, AnIconWithAClassPictureIsDrawnByTheSystem) {
    WNDCLASS wc{};
    // This class has its own window procedure, which writes to the fixture's shared log, so that
    // the messages of its window can be counted below. The lambda captures nothing, as it must to
    // become a plain function pointer.
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        UserTest::log.push_back({h, m, w, l});
        return DefWindowProc(h, m, w, l);
    };
    wc.hIcon = LoadIcon(0, IDI_HAND);
    wc.hbrBackground = COLOR_WINDOW + 1;
    wc.lpszClassName = "WithIcon";
    ASSERT_NE(wc.hIcon, 0);
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND w = CreateWindow("WithIcon", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, 0, 0, 0, nullptr);
    ASSERT_NE(backend.icon(w), nullptr) << "the host's task bar icon";
    const w16::Surface* mask = backend.iconMask(w);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isMono());
    // In an icon's mask a set bit leaves the screen as it is, so 1 in the corner means
    // transparent.
    EXPECT_EQ(mask->get(0, 0), 1u) << "its corner is transparent";
    ShowWindow(w, SW_MINIMIZE);
    backend.runUntilIdle();
    clearLog();
    InvalidateRect(w, nullptr, TRUE);
    backend.runUntilIdle();
    EXPECT_EQ(of(w, WM_PAINT).size(), 0u);
    EXPECT_EQ(of(w, WM_ICONERASEBKGND).size(), 1u);
    RECT r = windowRect(w);
    // Counts the pixels in the icon's rectangle that are not the desktop colour. More than 100
    // proves that a picture was drawn; fewer than 32 * 32 = 1024 proves that it did not cover the
    // whole square.
    int differing = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) differing += pixel(x, y) != px(GetSysColor(COLOR_BACKGROUND));
    EXPECT_GT(differing, 100) << "the picture shows over the desktop";
    EXPECT_LT(differing, 32 * 32) << "its transparent pixels show the desktop";
}

// A backend with real host windows has no screen surface of its own: the display's
// capabilities still tell the size of its screen in the program's pixels, as the system
// metrics and the default placement do, whatever the host's scale.
TEST_F(Position, TheDisplayAndTheDefaultPlacementFollowTheBackendsScreen) {
    w16::HeadlessBackend wide{{1280, 800}, GetSysColor(COLOR_BACKGROUND)};
    // With no display surface set, the size reported for the display has to come from the backend
    // in use, 1280 x 800.
    w16::SetDisplaySurface(nullptr);
    w16::UseBackend(&wide);
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetDeviceCaps(display, HORZRES), 1280);
    EXPECT_EQ(GetDeviceCaps(display, VERTRES), 800);
    DeleteDC(display);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    HWND w = CreateWindow("Trace", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, 0, nullptr);
    // CW_USEDEFAULT for x and for the width leaves the whole placement to the system: 1280 * 3 / 4
    // = 960 and 800 * 3 / 4 = 600.
    expectRect(windowRect(w), 0, 0, 960, 600, "three quarters of the screen");
    DestroyWindow(w);
    // wide is a local object, so the fixture's own backend must be in use again before it goes out
    // of scope. The window is destroyed first, while the backend it was created under is still
    // current.
    w16::UseBackend(&backend);
}

TEST_F(Position, MaximizedThenMinimizedRestoresToMaximized) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 200, 100);
    ShowWindow(w, SW_SHOWMAXIMIZED);
    ShowWindow(w, SW_MINIMIZE);
    // The first restore goes back to the maximized state and the second to the normal rectangle,
    // so minimizing must lose neither the fact that the window was maximized nor its earlier
    // place.
    ShowWindow(w, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(w));
    ShowWindow(w, SW_RESTORE);
    expectRect(windowRect(w), 10, 20, 210, 120);
}

TEST_F(Position, DraggingTheCaptionMovesTheWindowAndKeepsAChildInsideItsParent) {
    HWND parent = make(WS_POPUP | WS_VISIBLE, 100, 100, 500, 400);
    HWND child = make(WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 10, 200, 100, parent, 1);
    backend.runUntilIdle();
    // The child's corner is at 110, 110 on the screen, and the press lands 80 across and 8 down,
    // in its caption. Moving the pointer by 50, 30 takes the corner to 160, 140.
    backend.drag({100 + 10 + 80, 100 + 10 + 8}, {100 + 10 + 80 + 50, 100 + 10 + 8 + 30});
    backend.runUntilIdle();
    expectRect(windowRect(child), 160, 140, 360, 240, "moved by the drag");
    // The cursor cannot leave the parent's client area during the drag.
    backend.drag({100 + 60 + 80, 100 + 40 + 8}, {900, 900});
    backend.runUntilIdle();
    RECT r = windowRect(child);
    // The press was at 240, 148 and the parent's client area ends at 600, 500, so the pointer
    // stops at its last pixel, 599, 499. The window moves by the same 359 and 351, to 519, 491. It
    // is the pointer that is confined, not the child's rectangle, which now reaches past the
    // parent.
    EXPECT_EQ(r.left, 100 + 60 + (599 - 240));
    EXPECT_EQ(r.top, 100 + 40 + (499 - 148));
    EXPECT_FALSE(backend.cursorClipped());
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Position, PressingAChildsCaptionBringsItForwardWithChildActivate) {
    HWND parent = make(WS_POPUP | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 500, 400);
    HWND front = make(WS_CHILD | WS_CAPTION | WS_CLIPSIBLINGS | WS_VISIBLE, 300, 10, 100, 100, parent, 2);
    HWND back = make(WS_CHILD | WS_CAPTION | WS_CLIPSIBLINGS | WS_VISIBLE, 10, 10, 200, 100, parent, 1);
    backend.runUntilIdle();
    // The child created first lies on top, so the click on the other one has an order to change.
    ASSERT_EQ(GetWindow(parent, GW_CHILD), front);
    clearLog();
    backend.click(100, 18);
    backend.runUntilIdle();
    EXPECT_EQ(GetWindow(parent, GW_CHILD), back);
    EXPECT_EQ(of(back, WM_CHILDACTIVATE).size(), 1u);
    // Moving it without activation does not.
    clearLog();
    MoveWindow(back, 20, 20, 200, 100, TRUE);
    EXPECT_EQ(of(back, WM_CHILDACTIVATE).size(), 0u);
}

TEST_F(Position, TheKeyboardMovesAWindowInEightPixelSteps) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    backend.runUntilIdle();
    // The move loop runs inside SendMessage and takes its keys from the queue, so they have to be
    // there before the command is sent. Two steps right and one down give 100 + 16 = 116 and 100 +
    // 8 = 108; Return ends the loop and keeps the result.
    backend.pressKey(VK_RIGHT);
    backend.pressKey(VK_RIGHT);
    backend.pressKey(VK_DOWN);
    backend.pressKey(VK_RETURN);
    SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
    expectRect(windowRect(w), 116, 108, 316, 258);
    // SC_SIZE from the keyboard moves the bottom-right corner; Escape puts it back.
    backend.pressKey(VK_LEFT);
    backend.pressKey(VK_ESCAPE);
    SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
    expectRect(windowRect(w), 116, 108, 316, 258);
    // One step left, this time accepted, brings the right edge from 316 to 308 and leaves the
    // other three alone.
    backend.pressKey(VK_LEFT);
    backend.pressKey(VK_RETURN);
    SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
    expectRect(windowRect(w), 116, 108, 308, 258);
}

TEST_F(Position, EscapeCancelsADragAndPutsTheWindowBack) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    backend.runUntilIdle();
    backend.mouseDown(150, 110);
    backend.mouseMove(250, 210);
    // Ends the drag while the button is still down, after the pointer has gone 100 pixels each
    // way.
    backend.pressKey(VK_ESCAPE);
    backend.runUntilIdle();
    expectRect(windowRect(w), 100, 100, 300, 250);
}

TEST_F(Position, DraggingTheFrameSizesTheWindowWithinItsTrackingLimits) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    backend.runUntilIdle();
    backend.drag({100 + 199, 100 + 75}, {100 + 199 + 40, 100 + 75});
    backend.runUntilIdle();
    expectRect(windowRect(w), 100, 100, 340, 250, "right edge");
    // Pulls the bottom edge far above the window's top, so the height runs into its minimum
    // instead of turning negative.
    backend.drag({100 + 120, 100 + 149}, {100 + 120, 100 - 300});
    backend.runUntilIdle();
    RECT r = windowRect(w);
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINTRACK)) << "bottom edge, as far as it goes";
}

// A press on a caption or a frame edge becomes a move or a size only once the pointer has
// gone past the drag threshold with the button held, and the drag always ends on release.
TEST_F(Position, CaptionsAndFramesDragOnlyPastTheThresholdAndStopOnRelease) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    backend.runUntilIdle();
    const POINT caption{150, 110}, rightEdge{299, 175};
    // A case presses at from, passes through moves and releases at the last of them. From 150, 110
    // a move to 153, 112 is too little to start a drag, while 154, 110 is enough. The distance
    // still counts from the press and not from the point where the drag began: ending at 170, 130
    // shifts the window by 20, 20, not by 16.
    struct Case {
        const char* what;
        POINT from;
        std::vector<POINT> moves;
        RECT expected;
        std::function<void()> before = [] {};
    } cases[] = {
        {"a click on the caption", caption, {}, {100, 100, 300, 250}},
        {"a caption press that barely moves", caption, {{153, 112}}, {100, 100, 300, 250}},
        {"a caption drag, from where it was pressed", caption, {{154, 110}, {170, 130}}, {120, 120, 320, 270}},
        {"a frame edge that barely moves", rightEdge, {{301, 175}}, {100, 100, 300, 250}},
        {"a frame edge dragged", rightEdge, {{339, 175}}, {100, 100, 340, 250}},
        {"a disabled window", caption, {{170, 130}}, {100, 100, 300, 250}, [&] { EnableWindow(w, FALSE); }},
    };
    for (const Case& c : cases) {
        // The case before may have moved or sized the window, and the expected rectangles assume
        // this start.
        MoveWindow(w, 100, 100, 200, 150, TRUE);
        backend.advanceClock(1000);  // no double-click with the case before
        c.before();
        backend.runUntilIdle();
        backend.mouseDown(c.from.x, c.from.y);
        for (POINT p : c.moves) backend.mouseMove(p.x, p.y);
        const POINT end = c.moves.empty() ? c.from : c.moves.back();
        backend.mouseUp(end.x, end.y);
        backend.runUntilIdle();
        expectRect(windowRect(w), c.expected.left, c.expected.top, c.expected.right, c.expected.bottom, c.what);
        EXPECT_EQ(GetCapture(), 0) << c.what;
        // The pointer moving on without the button moves nothing more.
        backend.mouseMove(end.x + 30, end.y + 30);
        backend.runUntilIdle();
        expectRect(windowRect(w), c.expected.left, c.expected.top, c.expected.right, c.expected.bottom, c.what);
        // Undoes what the last case's before did, since the window has to take input again below.
        EnableWindow(w, TRUE);
    }
    // The next key after a quick click is the window's own.
    SetFocus(w);
    backend.advanceClock(1000);
    clearLog();
    backend.click(caption.x, caption.y);
    // A move loop still running after the quick click would take this key for itself, and no
    // WM_KEYDOWN would reach the window.
    backend.pressKey('A', 0, "a");
    backend.runUntilIdle();
    EXPECT_EQ(of(w, WM_KEYDOWN).size(), 1u);
}

TEST_F(Position, AMaximizedWindowStaysInPlaceWhenItsCaptionIsDragged) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    ShowWindow(w, SW_SHOWMAXIMIZED);
    backend.runUntilIdle();
    // Taken before the drag and compared afterwards, so the test does not depend on the size of
    // the screen.
    const RECT maximized = windowRect(w);
    backend.drag({300, 10}, {400, 90});
    backend.runUntilIdle();
    expectRect(windowRect(w), maximized.left, maximized.top, maximized.right, maximized.bottom);
}

TEST_F(Position, CaptionButtonsActOnReleaseOverTheButton) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    backend.runUntilIdle();
    // The window's right edge less the 4-pixel frame and 9 more, and the same from the top: 387,
    // 113, a point inside the maximize button.
    POINT maxButton{100 + 300 - 4 - 9, 100 + 4 + 9};
    // Pressed, then released elsewhere: nothing happens.
    backend.mouseDown(maxButton.x, maxButton.y);
    backend.mouseMove(200, 200);
    backend.mouseUp(200, 200);
    backend.runUntilIdle();
    EXPECT_FALSE(IsZoomed(w));
    backend.advanceClock(1000);
    backend.click(maxButton.x, maxButton.y);
    backend.runUntilIdle();
    EXPECT_TRUE(IsZoomed(w));
    auto commands = of(w, WM_SYSCOMMAND);
    // The log has not been cleared since creation, so a single command also proves that the press
    // released elsewhere sent none.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, SC_MAXIMIZE);
    // Double-clicking the caption of a maximized window restores it.
    backend.doubleClick(400, 10);
    backend.runUntilIdle();
    EXPECT_FALSE(IsZoomed(w));
    expectRect(windowRect(w), 100, 100, 400, 300);
}

TEST_F(Position, SystemCommandsHaveTheirDefaultActions) {
    HWND a = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    HWND b = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 0, 200, 200);
    // Puts b at the bottom of the order and activates the next window, a. The host's list runs
    // from bottom to top, which is why b is expected at its front.
    SendMessage(b, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDLAST), b);
    EXPECT_EQ(backend.stacking().front(), backend.hostOf(b)) << "the host stacks it at the bottom too";
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(a));
    SendMessage(a, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(a));
    SendMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(a));
    // A close request from the host is handled during the idle run, unlike the sent SC_CLOSE
    // above, which destroys its window before returning.
    backend.hostClose(b);
    backend.runUntilIdle();
    EXPECT_FALSE(IsWindow(b));
}

} // namespace
} // namespace usertest
