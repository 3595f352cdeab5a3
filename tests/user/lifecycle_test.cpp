// Creation and destruction: the message orders the program relies on.
#include "tests/user/fixture.h"

namespace usertest {
namespace {

using Names = std::vector<std::string>;

class Lifecycle : public UserTest {};

// The lists are compared whole, so an extra or missing message fails as surely as a wrong order.
// WM_PAINT is not among the creation messages: it arrives when the queue runs.
TEST_F(Lifecycle, VisibleOverlappedWindowIsCreatedShownAndActivatedInWindowsOrder) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200);
    ASSERT_NE(w, 0);
    EXPECT_EQ(names(w), (Names{"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE",
                               "WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ACTIVATEAPP", "WM_NCACTIVATE",
                               "WM_ACTIVATE", "WM_SETFOCUS", "WM_NCPAINT", "WM_ERASEBKGND", "WM_WINDOWPOSCHANGED"}));
    // Without this the next check would also see the fifteen creation messages.
    clearLog();
    backend.runUntilIdle();
    EXPECT_EQ(names(w), (Names{"WM_PAINT"}));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
}

TEST_F(Lifecycle, CreateCarriesTheCreateStructAsAFarPointer) {
    int data = 42;
    const CREATESTRUCT* seen = nullptr;
    // The struct is read here, while WM_CREATE is being handled; after CreateWindow returns, the
    // pointer is merely compared with null. An empty optional lets normal processing go on, so the
    // title is stored and the creation succeeds.
    handler = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_CREATE) {
            // lParam carries a 16-bit style far pointer packed into a DWORD, which has to be
            // turned into a native pointer before it can be dereferenced.
            seen = FarToPtr<const CREATESTRUCT>(static_cast<DWORD>(l));
            EXPECT_EQ(*static_cast<int*>(seen->lpCreateParams), 42);
        }
        return std::nullopt;
    };
    HWND w = CreateWindow("Trace", "Title", WS_POPUP, 5, 6, 70, 80, 0, 0, 0, &data);
    ASSERT_NE(w, 0);
    ASSERT_NE(seen, nullptr);
    char text[16];
    GetWindowText(w, text, sizeof text);
    EXPECT_STREQ(text, "Title");
}

TEST_F(Lifecycle, ChildCreationNotifiesTheParentAfterItsCreate) {
    HWND parent = make(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200);
    clearLog();
    HWND child = make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 7);
    ASSERT_NE(child, 0);
    // names() without a window mixes parent and child in order of arrival. That shows the parent's
    // WM_PARENTNOTIFY falling between the child's WM_MOVE and its WM_SHOWWINDOW.
    EXPECT_EQ(names(), (Names{"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE", "WM_PARENTNOTIFY",
                              "WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_CHILDACTIVATE", "WM_NCPAINT",
                              "WM_ERASEBKGND", "WM_WINDOWPOSCHANGED"}));
    auto notes = of(parent, WM_PARENTNOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    // wParam tells what happened; lParam packs the child's handle in the low word and its id, the
    // 7 given to make, in the high word.
    EXPECT_EQ(notes[0].wParam, WM_CREATE);
    EXPECT_EQ(LOWORD(notes[0].lParam), child);
    EXPECT_EQ(HIWORD(notes[0].lParam), 7);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
}

TEST_F(Lifecycle, FailedCreateDestroysTheWindowAndReturnsNull) {
    handler = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // An answer of -1 to WM_CREATE refuses the window. The list below then goes straight to
        // the two destroy messages, with no WM_SIZE or WM_SHOWWINDOW although the style asks for a
        // visible window.
        if (m == WM_CREATE) return -1;
        return std::nullopt;
    };
    HWND w = make(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(names(), (Names{"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_DESTROY",
                              "WM_NCDESTROY"}));
}

