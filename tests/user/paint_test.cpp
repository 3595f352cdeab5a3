// Painting: invalid regions, erase, BeginPaint clipping, WM_PAINT sent directly, and
// clipping of children and siblings.
#include "tests/user/fixture.h"

namespace usertest {
namespace {

using Names = std::vector<std::string>;

// Checks which parts of a window are repainted, in what order and with what clipping, by reading
// logged messages and screen pixels. SetUp installs a handler that answers WM_PAINT for the
// windows listed in fills, with the colour stored there, and appends what BeginPaint reported to
// painted. A typical test lets the first paint finish, changes the colour or clears the records,
// invalidates something and runs the backend until idle. Windows absent from fills get no answer
// from this handler.
class Paint : public UserTest {
  protected:
    // A visible window whose WM_PAINT fills its whole client area with `colour`,
    // recording what BeginPaint reported.
    HWND painter(DWORD style, int x, int y, int cx, int cy, HWND parent, COLORREF colour) {
        HWND w = make(style | WS_VISIBLE, x, y, cx, cy, parent, parent ? 1 : 0);
        fills[w] = colour;
        return w;
    }

    void SetUp() override {
        UserTest::SetUp();
        handler = [this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            auto it = fills.find(h);
            if (m != WM_PAINT || it == fills.end()) return std::nullopt;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            painted.push_back({h, ps.rcPaint, ps.fErase});
            RECT all;
            // The fill covers the client area rather than rcPaint, so whatever keeps the old
            // colour was held back by the clipping of the paint DC.
            GetClientRect(h, &all);
            HBRUSH brush = CreateSolidBrush(it->second);
            FillRect(dc, &all, brush);
            DeleteObject(brush);
            // BeginPaint has validated the update region; answering WM_PAINT without this pair
            // would leave it invalid, and the message would keep coming.
            EndPaint(h, &ps);
            return 0;
        };
    }

    struct Painted {
        HWND hwnd;
        RECT rcPaint;
        BOOL fErase;
    };
    std::map<HWND, COLORREF> fills;
    std::vector<Painted> painted;
};

TEST_F(Paint, InvalidateWithEraseErasesInsideBeginPaint) {
    HWND w = make(WS_POPUP | WS_VISIBLE, 10, 10, 100, 80);
    backend.runUntilIdle();
    clearLog();
    RECT r{10, 10, 20, 20};
    InvalidateRect(w, &r, TRUE);
    backend.runUntilIdle();
    // The erase comes second because BeginPaint sends it while WM_PAINT is being handled.
    // Invalidating with FALSE asks for none, and an idle run with nothing invalid brings no
    // WM_PAINT.
    EXPECT_EQ(names(w), (Names{"WM_PAINT", "WM_ERASEBKGND"}));
    clearLog();
    InvalidateRect(w, &r, FALSE);
    backend.runUntilIdle();
    EXPECT_EQ(names(w), (Names{"WM_PAINT"}));
    clearLog();
    backend.runUntilIdle();
    EXPECT_TRUE(names(w).empty());
}

TEST_F(Paint, BeginPaintReportsAndClipsToTheUpdateRegion) {
    HWND w = painter(WS_POPUP, 0, 0, 100, 100, 0, RGB(255, 0, 0));
    backend.runUntilIdle();
    fills[w] = RGB(0, 0, 255);
    painted.clear();
    RECT a{10, 10, 20, 20}, b{50, 60, 55, 70};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    backend.runUntilIdle();
    // Two invalidations collect into one WM_PAINT. rcPaint is the box around both, but the
    // clipping follows the region itself: 30, 30 lies in the box and in neither rectangle, so it
    // stays red. Right and bottom edges are exclusive: 19, 19 turns blue and 20, 20 does not.
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].rcPaint.left, 10);
    EXPECT_EQ(painted[0].rcPaint.top, 10);
    EXPECT_EQ(painted[0].rcPaint.right, 55);
    EXPECT_EQ(painted[0].rcPaint.bottom, 70);
    EXPECT_FALSE(painted[0].fErase);
    struct Case {
        int x, y;
        COLORREF colour;
    };
    const Case cases[] = {{10, 10, RGB(0, 0, 255)}, {19, 19, RGB(0, 0, 255)}, {20, 20, RGB(255, 0, 0)},
                          {30, 30, RGB(255, 0, 0)}, {54, 69, RGB(0, 0, 255)}, {55, 60, RGB(255, 0, 0)}};
    for (const Case& c : cases) EXPECT_EQ(pixel(c.x, c.y), px(c.colour)) << c.x << "," << c.y;
}

