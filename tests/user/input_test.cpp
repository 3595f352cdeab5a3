// Mouse and keyboard input: routing, WM_PARENTNOTIFY, double-clicks, capture, activation
// by click, keys and characters, the cursor and its confinement.
#include "tests/user/fixture.h"

#include <functional>

namespace usertest {
namespace {

using Names = std::vector<std::string>;
using w16::MouseButton;
using w16::CursorShape;
using w16::ModAlt;
using w16::ModShift;

class Input : public UserTest {};

TEST_F(Input, AButtonPressOnAChildNotifiesEveryAncestorFirst) {
    HWND frame = make(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND panel = make(WS_CHILD | WS_VISIBLE, 10, 20, 200, 100, frame, 11);
    HWND button = make(WS_CHILD | WS_VISIBLE, 50, 4, 10, 20, panel, 13);
    backend.runUntilIdle();
    clearLog();
    // The sum builds the screen point 163,129 from the three window origins plus 3,5 inside the
    // button. Popups and plain children without borders have their client area at the window's
    // corner, so no frame width enters into it.
    backend.mouseDown(100 + 10 + 50 + 3, 100 + 20 + 4 + 5, MouseButton::Right);
    backend.runUntilIdle();
    EXPECT_EQ(names(), (Names{"WM_PARENTNOTIFY", "WM_PARENTNOTIFY", "WM_RBUTTONDOWN"}));
    auto toPanel = of(panel, WM_PARENTNOTIFY);
    ASSERT_EQ(toPanel.size(), 1u);
    // A parent's notification carries the mouse message in wParam and the point in that parent's
    // own client coordinates: for the panel, 163 - 110 = 53 and 129 - 120 = 9; for the frame, 163
    // - 100 = 63.
    EXPECT_EQ(toPanel[0].wParam, WM_RBUTTONDOWN);
    EXPECT_EQ(LOWORD(toPanel[0].lParam), 53);  // in the panel's client coordinates
    EXPECT_EQ(HIWORD(toPanel[0].lParam), 9);
    auto toFrame = of(frame, WM_PARENTNOTIFY);
    ASSERT_EQ(toFrame.size(), 1u);
    EXPECT_EQ(LOWORD(toFrame[0].lParam), 63);
    auto down = of(button, WM_RBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(LOWORD(down[0].lParam), 3);
    EXPECT_EQ(HIWORD(down[0].lParam), 5);
    EXPECT_EQ(down[0].wParam, MK_RBUTTON);
}

TEST_F(Input, DoubleClicksNeedTheClassStyle) {
    struct Case {
        const char* cls;
        Names expected;
    };
    const Case cases[] = {
        {"Trace", {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"}},
        {"TraceNoDbl", {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN", "WM_LBUTTONUP"}},
    };
    // Both classes get the same host input, so a difference in the names comes from CS_DBLCLKS
    // alone. The window is destroyed at the end of each round because the next one opens at the
    // same place.
    for (const Case& c : cases) {
        HWND w = CreateWindow(c.cls, "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
        backend.runUntilIdle();
        clearLog();
        backend.doubleClick(50, 50);
        backend.runUntilIdle();
        EXPECT_EQ(names(w), c.expected) << c.cls;
        // Two clicks with a pause between them are two clicks.
        clearLog();
        backend.click(50, 50);
        backend.click(50, 50);
        backend.runUntilIdle();
        EXPECT_EQ(of(w, WM_LBUTTONDBLCLK).size(), 0u) << c.cls;
        DestroyWindow(w);
    }
}

TEST_F(Input, CaptureSendsTheMouseToOneWindowWherePointsMayBeNegative) {
    HWND a = make(WS_POPUP | WS_VISIBLE, 100, 100, 100, 100);
    HWND b = make(WS_POPUP | WS_VISIBLE, 300, 100, 100, 100);
    backend.runUntilIdle();
    SetCapture(a);
    EXPECT_TRUE(backend.mouseCaptured());
    clearLog();
    backend.mouseMove(350, 50);
    backend.mouseUp(350, 50);
    backend.runUntilIdle();
    // Passing true keeps the mouse moves and hit tests that names() would otherwise hide, so even
    // a stray WM_MOUSEMOVE to b fails here.
    EXPECT_TRUE(names(b, true).empty());
    auto up = of(a, WM_LBUTTONUP);
    ASSERT_EQ(up.size(), 1u);
    // The point is relative to a's client area: 350 - 100 = 250 and 50 - 100 = -50. The -50
    // travels as the unsigned word 65486, so each half has to be cast to a signed 16-bit value
    // before it is compared.
    EXPECT_EQ(static_cast<int16_t>(LOWORD(up[0].lParam)), 250);
    EXPECT_EQ(static_cast<int16_t>(HIWORD(up[0].lParam)), -50);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_FALSE(backend.mouseCaptured());
}

TEST_F(Input, ClickingAnInactiveWindowActivatesItWithClickActive) {
    HWND a = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    HWND b = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 0, 200, 200);
    backend.runUntilIdle();
    // The window made last is the active one. The test depends on it, since a click on a window
    // that is already active would bring no activation.
    ASSERT_EQ(GetActiveWindow(), b);
    clearLog();
    backend.click(100, 100);
    backend.runUntilIdle();
    EXPECT_EQ(GetActiveWindow(), a);
    Names seen = names(a);
    ASSERT_GE(seen.size(), 2u);
    // The hit test comes earlier still, but names() leaves it out.
    EXPECT_EQ(seen[0], "WM_MOUSEACTIVATE");
    EXPECT_EQ(of(a, WM_ACTIVATE)[0].wParam, WA_CLICKACTIVE);
    // The click that activates the window is also delivered to it as an ordinary press.
    EXPECT_EQ(of(a, WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(Input, AWindowMayDestroyItselfWhileAClickIsRouted) {
    // Each of these is tried in turn as the moment at which the frame goes away, with new windows
    // for each round.
    const UINT messages[] = {WM_NCHITTEST, WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETCURSOR,
                             WM_PARENTNOTIFY, WM_LBUTTONDOWN, WM_SETFOCUS};
    for (UINT victim : messages) {
        HWND other = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 200, 200);
        HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
        make(WS_CHILD | WS_VISIBLE, 20, 20, 100, 100, frame, 1);
        // The frame has to start inactive, or the click would send none of the activation messages
        // on the list.
        SetActiveWindow(other);
        backend.runUntilIdle();
        // The message may reach the frame or its child, and either one destroys the frame. The
        // IsWindow check keeps later messages from destroying it again. An empty answer then lets
        // the message go on to DefWindowProc with a handle that may already be dead, which the
        // routing has to survive.
        handler = [victim, frame](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == victim && IsWindow(frame) && (h == frame || IsChild(frame, h))) DestroyWindow(frame);
            return std::nullopt;
        };
        backend.click(60, 60);
        backend.runUntilIdle();
        EXPECT_FALSE(IsWindow(frame)) << messageName(victim);
        handler = nullptr;
        // Does its work when the expectation above failed; a frame already gone just makes the
        // call fail.
        DestroyWindow(frame);
        DestroyWindow(other);
    }
}

TEST_F(Input, AClickOnADisabledWindowBeepsAndGoesNowhere) {
    HWND w = make(WS_POPUP | WS_VISIBLE | WS_DISABLED, 0, 0, 100, 100);
    backend.runUntilIdle();
    clearLog();
    backend.click(50, 50);
    backend.runUntilIdle();
    EXPECT_EQ(of(w, WM_LBUTTONDOWN).size(), 0u);
    // A click is a press and a release, yet one beep is expected for the two together.
    EXPECT_EQ(backend.beeps().size(), 1u);
}

TEST_F(Input, KeysGoToTheFocusAndTranslateToCharacters) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    backend.runUntilIdle();
    clearLog();
    backend.typeText("a1");
    backend.pressKey(VK_RETURN);
    backend.runUntilIdle();
    std::string typed;
    for (const Sent& s : of(w, WM_CHAR)) typed += static_cast<char>(s.wParam);
    EXPECT_EQ(typed, "a1\r");
    auto downs = of(w, WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 3u);
    // WM_KEYDOWN carries the virtual key, which for a letter is the capital even when a small one
    // is typed; the small "a" shows up in WM_CHAR.
    EXPECT_EQ(downs[0].wParam, 'A');
    EXPECT_EQ(names(w).front(), "WM_KEYDOWN");
    // The character comes straight after its own key, before the next key is handled, so text and
    // keys keep the order in which they were typed.
    EXPECT_EQ(names(w)[1], "WM_CHAR");
}

TEST_F(Input, AltKeysAreSystemKeysAndAltF4Closes) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    backend.runUntilIdle();
    clearLog();
    backend.pressKey('N', ModAlt);
    backend.runUntilIdle();
    auto sysDown = of(w, WM_SYSKEYDOWN);
    ASSERT_EQ(sysDown.size(), 1u);
    EXPECT_EQ(sysDown[0].wParam, 'N');
    // Bit 29 is the context code, set when Alt is down during the key.
    EXPECT_TRUE(sysDown[0].lParam & (1L << 29));
    auto sysChar = of(w, WM_SYSCHAR);
    ASSERT_EQ(sysChar.size(), 1u);
    EXPECT_EQ(sysChar[0].wParam, 'n');
    EXPECT_EQ(of(w, WM_KEYDOWN).size(), 0u);
    // With no handler set, DefWindowProc turns Alt+F4 into a close command, and its default answer
    // to WM_CLOSE destroys the window.
    backend.pressKey(VK_F4, ModAlt);
    backend.runUntilIdle();
    EXPECT_EQ(of(w, WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(w));
}

// Alt or F10 opens the menu only when it is pressed and released in one window with nothing
// pressed between; a shortcut that opens a window leaves that window out of menu mode.
TEST_F(Input, OnlyAMenuKeyPressedAndReleasedAloneInOneWindowEntersTheMenu) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND opened = 0;
    handler = [&](HWND hwnd, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        // Alt+N stands for an accelerator that opens a window of its own.
        if (hwnd == frame && m == WM_SYSKEYDOWN && wParam == 'N') {
            // The new window takes the activation while Alt is still down, so the release goes to
            // it and not to the frame that saw the press.
            opened = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 150);
            return 0;
        }
        // Left to DefWindowProc, Alt+N's character would be looked up as a menu mnemonic and could
        // start the menu by another way than the one tested.
        if (m == WM_SYSCHAR && wParam == 'n') return 0;
        return std::nullopt;
    };
    backend.runUntilIdle();
    // The menu loop, once entered, waits for input: Esc leaves it.
    backend.setIdleHandler([&] { backend.pressKey(VK_ESCAPE); });
    const auto alt = [&](bool down) { down ? backend.keyDown(VK_MENU, ModAlt) : backend.keyUp(VK_MENU); };
    // Each case is one sequence of input and whether it should end in menu mode. The lambdas
    // capture by reference and run inside the loop below, while alt and the handles are still
    // alive.
    struct Case {
        const char* what;
        std::function<void()> input;
        bool menu;
    } cases[] = {
        {"Alt alone", [&] { alt(true), alt(false); }, true},
        {"F10 alone", [&] { backend.pressKey(VK_F10); }, true},
        {"Alt held while it repeats", [&] { alt(true), backend.keyDown(VK_MENU, ModAlt), alt(false); }, true},
        {"Shift between", [&] { alt(true), backend.pressKey(VK_SHIFT, ModAlt | ModShift), alt(false); }, false},
        {"a click between", [&] { alt(true), backend.click(150, 100), alt(false); }, false},
        {"Alt+N, whose window takes the release", [&] { alt(true), backend.pressKey('N', ModAlt, "n"), alt(false); }, false},
    };
    for (const Case& c : cases) {
        // Each case starts with the frame active. The queue is drained and the log cleared
        // afterwards, so the messages of this switch are not counted with the case's own.
        SetActiveWindow(frame);
        backend.runUntilIdle();
        clearLog();
        c.input();
        backend.runUntilIdle();
        // Entering menu mode sends WM_INITMENU, so counting it counts entries. The opened window
        // is counted too, since a menu started there by the stray release would be just as wrong.
        const size_t menus = of(frame, WM_INITMENU).size() + (opened ? of(opened, WM_INITMENU).size() : 0);
        EXPECT_EQ(menus, c.menu ? 1u : 0u) << c.what;
        if (opened) {
            EXPECT_EQ(GetActiveWindow(), opened) << c.what;
            // Closed and set back to 0, or the next case would count this window's messages and
            // expect it to be active.
            DestroyWindow(opened);
            opened = 0;
        }
    }
    backend.setIdleHandler(nullptr);
}

TEST_F(Input, GetKeyStateFollowsTheKeysAsTheyAreRetrieved) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    backend.runUntilIdle();
    std::vector<bool> shiftDuringKey;
    handler = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // GetKeyState is negative while the key is down.
        if (m == WM_KEYDOWN) shiftDuringKey.push_back(GetKeyState(VK_SHIFT) < 0);
        return std::nullopt;
    };
    // Both presses are queued before any is retrieved, so by then the host has long let go of
    // Shift. The first F5 must still see it down, which shows that the state follows the messages
    // and not the keyboard at that moment. Two entries are expected, so Shift itself brings no
    // WM_KEYDOWN here.
    backend.pressKey(VK_F5, ModShift);
    backend.pressKey(VK_F5);
    backend.runUntilIdle();
    EXPECT_EQ(shiftDuringKey, (std::vector<bool>{true, false}));
    EXPECT_TRUE(IsWindow(w));
}

TEST_F(Input, TheCursorStaysInsideItsConfinementEvenALineHigh) {
    struct Case {
        RECT clip;
        POINT asked, expected;
    };
    // A point is held to left..right-1 and top..bottom-1, so x 300 in 100..108 becomes 107. With
    // top and bottom both 50, bottom-1 would be 49, above the top, and there the top has to win.
    const Case cases[] = {
        {{100, 50, 108, 50}, {300, 300}, {107, 50}},  // no height: kept on its top line
        {{100, 50, 108, 50}, {0, 0}, {100, 50}},
        {{10, 10, 20, 20}, {15, 15}, {15, 15}},
        {{10, 10, 20, 20}, {20, 20}, {19, 19}},  // right and bottom are outside
    };
    for (const Case& c : cases) {
        ClipCursor(&c.clip);
        SetCursorPos(c.asked.x, c.asked.y);
        POINT p;
        GetCursorPos(&p);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_TRUE(backend.cursorClipped());
        EXPECT_EQ(backend.cursorClip().left, c.clip.left);
    }
    ClipCursor(nullptr);
    EXPECT_FALSE(backend.cursorClipped());
    SetCursorPos(500, 400);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 500);
    EXPECT_EQ(backend.cursorPos().x, 500);
}

TEST_F(Input, SetCursorShowsTheClassCursorAndSizeCursorsOnFrames) {
    WNDCLASS wc{};
    // DefWindowProc serves as the whole window procedure, so the cursors seen below are the
    // default answers to WM_SETCURSOR.
    wc.lpfnWndProc = DefWindowProc;
    wc.hCursor = LoadCursor(0, IDC_WAIT);
    wc.lpszClassName = "Busy";
    ASSERT_NE(RegisterClass(&wc), 0);
    CreateWindow("Busy", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, nullptr);
    backend.runUntilIdle();
    struct Case {
        int x, y;
        CursorShape shape;
    };
    // On a window of 200 by 200 at the screen's corner, the points are the client area, the left
    // border, the bottom border, the top left corner and the caption. The class cursor belongs to
    // the client area; the caption shows the arrow.
    const Case cases[] = {{100, 100, CursorShape::Wait}, {1, 100, CursorShape::SizeWE},
                          {100, 198, CursorShape::SizeNS}, {1, 1, CursorShape::SizeNWSE},
                          {100, 10, CursorShape::Arrow}};
    for (const Case& c : cases) {
        backend.mouseMove(c.x, c.y);
        backend.runUntilIdle();
        EXPECT_EQ(backend.cursorShape(), c.shape) << c.x << "," << c.y;
    }
    // A system cursor loaded twice is the same handle, and an id that names no system cursor gives
    // 0.
    EXPECT_EQ(LoadCursor(0, IDC_WAIT), LoadCursor(0, IDC_WAIT));
    EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1)), 0);
}

TEST_F(Input, PostedMessagesComeBeforeInputAndQuitEndsGetMessage) {
    HWND w = make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    backend.runUntilIdle();
    clearLog();
    backend.click(50, 50);
    // Posted after the click was queued, yet expected first.
    PostMessage(w, WM_USER + 1, 7, 8);
    PostQuitMessage(3);
    MSG msg;
    std::vector<UINT> order;
    while (GetMessage(&msg, 0, 0, 0)) order.push_back(msg.message);
    // GetMessage returns 0 for WM_QUIT but still fills in msg, so the exit code 3 can be read from
    // wParam once the loop has ended.
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), WM_USER + 1);
    // PM_NOREMOVE leaves the message in place.
    PostMessage(w, WM_USER + 2, 0, 0);
    // If this look took the message out, the PM_REMOVE call after it would not find it.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    // The filter runs from WM_USER + 2 to the same value, so other messages left in the queue
    // cannot match; FALSE means that PM_REMOVE really took the message.
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_USER + 2, WM_USER + 2, PM_REMOVE));
}

} // namespace
} // namespace usertest
