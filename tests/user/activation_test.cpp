// Activation, WM_NCACTIVATE, WM_ACTIVATEAPP, focus and enabling.
#include "tests/user/fixture.h"

namespace usertest {
namespace {

using Names = std::vector<std::string>;

class Activation : public UserTest {};

// The window losing activation gets its two messages before the new one gets any, and the focus
// moves last. While the switch runs, each message except the WM_NCACTIVATE to the new window names
// the other window.
TEST_F(Activation, SwitchingWindowsNamesTheOtherWindowInEveryMessage) {
    HWND a = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150);
    // Created disabled, b cannot take activation while it is being made.
    HWND b = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED, 300, 0, 200, 150);
    EnableWindow(b, TRUE);
    SetActiveWindow(a);
    ASSERT_EQ(GetActiveWindow(), a);
    clearLog();
    EXPECT_EQ(SetActiveWindow(b), a);
    std::vector<std::pair<HWND, std::string>> order;
    // Caption repaints are filtered out, since only the order of the activation and focus messages
    // matters here.
    for (const Sent& s : log)
        if (s.message != WM_NCPAINT) order.push_back({s.hwnd, messageName(s.message)});
    std::vector<std::pair<HWND, std::string>> expected = {
        {a, "WM_NCACTIVATE"}, {a, "WM_ACTIVATE"}, {b, "WM_NCACTIVATE"},
        {b, "WM_ACTIVATE"},   {a, "WM_KILLFOCUS"}, {b, "WM_SETFOCUS"},
    };
    EXPECT_EQ(order, expected);
    auto aNc = of(a, WM_NCACTIVATE), bNc = of(b, WM_NCACTIVATE);
    EXPECT_EQ(aNc[0].wParam, FALSE);
    EXPECT_EQ(LOWORD(aNc[0].lParam), b);
    EXPECT_EQ(bNc[0].wParam, TRUE);
    EXPECT_EQ(bNc[0].lParam, 0);  // only the window losing activation hears the other one
    auto aAct = of(a, WM_ACTIVATE), bAct = of(b, WM_ACTIVATE);
    EXPECT_EQ(aAct[0].wParam, WA_INACTIVE);
    EXPECT_EQ(LOWORD(aAct[0].lParam), b);
    EXPECT_EQ(bAct[0].wParam, WA_ACTIVE);
    EXPECT_EQ(LOWORD(bAct[0].lParam), a);
    EXPECT_EQ(of(a, WM_KILLFOCUS)[0].wParam, b);
    EXPECT_EQ(of(b, WM_SETFOCUS)[0].wParam, a);
}

// A window procedure may destroy either window in the middle of a switch. Each case does so on one
// message of the sequence, and the switch must neither go on using the dead handle nor leave it
// behind as active or focus window.
TEST_F(Activation, EitherWindowMayBeDestroyedDuringTheSwitch) {
    struct Case {
        bool oldOne;  // the window losing activation, else the one gaining it
        UINT message;
    };
    const Case cases[] = {{true, WM_NCACTIVATE}, {true, WM_ACTIVATE}, {true, WM_KILLFOCUS},
                          {false, WM_NCACTIVATE}, {false, WM_ACTIVATE}, {false, WM_SETFOCUS}};
    for (const Case& c : cases) {
        HWND a = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150);
        HWND b = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 0, 200, 150);
        SetActiveWindow(a);
        HWND victim = c.oldOne ? a : b;
        handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (h == victim && m == c.message) DestroyWindow(victim);
            // Returning no value lets the message take its normal course after the window has been
            // destroyed.
            return std::nullopt;
        };
        SetActiveWindow(b);
        // The handler is removed before the cleanup, because it refers to variables of this loop
        // pass and would also see the messages sent while the survivor is destroyed.
        handler = nullptr;
        EXPECT_FALSE(IsWindow(victim)) << messageName(c.message);
        HWND survivor = c.oldOne ? b : a;
        EXPECT_TRUE(IsWindow(survivor));
        // Which window ends up active is left open; it must only be none or a living one.
        EXPECT_TRUE(GetActiveWindow() == 0 || IsWindow(GetActiveWindow()));
        EXPECT_TRUE(GetFocus() == 0 || IsWindow(GetFocus()));
        DestroyWindow(survivor);
    }
}