TEST_F(Paint, PaintSentDirectlyWithNothingInvalidRunsThePaintCodeAndDrawsNothing) {
    HWND w = painter(WS_POPUP, 0, 0, 50, 50, 0, RGB(255, 0, 0));
    backend.runUntilIdle();
    fills[w] = RGB(0, 255, 0);
    painted.clear();
    // SendMessage bypasses the queue, so the handler runs although nothing is invalid. BeginPaint
    // then gives an empty rectangle and a DC that lets no drawing through, and the window stays
    // red.
    SendMessage(w, WM_PAINT, 0, 0);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(IsRectEmpty(&painted[0].rcPaint));
    backend.runUntilIdle();
    EXPECT_EQ(pixel(25, 25), px(RGB(255, 0, 0)));
}

TEST_F(Paint, ClassBackgroundErasesWithASystemColourOrABrush) {
    HWND w = make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
    backend.runUntilIdle();
    EXPECT_EQ(pixel(20, 20), px(GetSysColor(COLOR_WINDOW)));
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    SetClassWord(w, GCW_HBRBACKGROUND, red);
    InvalidateRect(w, nullptr, TRUE);
    backend.runUntilIdle();
    EXPECT_EQ(pixel(20, 20), px(RGB(200, 0, 0)));
    // A class background is either a brush handle or a system colour index plus one; the one keeps
    // index 0 apart from no brush.
    SetClassWord(w, GCW_HBRBACKGROUND, COLOR_APPWORKSPACE + 1);
    InvalidateRect(w, nullptr, TRUE);
    backend.runUntilIdle();
    EXPECT_EQ(pixel(20, 20), px(GetSysColor(COLOR_APPWORKSPACE)));
}

TEST_F(Paint, ParentsPaintBeforeChildrenAndClipChildrenKeepsThemWhole) {
    struct Case {
        DWORD parentStyle;
        bool childRepainted;
    };
    for (Case c : {Case{WS_CLIPCHILDREN, false}, Case{0, true}}) {
        fills.clear();
        HWND parent = painter(WS_POPUP | c.parentStyle, 0, 0, 100, 100, 0, RGB(255, 0, 0));
        painter(WS_CHILD, 20, 20, 30, 30, parent, RGB(0, 0, 255));
        backend.runUntilIdle();
        painted.clear();
        // Invalidates the parent alone. With WS_CLIPCHILDREN the child's area is cut out of the
        // parent's drawing, so 30, 30 stays blue after a single paint; without it the red fill
        // covers the child, which has to paint second.
        InvalidateRect(parent, nullptr, TRUE);
        backend.runUntilIdle();
        ASSERT_FALSE(painted.empty());
        EXPECT_EQ(painted[0].hwnd, parent);
        // Without WS_CLIPCHILDREN the parent paints over the child, which is repainted after.
        EXPECT_EQ(painted.size(), c.childRepainted ? 2u : 1u);
        EXPECT_EQ(pixel(30, 30), px(RGB(0, 0, 255)));
        EXPECT_EQ(pixel(10, 10), px(RGB(255, 0, 0)));
        DestroyWindow(parent);
    }
}

TEST_F(Paint, ClipSiblingsKeepsAWindowOffTheSiblingAboveIt) {
    HWND parent = painter(WS_POPUP | WS_CLIPCHILDREN, 0, 0, 100, 100, 0, RGB(255, 255, 255));
    HWND above = painter(WS_CHILD | WS_CLIPSIBLINGS, 30, 30, 50, 50, parent, RGB(0, 0, 255));
    HWND below = painter(WS_CHILD | WS_CLIPSIBLINGS, 10, 10, 50, 50, parent, RGB(255, 0, 0));
    ASSERT_EQ(GetWindow(parent, GW_CHILD), above);
    backend.runUntilIdle();
    // The two overlap from 30 to 60. The lower one fills itself red, yet 40, 40 stays blue because
    // WS_CLIPSIBLINGS removes the upper window from its drawing.
    InvalidateRect(below, nullptr, TRUE);
    backend.runUntilIdle();
    EXPECT_EQ(pixel(40, 40), px(RGB(0, 0, 255)));
    EXPECT_EQ(pixel(20, 20), px(RGB(255, 0, 0)));
}

// Without WS_CLIPSIBLINGS the sibling above still shows where they overlap, and it is
// the one a click there finds: the first created lies above.
TEST_F(Paint, OverlappingSiblingsPaintAndTakeClicksInTheOrderTheyStack) {
    HWND parent = painter(WS_POPUP | WS_CLIPCHILDREN, 0, 0, 100, 100, 0, RGB(255, 255, 255));
    HWND first = painter(WS_CHILD, 10, 10, 50, 50, parent, RGB(255, 0, 0));
    painter(WS_CHILD, 30, 30, 50, 50, parent, RGB(0, 0, 255));
    backend.runUntilIdle();
    EXPECT_EQ(pixel(40, 40), px(RGB(255, 0, 0)));
    EXPECT_EQ(pixel(70, 70), px(RGB(0, 0, 255)));
    EXPECT_EQ(WindowFromPoint({40, 40}), first);
    clearLog();
    backend.click(40, 40);
    backend.runUntilIdle();
    EXPECT_EQ(of(first, WM_LBUTTONDOWN).size(), 1u);
}