TEST_F(Lifecycle, DestroyGoesOwnedWindowsFirstThenParentBeforeChildrenAndNcDestroyLast) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    HWND child = make(WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, frame, 1);
    HWND grandchild = make(WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, child, 2);
    // With WS_POPUP the frame becomes the owner and not the parent, which the next line confirms
    // before the order of destruction is tested on it.
    HWND popup = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 80, 60, frame);
    ASSERT_EQ(GetWindow(popup, GW_OWNER), frame);
    clearLog();
    ASSERT_TRUE(DestroyWindow(frame));
    // Pairs of window and message are kept because the order across windows matters; activation
    // and painting messages are filtered out.
    std::vector<std::pair<HWND, std::string>> order;
    for (const Sent& s : log)
        if (s.message == WM_DESTROY || s.message == WM_NCDESTROY) order.push_back({s.hwnd, messageName(s.message)});
    // The popup gets both messages before the frame gets its first. In the frame's own tree
    // WM_DESTROY runs down from frame to grandchild, then WM_NCDESTROY runs back up, so a parent
    // still exists while its children finish.
    std::vector<std::pair<HWND, std::string>> expected = {
        {popup, "WM_DESTROY"},      {popup, "WM_NCDESTROY"},      {frame, "WM_DESTROY"},
        {child, "WM_DESTROY"},      {grandchild, "WM_DESTROY"},   {grandchild, "WM_NCDESTROY"},
        {child, "WM_NCDESTROY"},    {frame, "WM_NCDESTROY"},
    };
    EXPECT_EQ(order, expected);
    for (HWND h : {frame, child, grandchild, popup}) EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(Lifecycle, DestroyingAChildNotifiesItsParentFirstAndRepaintsWhatItCovered) {
    HWND parent = make(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200);
    HWND child = make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 3);
    // The paints due from creation are used up here, so that the single WM_PAINT counted at the
    // end can come only from the destruction.
    backend.runUntilIdle();
    clearLog();
    DestroyWindow(child);
    Names seen = names();
    // Gives the place of a name's first occurrence, or the list's length when it is absent, so a
    // missing WM_PARENTNOTIFY fails the comparison below.
    auto at = [&](const std::string& n) { return std::find(seen.begin(), seen.end(), n) - seen.begin(); };
    EXPECT_LT(at("WM_PARENTNOTIFY"), at("WM_DESTROY"));
    auto notes = of(parent, WM_PARENTNOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, WM_DESTROY);
    EXPECT_EQ(LOWORD(notes[0].lParam), child);
    clearLog();
    backend.runUntilIdle();
    EXPECT_EQ(of(parent, WM_PAINT).size(), 1u);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), 0);
}

TEST_F(Lifecycle, AWindowMayDestroyItselfInAnyMessageOfItsCreation) {
    const UINT messages[] = {WM_CREATE,     WM_SIZE,         WM_MOVE,       WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                             WM_NCACTIVATE, WM_ACTIVATE,     WM_SETFOCUS,   WM_NCPAINT,    WM_ERASEBKGND,
                             WM_WINDOWPOSCHANGED, WM_PAINT, WM_PARENTNOTIFY};
    for (UINT victim : messages) {
        // The handler answers for parent and child alike, so the parent may already be gone when
        // the child is created. WM_PARENTNOTIFY reaches the parent on account of the child's
        // creation, so there the parent is the one that goes.
        handler = [victim](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == victim) DestroyWindow(h);
            return std::nullopt;
        };
        HWND parent = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
        HWND child = make(WS_CHILD | WS_CAPTION | WS_VISIBLE, 10, 10, 100, 80, parent, 1);
        // WM_PAINT comes from the running queue, so its round would destroy nothing without this
        // call.
        backend.runUntilIdle();
        EXPECT_FALSE(IsWindow(parent) && IsWindow(child)) << messageName(victim);
        // The handler must be gone before the cleanup, or messages sent while the parent is
        // destroyed could call DestroyWindow again. The idle run then leaves an empty queue for
        // the next round.
        handler = nullptr;
        if (IsWindow(parent)) DestroyWindow(parent);
        backend.runUntilIdle();
    }
}

TEST_F(Lifecycle, WindowRelationsFollowTheZOrder) {
    HWND parent = make(WS_OVERLAPPED, 0, 0, 300, 200);
    HWND first = make(WS_CHILD, 0, 0, 10, 10, parent, 1);
    HWND second = make(WS_CHILD, 0, 0, 10, 10, parent, 2);
    // A new child goes below its siblings: they keep the order of creation.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
    EXPECT_EQ(GetWindow(second, GW_HWNDFIRST), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDLAST), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), 0);
    EXPECT_EQ(GetDlgItem(parent, 1), first);
    EXPECT_TRUE(IsChild(parent, first));
    EXPECT_FALSE(IsChild(first, parent));
    // The two flags make the zero position and size ignored, so this changes the z-order alone.
    SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), second);
    // A new top-level window goes on top of the others.
    HWND other = make(WS_OVERLAPPED, 0, 0, 100, 100);
    EXPECT_EQ(GetWindow(parent, GW_HWNDFIRST), other);
}

TEST_F(Lifecycle, HandlesComeFromTheUserRangeAndResetStartsClean) {
    HWND w = make(WS_OVERLAPPED, 0, 0, 100, 100);
    EXPECT_GE(w, 0x8000);
    // The upper bound is exclusive: 0xFFFD is the highest handle accepted.
    EXPECT_LT(w, 0xFFFE);
    w16::ResetUser();
    EXPECT_FALSE(IsWindow(w));
    // A null title matches any title, so 0 means that no window of the class is left.
    EXPECT_EQ(FindWindow("Trace", nullptr), 0);
}

} // namespace
} // namespace usertest