TEST_F(Activation, TheProgramHearsActivateAppWhenItGainsAndLosesTheHostFocus) {
    HWND a = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150);
    // Without WS_VISIBLE, b is never shown, yet WM_ACTIVATEAPP must reach it, as it goes to the
    // program's top-level windows and not just the active one.
    HWND b = make(WS_OVERLAPPEDWINDOW, 300, 0, 200, 150);
    backend.runUntilIdle();
    clearLog();
    backend.hostFocusLost();
    backend.runUntilIdle();
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
    for (HWND h : {a, b}) {
        auto app = of(h, WM_ACTIVATEAPP);
        ASSERT_EQ(app.size(), 1u);
        EXPECT_EQ(app[0].wParam, FALSE);
    }
    // On the way out the program-wide message follows the window's own deactivation; on the way in
    // it comes before the activation. The focus change is last both times.
    EXPECT_EQ(names(a), (Names{"WM_NCACTIVATE", "WM_ACTIVATE", "WM_ACTIVATEAPP", "WM_KILLFOCUS"}));
    clearLog();
    backend.hostActivate(a);
    backend.runUntilIdle();
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(names(a), (Names{"WM_ACTIVATEAPP", "WM_NCACTIVATE", "WM_ACTIVATE", "WM_SETFOCUS"}));
    EXPECT_EQ(of(b, WM_ACTIVATEAPP)[0].wParam, TRUE);
}

TEST_F(Activation, WhileTheProgramIsActiveTheHostsFocusDoesNotMoveActivation) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND tool = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 250, 0, 59, 60, frame);
    SetActiveWindow(frame);
    // The host's report alone must leave the frame active; only the click further down is a wish
    // of the user.
    backend.hostActivate(tool);  // what raising the owned popup above its owner does to a host
    backend.runUntilIdle();
    EXPECT_EQ(GetActiveWindow(), frame);
    // The point lies inside both windows, but the tool window spans 250 to 309 across and 0 to 60
    // down and stands above its owner, so it gets the click.
    backend.click(280, 40);
    backend.runUntilIdle();
    EXPECT_EQ(GetActiveWindow(), tool);
}

TEST_F(Activation, TheHostActivatingADisabledOwnerActivatesItsModalPopup) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND dialog = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 100, 80, frame);
    EnableWindow(frame, FALSE);
    // The program has to lose the host's focus first, since a host activation is ignored while the
    // program is already active.
    backend.hostFocusLost();
    backend.hostActivate(frame);
    backend.runUntilIdle();
    // A disabled frame cannot take activation, so it passes to the enabled popup the frame owns.
    // Otherwise the user would return to a program that answers no input.
    EXPECT_EQ(GetActiveWindow(), dialog);
}

TEST_F(Activation, HidingOrDestroyingTheActiveWindowActivatesItsOwner) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND other = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 200, 150);
    HWND popup = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 100, 80, frame);
    // A window created visible takes activation, so the popup, made last, is active without a
    // further call.
    ASSERT_EQ(GetActiveWindow(), popup);
    ShowWindow(popup, SW_HIDE);
    // Activation returns to the owner and not to the other top-level window, although that one was
    // made after the frame.
    EXPECT_EQ(GetActiveWindow(), frame);
    ShowWindow(popup, SW_SHOW);
    ASSERT_EQ(GetActiveWindow(), popup);
    DestroyWindow(popup);
    EXPECT_EQ(GetActiveWindow(), frame);
    DestroyWindow(frame);
    // The frame has no owner, so its activation falls to the remaining top-level window.
    EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(Activation, OwnedWindowsStayAboveTheirOwner) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND tool = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 250, 0, 59, 60, frame);
    HWND other = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    // GW_CHILD of the desktop is the topmost top-level window, and GW_HWNDNEXT steps to the one
    // below.
    ASSERT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
    SetActiveWindow(frame);
    // Activating the frame raises it above the other window, and its tool window has to come along
    // and stay on top: tool, frame, other.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), tool);
    EXPECT_EQ(GetWindow(tool, GW_HWNDNEXT), frame);
    EXPECT_EQ(GetWindow(frame, GW_HWNDNEXT), other);
}