// A parent may move a child while the child paints (as a drag that follows a button's
// colour requests does): what the child paints then lands at its new place, and the
// place it left shows the parent again, on the screen too.
TEST_F(Paint, AChildMovedWhilePaintingPaintsAtItsNewPlace) {
    HWND parent = painter(WS_POPUP, 0, 0, 100, 60, 0, RGB(255, 255, 255));
    HWND child = painter(WS_CHILD, 10, 10, 20, 20, parent, RGB(255, 0, 0));
    backend.runUntilIdle();
    // A copy of the handler from SetUp, for the new one to pass other messages to; calling handler
    // itself there would recurse.
    auto paintFill = handler;
    bool moved = false;
    handler = [&](HWND h, UINT m, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (h != child || m != WM_PAINT || moved) return paintFill(h, m, wParam, lParam);
        // Set before anything that can cause a nested WM_PAINT, so the move happens once and later
        // paints take the ordinary fill.
        moved = true;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        MoveWindow(child, 50, 10, 20, 20, TRUE);
        // Repaints the spot the child left while the child's paint DC is still open. The fill
        // below is in client coordinates and so has to follow the window to 50, 10.
        UpdateWindow(parent);
        RECT all{0, 0, 20, 20};
        HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        EndPaint(h, &ps);
        return 0;
    };
    InvalidateRect(child, nullptr, TRUE);
    backend.runUntilIdle();
    EXPECT_TRUE(moved);
    EXPECT_EQ(pixel(15, 15), px(RGB(255, 255, 255)));
    EXPECT_EQ(pixel(55, 15), px(RGB(255, 0, 0)));
}

TEST_F(Paint, SetRedrawOffHoldsBackPaintingUntilItIsOnAndInvalidated) {
    HWND parent = make(WS_POPUP | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 100, 100);
    HWND list = make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
    backend.runUntilIdle();
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    clearLog();
    InvalidateRect(list, nullptr, TRUE);
    backend.runUntilIdle();
    EXPECT_EQ(of(list, WM_PAINT).size(), 0u);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    // Turning redraw on is not a request to paint, so the list is invalidated afresh.
    InvalidateRect(list, nullptr, TRUE);
    backend.runUntilIdle();
    EXPECT_EQ(of(list, WM_PAINT).size(), 1u);
}

TEST_F(Paint, GetDCDrawsAtOnceWithinTheClientArea) {
    HWND w = make(WS_OVERLAPPED | WS_BORDER | WS_VISIBLE, 0, 0, 50, 50);
    backend.runUntilIdle();
    HDC dc = GetDC(w);
    RECT big{-10, -10, 100, 100};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(dc, &big, green);
    DeleteObject(green);
    // The fill from -10 to 100 was cut to the client area, so 1, 1 is green and the frame pixel 0,
    // 0 keeps its colour. A second release of the same DC returns 0.
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    backend.runUntilIdle();
    EXPECT_EQ(pixel(1, 1), px(RGB(0, 255, 0)));
    EXPECT_EQ(pixel(0, 0), px(GetSysColor(COLOR_WINDOWFRAME)));
    EXPECT_EQ(ReleaseDC(w, dc), 0);
    // A window DC reaches the frame as well.
    HDC whole = GetWindowDC(w);
    RECT corner{0, 0, 1, 1};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(whole, &corner, blue);
    DeleteObject(blue);
    ReleaseDC(w, whole);
    backend.runUntilIdle();
    EXPECT_EQ(pixel(0, 0), px(RGB(0, 0, 255)));
}

TEST_F(Paint, WhatIsPaintedAfterAMessageLoopInsidePaintingStillReachesTheScreen) {
    HWND w = painter(WS_POPUP, 0, 0, 60, 60, 0, RGB(255, 0, 0));
    backend.runUntilIdle();
    handler = [w](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != w || m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        // Shows the window as it is so far, as a dialog box opened while painting does.
        MSG msg;
        // The check brings the unfinished window to the screen without taking a message off the
        // queue. The fill after it must count as new drawing, or 20, 20 would still show red.
        PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE);
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(dc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(h, &ps);
        return 0;
    };
    RECT area{10, 10, 30, 30};
    InvalidateRect(w, &area, FALSE);
    backend.runUntilIdle();
    EXPECT_EQ(pixel(20, 20), px(RGB(0, 0, 255)));
    EXPECT_EQ(pixel(40, 40), px(RGB(255, 0, 0)));
}

TEST_F(Paint, AHostWindowAppearsOnlyWithItsFirstFramePainted) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    // WS_VISIBLE alone does not show the host window: it waits for the first paint, which the idle
    // run delivers. Hiding takes effect at once.
    EXPECT_FALSE(backend.hostVisible(w));
    backend.runUntilIdle();
    EXPECT_TRUE(backend.hostVisible(w));
    ShowWindow(w, SW_HIDE);
    EXPECT_FALSE(backend.hostVisible(w));
}

} // namespace
} // namespace usertest
