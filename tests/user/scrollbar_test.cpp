// Window scroll bars: ranges, positions, showing and hiding, and the mouse on them.
#include "tests/user/fixture.h"

namespace usertest {
namespace {

class ScrollBars : public UserTest {};

TEST_F(ScrollBars, RangeAndPositionAreKeptInsideEachOther) {
    HWND w = make(WS_POPUP | WS_VSCROLL | WS_VISIBLE, 0, 0, 100, 100);
    SetScrollRange(w, SB_VERT, 0, 10, FALSE);
    // SetScrollPos returns the position before the call: 0, then 4. The 40 is held at the maximum
    // 10, and shrinking the range to 5 pulls the position down to 5.
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 4, TRUE), 0);
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 40, TRUE), 4);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 10);
    SetScrollRange(w, SB_VERT, 0, 5, TRUE);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 5);
    int16_t lo = -1, hi = -1;
    GetScrollRange(w, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 5);
}

TEST_F(ScrollBars, AnEmptyRangeHidesTheBarAndARealOneShowsIt) {
    HWND w = make(WS_POPUP | WS_VSCROLL | WS_VISIBLE, 0, 0, 100, 100);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 100 - GetSystemMetrics(SM_CXVSCROLL));
    // Equal limits leave nothing to scroll: the style bit is cleared and the client area gains the
    // bar's width.
    SetScrollRange(w, SB_VERT, 0, 0, TRUE);
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 100);
    EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
    // The window was made without WS_HSCROLL; a real range alone adds the horizontal bar.
    SetScrollRange(w, SB_HORZ, 0, 3, TRUE);
    GetClientRect(w, &client);
    EXPECT_EQ(client.bottom, 100 - GetSystemMetrics(SM_CYHSCROLL));
}

TEST_F(ScrollBars, ClicksOnArrowsShaftAndThumbSendScrollCodes) {
    HWND w = make(WS_POPUP | WS_VSCROLL | WS_VISIBLE, 0, 0, 100, 200);
    SetScrollRange(w, SB_VERT, 0, 100, FALSE);
    SetScrollPos(w, SB_VERT, 0, FALSE);
    backend.runUntilIdle();
    struct Case {
        int y;
        WPARAM code;
    };
    // Bar at x 83..99: up arrow rows 0..16, thumb 17..33 at position 0, down arrow 183..199.
    const Case cases[] = {{5, SB_LINEUP}, {190, SB_LINEDOWN}, {100, SB_PAGEDOWN}};
    for (const Case& c : cases) {
        clearLog();
        backend.click(90, c.y);
        backend.runUntilIdle();
        auto scrolls = of(w, WM_VSCROLL);
        ASSERT_EQ(scrolls.size(), 2u) << c.y;
        EXPECT_EQ(scrolls[0].wParam, c.code) << c.y;
        EXPECT_EQ(scrolls[1].wParam, SB_ENDSCROLL) << c.y;
    }
    clearLog();
    // The shaft is rows 17 to 182, 166 pixels; less the 17-pixel thumb that leaves 149. 75 / 149
    // of the range 100 is 50.3, hence position 50.
    backend.drag({90, 25}, {90, 25 + 75});  // half of the thumb's 149-pixel travel
    backend.runUntilIdle();
    auto scrolls = of(w, WM_VSCROLL);
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls[0].wParam, SB_THUMBTRACK);
    // The final position comes just before the closing SB_ENDSCROLL, however many track messages
    // the drag sent.
    EXPECT_EQ(scrolls[scrolls.size() - 2].wParam, SB_THUMBPOSITION);
    EXPECT_EQ(LOWORD(scrolls[scrolls.size() - 2].lParam), 50);
    EXPECT_EQ(scrolls.back().wParam, SB_ENDSCROLL);
}

} // namespace
} // namespace usertest