TEST_F(Activation, FocusMessagesCarryTheOtherWindow) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND first = make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, frame, 1);
    HWND second = make(WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, frame, 2);
    ASSERT_EQ(GetFocus(), frame);
    // SetFocus returns the window that had the focus before, here the frame, which got it when it
    // was activated.
    EXPECT_EQ(SetFocus(first), frame);
    clearLog();
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_EQ(names(), (Names{"WM_KILLFOCUS", "WM_SETFOCUS"}));
    EXPECT_EQ(of(first, WM_KILLFOCUS)[0].wParam, second);
    EXPECT_EQ(of(second, WM_SETFOCUS)[0].wParam, first);
    // Hiding the focus window gives the focus to its parent.
    ShowWindow(second, SW_HIDE);
    EXPECT_EQ(GetFocus(), frame);
}

// The second top-level window takes activation when it is made. Focus can only lie within the
// active window, so focusing a child of the first must bring activation back to its parent.
TEST_F(Activation, FocusInAnInactiveWindowActivatesItFirst) {
    HWND a = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND child = make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, a, 1);
    HWND b = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 200, 150);
    ASSERT_EQ(GetActiveWindow(), b);
    SetFocus(child);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), child);
}

TEST_F(Activation, AnActiveIconHasNoFocusAndHearsKeysAsSystemKeys) {
    HWND w = make(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
    ShowWindow(w, SW_SHOWMINIMIZED);
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), 0);
    // The high word of lParam tells whether the window is minimized.
    EXPECT_EQ(HIWORD(of(w, WM_ACTIVATE).back().lParam), TRUE) << "activated while minimized";
    clearLog();
    backend.pressKey('X');
    backend.runUntilIdle();
    // With no focus window the key goes to the active window, and it arrives as a system key
    // although Alt is not held.
    EXPECT_EQ(of(w, WM_SYSKEYDOWN).size(), 1u);
    EXPECT_EQ(of(w, WM_KEYDOWN).size(), 0u);
}

TEST_F(Activation, DisablingSendsEnableAndTakesAwayFocus) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND child = make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, frame, 1);
    SetFocus(child);
    clearLog();
    // EnableWindow returns whether the window was disabled before, not whether the call worked, so
    // the first call gives FALSE and the later one TRUE.
    EXPECT_FALSE(EnableWindow(frame, FALSE));
    EXPECT_FALSE(IsWindowEnabled(frame));
    // The focus was in the child, but a disabled parent cuts its children off from input as well,
    // so no window keeps it.
    EXPECT_EQ(GetFocus(), 0);
    auto enables = of(frame, WM_ENABLE);
    ASSERT_EQ(enables.size(), 1u);
    EXPECT_EQ(enables[0].wParam, FALSE);
    EXPECT_TRUE(EnableWindow(frame, TRUE));  // it was disabled
    EXPECT_EQ(of(frame, WM_ENABLE).back().wParam, TRUE);
    // A disabled window can be neither activated nor focused.
    EnableWindow(frame, FALSE);
    HWND other = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 100, 100);
    SetActiveWindow(frame);
    EXPECT_EQ(GetActiveWindow(), other);
    // The child itself was not disabled; its disabled parent is enough to have the focus refused.
    EXPECT_EQ(SetFocus(child), 0);
}

} // namespace
} // namespace usertest
